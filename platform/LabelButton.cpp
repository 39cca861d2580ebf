/*
 * Paints its caption through the style, and a focus frame when focused. Its size comes from the
 * text's font metrics, and word wrap turns on height-for-width, so a layout gives a wrapped
 * caption more lines.
 */
#include "LabelButton.h"

#include "KeyboardAccess.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// Tall enough for any caption when only its width is given.
constexpr int Unbounded = 1 << 20;
} // namespace

LabelButton::LabelButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Space is the button's own key; Enter presses it too, as it does a focused push button.
    KeyboardAccess::pressOnEnter(this, this);
}

void LabelButton::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    // Alignment changes only where the text is drawn, not its size, so a repaint is enough.
    update();
}

void LabelButton::setWordWrap(bool on)
{
    wordWrap_ = on;
    // Wrapping changes the height the layout must give, so the geometry is recomputed as well.
    updateGeometry();
    update();
}

int LabelButton::textFlags() const
{
    // When the style does not underline access keys, TextHideMnemonic still removes the "&" from
    // the drawn caption.
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
    return int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0) |
           (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

QSize LabelButton::sizeHint() const
{
    // TextShowMnemonic treats "&" as a marker, so "&Save" is measured as "Save".
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

int LabelButton::heightForWidth(int width) const
{
    if (!wordWrap_)
        return sizeHint().height();
    // With the width fixed and the height unbounded, the rectangle grows to fit every wrapped
    // line; text that wraps to 3 lines gives 3 lines' height.
    return fontMetrics()
        .boundingRect(QRect(0, 0, width, Unbounded), Qt::TextWordWrap | Qt::TextShowMnemonic,
                      text())
        .height();
}

void LabelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), textFlags(), palette(), isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Some styles use this background to pick a frame colour that contrasts with it.
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
