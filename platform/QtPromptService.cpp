#include "QtPromptService.h"

#include "FixedLayout.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace {
// A message box sizes itself to its text and buttons: under a long title a short question
// would leave the window manager too little room, and it would cut the title short.
void makeRoomForTitle(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(FixedLayout::titleWidth(&box), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
} // namespace

QtPromptService::QtPromptService(QString programTitle) : programTitle_(std::move(programTitle)) {}

QMessageBox::StandardButton QtPromptService::ask(const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? programTitle_ : title, text, buttons,
                    QApplication::activeWindow());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    makeRoomForTitle(box);
    const QPointer<QMessageBox> outer = open_;
    open_ = &box;
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    open_ = outer;
    return answer;
}

void QtPromptService::dismissOpen()
{
    // No button at all: neither Yes nor OK.
    if (open_)
        open_->done(QMessageBox::NoButton);
}

bool QtPromptService::askYesNo(const QString& title, const QString& text)
{
    return ask(title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPromptService::askYesNoDefaultNo(const QString& title, const QString& text)
{
    return ask(title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtPromptService::askOkCancel(const QString& title, const QString& text)
{
    return ask(title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void QtPromptService::inform(const QString& title, const QString& text)
{
    ask(title, text, QMessageBox::Ok);
}
