#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a program's window over the AT-SPI bus, as a screen reader does, and prints what it
# finds as JSON.
#   atspi_leser.py werte PID: every spin button and radio button with its name and value.
#   atspi_leser.py ereignisse PID EVENT...: listens for the events; prints "bereit" once they
#     are registered and "verbunden" once the program sends them: it changes the description of
#     an object named "Sonde" until then. Then each event as it arrives, one JSON object a line,
#     with its source as the reader then finds it, until its input closes.
#   atspi_leser.py ansagen PID: like ereignisse, for what the program says to a screen reader
#     wherever the focus is: each announcement as {"ansage": TEXT, "art": ..., "zeit": ...}, from
#     Qt's announcement event ("announcement", the text inside the event) or from a notification
#     that appears ("notification", the text its name as the reader then reads it), and each box
#     that appears ("box", its caption and its texts), with the time it arrived (CLOCK_MONOTONIC,
#     in seconds). Also each object that takes the focus, as a reader reads it there:
#     {"fokus": NAME, "beschreibung": DESCRIPTION, "zeit": ...}.
#   atspi_leser.py spieler PID: a player who cannot see. Like ansagen, and from the walk's
#     announcements alone it walks by the right-hand rule: after each cell it prints the words
#     it needed to choose ({"braucht": ...}) and the arrow key to press next as
#     {"taste": "Up" | "Right" | "Down" | "Left", "strg": false}, and when the box greets it on
#     the exit {"angekommen": ...} with its count of steps and the cells of its way without
#     detours.
#   atspi_leser.py springer PID: the same player with Ctrl and an arrow from choice to choice
#     ("strg": true), who takes the first choice a stop says (they come in the right hand's
#     order, which it checks against its own); on the exit its count of keys and of the cells
#     the stops said.
import json
import re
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
        "beschreibung": obj.get_description(),
        "fokus": obj.get_state_set().contains(Atspi.StateType.FOCUSED),
    }
    werte = wert(obj)
    if werte is not None:
        eintrag.update(werte)
    return eintrag


def werte(app):
    rollen = (Atspi.Role.SPIN_BUTTON, Atspi.Role.RADIO_BUTTON)
    return [steckbrief(obj) for obj in alle(app) if obj.get_role() in rollen]


def horche(pid, typen, melde):
    """Calls melde(event, source) for each event of the program, once it sends them."""
    verbunden = False

    def empfange(ereignis):
        nonlocal verbunden
        quelle = ereignis.source
        try:
            if quelle is None or quelle.get_process_id() != pid:
                return
        except GLib.Error:
            # An object gone before its event is read ("Process is defunct"), as a notification's
            # when it is hidden: nothing a reader could still ask it.
            return
        # As the source is now: the names and values a reader keeps may be stale.
        quelle.clear_cache()
        if quelle.get_name() == "Sonde":
            if not verbunden:
                verbunden = True
                print("verbunden", flush=True)
            return
        melde(ereignis, quelle)

    horcher = Atspi.EventListener.new(empfange)
    for typ in typen:
        horcher.register(typ)
    horcher.register("object:property-change:accessible-description")
    print("bereit", flush=True)
    warte_auf_ende()


def ereignisse(pid, typen):
    def melde(ereignis, quelle):
        eintrag = steckbrief(quelle)
        eintrag["typ"] = ereignis.type
        eintrag["detail1"] = ereignis.detail1
        print(json.dumps(eintrag, ensure_ascii=False), flush=True)

    horche(pid, typen, melde)


ANSAGEN = ["object:announcement", "object:state-changed:showing", "object:state-changed:focused"]


def boxtext(box):
    """A box's caption and the texts of its labels, as a reader reads them."""
    texte = [kind.get_name() for kind in alle(box) if kind.get_role() == Atspi.Role.LABEL and kind.get_name()]
    return " ".join([box.get_name()] + texte)


def fokus(ereignis, quelle):
    """What a reader reads of an object that takes the focus, or None for another event."""
    if ereignis.type == "object:state-changed:focused" and ereignis.detail1 == 1:
        return {"fokus": quelle.get_name(), "beschreibung": quelle.get_description(), "zeit": time.monotonic()}
    return None


def ansage(ereignis, quelle):
    """The text of an announcement, or None for another event."""
    if ereignis.type == "object:state-changed:focused":
        return None
    if ereignis.type == "object:announcement":
        return {"ansage": str(ereignis.any_data), "art": "announcement", "zeit": time.monotonic()}
    if ereignis.detail1 == 1 and quelle.get_role() == Atspi.Role.NOTIFICATION:
        return {"ansage": quelle.get_name(), "art": "notification", "zeit": time.monotonic()}
    if ereignis.detail1 == 1 and quelle.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
        return {"ansage": boxtext(quelle), "art": "box", "zeit": time.monotonic()}
    return None


def ansagen(pid):
    def melde(ereignis, quelle):
        gesagt = ansage(ereignis, quelle) or fokus(ereignis, quelle)
        if gesagt is not None:
            print(json.dumps(gesagt, ensure_ascii=False), flush=True)

    horche(pid, ANSAGEN, melde)


gescheitert = []


def scheitere(grund):
    """Ends the reader with an error; an exception in an event's handler would not."""
    print(grund, file=sys.stderr, flush=True)
    gescheitert.append(grund)
    Atspi.event_quit()


SEITEN = ["oben", "rechts", "unten", "links"]  # the headings 0 to 3, turning right
TASTEN = ["Up", "Right", "Down", "Left"]
SCHRITTE = [(-1, 0), (0, 1), (1, 0), (0, -1)]
EINGANG = re.compile(r"Eingang (oben|rechts|unten|links) in ")
ZELLE = re.compile(r"; Zeile (\d+), Spalte (\d+)$")
ZURUECK = re.compile(r"; zurück (oben|rechts|unten|links); ")


def seiten(angebot, zurueck):
    """The headings a cell offers, from the first part of a text: its sides, or the way back
    alone for "Sackgasse"."""
    if angebot == "Sackgasse":
        return [zurueck]
    if angebot == "nichts offen":
        return []
    return [SEITEN.index(seite) for seite in angebot.split(", ")]


def spieler(pid, mit_strg):
    """Walks by the right-hand rule from what is said alone: one cell a key, or with Ctrl from
    choice to choice. For each key it prints the words it had to hear before it could choose
    it ({"braucht": ...}), then the key ({"taste": ..., "strg": ...})."""
    zustand = {"richtung": None, "ort": None, "schritte": 0, "weg": [], "zellen": 0}

    def gehe_weiter(zeile, spalte):
        # The way without detours: a cell met again drops what was walked since.
        weg = zustand["weg"]
        if (zeile, spalte) in weg:
            del weg[weg.index((zeile, spalte)) + 1:]
        else:
            weg.append((zeile, spalte))

    def sage(eintrag):
        print(json.dumps(eintrag, ensure_ascii=False), flush=True)

    def waehle(offen, braucht, erste=None):
        # Right before straight on before left before back. Where the text says the choices in
        # that order, the first side said (erste) is the one.
        richtung = zustand["richtung"]
        for wendung in (1, 0, 3, 2):
            neu = (richtung + wendung) % 4
            if neu in offen:
                if erste is not None and neu != erste:
                    return scheitere("the first side said is not the right-hand one: " + braucht)
                zustand["richtung"] = neu
                zustand["schritte"] += 1
                sage({"braucht": braucht})
                sage({"taste": TASTEN[neu], "strg": mit_strg})
                return
        scheitere("no open side in " + braucht)

    def melde(ereignis, quelle):
        gelesen = fokus(ereignis, quelle)
        if gelesen is not None:
            return sage(gelesen)
        gesagt = ansage(ereignis, quelle)
        if gesagt is None:
            return
        sage(gesagt)
        text = gesagt["ansage"]
        if gesagt["art"] == "box":
            if "Prima" in text and zustand["richtung"] is not None:
                sage({"braucht": text})
                ankunft = {"angekommen": True, "schritte": zustand["schritte"]}
                if mit_strg:
                    ankunft["zellen"] = zustand["zellen"]
                else:
                    # The box greets the step to the exit, which the player made last.
                    dz, ds = SCHRITTE[zustand["richtung"]]
                    zeile, spalte = zustand["ort"][0] + dz, zustand["ort"][1] + ds
                    gehe_weiter(zeile, spalte)
                    ankunft.update({"angekommen": [zeile, spalte], "wegzellen": len(zustand["weg"])})
                sage(ankunft)
            return
        eingang = EINGANG.search(text)
        if text.startswith("Irrgarten mit ") and eingang:
            # Coming in through the entrance, the player faces away from its side.
            zustand["richtung"] = (SEITEN.index(eingang.group(1)) + 2) % 4
            sage({"braucht": text[:eingang.end()]})
            return
        if zustand["richtung"] is None or text.startswith(("Weg ", "Abschnitt ")):
            return
        teile = text.split("; ")
        if teile[0] == "Wand":
            return scheitere("walked into a wall: " + text)
        zelle = ZELLE.search(text)
        if zelle:
            # Where the walk starts: the only text that gives the cell.
            zustand["ort"] = (int(zelle.group(1)), int(zelle.group(2)))
            zustand["weg"] = [zustand["ort"]]
            return waehle(seiten(teile[0], None), teile[0])
        if mit_strg:
            zurueck = ZURUECK.search(text)
            if not zurueck:
                return scheitere("a stop without its way back: " + text)
            zurueck_seite = SEITEN.index(zurueck.group(1))
            zustand["richtung"] = (zurueck_seite + 2) % 4
            zustand["zellen"] += int(text.rsplit("; ", 1)[1].split()[0])
            if teile[0] == "Sackgasse":
                # The way back: the player must hear which side it is.
                return waehle([zurueck_seite], text[:zurueck.end() - 2])
            # The choices come as a hand on the right wall meets them: the first is the key.
            wahl = seiten(teile[0], None)
            return waehle(wahl + [zurueck_seite], SEITEN[wahl[0]], wahl[0])
        dz, ds = SCHRITTE[zustand["richtung"]]
        zustand["ort"] = (zustand["ort"][0] + dz, zustand["ort"][1] + ds)
        gehe_weiter(*zustand["ort"])
        waehle(seiten(teile[0], (zustand["richtung"] + 2) % 4), teile[0])

    horche(pid, ANSAGEN, melde)


def warte_auf_ende():
    """Handles the bus's events until the input closes or the reader gives up."""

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
    elif art == "ansagen":
        ansagen(pid)
    elif art == "spieler":
        spieler(pid, False)
    elif art == "springer":
        spieler(pid, True)
    else:
        sys.exit("usage: %s werte PID | ereignisse PID EVENT... | ansagen PID | spieler PID | springer PID" % sys.argv[0])
    if gescheitert:
        sys.exit(1)


if __name__ == "__main__":
    main()
