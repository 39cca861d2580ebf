#include "Form3.h"

#include "FixedLayout.h"
#include "FocusMark.h"
#include "InfoPictures.h"
#include "InfoTexts.h"
#include "KeyboardAccess.h"
#include "Twips.h"
#include "WrappingPushButton.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

namespace {
constexpr double LabelPointSize = 9.75;

void place(QWidget* widget, const QRect& twips)
{
    Twips::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}
} // namespace

Form3::Form3(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixedLayout::setEmptyCaption(this);
    FixedLayout::prepareWindow(this, Qt::black, layout_.window.width(), layout_.window.height());
    setFixedSize(size());
    // Drawn from the top-left corner; as large as the screen, so the readme's full-screen
    // window is covered too.
    background_ = InfoPictures::nightSky(screen()->geometry().size());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, layout_.label);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    QFont font = Label1->font();
    font.setPointSizeF(LabelPointSize);
    Label1->setFont(font);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    Label1->setAutoFillBackground(false);
    // The text takes the focus, so that a screen reader reads it and the keys move through it.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label1->setFocusPolicy(Qt::StrongFocus);

    Command1 = new WrappingPushButton(tr("&Return to main window"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, layout_.button);
    QPalette blue = Command1->palette();
    blue.setColor(QPalette::Button, QColor(0, 0, 255));
    Command1->setPalette(blue);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);

    Text1 = new QPlainTextEdit(InfoTexts::readme(), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    // The caption shows empty; a screen reader names the window all the same.
    setAccessibleName(tr("About Quorvel"));
    KeyboardAccess::closeOnEscape(this);
    FocusMark::showIn(this);
}

void Form3::showAbout()
{
    showLaidOut(layout_.about(screenSize()), InfoTexts::about());
}

void Form3::showHistory()
{
    showLaidOut(layout_.history(screenSize()), InfoTexts::history());
}

void Form3::showReadme()
{
    showLaidOut(layout_.readme(screenSize()), Text1->toPlainText());
    raise();
    activateWindow();
}

QSize Form3::screenSize() const
{
    const QSize whole = screen()->geometry().size();
    return {Twips::fromPixels(whole.width(), this), Twips::fromPixels(whole.height(), this)};
}

void Form3::showLaidOut(const Form3Layout& layout, const QString& text)
{
    layout_ = layout;
    QString lines = text;
    // A line break in the texts is CR LF or a lone CR.
    Label1->setText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Laid out before it shows, so the window manager maps it at its new size; laid out again
    // once the frame is known, here or when the window manager has framed it (event()).
    arrange();
    show();
    if (FixedLayout::frameMargins(this) != placedWithFrame_)
        arrange();
}

void Form3::arrange()
{
    // The layout gives the outer size: the frame, once the window has one, takes its share.
    placedWithFrame_ = FixedLayout::frameMargins(this);
    const auto pixels = [this](int twips) { return Twips::toPixels(twips, this); };
    setFixedSize(QSize(pixels(layout_.window.width()), pixels(layout_.window.height()))
                     .shrunkBy(placedWithFrame_));
    move(screen()->geometry().topLeft() +
         QPoint(pixels(layout_.window.x()), pixels(layout_.window.y())));
    place(Label1, layout_.label);
    place(Command1, layout_.button);

    // Fonts here run taller than the one the layout was drawn for: a label too low for its
    // text grows downwards, as far as the button; where even that is too little, as on a small
    // screen, its text is set smaller.
    QFont font = Label1->font();
    font.setPointSizeF(LabelPointSize);
    Label1->setFont(font);
    const int needed = Label1->heightForWidth(Label1->width());
    if (needed > Label1->height())
        Label1->resize(Label1->width(), std::min(needed, pixels(layout_.labelRoom().height())));
    FixedLayout::fitText(Label1);
}

bool Form3::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window manager frames the window only once it shows the first time, and the frame
    // becomes known with one of these: its place and size are set again with the frame's
    // share, or it would stand off by the title bar.
    const bool mayKnowFrame = event->type() == QEvent::Move || event->type() == QEvent::Expose ||
                              event->type() == QEvent::WindowActivate;
    if (mayKnowFrame && isVisible() && FixedLayout::frameMargins(this) != placedWithFrame_)
        arrange();
    return handled;
}

void Form3::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}
