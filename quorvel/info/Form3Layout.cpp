#include "Form3Layout.h"

#include <algorithm>
#include <cmath>

namespace {
int rounded(double twips)
{
    return static_cast<int>(std::lround(twips));
}

int centredLeft(int outerWidth, int innerWidth)
{
    return rounded(outerWidth / 2.0 - innerWidth / 2.0);
}

// The readme's margin on either side of the label, kept by every command.
constexpr int SideMargin = 150;
// Between the label and the button below it.
constexpr int ButtonGap = 60;

int labelHeightAboveButton(const Form3Layout& layout)
{
    return layout.button.top() - ButtonGap - layout.label.top();
}

// The label ends above the button: a height carried over from another command, or the
// readme's label as tall as the screen, would otherwise run behind it.
Form3Layout clearOfButton(Form3Layout layout)
{
    layout.label.setHeight(std::min(layout.label.height(), labelHeightAboveButton(layout)));
    return layout;
}

// About and History: the button three quarters down the window, centred across it.
QRect buttonAtThreeQuarters(const QRect& window, QRect button)
{
    button.moveTo(centredLeft(window.width(), button.width()), rounded(window.height() * 0.75));
    return button;
}
} // namespace

Form3Layout Form3Layout::designed()
{
    return {QRect(0, 0, 5040, 2940), QRect(240, 120, 3375, 1335), QRect(1680, 2400, 2055, 375)};
}

QRect Form3Layout::labelRoom() const
{
    return QRect(label.topLeft(), QSize(label.width(), labelHeightAboveButton(*this)));
}

Form3Layout Form3Layout::about(const QSize& screen) const
{
    Form3Layout next = *this;
    next.window = QRect(rounded(screen.width() / 3.0), rounded(screen.height() / 4.0),
                        rounded(screen.width() / 2.5), rounded(screen.height() / 4.0));
    next.button = buttonAtThreeQuarters(next.window, button);
    // A width carried over from a wider window is narrowed to this one's.
    next.label.setWidth(std::min(label.width(), next.window.width() - 2 * SideMargin));
    next.label.moveLeft(centredLeft(next.window.width(), next.label.width()));
    return clearOfButton(next);
}

Form3Layout Form3Layout::history(const QSize& screen) const
{
    Form3Layout next = *this;
    next.window = QRect(rounded(screen.width() / 4.0), rounded(screen.height() / 4.0),
                        rounded(screen.width() / 2.0), rounded(screen.height() / 3.0));
    next.button = buttonAtThreeQuarters(next.window, button);
    const int width = next.window.width();
    next.label = QRect(rounded(width * 0.05), label.top(), rounded(width - width * 0.1),
                       next.window.height() - label.top() - 2 * button.height());
    return clearOfButton(next);
}

Form3Layout Form3Layout::readme(const QSize& screen) const
{
    Form3Layout next = *this;
    next.window = QRect(QPoint(0, 0), screen);
    next.label =
        QRect(SideMargin, label.top(), screen.width() - 2 * SideMargin, screen.height() - 250);
    next.button.moveTo(centredLeft(screen.width(), button.width()),
                       screen.height() - 2 * button.height());
    return clearOfButton(next);
}
