/*
 * Declares the message-box prompts: each public question goes through the private ask, which shows
 * a modal box and keeps it in open_ while it runs, so dismissOpen can close it from outside.
 */
#pragma once

#include "PromptService.h"

#include <QMessageBox>
#include <QPointer>

class QWidget;

class QtPromptService : public PromptService
{
public:
    explicit QtPromptService(QString programTitle);
    bool askYesNo(const QString& title, const QString& text) override;
    bool askYesNoDefaultNo(const QString& title, const QString& text) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void dismissOpen() override;

private:
    // An empty title falls back to programTitle_; NoButton leaves the box's own default.
    QMessageBox::StandardButton
    ask(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QString programTitle_;
    // The box open now, the innermost when one opened while another was open.
    QPointer<QMessageBox> open_;
};
