#pragma once

#include <QIcon>

class QPainter;

// quorvel's icon, for its windows and the tray: a planet with a satellite on its orbit, drawn
// by the program at the sizes desktops ask for.
QIcon programIcon();
// Draws the icon into a square of `size` at the painter's origin, on whatever it paints: a
// picture at one size, or a drawing that scales.
void paintProgramIcon(QPainter& painter, int size);
