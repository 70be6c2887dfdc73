// SPDX-License-Identifier: GPL-3.0-or-later
#include "spinwert.h"

#include <algorithm>
#include <limits>

std::int32_t LiesSpinWert(QStringView text, std::int32_t minimum)
{
    qsizetype i = 0;
    bool negativ = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negativ = text[0] == u'-';
        i = 1;
    }
    // Empty text and a lone sign end here; otherwise they would read as 0.
    if (i == text.size())
        return minimum;
    std::int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const char16_t z = text[i].unicode();
        if (z < u'0' || z > u'9')
            return minimum;
        betrag = betrag * 10 + (z - u'0');
        // The bound is 2147483648, one above the largest 32-bit value, so that "-2147483648" still
        // reads. Checking after each digit also keeps betrag far from overflowing 64 bits, however
        // long the text is.
        if (betrag > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return minimum;
    }
    const std::int64_t wert = negativ ? -betrag : betrag;
    // Only a positive 2147483648 is caught here; the same amount with a minus fits.
    if (wert > std::numeric_limits<std::int32_t>::max())
        return minimum;
    return static_cast<std::int32_t>(wert);
}

bool IstSpinZeichen(QChar zeichen, QChar dezimaltrenner)
{
    return (zeichen >= u'0' && zeichen <= u'9') || zeichen == u'+' || zeichen == u'-' || zeichen == dezimaltrenner;
}

bool IstSpinText(QStringView text, QChar dezimaltrenner)
{
    // An empty text passes, as all_of holds for no characters; IstTippbar relies on this for keys
    // that carry no text.
    return std::all_of(text.begin(), text.end(), [&](QChar zeichen) { return IstSpinZeichen(zeichen, dezimaltrenner); });
}

bool IstTippbar(QStringView text, QChar dezimaltrenner, bool kuerzel)
{
    if (text.size() == 1 && text[0].category() == QChar::Other_Control)
        return true;
    if (!kuerzel)
        return IstSpinText(text, dezimaltrenner);
    return std::all_of(text.begin(), text.end(),
                       [&](QChar zeichen) { return IstSpinZeichen(zeichen, dezimaltrenner) || zeichen.isPrint(); });
}
