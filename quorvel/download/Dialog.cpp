#include "Dialog.h"

#include "FixedLayout.h"
#include "LocaleText.h"
#include "Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

Dialog::Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr(Caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::toPixels(5160, this), Twips::toPixels(4545, this));

    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Twips::place(Text3, 120, 0, 4935, 3975);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report is the run's: typed keys change nothing, but the caret still moves through it
    // for a screen reader.
    Text3->setReadOnly(true);
    Text3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = Text3->palette();
    palette.setColor(QPalette::Text, QColor(0, 255, 255));
    palette.setColor(QPalette::Base, QColor(0, 0, 64));
    Text3->setPalette(palette);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Twips::place(OKButton, 2040, 4080, 1215, 375);
    OKButton->setEnabled(false);
    OKButton->setAutoDefault(false);

    // The fetch's progress, under the text, which stays the run's report alone.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(Label1, 120, 4140, 1800, 255);
    Label1->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Twips::place(ProgressBar1, 3375, 4110, 1665, 315);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setAccessibleName(tr("Download progress"));
    ProgressBar1->hide();

    Text3->setAccessibleName(tr("Download status"));

    connect(Text3, &QPlainTextEdit::textChanged, this, &Dialog::Text3_Change);
    connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
}

void Dialog::showProgress(int percent, const QString& bytesText)
{
    if (percent < 0) {
        ProgressBar1->setRange(0, 0); // moves to and fro: how far is not known
    } else {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(percent);
        // The share as the user's locale writes it: "9 %", where the bar's own is "9%".
        ProgressBar1->setFormat(LocaleText::current().percent(percent));
    }
    ProgressBar1->setAccessibleDescription(bytesText);
    Label1->setText(bytesText);
    Label1->setFont(font());
    FixedLayout::fitText(Label1);
    Label1->show();
    ProgressBar1->show();
}

void Dialog::endProgress()
{
    Label1->hide();
    ProgressBar1->hide();
    ProgressBar1->reset();
}

void Dialog::Text3_Change()
{
    const QString text = Text3->toPlainText();
    // Only the run's last line ends in "completed"; nothing disables OK again.
    if (text.endsWith(tr("completed", "the last word of each of a run's last lines")))
        OKButton->setEnabled(true);
    // The newest line is the box's description: a screen reader announces the change for the
    // focused box, where a line added to a long text may pass unread.
    Text3->setAccessibleDescription(text.trimmed().section(QLatin1Char('\n'), -1).trimmed());
}
