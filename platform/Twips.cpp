/*
 * Converts between twips and pixels by the widget's horizontal logical dpi, rounding to the
 * nearest pixel, and places or sizes widgets from twip values.
 */
#include "Twips.h"

#include <QWidget>
#include <cmath>

namespace Twips {

int toPixels(int twips, double logicalDpi)
{
    // 1440 twips to an inch: 1215 twips at 96 dpi give 81 pixels.
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

int toPixels(int twips, const QWidget* onScreenOf)
{
    return toPixels(twips, onScreenOf->logicalDpiX());
}

int fromPixels(int pixels, const QWidget* onScreenOf)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / onScreenOf->logicalDpiX()));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    // Every edge uses the horizontal dpi, the vertical ones included.
    widget->setGeometry(toPixels(left, widget), toPixels(top, widget), toPixels(width, widget),
                        toPixels(height, widget));
}

void resizeClientArea(QWidget* window, int width, int height)
{
    window->resize(toPixels(width, window), toPixels(height, window));
}

} // namespace Twips
