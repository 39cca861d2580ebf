// Writes quorvel's icon for the desktop's menus: render_icon SIZE FILE.png for a picture of
// that size, render_icon scalable FILE.svg for a drawing that scales.
#include "ProgramIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <cstdio>

namespace {
constexpr int DrawingSize = 256;

bool writeScalable(const QString& file)
{
    QSvgGenerator drawing;
    drawing.setFileName(file);
    drawing.setSize(QSize(DrawingSize, DrawingSize));
    drawing.setViewBox(QRect(0, 0, DrawingSize, DrawingSize));
    drawing.setTitle(QStringLiteral("Quorvel"));
    QPainter painter;
    if (!painter.begin(&drawing))
        return false;
    paintProgramIcon(painter, DrawingSize);
    return painter.end();
}
} // namespace

int main(int argc, char** argv)
{
    // Drawn without a display: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon SIZE|scalable FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (QByteArray(argv[1]) == "scalable")
        return writeScalable(file) ? 0 : 1;
    const int size = QByteArray(argv[1]).toInt();
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintProgramIcon(painter, size);
    painter.end();
    return picture.save(file) ? 0 : 1;
}
