// Writes quorvel's icon as a PNG for the desktop's menus: render_icon SIZE FILE
#include "ProgramIcon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawn without a display: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon SIZE FILE\n");
        return 2;
    }
    const int size = QByteArray(argv[1]).toInt();
    return programIcon().pixmap(size, size).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
