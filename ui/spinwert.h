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

// Whether every character of the text is one of those; an input method's commit must be so.
bool IstSpinText(QStringView text, QChar dezimaltrenner);

// Whether the field lets a key with this text through: no text,
// one control character (Backspace, Tab, Escape, Delete and Ctrl's shortcuts carry one), or
// spin characters alone. With a shortcut's modifier a printable character passes too, since
// Qt inserts none then. Every other character is refused, the invisible ones as well: the
// direction and joining marks and the other format characters, which Qt's line edit inserts
// although they cannot be seen ("4", U+200E, "0" would show "40" and read as no number).
bool IstTippbar(QStringView text, QChar dezimaltrenner, bool kuerzel);
