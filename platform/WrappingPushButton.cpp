/*
 * Paints a push button in two passes: the style draws the button with no caption, then the caption
 * is drawn over it, word-wrapped and centred in the style's content area.
 */
#include "WrappingPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingPushButton::WrappingPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{}

void WrappingPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so the style does not also draw the caption on one line beneath the wrapped text.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Two pixels in from each side keep the wrapped text off the button's edges.
    const QRect textArea =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    // The text colour follows the enabled state, so a disabled button's caption greys out as the
    // style's own would.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // "&" marks the access key: underlined where the style shows access keys, else hidden.
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | mnemonic, text());
}
