#pragma once

#include <QIcon>

// quorvel's icon, for its windows and the tray: a planet with a satellite on its orbit, drawn
// by the program at the sizes desktops ask for.
QIcon programIcon();
