#include "LanguageGeneration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {
// Without an application nothing is translated: every text reads as its source.
constexpr quint64 NoApplication = 0;
quint64 generation = NoApplication;

// Installing or removing a translator sends the application LanguageChange. Only the
// application's own event counts: a widgets application passes it on to every window.
class LanguageChangeCounter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            ++generation;
        return false;
    }
};

// A child of the application it watches, so it goes with it.
QPointer<LanguageChangeCounter> counter;
} // namespace

quint64 LanguageGeneration::current()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return NoApplication;
    if (counter.isNull()) {
        // A new application: what was translated before it, or under one gone, is out of date.
        counter = new LanguageChangeCounter(application);
        application->installEventFilter(counter);
        ++generation;
    }
    return generation;
}
