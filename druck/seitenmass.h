// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet and the top-left corner of its printable area, in millimetres.
#pragma once

struct Seitenmass {
    double breite = 0;
    double hoehe = 0;
    double links = 0;
    double oben = 0;
};
