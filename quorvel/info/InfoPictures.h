#pragma once

class QPixmap;
class QSize;

// The pictures of the information windows, drawn by the program.
namespace InfoPictures {

// A night sky: deep blue fading to black, scattered with stars; the same stars every time.
QPixmap nightSky(const QSize& size);
// The program's emblem on a transparent ground: the Earth with a satellite on a tilted orbit.
QPixmap emblem(const QSize& size);

} // namespace InfoPictures
