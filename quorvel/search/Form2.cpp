#include "Form2.h"

#include "FixedLayout.h"
#include "FocusMark.h"
#include "KeyboardAccess.h"
#include "Twips.h"
#include "WrappingPushButton.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// The desktop colour of the system the window was drawn for; Qt's palette has no such role.
const QColor DesktopColour(58, 110, 165);

const char* const Notice = QT_TRANSLATE_NOOP(
    "Form2",
    "On pressing the above button there may be a slight delay especially if you have selected a "
    "large number of satellites to display, please wait and the selected information will be "
    "eventually be displayed.");

QLabel* whiteLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}
} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr(Caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // The size it takes when the user restores it: room for the controls.
    FixedLayout::prepareWindow(this, DesktopColour, 8655, 7215);
    setWindowState(Qt::WindowMaximized);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 3000, 120, 5415, 4350);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every entry is one line in one font; the list then lays out large results at once.
    List1->setUniformItemSizes(true);
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Text, Qt::black);
    listPalette.setColor(QPalette::Base, QColor(255, 255, 192));
    List1->setPalette(listPalette);

    Command1 = new WrappingPushButton(tr("&Return to main window"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 3960, 4680, 2295, 615);
    QPalette buttonPalette = Command1->palette();
    buttonPalette.setColor(QPalette::Button, QColor(0, 0, 192));
    Command1->setPalette(buttonPalette);

    Label1 = whiteLabel("Label1", this);
    // The count line changes size with its text. Drawn on the window's colour by itself, each
    // drawing covers the last whole: a line left from an earlier search or font cannot show
    // through.
    Label1->setAutoFillBackground(true);
    Twips::place(Label1, 2880, 5400, 5415, 375);
    Label2 = whiteLabel("Label2", this);
    Twips::place(Label2, 2760, 5880, 5415, 975);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    List1->setAccessibleName(tr("Search results"));
    List1->setAccessibleDescription(tr("Enter selects the chosen results in the main window"));
    KeyboardAccess::pressOnEnter(List1, Command1);
    KeyboardAccess::closeOnEscape(this);
    FocusMark::showIn(this);
    load();
}

void Form2::load()
{
    // Centred on the whole screen's width, whatever size the window has.
    if (const QScreen* shownOn = screen()) {
        const int screenWidth = shownOn->geometry().width();
        List1->move(screenWidth / 2 - List1->width() / 2, List1->y());
        Command1->move(screenWidth / 2 - Command1->width() / 2, Command1->y());
    }
    Label1->move(List1->x(), Label1->y());
    Label2->move(List1->x(), Label2->y());
    Label2->setText(tr(Notice));
}

void Form2::setCountLine(const QString& line)
{
    Label1->setText(line);
    fitCountLine();
}

void Form2::fitCountLine()
{
    Label1->setFont(font());
    FixedLayout::fitText(Label1);
}

void Form2::showEvent(QShowEvent* event)
{
    // Measured again on the screen the window shows on, whose fonts may be larger than those
    // of the screen it was made on, before it is first drawn there.
    fitCountLine();
    QWidget::showEvent(event);
}

void Form2::setHits(const QList<SearchHit>& hits)
{
    QStringList texts;
    texts.reserve(hits.size());
    for (const SearchHit& hit : hits)
        texts.append(hit.text);
    List1->clear();
    List1->addItems(texts);
    // Item data is never shown, so the view need not hear of each entry's as it is set.
    const QSignalBlocker quiet(List1->model());
    for (int row = 0; row < hits.size(); ++row)
        List1->item(row)->setData(Qt::UserRole, hits.at(row).categoryIndex);
}

QList<SearchHit> Form2::selectedHits() const
{
    QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    std::sort(selected.begin(), selected.end());
    QList<SearchHit> hits;
    hits.reserve(selected.size());
    for (const QModelIndex& index : selected)
        hits.append({index.data().toString(), index.data(Qt::UserRole).toInt()});
    return hits;
}

void Form2::Command1_Click()
{
    emit returnRequested(selectedHits());
    hide();
    List1->clear();
}
