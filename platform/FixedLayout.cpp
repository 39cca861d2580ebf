/*
 * Helpers for windows laid out at fixed twip positions: they set a window's colour, 8 point font
 * and client size, shrink or widen controls whose text does not fit, and estimate the width a
 * title needs. They also measure the frame the window manager adds and give a caption that shows
 * blank.
 */
#include "FixedLayout.h"

#include "Twips.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace FixedLayout {

void prepareWindow(QWidget* window, const QColor& background, int clientWidth, int clientHeight)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    QFont small = window->font();
    small.setPointSize(8);
    window->setFont(small);
    Twips::resizeClientArea(window, clientWidth, clientHeight);
}

void fitText(QWidget* control)
{
    // A word-wrapping label has to fit its height, any other control its width.
    const auto fits = [control] {
        if (control->hasHeightForWidth())
            return control->heightForWidth(control->width()) <= control->height();
        return control->sizeHint().width() <= control->width();
    };
    QFont font = control->font();
    // Each step sets the font one point smaller and checks again. From 8 points it tries 7, then
    // 6, and stops there even if the text still does not fit.
    while (font.pointSize() > 6 && !fits()) {
        font.setPointSize(font.pointSize() - 1);
        control->setFont(font);
    }
}

void widenToFit(QWidget* control)
{
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->setGeometry(control->x() - (needed - control->width()) / 2, control->y(), needed,
                             control->height());
}

int titleWidth(const QWidget* window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // Five title-bar heights allow for the icon and the buttons; the title is measured in the MDI
    // title bar's font, made bold.
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 5 * titleBar;
}

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // While the window manager reparents the window its frame can be read half made, smaller
    // than the window: that frame is not known yet.
    if (!frame.contains(client))
        return {};
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void setEmptyCaption(QWidget* window)
{
    window->setWindowTitle(QStringLiteral(" "));
}

} // namespace FixedLayout
