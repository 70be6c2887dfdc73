// SPDX-License-Identifier: GPL-3.0-or-later
#include "glockenlauscher.h"

#include <QGuiApplication>

// Xlib's XKB header rather than xcb's, whose xkb.h names a field `explicit` and so is no C++.
#include <X11/XKBlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

Glockenlauscher::Glockenlauscher()
{
    int version = XkbMajorVersion;
    int unterversion = XkbMinorVersion;
    int grund = 0;
    verbindung = XkbOpenDisplay(nullptr, &xkbEreignis, nullptr, &version, &unterversion, &grund);
    if (!verbindung) {
        fehler = grund == XkbOD_NonXkbServer ? "the X server has no XKB" : "no XKB connection to the X server";
        return;
    }
    if (!XkbSelectEvents(verbindung, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask))
        fehler = "XKB refused the bell notifications";
    XSync(verbindung, False);
}

Glockenlauscher::~Glockenlauscher()
{
    if (verbindung)
        XCloseDisplay(verbindung);
}

int Glockenlauscher::NeueGlocken()
{
    // When the server answers a request, it has handled every request the connection sent
    // before: Qt's bell, then the notifications it sent this connection.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* qt = x11->connection();
        std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    }
    XSync(verbindung, False);
    int glocken = 0;
    while (XPending(verbindung) > 0) {
        XkbEvent ereignis;
        XNextEvent(verbindung, &ereignis.core);
        if (ereignis.type == xkbEreignis && ereignis.any.xkb_type == XkbBellNotify)
            ++glocken;
    }
    return glocken;
}
