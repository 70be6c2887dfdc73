// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a scale factor, or a length it scales, is a whole number. Both come from a desktop's
// setting through floating point (1.25, 1.5, 1.75, or 120ths on Wayland), so a whole number
// may arrive a hair off, 3 as 2.9999999999999996; the nearest fraction any desktop offers is
// far further from a whole number than the tolerance.
#pragma once

#include <cmath>

inline constexpr double GanzToleranz = 1e-6;

inline bool IstGanz(double wert) { return std::abs(wert - std::round(wert)) < GanzToleranz; }

// The whole number at or below wert, where a hair below a whole number counts as that one.
inline double GanzAbgerundet(double wert) { return IstGanz(wert) ? std::round(wert) : std::floor(wert); }
