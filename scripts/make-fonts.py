#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the program's own faces from Debian's DejaVu Sans (fonts-dejavu-core).

The picture's labels and the window's captions are set in a face the program carries along,
so that they look the same whatever fonts a desktop has. The faces are cut down to the
characters a German text can need and renamed "Quirlbahn Sans": the licence asks for a new
name on changed fonts, and a name of its own keeps fontconfig from mixing them up with an
installed DejaVu of another version.

The build runs it (drawing/CMakeLists.txt) and embeds the two faces it writes:
    scripts/make-fonts.py OUT_DIR        (needs python3-fonttools and fonts-dejavu-core)
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

QUELLE = pathlib.Path("/usr/share/fonts/truetype/dejavu")
if len(sys.argv) != 2:
    sys.exit(f"usage: {sys.argv[0]} OUT_DIR")
ZIEL = pathlib.Path(sys.argv[1])
FAMILIE = "Quirlbahn Sans"

# Printable ASCII, Latin-1 (umlauts, sharp s), dashes, quotes, bullet, ellipsis, euro sign.
ZEICHEN = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2013, 0x2014, *range(0x2018, 0x201F),
           0x2022, 0x2026, 0x20AC]


def mache(datei: str, stil: str, ziel: str, hinting: bool) -> None:
    optionen = subset.Options()
    optionen.layout_features = ["*"]
    optionen.name_IDs = ["*"]
    optionen.notdef_outline = True
    optionen.hinting = hinting
    # FontForge's own timestamps, which the subsetter would only drop with a warning.
    optionen.drop_tables += ["FFTM"]
    # DejaVu's own modification time rather than the clock's: the same input gives the same bytes.
    schrift = TTFont(QUELLE / datei, recalcTimestamp=False)
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=ZEICHEN)
    teiler.subset(schrift)

    voll = f"{FAMILIE} {stil}" if stil != "Regular" else FAMILIE
    postscript = FAMILIE.replace(" ", "") + "-" + stil
    namen = schrift["name"]
    for eintrag in list(namen.names):
        if eintrag.nameID in (1, 16):
            namen.setName(FAMILIE, eintrag.nameID, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID in (2, 17):
            namen.setName(stil, eintrag.nameID, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID in (3, 4):
            namen.setName(voll, eintrag.nameID, eintrag.platformID, eintrag.platEncID, eintrag.langID)
        elif eintrag.nameID == 6:
            namen.setName(postscript, eintrag.nameID, eintrag.platformID, eintrag.platEncID, eintrag.langID)
    ZIEL.mkdir(parents=True, exist_ok=True)
    schrift.save(ZIEL / ziel)


# The regular face, which writes the picture's labels, loses DejaVu's hinting program:
# FreeType then always hints it with its own auto-hinter, so that a desktop's choice between
# the two can no longer change the picture. The bold face of the captions keeps it: its
# letters stay narrow enough for the fixed layout only with DejaVu's own hinting.
mache("DejaVuSans.ttf", "Regular", "QuirlbahnSans.ttf", hinting=False)
mache("DejaVuSans-Bold.ttf", "Bold", "QuirlbahnSans-Bold.ttf", hinting=True)
