// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet and its printable area, in millimetres, and the paper's name as the user knows it.
#pragma once

#include <string>

struct Seitenmass {
    double breite = 0;
    double hoehe = 0;
    // The margins outside the printable area.
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;
    std::string name;

    double DruckbareBreite() const { return breite - links - rechts; }
    double DruckbareHoehe() const { return hoehe - oben - unten; }
};
