#include "StatusWindow.h"

#include "Dialog.h"

#include <QPlainTextEdit>

StatusWindow::~StatusWindow()
{
    delete dialog_;
}

Dialog* StatusWindow::dialog() const
{
    // A closed window is on its way out even before it is deleted.
    return dialog_ && dialog_->isVisible() ? dialog_.data() : nullptr;
}

void StatusWindow::show(Focus focus)
{
    if (!dialog())
        dialog_ = new Dialog;
    dialog_->setAttribute(Qt::WA_ShowWithoutActivating, focus == Focus::Leave);
    dialog_->show();
    // A window manager may keep a new window behind the active one, as it did with the report
    // of a person's second run under the maximised main window: the person waits for this one.
    if (focus == Focus::Take) {
        dialog_->raise();
        dialog_->activateWindow();
    }
}

void StatusWindow::setText(const QString& text)
{
    if (Dialog* window = dialog())
        window->Text3->setPlainText(text);
}

void StatusWindow::append(const QString& text)
{
    if (Dialog* window = dialog()) {
        window->Text3->moveCursor(QTextCursor::End);
        window->Text3->insertPlainText(text);
    }
}

void StatusWindow::showEnd()
{
    if (Dialog* window = dialog()) {
        window->Text3->setFocus();
        window->Text3->moveCursor(QTextCursor::End);
        window->Text3->ensureCursorVisible();
    }
}

void StatusWindow::close()
{
    if (Dialog* window = dialog())
        window->close();
    dialog_ = nullptr;
}

void StatusWindow::showProgress(const DownloadProgress& progress)
{
    if (Dialog* window = dialog())
        window->showProgress(progress.percent(), progress.bytesText());
}

void StatusWindow::endProgress()
{
    if (Dialog* window = dialog())
        window->endProgress();
}
