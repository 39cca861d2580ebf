// The main window's HTML view showing information pages as InformationPage writes them.
#include "HtmlView.h"
#include "InformationPage.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

class PageView : public ::testing::Test
{
protected:
    PageView()
    {
        view.resize(569, 593); // the main window's
        view.show();
    }

    // Writes the page of these selected entries, each with its notes, and shows it.
    void show(const QStringList& entries, const QStringList& notes)
    {
        ASSERT_TRUE(InformationPage::write(pageFile, InformationPage::build(entries, notes).page));
        view.showFile(pageFile);
    }

    // Waits until the view's last block holds text, as the last row does once it is in.
    bool waitForLastRow(const QString& text, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return view.document()->lastBlock().text().contains(text); },
                               timeoutMs);
    }

    QTemporaryDir temp;
    const QString pageFile = temp.filePath("cache/satoutput.html");
    HtmlView view;
};

TEST_F(PageView, ShowsTheRowsTextInOrder)
{
    show({"25544 ISS (ZARYA)", "amateur.txt - amateur radio", "00001 NO NOTES", "07530 OSCAR 7"},
         {"Space station<br>", "Radio <b>amateurs</b><br>", "", "Oldest<br>still on air<br>"});
    ASSERT_TRUE(waitForLastRow("still on air"));

    EXPECT_EQ(view.toPlainText(), "25544 ISS (ZARYA): \nSpace station\n\n"
                                  "Radio amateurs\n\n"
                                  "07530 OSCAR 7: \nOldest\nstill on air\n");
}

// The look of the table: each row's text stands, at every width, where Qt puts the text of the
// table's cell, centred in it.
TEST_F(PageView, RowsStandWhereTheTableWouldPlaceTheirCells)
{
    const QStringList entries{"25544 ISS (ZARYA)", "title", "07530 OSCAR 7"};
    show(entries,
         {"Space station<br>", "A longer note that wraps in a narrow view<br>", "Oldest<br>"});
    ASSERT_TRUE(waitForLastRow("Oldest"));
    QFile file(pageFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());

    for (const int width : {569, 300}) {
        view.resize(width, 593);
        QTest::qWait(50);
        QTextDocument table;
        table.setDefaultFont(view.document()->defaultFont());
        table.setTextWidth(view.viewport()->width());
        table.setHtml(page);
        QList<QRectF> cells;
        for (QTextBlock block = table.begin(); block.isValid(); block = block.next()) {
            if (!block.text().isEmpty())
                cells << table.documentLayout()->blockBoundingRect(block);
        }
        QList<QRectF> rows;
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
            rows << view.document()->documentLayout()->blockBoundingRect(block);

        ASSERT_EQ(rows.size(), cells.size()) << width;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            EXPECT_NEAR(rows[row].left(), cells[row].left(), 1) << width << " row " << row;
            EXPECT_NEAR(rows[row].right(), cells[row].right(), 1) << width << " row " << row;
            EXPECT_NEAR(rows[row].top(), cells[row].top(), 1) << width << " row " << row;
            EXPECT_NEAR(rows[row].height(), cells[row].height(), 1) << width << " row " << row;
        }
    }
}

// While 10,000 rows arrive the window answers: a timer that asks to tick every 5 ms is never
// kept waiting long. The bound is far above what the view aims at, so a busy machine passes.
TEST_F(PageView, TenThousandRowsArriveWhileTheEventLoopAnswers)
{
    constexpr int Rows = 10000;
    QStringList entries;
    QStringList notes;
    for (int row = 0; row < Rows; ++row) {
        entries << QStringLiteral("%1 SAT %2").arg(10000 + row).arg(row);
        notes << QStringLiteral("Notes on satellite %1: ").arg(row) +
                     QString(100 + row % 300, QLatin1Char('n')) + QStringLiteral("<br>");
    }
    show(entries, notes);

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestWait = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticker.start(5);

    ASSERT_TRUE(waitForLastRow(QStringLiteral("Notes on satellite %1").arg(Rows - 1), 120000));
    EXPECT_LT(longestWait, 1000);
    EXPECT_EQ(view.toPlainText().count(QStringLiteral("Notes on satellite ")), Rows);
}

TEST_F(PageView, ANewPageWhileRowsArriveReplacesThemAll)
{
    QStringList entries;
    QStringList notes;
    for (int row = 0; row < 3000; ++row) {
        entries << QStringLiteral("%1 SAT").arg(10000 + row);
        notes << QStringLiteral("old notes<br>");
    }
    show(entries, notes);
    ASSERT_TRUE(waitForLastRow("old notes"));

    show({"25544 ISS (ZARYA)"}, {"Space station<br>"});
    ASSERT_TRUE(waitForLastRow("Space station"));
    QTest::qWait(100);
    EXPECT_EQ(view.toPlainText(), "25544 ISS (ZARYA): \nSpace station\n");

    ASSERT_TRUE(InformationPage::writeBlank(pageFile));
    view.showFile(pageFile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.toPlainText().isEmpty(); }));
}
