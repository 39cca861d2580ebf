#include "KeyboardAccess.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QShortcut>
#include <QWidget>

namespace KeyboardAccess {

void closeOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void pressOnEnter(QWidget* control, QAbstractButton* button)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), control);
        enter->setContext(Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

QPoint menuPlace(const QWidget* control)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        const QRect entry = view->visualRect(view->currentIndex());
        if (entry.isValid() && view->viewport()->rect().intersects(entry))
            return view->viewport()->mapToGlobal(entry.center());
    }
    return control->mapToGlobal(control->rect().center());
}

} // namespace KeyboardAccess
