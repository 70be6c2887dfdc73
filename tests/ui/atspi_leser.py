#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a program's window over the AT-SPI bus, as a screen reader does, and prints what it
# finds as JSON.
#   atspi_leser.py werte PID: every spin button and radio button with its name and value.
#   atspi_leser.py ereignisse PID EVENT...: listens for the events; prints "bereit" once they
#     are registered and "verbunden" once the program sends them: it changes the description of
#     an object named "Sonde" until then. Then each event as it arrives, one JSON object a line,
#     with its source as the reader then finds it, until its input closes.
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def anwendung(pid):
    frist = time.monotonic() + 20
    while time.monotonic() < frist:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("no application with process id %d on the accessibility bus" % pid)


def alle(obj):
    yield obj
    for i in range(obj.get_child_count()):
        kind = obj.get_child_at_index(i)
        if kind is not None:
            yield from alle(kind)


def wert(obj):
    if "Value" not in obj.get_interfaces():
        return None
    return {
        "wert": obj.get_current_value(),
        "minimum": obj.get_minimum_value(),
        "maximum": obj.get_maximum_value(),
        "schritt": obj.get_minimum_increment(),
    }


def steckbrief(obj):
    eintrag = {
        "name": obj.get_name(),
        "rolle": obj.get_role_name(),
        "fokus": obj.get_state_set().contains(Atspi.StateType.FOCUSED),
    }
    werte = wert(obj)
    if werte is not None:
        eintrag.update(werte)
    return eintrag


def werte(app):
    rollen = (Atspi.Role.SPIN_BUTTON, Atspi.Role.RADIO_BUTTON)
    return [steckbrief(obj) for obj in alle(app) if obj.get_role() in rollen]


def ereignisse(pid, typen):
    verbunden = False

    def empfange(ereignis):
        nonlocal verbunden
        quelle = ereignis.source
        if quelle is None or quelle.get_process_id() != pid:
            return
        # As the source is now: the names and values a reader keeps may be stale.
        quelle.clear_cache()
        if quelle.get_name() == "Sonde":
            if not verbunden:
                verbunden = True
                print("verbunden", flush=True)
            return
        eintrag = steckbrief(quelle)
        eintrag["typ"] = ereignis.type
        eintrag["detail1"] = ereignis.detail1
        print(json.dumps(eintrag, ensure_ascii=False), flush=True)

    horcher = Atspi.EventListener.new(empfange)
    for typ in typen:
        horcher.register(typ)
    horcher.register("object:property-change:accessible-description")
    print("bereit", flush=True)

    def ende(*_):
        Atspi.event_quit()
        return False

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.IN | GLib.IOCondition.HUP, ende)
    Atspi.event_main()


def main():
    art, pid = sys.argv[1], int(sys.argv[2])
    app = anwendung(pid)
    if art == "werte":
        print(json.dumps(werte(app), ensure_ascii=False), flush=True)
    elif art == "ereignisse":
        ereignisse(pid, sys.argv[3:])
    else:
        sys.exit("usage: %s werte PID | ereignisse PID EVENT..." % sys.argv[0])


main()
