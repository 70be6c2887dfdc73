#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Uses a program's window from outside, as a user with a screen reader does, and checks it.

Usage: bediene.py PROGRAM
Runs under an X server (DISPLAY), an accessibility bus (tests/ui/mit-atspi.sh) and a CUPS
scheduler whose default queue writes PDF files to QUIRLBAHN_PDF_DIR (scripts/print-queue.sh).
Starts PROGRAM and, over AT-SPI, sets the number of rows and columns and presses the buttons;
the arrow keys go to the window through the X server (xdotool). What it checks:
- "Konstruiere" builds a maze of the size set, as the announcement says;
- "Wegsuche" draws the route, and the picture in the window has red pixels then;
- "Menschsuche" and the arrow keys walk the maze: a player who hears nothing but the
  announcements (tests/ui/atspi_leser.py spieler) walks it by the right-hand rule to the exit
  that "Konstruiere" named, its way without detours is the route "Wegsuche" counted, and the
  program congratulates;
- "Drucken" prints one page on the default printer, whose only image is the window's picture,
  pixel for pixel.
"""
import json
import os
import re
import selectors
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
LESER = os.path.join(HIER, "..", "ui", "atspi_leser.py")
sys.path.insert(0, os.path.dirname(LESER))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from atspi_leser import alle  # noqa: E402  the reader's walk over a window's objects
TITEL = "Quirlbahn - Generator"
ZEILEN, SPALTEN = 6, 8
GRUEN, ROT = (0, 128, 0), (255, 0, 0)


def scheitere(grund):
    sys.exit("bediene.py: " + grund)


def schritt(text):
    print("== " + text, flush=True)


def pumpe(sekunden):
    """Handles the accessibility bus's messages for a while."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if not kontext.iteration(False):
            time.sleep(0.01)


def warte(bedingung, sekunden, grund):
    """bedingung's first true result within the time; else fails with grund (or its result)."""
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        pumpe(0.05)
    scheitere(grund() if callable(grund) else grund)


def finde(wurzel, bedingung):
    """The first object below wurzel that meets bedingung; None also where the window changes
    while it is searched (an object that goes away meanwhile, as a closing box's)."""
    try:
        for obj in alle(wurzel):
            if bedingung(obj):
                return obj
    except GLib.Error:
        pass
    return None


def rolle_und_name(rolle, name):
    return lambda obj: obj.get_role() == rolle and obj.get_name() == name


def druecke(knopf):
    # get_action_name is the one name of the call on every release, deprecated on the newer.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        namen = [knopf.get_action_name(i) for i in range(knopf.get_n_actions())]
    knopf.do_action(namen.index("Press") if "Press" in namen else 0)


class Spieler:
    """tests/ui/atspi_leser.py spieler: what the program says, and the next key to press."""

    def __init__(self, pid):
        self.prozess = subprocess.Popen([sys.executable, LESER, "spieler", str(pid)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.auswahl = selectors.DefaultSelector()
        self.auswahl.register(self.prozess.stdout, selectors.EVENT_READ)
        # Read unbuffered: a buffered reader would keep a second line where select sees nothing.
        self.puffer = b""

    def zeile(self, sekunden, grund):
        """The reader's next line (JSON but for its "bereit"), handling the bus meanwhile."""
        ende = time.monotonic() + sekunden
        while b"\n" not in self.puffer:
            if time.monotonic() > ende:
                scheitere(grund)
            if self.auswahl.select(timeout=0.02):
                gelesen = os.read(self.prozess.stdout.fileno(), 65536)
                if not gelesen:
                    scheitere("the reader ended: " + grund)
                self.puffer += gelesen
            else:
                pumpe(0.01)
        text, self.puffer = self.puffer.split(b"\n", 1)
        text = text.decode().strip()
        return text if text == "bereit" else json.loads(text)

    def ansage(self, muster, sekunden, grund):
        """The next announcement that matches muster; others between are printed and skipped."""
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            eintrag = self.zeile(max(ende - time.monotonic(), 0.1), grund)
            if "ansage" in eintrag:
                print("   said: " + eintrag["ansage"], flush=True)
                treffer = re.match(muster, eintrag["ansage"])
                if treffer:
                    return treffer
        scheitere(grund)

    def ende(self):
        self.prozess.stdin.close()
        self.prozess.wait(timeout=10)


def fensterbild(fenster_id):
    """The window's pixels as the X server has them (xwd, 24 or 32 bits per pixel, TrueColor)."""
    daten = subprocess.run(["xwd", "-silent", "-id", fenster_id], check=True, capture_output=True).stdout
    kopf = [int.from_bytes(daten[i:i + 4], "big") for i in range(0, 100, 4)]
    groesse, breite, hoehe = kopf[0], kopf[4], kopf[5]
    byte_order, bits, zeile, farben = kopf[7], kopf[11], kopf[12], kopf[19]
    if bits != 32:
        scheitere("xwd gave %d bits per pixel" % bits)
    anfang = groesse + farben * 12
    pixel = {}
    ordnung = "little" if byte_order == 0 else "big"

    def farbe(x, y):
        if (x, y) not in pixel:
            wert = int.from_bytes(daten[anfang + y * zeile + x * 4:anfang + y * zeile + x * 4 + 4], ordnung)
            pixel[(x, y)] = ((wert >> 16) & 0xFF, (wert >> 8) & 0xFF, wert & 0xFF)
        return pixel[(x, y)]

    return breite, hoehe, farbe


def ppm(datei):
    """A binary PPM's width, height and pixels (as pdfimages writes them)."""
    with open(datei, "rb") as f:
        daten = f.read()
    felder = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", daten)
    if not felder or felder.group(3) != b"255":
        scheitere("%s is no 8-bit PPM" % datei)
    breite, hoehe = int(felder.group(1)), int(felder.group(2))
    rohe = daten[felder.end():]
    return breite, hoehe, lambda x, y: tuple(rohe[(y * breite + x) * 3:(y * breite + x) * 3 + 3])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: %s PROGRAM" % sys.argv[0])
    pdf_ordner = os.environ["QUIRLBAHN_PDF_DIR"]
    protokoll = tempfile.NamedTemporaryFile(prefix="quirlbahn-bediene.", suffix=".log")
    programm = subprocess.Popen([sys.argv[1]], stdout=protokoll, stderr=subprocess.STDOUT)
    try:
        pruefe(programm, pdf_ordner)
    except BaseException:
        if programm.poll() is not None:
            print("the program ended with exit status %d" % programm.returncode, file=sys.stderr)
        protokoll.seek(0)
        sys.stderr.write(protokoll.read().decode(errors="replace"))
        raise
    finally:
        if programm.poll() is None:
            programm.terminate()
            programm.wait(timeout=10)
    if programm.returncode != 0:
        scheitere("the program ended on SIGTERM with exit status %d, not 0" % programm.returncode)
    print("the program ended on SIGTERM with exit status 0")


def pruefe(programm, pdf_ordner):
    schritt("the window of %s on the accessibility bus" % sys.argv[1])

    def anwendung():
        if programm.poll() is not None:
            scheitere("the program ended before its window was up")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == programm.pid:
                    return app
            except GLib.Error:
                pass  # an application that has just left the bus
        return None

    warte(anwendung, 30, "no application with the program's process id on the accessibility bus")
    # What is found while the window is still coming up can turn defunct (the calls on it then
    # fail with "Process is defunct"): once the window is up, the program is looked up anew.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(programm.pid), "--name", "^%s$" % TITEL],
                   check=True, capture_output=True, timeout=30)
    pumpe(1)
    app = warte(anwendung, 30, "the application left the accessibility bus")
    objekte = {}

    def bedienelemente():
        for rolle, name in ((Atspi.Role.SPIN_BUTTON, "Länge"), (Atspi.Role.SPIN_BUTTON, "Breite"),
                            (Atspi.Role.PUSH_BUTTON, "Konstruiere"), (Atspi.Role.PUSH_BUTTON, "Wegsuche"),
                            (Atspi.Role.PUSH_BUTTON, "Menschsuche"), (Atspi.Role.PUSH_BUTTON, "Drucken")):
            objekte[name] = objekte.get(name) or finde(app, rolle_und_name(rolle, name))
        return all(objekte.values())

    warte(bedienelemente, 20, lambda: "the window lacks one of its fields or buttons: %s" %
          [name for name, obj in objekte.items() if obj is None])
    fenster_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(programm.pid),
                                 "--name", "^%s$" % TITEL], check=True, capture_output=True,
                                text=True, timeout=30).stdout.split()[0]
    print("window %s, fields and buttons found" % fenster_id)

    # The reader's listeners reach the program through the registry, in the order they are
    # registered; once a value event registered after them arrives, the program sends theirs.
    spieler = Spieler(programm.pid)
    if spieler.zeile(20, "the reader did not start") != "bereit":
        scheitere("the reader did not say it was ready")
    werte = []

    def empfange(ereignis):
        if ereignis.source is not None and ereignis.source.get_process_id() == programm.pid:
            werte.append(ereignis.type)

    horcher = Atspi.EventListener.new(empfange)
    horcher.register("object:property-change:accessible-value")
    horcher.register("object:value-changed")
    schritt("Länge %d and Breite %d, set over AT-SPI" % (ZEILEN, SPALTEN))
    ende = time.monotonic() + 20
    while not werte and time.monotonic() < ende:
        # Until the program sends events: then it also sends the reader's.
        objekte["Länge"].set_current_value(ZEILEN + 1)
        pumpe(0.2)
        objekte["Länge"].set_current_value(ZEILEN)
        pumpe(0.2)
    if not werte:
        scheitere("the program sent no value event within 20 s")
    for name, wert in (("Länge", ZEILEN), ("Breite", SPALTEN)):
        feld = objekte[name]
        feld.set_current_value(wert)
        pumpe(0.2)
        feld.clear_cache()
        if feld.get_current_value() != wert:
            scheitere("%s is %s, not %d" % (name, feld.get_current_value(), wert))

    schritt("Konstruiere")
    druecke(objekte["Konstruiere"])
    gebaut = spieler.ansage(r"^Irrgarten mit (\d+) Zeilen und (\d+) Spalten\. Eingang (\w+) in (?:Zeile|Spalte) (\d+), "
                            r"Ausgang (\w+) in (?:Zeile|Spalte) (\d+)\.$", 20, "no announcement of the new maze")
    if (int(gebaut.group(1)), int(gebaut.group(2))) != (ZEILEN, SPALTEN):
        scheitere("a maze of another size")
    seite, nummer = gebaut.group(5), int(gebaut.group(6))
    ausgang = {"oben": (1, nummer), "unten": (ZEILEN, nummer), "links": (nummer, 1), "rechts": (nummer, SPALTEN)}[seite]

    bild = finde(app, lambda obj: obj.get_name() == "Irrgarten")
    if bild is None:
        scheitere("no picture named Irrgarten in the window")

    def bildpixel():
        # On the screen, less the window's place there: Qt 6.4 gives no window coordinates.
        lage = bild.get_extents(Atspi.CoordType.SCREEN)
        geometrie = dict(zeile.split("=", 1) for zeile in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", fenster_id], check=True, capture_output=True,
            text=True, timeout=30).stdout.split())
        lage.x -= int(geometrie["X"])
        lage.y -= int(geometrie["Y"])
        breite, hoehe, farbe = fensterbild(fenster_id)
        if lage.x < 0 or lage.y < 0 or lage.x + lage.width > breite or lage.y + lage.height > hoehe:
            scheitere("the picture (%d,%d %dx%d) is not inside the window (%dx%d)" % (
                lage.x, lage.y, lage.width, lage.height, breite, hoehe))
        return lage, lambda x, y: farbe(lage.x + x, lage.y + y)

    def zaehle(lage, farbe, gesucht):
        return sum(1 for y in range(lage.height) for x in range(lage.width) if farbe(x, y) == gesucht)

    lage, farbe = bildpixel()
    print("the picture is %dx%d at %d,%d in the window" % (lage.width, lage.height, lage.x, lage.y))
    if zaehle(lage, farbe, GRUEN) == 0 or zaehle(lage, farbe, ROT) != 0:
        scheitere("after Konstruiere the picture should have green walls and no red route")

    schritt("Wegsuche")
    druecke(objekte["Wegsuche"])
    weg = int(spieler.ansage(r"^Weg eingezeichnet, (\d+) Zellen? lang[.:,]", 20, "no announcement of the route").group(1))
    lage, farbe = bildpixel()
    rot = zaehle(lage, farbe, ROT)
    print("%d red pixels on the picture" % rot)
    if rot == 0:
        scheitere("no red route on the picture after Wegsuche")

    schritt("Menschsuche, then the arrow keys as the player says")
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster_id], check=True, timeout=30)
    druecke(objekte["Menschsuche"])
    angekommen = None
    tasten = 0
    while angekommen is None:
        eintrag = spieler.zeile(20, "the player heard nothing for 20 s after %d keys" % tasten)
        if "ansage" in eintrag:
            print("   said: " + eintrag["ansage"], flush=True)
            if eintrag["ansage"].startswith("Wand"):
                scheitere("the player walked into a wall")
        elif "taste" in eintrag:
            tasten += 1
            if tasten > 4 * ZEILEN * SPALTEN:
                scheitere("no exit after %d keys" % tasten)
            # Through XTest to the focused window, as from a keyboard (not as sent events).
            subprocess.run(["xdotool", "key", eintrag["taste"]], check=True, timeout=30)
        elif "angekommen" in eintrag:
            angekommen = eintrag
    spieler.ende()
    print("the player reached row %d, column %d after %d keys; its way without detours has %d cells" % (
        angekommen["angekommen"][0], angekommen["angekommen"][1], tasten, angekommen["wegzellen"]))
    if tuple(angekommen["angekommen"]) != ausgang:
        scheitere("the player's exit is not the one Konstruiere named, row %d, column %d" % ausgang)
    if angekommen["wegzellen"] != weg:
        scheitere("the player's way has %d cells, the route %d" % (angekommen["wegzellen"], weg))

    text = "Prima, du hast das Ziel erreicht!"

    def glueckwunsch():
        return finde(app, lambda obj: obj.get_name() == text)

    def geschlossen():
        # Searched to its end without a change meanwhile, and without the text.
        try:
            return not any(obj.get_name() == text for obj in alle(app))
        except GLib.Error:
            return False

    glueckwunsch_text = warte(glueckwunsch, 20, "no congratulation on the exit")
    box = glueckwunsch_text
    while box is not None and box.get_role() not in (Atspi.Role.DIALOG, Atspi.Role.ALERT, Atspi.Role.FRAME,
                                                      Atspi.Role.WINDOW):
        box = box.get_parent()
    ok = finde(box, lambda obj: obj.get_role() == Atspi.Role.PUSH_BUTTON) if box else None
    if ok is None:
        scheitere("the congratulation has no button")
    print("the program congratulates: \"%s\"; pressing \"%s\"" % (glueckwunsch_text.get_name(), ok.get_name()))
    druecke(ok)
    warte(geschlossen, 20, "the congratulation did not close")

    schritt("Drucken on the default printer")
    vorher = set(os.listdir(pdf_ordner))
    druecke(objekte["Drucken"])

    def neues_pdf():
        neu = sorted(set(os.listdir(pdf_ordner)) - vorher)
        return neu if neu and all(n.endswith(".pdf") for n in neu) else None

    neu = warte(neues_pdf, 90, "no PDF from the print queue within 90 s")
    pumpe(1)
    if len(neu) != 1:
        scheitere("more than one PDF: %s" % neu)
    pdf = os.path.join(pdf_ordner, neu[0])
    # cups-pdf writes the file before it is complete; pdfinfo reads it once it is.
    info = warte(lambda: subprocess.run(["pdfinfo", pdf], capture_output=True, text=True,
                                        env=dict(os.environ, LC_ALL="C")).stdout, 30, "pdfinfo cannot read " + pdf)
    if not re.search(r"^Pages:\s+1$", info, re.M):
        scheitere("the PDF has not one page:\n" + info)
    with tempfile.TemporaryDirectory() as ordner:
        subprocess.run(["pdfimages", pdf, os.path.join(ordner, "bild")], check=True)
        bilder = sorted(os.listdir(ordner))
        if len(bilder) != 1:
            scheitere("the page has %d images, not one: %s" % (len(bilder), bilder))
        breite, hoehe, gedruckt = ppm(os.path.join(ordner, bilder[0]))
    # The picture as the window shows it after the print, which printed it.
    lage, farbe = bildpixel()
    if (breite, hoehe) != (lage.width, lage.height):
        scheitere("the printed image is %dx%d, the window's picture %dx%d" % (breite, hoehe, lage.width, lage.height))
    anders = sum(1 for y in range(hoehe) for x in range(breite) if gedruckt(x, y) != farbe(x, y))
    if anders:
        scheitere("%d pixels of the printed image differ from the window's picture" % anders)
    print("%s: one page, its image the window's %dx%d picture, pixel for pixel" % (neu[0], breite, hoehe))


main()
