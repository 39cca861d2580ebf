#include "TextFitCheck.h"

#include "FocusMark.h"
#include "LabelButton.h"
#include "WrappingPushButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cmath>
#include <optional>

namespace {
// Tall enough for any text when only its width is given.
constexpr int Unbounded = 1 << 20;

// Where a control draws its text and what the text takes in the control's font.
struct TextPlace
{
    QString text;
    QRect area; // in the control's own coordinates
    QSize needed;
    Qt::Alignment alignment;
};

QString describe(const QWidget* control)
{
    const QString name = control->objectName();
    return name.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : name;
}

QString describe(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A button's caption as drawn: an ampersand marks the access key and is not shown.
QString shownCaption(const QString& caption)
{
    QString shown;
    for (int at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

// A label's text goes inside its frame and margin, and a framed label without an indent of its
// own keeps half an "x" off the edges its text is aligned to.
QRect textArea(const QLabel* label)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

QSize wrappedSize(const QFontMetrics& metrics, int width, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, width, Unbounded), Qt::TextWordWrap, text).size();
}

std::optional<TextPlace> textPlaceOf(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const QRect area = textArea(label);
        // A caption of a control marks that control's access key, which it does not show.
        const QString shown = label->buddy() ? shownCaption(label->text()) : label->text();
        const QSize needed =
            label->wordWrap() ? wrappedSize(metrics, area.width(), shown) : metrics.size(0, shown);
        return TextPlace{shown, area, needed, label->alignment()};
    }
    // A box shows its hint while it is empty, and a text the program put there otherwise; a
    // folder's path may run past the box, which then shows its end, the folder's own name. A box
    // holds one line: only its width can fall short.
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        const QString shown = box->text().isEmpty() ? box->placeholderText() : box->text();
        if (shown.isEmpty() || QDir::isAbsolutePath(box->text()))
            return std::nullopt;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                            : 0;
        option.state |= QStyle::State_Sunken;
        // Inside the style's contents, the box keeps its text margins and two pixels a side.
        const QRect area = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins())
                               .adjusted(2, 0, -2, 0);
        return TextPlace{shown, area, QSize(metrics.horizontalAdvance(shown), area.height()),
                         box->alignment()};
    }
    // A button drawn as a caption has its whole place for its text.
    if (const auto* caption = qobject_cast<const LabelButton*>(control)) {
        const QString shown = shownCaption(caption->text());
        const QSize needed = caption->wordWrap() ? wrappedSize(metrics, caption->width(), shown)
                                                 : metrics.size(0, shown);
        return TextPlace{shown, caption->rect(), needed, caption->alignment()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    const QString caption = shownCaption(button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool boxed = qobject_cast<const QCheckBox*>(button) != nullptr ||
                       qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyle::SubElement contents =
        qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
        : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_PushButtonContents;
    QRect area = button->style()->subElementRect(contents, &option, button);
    QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    // A caption too long for one line wraps in a button made for that, a little in from its
    // edges.
    if (needed.width() > area.width() && qobject_cast<const WrappingPushButton*>(button)) {
        area.adjust(2, 0, -2, 0);
        needed = wrappedSize(metrics, area.width(), caption);
    }
    return TextPlace{caption, area, needed,
                     boxed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter)};
}

// Where a control's text stands, in its parent's coordinates.
QRect drawnText(const QWidget* control, const TextPlace& place)
{
    const QRect inControl =
        QStyle::alignedRect(control->layoutDirection(), place.alignment,
                            place.needed.boundedTo(place.area.size()), place.area);
    return inControl.translated(control->pos());
}

// The controls a user sees side by side: the visible children of the window and of the plain
// boxes that group them, such as a message box's row of buttons.
void collectSiblings(const QWidget* window, const QWidget* parent,
                     QList<QList<const QWidget*>>& groups)
{
    QList<const QWidget*> siblings;
    for (const QObject* child : parent->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        // The focus mark frames a control on purpose and has no text of its own.
        if (!control || control->isWindow() || !control->isVisibleTo(window) ||
            qobject_cast<const FocusMark*>(control))
            continue;
        siblings << control;
        if (qobject_cast<const QDialogButtonBox*>(control) ||
            control->metaObject() == &QWidget::staticMetaObject)
            collectSiblings(window, control, groups);
    }
    groups << siblings;
}
} // namespace

QStringList TextFitCheck::faultsOf(const QWidget* window)
{
    QStringList faults;
    // At a fractional scale sizes are rounded to whole pixels: a pixel more or less is the
    // rounding of the last line's descent, not text lost.
    const qreal ratio = window->devicePixelRatioF();
    const int rounding = qFuzzyCompare(ratio, std::round(ratio)) ? 0 : 1;
    QList<QList<const QWidget*>> groups;
    collectSiblings(window, window, groups);
    for (const QList<const QWidget*>& siblings : groups) {
        for (int below = 0; below < siblings.size(); ++below) {
            const QWidget* control = siblings[below];
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            if (inWindow.intersects(window->rect()) && !window->rect().contains(inWindow)) {
                faults << QStringLiteral("%1 at (%2, %3) %4 lies partly outside the window's %5")
                              .arg(describe(control))
                              .arg(inWindow.x())
                              .arg(inWindow.y())
                              .arg(describe(inWindow.size()), describe(window->size()));
            }
            const std::optional<TextPlace> text = textPlaceOf(control);
            if (!text)
                continue;
            if (text->needed.width() > text->area.width() + rounding ||
                text->needed.height() > text->area.height() + rounding) {
                faults << QStringLiteral("%1: \"%2\" needs %3 in %4 pt, has %5")
                              .arg(describe(control), text->text, describe(text->needed))
                              .arg(control->font().pointSizeF())
                              .arg(describe(text->area.size()));
            }
            // A control made later stands on top.
            const QRect drawn = drawnText(control, *text);
            for (int above = below + 1; above < siblings.size(); ++above) {
                if (siblings[above]->geometry().intersects(drawn)) {
                    faults << QStringLiteral("%1 lies over the text of %2")
                                  .arg(describe(siblings[above]), describe(control));
                }
            }
        }
    }
    return faults;
}

QStringList TextFitCheck::titleFaultsOf(const QWidget* window)
{
    const QString title = window->windowTitle().trimmed();
    if (title.isEmpty())
        return {};
    // Window managers draw the title in bold, beside the window's icon and its buttons, each
    // about as wide as the title bar is high.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QRect frame = window->frameGeometry();
    const bool framed = frame.contains(window->geometry()) && frame.height() > window->height();
    const int titleBar = framed ? window->geometry().top() - frame.top()
                                : window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int needed = QFontMetrics(font).horizontalAdvance(title) + 4 * titleBar;
    const int width = framed ? frame.width() : window->width();
    if (width >= needed)
        return {};
    return {QStringLiteral("title \"%1\" needs %2 pixels, the window is %3 wide")
                .arg(title)
                .arg(needed)
                .arg(width)};
}
