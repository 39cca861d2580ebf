#pragma once

#include <QObject>

class QKeyEvent;

// Tells the repeats of a key held down from presses of their own, for the keys that open and
// close windows: the repeats reach whichever window is active when they come, and acting on
// them there closes the window the press opened, or opens it again, for as long as the key is
// held. Shortcuts (access keys, Escape, F1) act on presses alone too, since each of this
// suite's opens, closes or presses something.
//
// The X server repeats a held key as a release and a press of the same moment. Qt marks the
// press as a repeat (QKeyEvent::isAutoRepeat) only when it finds it among the events already
// read as it handles the release, and with the processor busy the two are often read apart.
// Every program that links this watches its key releases from the start, and compares.
class KeyRepeats : public QObject
{
public:
    // Whether `press`, a key press or shortcut override, repeats a key held down.
    static bool isRepeat(const QKeyEvent& press);

    // The program's one watch, made when the application object is.
    static void startWatching();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyRepeats(QObject* application) : QObject(application) {}

    static KeyRepeats* instance_;
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    bool handlingRepeat_ = false;
};
