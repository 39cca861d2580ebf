#include "QtPromptService.h"

#include <QApplication>
#include <QMessageBox>

QtPromptService::QtPromptService(QString programTitle) : programTitle_(std::move(programTitle)) {}

QString QtPromptService::titleOr(const QString& title) const
{
    return title.isEmpty() ? programTitle_ : title;
}

bool QtPromptService::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

bool QtPromptService::askOkCancel(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
}

void QtPromptService::inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
