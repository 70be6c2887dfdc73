// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes how a spin field reads its text and which typed characters it takes, against a
// reading of its own: the text must be ASCII of the shape [+-]?[0-9]+ and fit 32 bits, and
// std::from_chars gives its value; everything else reads as the field's minimum.
//
// Input: the first byte chooses the encoding of the rest, UTF-8 (even) or UTF-16 little-endian
// code units (odd, lone surrogates and all).

#include "pruefe.h"

#include "ui/spinwert.h"

#include <QString>
#include <QStringView>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr std::array<std::int32_t, 7> Minima{
    std::numeric_limits<std::int32_t>::min(), -1, 0, 2, 3, 200, std::numeric_limits<std::int32_t>::max(),
};

std::optional<std::int32_t> ErwarteterWert(QStringView text)
{
    std::string ascii;
    for (const QChar zeichen : text) {
        if (zeichen.unicode() > 0x7F)
            return std::nullopt;
        ascii.push_back(static_cast<char>(zeichen.unicode()));
    }
    std::size_t ziffernAb = 0;
    if (!ascii.empty() && (ascii[0] == '+' || ascii[0] == '-'))
        ziffernAb = 1;
    if (ziffernAb == ascii.size())
        return std::nullopt;
    for (std::size_t i = ziffernAb; i < ascii.size(); ++i)
        if (ascii[i] < '0' || ascii[i] > '9')
            return std::nullopt;
    // from_chars takes a minus sign but no plus sign.
    const char* anfang = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    const char* ende = ascii.data() + ascii.size();
    std::int32_t wert = 0;
    const auto [bis, fehler] = std::from_chars(anfang, ende, wert);
    if (fehler != std::errc{} || bis != ende)
        return std::nullopt;
    return wert;
}

std::string Zeigbar(QStringView text)
{
    return text.left(60).toString().toUtf8().toStdString();
}

void PruefeWert(QStringView text)
{
    const std::optional<std::int32_t> erwartet = ErwarteterWert(text);
    for (const std::int32_t minimum : Minima) {
        const std::int32_t wert = LiesSpinWert(text, minimum);
        const std::int32_t soll = erwartet.value_or(minimum);
        PRUEFE(wert == soll, "\"%s\" (%lld code units) with minimum %d reads %d, expected %d", Zeigbar(text).c_str(),
               static_cast<long long>(text.size()), minimum, wert, soll);
    }
    // A number the field reads back from its own text is that number.
    if (erwartet) {
        const QString geschrieben = QString::number(*erwartet);
        PRUEFE(LiesSpinWert(geschrieben, 7) == *erwartet, "%d written as \"%s\" does not read back", *erwartet,
               Zeigbar(geschrieben).c_str());
    }
}

bool ErwartetesZeichen(QChar zeichen, QChar dezimaltrenner)
{
    const char16_t z = zeichen.unicode();
    return (z >= u'0' && z <= u'9') || z == u'+' || z == u'-' || zeichen == dezimaltrenner;
}

void PruefeZeichen(QStringView text)
{
    // The separators of the usual locales, and one the input picks, whatever it is.
    std::array<QChar, 4> trenner{QChar(u'.'), QChar(u','), QChar(u'\u066B'), QChar(u'\u00B7')};
    if (!text.isEmpty())
        trenner[3] = text.back();
    for (const QChar dezimaltrenner : trenner) {
        for (const QChar zeichen : text) {
            PRUEFE(IstSpinZeichen(zeichen, dezimaltrenner) == ErwartetesZeichen(zeichen, dezimaltrenner),
                   "U+%04X with separator U+%04X: typing %s", unsigned{zeichen.unicode()},
                   unsigned{dezimaltrenner.unicode()},
                   IstSpinZeichen(zeichen, dezimaltrenner) ? "takes it" : "refuses it");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const bool utf16 = (daten[0] & 1) != 0;
    const std::uint8_t* rest = daten + 1;
    const std::size_t restGroesse = groesse - 1;

    QString text;
    if (utf16) {
        std::u16string einheiten(restGroesse / 2, u'\0');
        for (std::size_t i = 0; i < einheiten.size(); ++i)
            einheiten[i] = static_cast<char16_t>(rest[2 * i] | rest[2 * i + 1] << 8);
        text = QString::fromUtf16(einheiten.data(), static_cast<qsizetype>(einheiten.size()));
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(rest), static_cast<qsizetype>(restGroesse));
    }

    PruefeWert(text);
    // Views that neither start at the string's beginning nor end at its end.
    if (text.size() >= 2) {
        PruefeWert(QStringView(text).mid(1));
        PruefeWert(QStringView(text).chopped(1));
    }
    PruefeZeichen(text);

    // Every 32-bit number, written as the field writes it, reads back as itself.
    if (restGroesse >= 4) {
        std::int32_t zahl = 0;
        std::memcpy(&zahl, rest, sizeof zahl);
        const QString geschrieben = QString::number(zahl);
        PRUEFE(LiesSpinWert(geschrieben, 7) == zahl, "%d written as \"%s\" does not read back", zahl,
               Zeigbar(geschrieben).c_str());
        const QString mitPlus = zahl >= 0 ? QChar(u'+') + geschrieben : geschrieben;
        PRUEFE(LiesSpinWert(mitPlus, 7) == zahl, "\"%s\" does not read as %d", Zeigbar(mitPlus).c_str(), zahl);
    }
    return 0;
}
