#pragma once

#include <QRect>
#include <ostream>

// Lets failing expectations show rectangles as left, top, width and height.
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", "
         << rect.height() << ")";
}
