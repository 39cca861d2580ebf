#pragma once

#include <QApplication>
#include <QWidget>

// This process's window of that kind, while it is shown; null when none is.
template <typename Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}
