// SPDX-License-Identifier: GPL-3.0-or-later
// libcups and libpaper, loaded at the first print: not before, with the failure named where one
// is missing at that moment, and loaded by the next print once it is back. The test's command
// puts QUIRLBAHN_ERSATZORDNER first on the loader's search path, where the test lays a broken
// libcups.so.2 in the real one's way.
#include "druck/cups_verbindung.h"
#include "druck/druckbibliotheken.h"
#include "support/geladen.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <string>

TEST(Druckbibliotheken, LoadAtTheFirstPrintNameTheMissingOneAndLoadOnceItIsBack)
{
    ASSERT_FALSE(IstGeladen(CupsBibliothek)) << "libcups is loaded before any print";
    ASSERT_FALSE(IstGeladen(PaperBibliothek)) << "libpaper is loaded before any print";

    const std::string ersatz = std::string(QUIRLBAHN_ERSATZORDNER) + "/" + CupsBibliothek;
    {
        std::ofstream kaputt(ersatz);
        kaputt << "no shared object\n";
    }
    {
        const CupsVerbindung verbindung(std::chrono::milliseconds(1000));
        EXPECT_EQ(verbindung.Http(), nullptr);
        const std::string fehler = verbindung.Wegfehler().value_or("");
        EXPECT_EQ(fehler.rfind("Systemfehler.  Code: 79.\n", 0), 0u) << fehler;
        EXPECT_NE(fehler.find(CupsBibliothek), std::string::npos) << fehler;
        EXPECT_FALSE(IstGeladen(PaperBibliothek)) << "libpaper loaded without libcups";
    }
    ASSERT_EQ(std::remove(ersatz.c_str()), 0);

    EXPECT_EQ(LadeDruckbibliotheken(), std::nullopt);
    EXPECT_TRUE(IstGeladen(CupsBibliothek));
    EXPECT_TRUE(IstGeladen(PaperBibliothek));
    // The calls reach the libraries.
    EXPECT_EQ(ippErrorString(IPP_STATUS_OK), std::string("successful-ok"));
    paperinit();
    const struct paper* a4 = paperinfo("a4");
    ASSERT_NE(a4, nullptr);
    EXPECT_NEAR(paperpswidth(a4), 595, 1);
}

TEST(Druckbibliotheken, NameALibraryThatLacksACall)
{
    // libc has none of libcups's calls.
    const std::string fehler = PruefeBibliotheken("libc.so.6", PaperBibliothek).value_or("");
    EXPECT_EQ(fehler.rfind("Systemfehler.  Code: 80.\n", 0), 0u) << fehler;
    EXPECT_NE(fehler.find("cups"), std::string::npos) << fehler;
}
