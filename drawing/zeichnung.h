// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the walls of a maze as green lines on a picture.
#pragma once

#include "leinwand.h"

#include "core/feld.h"

#include <cstdint>

// Fills the whole picture white, as a command that draws the picture anew starts.
void LeereBild(Leinwand& leinwand);

// Reads only rows 1 to laenge and columns 1 to breite of the grid; leaves the pen green.
void ZeichneIrrgarten(Leinwand& leinwand, const Feld& feld, std::int32_t laenge, std::int32_t breite,
                      std::int32_t gang);
