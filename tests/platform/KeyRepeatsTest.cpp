#include "KeyRepeats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr quint32 ReturnKey = 36;
constexpr quint32 EscapeKey = 9;

// A key event as the X server's come: the keyboard's key code and the server's time.
std::unique_ptr<QKeyEvent> keyEvent(QEvent::Type type, quint32 code, ulong time,
                                    bool markedRepeat = false)
{
    auto event =
        std::make_unique<QKeyEvent>(type, code == EscapeKey ? Qt::Key_Escape : Qt::Key_Return,
                                    Qt::NoModifier, code, 0, 0, QString(), markedRepeat);
    event->setTimestamp(time);
    return event;
}

// Counts the shortcuts that reach it, as a shortcut or a button's access key would act on them.
class ShortcutCount : public QObject
{
public:
    int count = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut)
            ++count;
        return QObject::event(event);
    }
};
} // namespace

// The X server repeats a held key as a release and a press of the same moment; Qt marks only
// some of those presses as repeats.
TEST(KeyRepeats, APressAtTheMomentOfItsKeysReleaseRepeatsIt)
{
    const struct
    {
        const char* name;
        quint32 releasedKey;
        ulong releasedAt;
        quint32 pressedKey;
        ulong pressedAt;
        bool markedRepeat;
        bool repeat;
    } cases[] = {
        {"the same key at the same moment", ReturnKey, 5000, ReturnKey, 5000, false, true},
        {"the same key pressed again later", ReturnKey, 5000, ReturnKey, 5090, false, false},
        {"another key at that moment", ReturnKey, 5000, EscapeKey, 5000, false, false},
        {"a press Qt marks as a repeat", ReturnKey, 5000, ReturnKey, 5040, true, true},
        // Key events made up in the program, as tests and input methods send them.
        {"no key of the keyboard", 0, 0, 0, 0, false, false},
    };
    QWidget window;
    ShortcutCount shortcut;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto release = keyEvent(QEvent::KeyRelease, c.releasedKey, c.releasedAt);
        QApplication::sendEvent(&window, release.get());
        const auto press = keyEvent(QEvent::KeyPress, c.pressedKey, c.pressedAt, c.markedRepeat);
        EXPECT_EQ(KeyRepeats::isRepeat(*press), c.repeat);
        // The press as it is handled, and the shortcut it matches, which acts on presses alone.
        QApplication::sendEvent(&window, press.get());
        QShortcutEvent matched(QKeySequence(press->key()), 1);
        shortcut.count = 0;
        QApplication::sendEvent(&shortcut, &matched);
        EXPECT_EQ(shortcut.count, c.repeat ? 0 : 1);
    }
}
