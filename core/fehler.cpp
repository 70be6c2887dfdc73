// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehler.h"

// Each function throws one error type and never returns.
void WirfBereichsfehler() { throw Bereichsfehler(); }
void WirfUeberlauf() { throw Ueberlauf(); }
void WirfDivisionDurchNull() { throw DivisionDurchNull(); }
