#pragma once

#include "PromptService.h"

class QWidget;

class QtPromptService : public PromptService
{
public:
    explicit QtPromptService(QString programTitle);
    bool askYesNo(const QString& title, const QString& text) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;

private:
    QString titleOr(const QString& title) const;
    QString programTitle_;
};
