#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tests a run skipped, and why, in one line: ctest counts a skipped test among the passed
ones ("100% tests passed"), so scripts/run-tests.sh ends with this line where any was skipped.

Usage: ausgelassen.py PASS=JUNIT_FILE...   (ctest --output-junit of each pass)
Prints nothing where no test was skipped.
"""
import os
import sys
import xml.etree.ElementTree as ET


def grund(ausgabe):
    """The reason a skipped test gave: GoogleTest's message after its "Skipped" line, else the
    last line the test wrote."""
    zeilen = [z.strip() for z in (ausgabe or "").splitlines() if z.strip()]
    for i, zeile in enumerate(zeilen):
        if zeile.endswith(": Skipped") and i + 1 < len(zeilen):
            return zeilen[i + 1]
    zeilen = [z for z in zeilen if not z.startswith("[")]
    return zeilen[-1] if zeilen else "no reason given"


def ausgelassene(datei):
    """The reasons of the skipped tests of one ctest JUnit file, one per test."""
    gruende = []
    for fall in ET.parse(datei).getroot().iter("testcase"):
        if fall.find("skipped") is None and fall.get("status") not in ("notrun", "disabled"):
            continue
        gruende.append(grund(fall.findtext("system-out")))
    return gruende


def main(argumente):
    je_lauf = []
    zaehler = {}
    for argument in argumente:
        lauf, _, datei = argument.partition("=")
        if not os.path.exists(datei):
            continue
        gruende = ausgelassene(datei)
        je_lauf.append(f"{len(gruende)} in pass {lauf}")
        for g in gruende:
            zaehler[g] = zaehler.get(g, 0) + 1
    if not zaehler:
        return 0
    warum = "; ".join(f"{n} x {g}" for g, n in sorted(zaehler.items(), key=lambda e: -e[1]))
    anzahl = sum(zaehler.values())
    zeile = f"Skipped: {anzahl} {'test' if anzahl == 1 else 'tests'} ({', '.join(je_lauf)}): {warum}"
    if os.geteuid() != 0 and any("root" in g for g in zaehler):
        zeile += ". As root, make test runs those that need root."
    print(zeile)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
