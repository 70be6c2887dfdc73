#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a test run, from each pass's ctest JUnit file: the tests that failed, each with the
last lines it wrote, and then in one line the tests that were skipped and why. The passes'
output runs to thousands of lines, and a reader of only its end (a CI log's tail) should still
learn which test failed and how; and ctest counts a skipped test among the passed ones ("100%
tests passed"). .ci/run repeats the failures' block ("Failed tests:") at its very end.

Usage: testbericht.py PASS=JUNIT_FILE...
Prints nothing where no test failed or was skipped.
"""
import os
import sys
import xml.etree.ElementTree as ET

KOPF = "Failed tests:"
ZEILEN = 12
GTEST_FORTSCHRITT = ("[ RUN", "[       OK", "[----------", "[==========", "[  PASSED")


def zeilen_von(fall):
    return [z.rstrip() for z in (fall.findtext("system-out") or "").splitlines() if z.strip()]


def letzte_zeilen(fall):
    """The test's last lines, GoogleTest's own progress lines left out, the failures kept."""
    return [z for z in zeilen_von(fall) if not z.startswith(GTEST_FORTSCHRITT)][-ZEILEN:]


def grund(fall):
    """The reason a skipped test gave: GoogleTest's message after its "Skipped" line, else the
    last line the test wrote."""
    zeilen = [z.strip() for z in zeilen_von(fall)]
    for i, zeile in enumerate(zeilen):
        if zeile.endswith(": Skipped") and i + 1 < len(zeilen):
            return zeilen[i + 1]
    zeilen = [z for z in zeilen if not z.startswith("[")]
    return zeilen[-1] if zeilen else "no reason given"


def fehlgeschlagen(fall):
    return fall.find("failure") is not None or fall.find("error") is not None or fall.get("status") == "fail"


def ausgelassen(fall):
    return fall.find("skipped") is not None or fall.get("status") in ("notrun", "disabled")


def main(argumente):
    fehler = []
    je_lauf = []
    zaehler = {}
    for argument in argumente:
        lauf, _, datei = argument.partition("=")
        if not os.path.exists(datei):
            continue
        gruende = []
        for fall in ET.parse(datei).getroot().iter("testcase"):
            if fehlgeschlagen(fall):
                fehler.append(f"  [{lauf}] {fall.get('name')}")
                fehler.extend(f"      {z}" for z in letzte_zeilen(fall))
            elif ausgelassen(fall):
                gruende.append(grund(fall))
        je_lauf.append(f"{len(gruende)} in pass {lauf}")
        for g in gruende:
            zaehler[g] = zaehler.get(g, 0) + 1
    if fehler:
        print(KOPF)
        print("\n".join(fehler))
        print()
    if zaehler:
        warum = "; ".join(f"{n} x {g}" for g, n in sorted(zaehler.items(), key=lambda e: -e[1]))
        anzahl = sum(zaehler.values())
        zeile = f"Skipped: {anzahl} {'test' if anzahl == 1 else 'tests'} ({', '.join(je_lauf)}): {warum}"
        if os.geteuid() != 0 and any("root" in g for g in zaehler):
            zeile += ". As root, make test runs those that need root."
        print(zeile)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
