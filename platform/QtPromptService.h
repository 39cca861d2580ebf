#pragma once

#include "PromptService.h"

#include <QMessageBox>

class QWidget;

class QtPromptService : public PromptService
{
public:
    explicit QtPromptService(QString programTitle);
    bool askYesNo(const QString& title, const QString& text) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;

private:
    QMessageBox::StandardButton ask(const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons) const;
    QString programTitle_;
};
