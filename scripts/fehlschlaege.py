#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tests a run failed, each with the last lines of what it wrote: the passes' output runs to
thousands of lines, and a reader of only its end (a CI log's tail) should still learn which test
failed and how. scripts/run-tests.sh ends with this block; .ci/run repeats it at its very end.

Usage: fehlschlaege.py PASS=JUNIT_FILE...   (ctest --output-junit of each pass)
Prints nothing where no test failed.
"""
import os
import sys
import xml.etree.ElementTree as ET

KOPF = "Failed tests:"
ZEILEN = 12


def letzte_zeilen(ausgabe):
    """The test's last lines, GoogleTest's own progress lines left out, the failures kept."""
    zeilen = [z.rstrip() for z in (ausgabe or "").splitlines() if z.strip()]
    zeilen = [z for z in zeilen if not z.startswith(("[ RUN", "[       OK", "[----------", "[==========", "[  PASSED"))]
    return zeilen[-ZEILEN:]


def fehlgeschlagene(datei):
    """(name, last lines) of each failed test of one ctest JUnit file."""
    faelle = []
    for fall in ET.parse(datei).getroot().iter("testcase"):
        if fall.find("failure") is None and fall.find("error") is None and fall.get("status") != "fail":
            continue
        faelle.append((fall.get("name"), letzte_zeilen(fall.findtext("system-out"))))
    return faelle


def main(argumente):
    bericht = []
    for argument in argumente:
        lauf, _, datei = argument.partition("=")
        if not os.path.exists(datei):
            continue
        for name, zeilen in fehlgeschlagene(datei):
            bericht.append(f"  [{lauf}] {name}")
            bericht.extend(f"      {z}" for z in zeilen)
    if bericht:
        print(KOPF)
        print("\n".join(bericht))
        print()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
