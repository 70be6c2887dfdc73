// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"

#include "support/invarianten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Drives the real window for the tests and reads back what it drew. SetUp opens the window and
// waits for keyboard focus, which the typing helpers rely on; TearDown fails a test that leaves an
// error message unread. Input takes two paths: Klicke, Tippe and Taste deliver it at once and
// return when it has been handled, while the helpers ending in Spaeter only queue it, through the
// X server or, on other platforms, Qt's event queue, until the event loop runs. The functions
// ending in UeberX need Qt's X11 platform, as does FensterVon.
const std::vector<std::vector<int>> Gaenge = {
    {Oben | Rechts, Links | Rechts, Links | Unten, Unten},
    {Unten, Rechts | Unten, Oben | Rechts | Unten | Links, Oben | Links},
    {Oben | Rechts, Oben | Links, Oben | Rechts, Links | Unten},
};
// Belongs to the grid above and starts with its 3 rows and 4 columns. In that grid a passage is
// marked in both cells it joins, such as Rechts in the first cell and Links in the second; only
// the first cell's top and the last cell's bottom lead outside.
const Zustand GaengeZustand{3, 4, 9, 1, 1, Unten, 3, 4};

// Each ASSERT here is fatal: if the window does not appear or gets no focus within 5 seconds, the
// test body does not run.
void FensterTest::SetUp()
{
    fenster = std::make_unique<TIrrgarten>(plattform);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    // Qt's Wayland platform claims no window activation, so qWaitForWindowActive returns at
    // the first frame; the compositor's keyboard focus still makes the window active.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == fenster->windowHandle(); }, 5000));
}

// A test that provokes an error message has to clear plattform.fehler itself. The window is
// destroyed here, while the plattform it was built with still exists; after a skipped SetUp there
// is no window and the reset does nothing.
void FensterTest::TearDown()
{
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(u'\n').toStdString();
    fenster.reset();
}

void FensterTest::Klicke(QPushButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Returns before the button has reacted, so a test can place a click that arrives while a command
// is already running and handling events.
void FensterTest::KlickeSpaeter(QPushButton* knopf)
{
    const QPoint mitte = knopf->rect().center();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        const QPointF aufDemSchirm = knopf->mapToGlobal(QPointF(mitte));
        // The event queue takes ownership of both events. The last button argument is the state
        // after the event: left held after the press, none after the release.
        QCoreApplication::postEvent(knopf, new QMouseEvent(QEvent::MouseButtonPress, QPointF(mitte), aufDemSchirm,
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(knopf, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(mitte), aufDemSchirm,
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        return;
    }
    // Through the X server to the window, which reads them with the rest of its input.
    QWidget* fenster = knopf->window();
    KlickeUeberX(static_cast<std::uint32_t>(fenster->winId()), knopf->mapTo(fenster, mitte), knopf->mapToGlobal(mitte));
}

// The window id may belong to another program, since the server passes the events on. On a
// platform other than X11 the native interface is null and this must not be called.
void KlickeUeberX(std::uint32_t fenster, QPoint imFenster, QPoint aufDemSchirm)
{
    xcb_connection_t* verbindung = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    for (const std::uint8_t art : {std::uint8_t{XCB_BUTTON_PRESS}, std::uint8_t{XCB_BUTTON_RELEASE}}) {
        // Press and release share one layout in the X protocol, so this struct serves for both.
        xcb_button_press_event_t ereignis{};
        ereignis.response_type = art;
        ereignis.detail = 1;
        ereignis.time = XCB_CURRENT_TIME;
        ereignis.root = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
        ereignis.event = fenster;
        ereignis.child = XCB_NONE;
        ereignis.root_x = static_cast<std::int16_t>(aufDemSchirm.x());
        ereignis.root_y = static_cast<std::int16_t>(aufDemSchirm.y());
        ereignis.event_x = static_cast<std::int16_t>(imFenster.x());
        ereignis.event_y = static_cast<std::int16_t>(imFenster.y());
        // X reports the buttons as they were just before the event, the reverse of Qt: nothing
        // held at the press, button 1 held at the release.
        ereignis.state = art == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        ereignis.same_screen = 1;
        // No event mask: the event goes to the client that made the window.
        xcb_send_event(verbindung, 0, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ereignis));
    }
    // When the server's answer to a request arrives, it has sent both events on.
    std::free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
}

void FensterTest::SchliesseSpaeter(QWidget* fenster)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        // Posted to the native window's handle, not the widget, so that the close takes the way of
        // one coming from the platform.
        QCoreApplication::postEvent(fenster->windowHandle(), new QCloseEvent);
        return;
    }
    SchliesseUeberX(static_cast<std::uint32_t>(fenster->winId()));
}

// The 0 asks the server to create the name if it is not known yet. A failed request gives
// XCB_ATOM_NONE; the reply belongs to the caller, and freeing a null one is harmless.
xcb_atom_t Atom(xcb_connection_t* verbindung, const char* name)
{
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t wert = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return wert;
}

void SchliesseUeberX(std::uint32_t fenster)
{
    // The window manager's request, WM_DELETE_WINDOW, as its close button sends it.
    xcb_connection_t* verbindung = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_client_message_event_t ereignis{};
    ereignis.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the data a row of 32-bit values: first the protocol asked for, then the
    // time.
    ereignis.format = 32;
    ereignis.window = fenster;
    ereignis.type = Atom(verbindung, "WM_PROTOCOLS");
    ereignis.data.data32[0] = Atom(verbindung, "WM_DELETE_WINDOW");
    ereignis.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(verbindung, 0, ereignis.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ereignis));
    // xcb only buffers requests; waiting for this reply sends them off and shows that the server
    // has dealt with the message.
    std::free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
}

// Finds the visible window of a process among the direct children of the root window, and gives 0
// if there is none yet, so a caller can ask again. A window nested deeper is not found.
std::uint32_t FensterVon(std::int64_t pid)
{
    xcb_connection_t* verbindung = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
    const xcb_atom_t pidAtom = Atom(verbindung, "_NET_WM_PID");
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(verbindung, xcb_query_tree(verbindung, wurzel), nullptr);
    std::uint32_t gefunden = 0;
    if (baum) {
        const xcb_window_t* kinder = xcb_query_tree_children(baum);
        for (int i = 0; i < xcb_query_tree_children_length(baum) && !gefunden; ++i) {
            // Reads one 32-bit unit of the property without deleting it.
            xcb_get_property_reply_t* eigenschaft = xcb_get_property_reply(
                verbindung, xcb_get_property(verbindung, 0, kinder[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            xcb_get_window_attributes_reply_t* merkmale =
                xcb_get_window_attributes_reply(verbindung, xcb_get_window_attributes(verbindung, kinder[i]), nullptr);
            // A window without the property gives a length of 0, so the length is checked before
            // the value is read.
            if (eigenschaft && merkmale && xcb_get_property_value_length(eigenschaft) == 4
                && *static_cast<const std::uint32_t*>(xcb_get_property_value(eigenschaft)) == pid
                && merkmale->map_state == XCB_MAP_STATE_VIEWABLE)
                gefunden = kinder[i];
            std::free(eigenschaft);
            std::free(merkmale);
        }
        // The list of children lies inside this reply, so it is freed only after the loop.
        std::free(baum);
    }
    return gefunden;
}

// Selecting everything first makes the typed text replace the old. An empty text would send no key
// at all, so Delete clears the field instead. The focus stays in the field until Verlasse moves
// it.
void FensterTest::Tippe(SpinFeld* feld, const QString& text)
{
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
}

void FensterTest::Verlasse(SpinFeld* feld)
{
    // The focus has to go to a different field, or the one being left would see no focus change.
    QWidget* anderes = feld == fenster->EditBreite ? static_cast<QWidget*>(fenster->EditLaenge)
                                                    : static_cast<QWidget*>(fenster->EditBreite);
    anderes->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void FensterTest::WaehleSeiten(int eingang, int ausgang)
{
    const auto waehle = [](QGroupBox* gruppe, int index) {
        QTest::mouseClick(gruppe->findChild<QButtonGroup*>()->button(index), Qt::LeftButton);
    };
    waehle(fenster->EingangWahl, eingang);
    waehle(fenster->AusgangWahl, ausgang);
}

void FensterTest::Taste(Qt::Key taste, Qt::KeyboardModifiers modifikatoren)
{
    // Without a focused widget the key goes to the window itself.
    QWidget* ziel = QApplication::focusWidget();
    QTest::keyClick(ziel ? ziel : fenster.get(), taste, modifikatoren);
}

// Baue comes first, because a later click on it would replace the grid set here. Nothing is
// redrawn: the picture shows the built maze until a command draws again.
void FensterTest::SetzeIrrgarten(const std::vector<std::vector<int>>& zeilen, const Zustand& zustand)
{
    Klicke(fenster->Baue);
    fenster->feld = Gitter(zeilen);
    fenster->zustand = zustand;
}

// Compares colours exactly, so a pixel of a nearly equal shade does not count.
int Pixelzahl(const Raster& raster, Farbe farbe)
{
    int anzahl = 0;
    for (std::int32_t y = 0; y < raster.Hoehe(); ++y)
        for (std::int32_t x = 0; x < raster.Breite(); ++x)
            anzahl += raster.Pixel(x, y) == farbe;
    return anzahl;
}

int RotePixel(const Raster& raster) { return Pixelzahl(raster, Farben::Rot); }
