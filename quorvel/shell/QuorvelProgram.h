#pragma once

#include "Downloads.h"
#include "Form1.h"
#include "SystemServices.h"

// quorvel as it runs on the desktop: the system's own services over one program folder, and the
// main window made over them.
class QuorvelProgram
{
public:
    explicit QuorvelProgram(const ProgramFolder& programFolder);
    QuorvelProgram(const QuorvelProgram&) = delete;
    QuorvelProgram& operator=(const QuorvelProgram&) = delete;

    // Opens the program with the splash, taking up a stored daily schedule; started by the
    // desktop (`inTray`), straight into the tray. The application quits when the program ends,
    // or when a key on the splash ends it before the main window opens.
    void start(bool inTray);

    Form1& mainWindow() { return form1_; }

private:
    SystemServices system_;
    Downloads downloads_;
    Form1 form1_;
};
