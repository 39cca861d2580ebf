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

void fitText(QWidget* control)
{
    // A word-wrapping label has to fit its height, any other control its width.
    const auto fits = [control] {
        if (control->hasHeightForWidth())
            return control->heightForWidth(control->width()) <= control->height();
        return control->sizeHint().width() <= control->width();
    };
    QFont font = control->font();
    while (font.pointSize() > 6 && !fits()) {
        font.setPointSize(font.pointSize() - 1);
        control->setFont(font);
    }
}

void setEmptyCaption(QWidget* window)
{
    window->setWindowTitle(QStringLiteral(" "));
}

} // namespace FixedLayout
