/*
 * Draws the program's icon with a painter instead of loading an image: paintProgramIcon lays out a
 * disc, an inner circle, an orbit ring and a small dot on a 16-unit grid, and programIcon renders
 * that drawing once per listed size into one QIcon.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {
QPixmap drawn(int size)
{
    QPixmap pixmap(size, size);
    // Transparent first, so the corners outside the round disc stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintProgramIcon(painter, size);
    return pixmap;
}
} // namespace

void paintProgramIcon(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // One sixteenth of the side, so the shapes scale with it; at 32 pixels a unit is 2.
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 64));
    painter.drawEllipse(QRectF(0.5 * unit, 0.5 * unit, 15 * unit, 15 * unit));
    painter.setBrush(QColor(255, 255, 128));
    painter.drawEllipse(QRectF(5 * unit, 5 * unit, 6 * unit, 6 * unit));
    // At least one pixel wide, so the ring still shows at 16 pixels, where a unit is exactly 1.
    painter.setPen(QPen(QColor(0, 255, 255), qMax<qreal>(1.0, unit)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5 * unit, 4.5 * unit, 13 * unit, 7 * unit));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(12 * unit, 8.2 * unit, 2.4 * unit, 2.4 * unit));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawn(size));
    return icon;
}
