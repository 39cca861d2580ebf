#pragma once

#include <QStringList>

struct QuorvelServices;

// Starts the database editor from the program folder, and hands it a satellite name through
// the clipboard when the user presses Escape.
class EditorLauncher
{
public:
    static inline const QString EditorProgram = QStringLiteral("Ostrel");

    explicit EditorLauncher(QuorvelServices& services);

    // Starts the editor without arguments; says so when it cannot be started.
    void run();
    // Puts the last of the selected satellite entries, trimmed, on the clipboard (none leaves
    // the clipboard alone), then starts the editor.
    void copyAndRun(const QStringList& selectedEntries);

private:
    QuorvelServices& services_;
};
