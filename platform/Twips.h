#pragma once

class QWidget;

// Window layouts are given in twips (1/1440 inch): 15 twips to a pixel at 96 dpi, scaled by the
// screen's logical dpi.
namespace Twips {

int toPixels(int twips, double logicalDpi);
int toPixels(int twips, const QWidget* onScreenOf);
int fromPixels(int pixels, const QWidget* onScreenOf);
void place(QWidget* widget, int left, int top, int width, int height);
void resizeClientArea(QWidget* window, int width, int height);

} // namespace Twips
