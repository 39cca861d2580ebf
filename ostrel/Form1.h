#pragma once

#include "OstrelServices.h"
#include "ReferenceDatabase.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class Form2;

// Ostrel's start window: notes for one satellite, named from the clipboard, to add to the
// reference database. It opens the data editor, and closing it ends the program.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString ProgramTitle = QStringLiteral("Ostrel");
    static QString caption() { return tr("Satellite Reference Entry Window"); }

    explicit Form1(OstrelServices& services, QWidget* parent = nullptr);

    // Start: takes the name from the clipboard and shows the window ready for the details, then
    // creates missing database files; a database that another program holds is reported.
    void start();
    // "&AddInformation", or Enter with Shift, Ctrl or Alt in txtInfo: adds the record.
    void Command1_Click();
    // "&Test": loads the data editor window afresh and shows it beside this one.
    void Command2_Click();
    // "&Close", or Escape anywhere in the window: closes both windows, which ends the program.
    void Command3_Click();

    // The data editor window; none until Add or Test has loaded it.
    Form2* form2() const { return form2_; }

    QLabel* Label1;
    QLineEdit* txtTitle;
    QPlainTextEdit* txtInfo;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showTemplate(const QString& name);
    Form2* reloadedForm2();

    OstrelServices& services_;
    ReferenceDatabase database_;
    Form2* form2_ = nullptr;
};

} // namespace ostrel
