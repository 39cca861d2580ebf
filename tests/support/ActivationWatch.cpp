/*
 * Keeps its own X connection and watches the root window for property changes, recording the
 * active window each time _NET_ACTIVE_WINDOW changes. Queued events are drained whenever the
 * connection's descriptor becomes readable and before every read of windows. Without a display the
 * constructor stops early and the list stays empty.
 */
#include "ActivationWatch.h"

#include <cstdlib>
#include <xcb/xcb.h>

ActivationWatch::ActivationWatch() : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    // A failed lookup leaves XCB_NONE, which no property event matches.
    activeAtom_ = atom ? atom->atom : XCB_NONE;
    std::free(atom);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // Selected before the first reading: no change falls between the two.
    windows_ << activeWindow();
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { takeEvents(); });
    // Events that came with the first reading's answer wait in the connection already.
    takeEvents();
}

ActivationWatch::~ActivationWatch()
{
    // The notifier goes before the connection, so it never watches a descriptor that is already
    // closed.
    notifier_.reset();
    xcb_disconnect(connection_);
}

QStringList ActivationWatch::windows()
{
    takeEvents();
    return windows_;
}

QStringList ActivationWatch::changes()
{
    return windows().mid(1);
}

void ActivationWatch::takeEvents()
{
    if (xcb_connection_has_error(connection_))
        return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool activeChanged =
            (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == activeAtom_;
        std::free(event);
        // The window manager may set the property again to the window it holds already.
        if (activeChanged) {
            // activeWindow waits for its reply, and events that arrive meanwhile stay queued, so
            // this loop goes on to them.
            const QString window = activeWindow();
            if (window != QLatin1String("0") && window != windows_.constLast())
                windows_ << window;
        }
    }
}

QString ActivationWatch::activeWindow()
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    QString window = QStringLiteral("0");
    // Asks for one 32-bit item; an empty or shorter value leaves "0".
    if (reply && xcb_get_property_value_length(reply) >= 4)
        window = QString::number(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return window;
}
