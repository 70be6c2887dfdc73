// SPDX-License-Identifier: GPL-3.0-or-later
// The screen scale of this run of the benchmarks: QT_SCALE_FACTOR, which make bench sets to 1.5
// for a second run. The benchmarks of the window carry the factor in their names then.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

inline double Schirmfaktor()
{
    const char* wert = std::getenv("QT_SCALE_FACTOR");
    double faktor = 1;
    if (wert)
        std::from_chars(wert, wert + std::strlen(wert), faktor);
    return faktor;
}

// Whether the screen scales by a fraction, so that the window draws its rendering as well.
inline bool Bruchfaktor()
{
    const double faktor = Schirmfaktor();
    return faktor > 1 && std::abs(faktor - std::round(faktor)) > 1e-9;
}

inline std::string MitMassstab(const std::string& name)
{
    if (!Bruchfaktor())
        return name;
    const char* wert = std::getenv("QT_SCALE_FACTOR");
    return name + "/Schirm:" + wert;
}
