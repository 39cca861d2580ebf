#include "FixedLayout.h"

#include "Twips.h"

#include <QWidget>

namespace FixedLayout {

void prepareWindow(QWidget* window, const QColor& background, int clientWidth, int clientHeight)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    QFont small = window->font();
    small.setPointSize(8);
    window->setFont(small);
    Twips::resizeClientArea(window, clientWidth, clientHeight);
}

void setEmptyCaption(QWidget* window)
{
    window->setWindowTitle(QStringLiteral(" "));
}

} // namespace FixedLayout
