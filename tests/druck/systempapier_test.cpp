// SPDX-License-Identifier: GPL-3.0-or-later
// The system's paper, for a queue that knows none: libpaper's setting, else LC_PAPER.
#include "druck/systempapier.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>

namespace {

struct Papierfall {
    const char* wie;
    const char* papersize; // PAPERSIZE, or null for none
    // An empty string still creates the file, with nothing in it; null leaves the path without
    // one.
    const char* datei;     // what the file that PAPERCONF names holds, or null for no file
    double breite;         // 0: the locale's paper
    double hoehe;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; a failure then shows the case's description.
void PrintTo(const Papierfall& fall, std::ostream* aus) { *aus << fall.wie; }

class SystempapierTest : public testing::TestWithParam<Papierfall> {};

// For these items glibc puts the number itself into the pointer that nl_langinfo returns, so it is
// converted and never dereferenced; the low 32 bits hold the value.
double LocalePapier(nl_item was)
{
    return static_cast<double>(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(nl_langinfo(was))));
}

} // namespace

TEST_P(SystempapierTest, FollowsLibpapersOrderThenTheLocale)
{
    const Papierfall& fall = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("papersize"));
    if (fall.datei) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(fall.datei);
    }
    // Both branches matter: a PAPERSIZE inherited from the caller's environment would otherwise
    // reach the cases that want none.
    if (fall.papersize)
        setenv("PAPERSIZE", fall.papersize, 1);
    else
        unsetenv("PAPERSIZE");
    // Set even when no file was written, so that case names a path that does not exist.
    setenv("PAPERCONF", QFile::encodeName(pfad).constData(), 1);
    const Seitenmass papier = Systempapier();
    unsetenv("PAPERSIZE");
    unsetenv("PAPERCONF");

    // A German desktop's LC_PAPER is A4; other locales say what theirs is.
    const bool deutsch = QByteArray(std::setlocale(LC_PAPER, nullptr)).startsWith("de_");
    // A 0 counts as false and picks the locale: the empty file expects 210 under "de_DE", while
    // "legal" keeps its 215.9.
    const double breite = fall.breite ? fall.breite : deutsch ? 210 : LocalePapier(_NL_PAPER_WIDTH);
    const double hoehe = fall.hoehe ? fall.hoehe : deutsch ? 297 : LocalePapier(_NL_PAPER_HEIGHT);
    EXPECT_NEAR(papier.breite, breite, 0.01);
    EXPECT_NEAR(papier.hoehe, hoehe, 0.01);
    EXPECT_EQ(papier.links, 0);
    EXPECT_EQ(papier.oben, 0);
}

// In the first case the file's a4 would give 210 x 297, so 215.9 x 355.6 proves that PAPERSIZE
// won. Test names allow no spaces, hence Fall0 to Fall5 from the index.
INSTANTIATE_TEST_SUITE_P(
    Papier, SystempapierTest,
    testing::Values(Papierfall{"PAPERSIZE before the file", "legal", "a4\n", 215.9, 355.6},
                    Papierfall{"the file, past comments and blanks", nullptr, "# paper\n\n  letter  \n", 215.9, 279.4},
                    Papierfall{"a4 in the file", nullptr, "a4\n", 210, 297},
                    Papierfall{"an unknown PAPERSIZE falls back to the file", "kein-papier", "a3\n", 297, 420},
                    Papierfall{"an empty file leaves it to LC_PAPER", nullptr, "", 0, 0},
                    Papierfall{"no file leaves it to LC_PAPER", nullptr, nullptr, 0, 0}),
    [](const testing::TestParamInfo<Papierfall>& info) { return "Fall" + std::to_string(info.index); });
