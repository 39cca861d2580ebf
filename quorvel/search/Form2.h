#pragma once

#include "SearchHit.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The search results window: the hits of the last search, from which the user picks the ones
// the main window should select.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    static inline const char* const Caption = QT_TRANSLATE_NOOP("Form2", "Search results...");

    // Closing the window destroys it; "Return to main window" only hides it.
    explicit Form2(QWidget* parent = nullptr);

    // Replaces the entries with the hits: the hit's text, its category index as item data.
    void setHits(const QList<SearchHit>& hits);
    // Shows the search's count line in Label1, whole: a long search text sets it smaller.
    void setCountLine(const QString& line);

    QListWidget* List1;
    QPushButton* Command1;
    QLabel* Label1;
    QLabel* Label2;

signals:
    // "Return to main window" with the selected hits, first to last. The window hides and
    // empties its list once the main window has handled it.
    void returnRequested(const QList<SearchHit>& selectedHits);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    // Sets the count line's font smaller where the line would not show whole.
    void fitCountLine();
    void Command1_Click();
    QList<SearchHit> selectedHits() const;
};
