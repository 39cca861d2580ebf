/*
 * Paints two pictures with QPainter at whatever size is asked: a sky fading from blue to black
 * with seeded random stars, and an emblem of a globe inside a tilted orbit with a satellite on it.
 * Each call paints a fresh pixmap, and the calls share no state.
 */
#include "InfoPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>

namespace InfoPictures {

QPixmap nightSky(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0, 0, 56));
    sky.setColorAt(1, Qt::black);
    painter.fillRect(picture.rect(), sky);

    // A fixed seed: the sky looks the same every time the window is drawn.
    QRandomGenerator stars(2003);
    painter.setPen(Qt::NoPen);
    // One star per 500 pixels of area: a 1920 by 1080 sky gets 4147 stars.
    const int count = size.width() * size.height() / 500;
    for (int i = 0; i < count; ++i) {
        const QPointF at(stars.bounded(size.width()), stars.bounded(size.height()));
        // bounded(146) yields 0 to 145, so brightness runs from 110 to 255; blue gets 40 more,
        // capped at 255, which tints the stars bluish.
        const int brightness = 110 + stars.bounded(146);
        // One star in twelve is a bright one.
        const double radius = stars.bounded(12) == 0 ? 1.3 : 0.6;
        painter.setBrush(QColor(brightness, brightness, std::min(255, brightness + 40)));
        painter.drawEllipse(at, radius, radius);
    }
    return picture;
}

QPixmap emblem(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(picture.rect()).center();
    // The globe's radius is 0.3 of the shorter side: for 200 by 150 it is 45, and the orbit is 144
    // wide.
    const double radius = std::min(size.width(), size.height()) * 0.3;
    const QColor cyan(0, 255, 255);

    // The orbit seen slightly from above: its far half passes behind the Earth.
    painter.translate(centre);
    painter.rotate(-25);
    const QRectF orbit(-radius * 1.6, -radius * 0.5, radius * 3.2, radius * 1.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cyan, std::max(1.0, radius / 25)));
    // Angles are in sixteenths of a degree, and 0 to 180 sweeps the upper half; it is drawn before
    // the globe so that the globe covers it.
    painter.drawArc(orbit, 0, 180 * 16);

    // Undoes the tilt so that the globe's highlight and land sit upright.
    painter.rotate(25);
    QRadialGradient sea(QPointF(-radius * 0.35, -radius * 0.35), radius * 1.4);
    sea.setColorAt(0, QColor(110, 180, 255));
    sea.setColorAt(0.6, QColor(20, 80, 190));
    sea.setColorAt(1, QColor(0, 20, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.setBrush(QColor(40, 150, 80, 200));
    painter.drawEllipse(QPointF(-radius * 0.3, -radius * 0.1), radius * 0.35, radius * 0.5);
    painter.drawEllipse(QPointF(radius * 0.4, radius * 0.35), radius * 0.3, radius * 0.22);

    // Tilted again, the lower half is drawn last, so it passes in front of the globe.
    painter.rotate(-25);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cyan, std::max(1.0, radius / 25)));
    painter.drawArc(orbit, 180 * 16, 180 * 16);

    // The satellite on the near half: a body between two solar panels.
    const double angle = qDegreesToRadians(125.0);
    // At 125 degrees the sine is positive, and y grows downwards, so the satellite sits on the
    // lower, near half.
    painter.translate(orbit.width() / 2 * std::cos(angle), orbit.height() / 2 * std::sin(angle));
    painter.rotate(40);
    const double unit = radius / 8;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(QRectF(-unit, -unit, 2 * unit, 2 * unit));
    painter.setBrush(QColor(60, 90, 200));
    painter.drawRect(QRectF(-4 * unit, -0.6 * unit, 2.6 * unit, 1.2 * unit));
    painter.drawRect(QRectF(1.4 * unit, -0.6 * unit, 2.6 * unit, 1.2 * unit));
    return picture;
}

} // namespace InfoPictures
