#include "KeyRepeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyRepeats* KeyRepeats::instance_ = nullptr;

namespace {
void watchFromTheStart()
{
    KeyRepeats::startWatching();
}
} // namespace

// Before any window can take a key.
Q_COREAPP_STARTUP_FUNCTION(watchFromTheStart)

void KeyRepeats::startWatching()
{
    if (instance_)
        return;
    instance_ = new KeyRepeats(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instance_);
    QObject::connect(instance_, &QObject::destroyed, [] { instance_ = nullptr; });
}

bool KeyRepeats::isRepeat(const QKeyEvent& press)
{
    if (press.isAutoRepeat())
        return true;
    // Events made up inside the program (tests, input methods) carry no key of the keyboard.
    return instance_ && press.nativeScanCode() != 0 &&
           press.nativeScanCode() == instance_->releasedKey_ &&
           press.timestamp() == instance_->releasedAt_;
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* release = static_cast<const QKeyEvent*>(event);
        releasedKey_ = release->nativeScanCode();
        releasedAt_ = release->timestamp();
        handlingRepeat_ = false;
        break;
    }
    // The shortcut a press matches is told after its override, which carries the key.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        handlingRepeat_ = isRepeat(*static_cast<const QKeyEvent*>(event));
        break;
    case QEvent::Shortcut:
        if (handlingRepeat_)
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
