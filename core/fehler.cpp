#include "fehler.h"

void WirfBereichsfehler() { throw Bereichsfehler(); }
void WirfUeberlauf() { throw Ueberlauf(); }
void WirfDivisionDurchNull() { throw DivisionDurchNull(); }
