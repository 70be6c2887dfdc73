// SPDX-License-Identifier: GPL-3.0-or-later
// How a spin field's text reads as a number, and which typed characters it takes.
// Kept apart from the widget so the rules can be tested and fuzzed on their own.
#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>

// The text as a whole number with an optional sign; anything else, and a number that does
// not fit 32 bits, reads as `minimum`.
std::int32_t LiesSpinWert(QStringView text, std::int32_t minimum);

// Typing takes the digits, the signs and the decimal separator, nothing else.
bool IstSpinZeichen(QChar zeichen, QChar dezimaltrenner);
