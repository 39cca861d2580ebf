#pragma once

#include <QStringList>

class QWidget;

// Whether a user can read every text of a window in full: each label, button and check box text,
// and each text box's hint or given text, fits its control in the control's own font (word wrap
// honoured), no control stands partly outside the window, and none lies over another's text.
// The window's title must leave room for the window manager's buttons.
class TextFitCheck
{
public:
    // One line per fault, naming the control and the sizes; empty when every text reads whole.
    static QStringList faultsOf(const QWidget* window);
    static QStringList titleFaultsOf(const QWidget* window);
};
