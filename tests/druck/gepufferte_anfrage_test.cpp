// SPDX-License-Identifier: GPL-3.0-or-later
// The print layer's buffered IPP reader, on messages cut into pieces of every size as a socket
// hands them over, and cut off or broken; and the printer's sizes looked up as libcups looks
// them up for the default flags.
#include "druck/druckbibliotheken.h"
#include "druck/gepufferte_anfrage.h"
#include "druck/medienliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

class GepufferteAnfrage : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_FALSE(LadeDruckbibliotheken().has_value()); }
};

// A size of a printer's media-col-database: in hundredths of a millimetre, margins left,
// right, top, bottom; with a media-key where one is given.
ipp_t* Eintrag(int breite, int laenge, int links, int rechts, int oben, int unten, const char* schluessel = nullptr)
{
    ipp_t* eintrag = ippNew();
    ipp_t* mass = ippNew();
    ippAddInteger(mass, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", breite);
    ippAddInteger(mass, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", laenge);
    ippAddCollection(eintrag, IPP_TAG_ZERO, "media-size", mass);
    ippDelete(mass);
    ippAddInteger(eintrag, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-left-margin", links);
    ippAddInteger(eintrag, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-right-margin", rechts);
    ippAddInteger(eintrag, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-top-margin", oben);
    ippAddInteger(eintrag, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-bottom-margin", unten);
    if (schluessel)
        ippAddString(eintrag, IPP_TAG_ZERO, IPP_TAG_KEYWORD, "media-key", nullptr, schluessel);
    return eintrag;
}

// A range of custom sizes, from `klein` to `gross` on each side, with the margins given.
ipp_t* Bereich(int klein, int gross, int rand)
{
    ipp_t* eintrag = ippNew();
    ipp_t* mass = ippNew();
    ippAddRange(mass, IPP_TAG_ZERO, "x-dimension", klein, gross);
    ippAddRange(mass, IPP_TAG_ZERO, "y-dimension", klein, gross);
    ippAddCollection(eintrag, IPP_TAG_ZERO, "media-size", mass);
    ippDelete(mass);
    for (const char* name : {"media-left-margin", "media-right-margin", "media-top-margin", "media-bottom-margin"})
        ippAddInteger(eintrag, IPP_TAG_ZERO, IPP_TAG_INTEGER, name, rand);
    return eintrag;
}

// Adds a media-col-database of `eintraege` to `nachricht`, taking them over.
void LegeDatenbankAn(ipp_t* nachricht, std::initializer_list<ipp_t*> eintraege)
{
    ipp_attribute_t* datenbank = nullptr;
    for (ipp_t* eintrag : eintraege) {
        if (!datenbank)
            datenbank = ippAddCollection(nachricht, IPP_TAG_PRINTER, "media-col-database", eintrag);
        else
            ippSetCollection(nachricht, &datenbank, ippGetCount(datenbank), eintrag);
        ippDelete(eintrag);
    }
}

IppNachricht Datenbank(std::initializer_list<ipp_t*> eintraege)
{
    IppNachricht attribute(ippNew());
    LegeDatenbankAn(attribute.get(), eintraege);
    return attribute;
}

// A printer's answer as the scheduler sends it: status, charset, a URI, names, integers and a
// media database of collections in collections.
IppNachricht Antwort()
{
    IppNachricht antwort(ippNew());
    ippSetVersion(antwort.get(), 2, 0);
    ippSetStatusCode(antwort.get(), IPP_STATUS_OK);
    ippSetRequestId(antwort.get(), 7);
    ippAddString(antwort.get(), IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    LegeDatenbankAn(antwort.get(), {Eintrag(21000, 29700, 0, 0, 0, 0), Eintrag(21000, 29700, 423, 423, 423, 423),
                                    Eintrag(14800, 21000, 500, 500, 1000, 1000, "iso_a5_148x210mm_tray-1")});
    ippAddString(antwort.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, "iso_a4_210x297mm");
    const char* namen[] = {"iso_a4_210x297mm", "iso_a5_148x210mm", "na_letter_8.5x11in"};
    ippAddStrings(antwort.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-supported", 3, nullptr, namen);
    ippAddString(antwort.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                 "ipp://localhost/printers/Quirlbahn");
    return antwort;
}

std::string Bytes(ipp_t* nachricht)
{
    std::string bytes;
    ippSetState(nachricht, IPP_STATE_IDLE);
    const ipp_iocb_t schreibe = [](void* ziel, ipp_uchar_t* daten, std::size_t laenge) {
        static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
        return static_cast<ssize_t>(laenge);
    };
    while (ippWriteIO(&bytes, schreibe, 1, nullptr, nachricht) != IPP_STATE_DATA) {
    }
    return bytes;
}

// The bytes of a message as a socket hands them over: at most `stueck` at a time, however many
// are asked for; then `ende` (0: the connection's end, -1: an error).
struct Sockel {
    std::string bytes;
    std::size_t stueck;
    ssize_t ende = 0;
    std::size_t gelesen = 0;
    int aufrufe = 0;

    ssize_t operator()(char* puffer, std::size_t laenge)
    {
        ++aufrufe;
        if (gelesen == bytes.size())
            return ende;
        const std::size_t n = std::min({laenge, stueck, bytes.size() - gelesen});
        std::memcpy(puffer, bytes.data() + gelesen, n);
        gelesen += n;
        return static_cast<ssize_t>(n);
    }
};

} // namespace

TEST_F(GepufferteAnfrage, ReadsTheWholeMessageHoweverTheSocketCutsIt)
{
    const IppNachricht original = Antwort();
    const std::string bytes = Bytes(original.get());
    ASSERT_GT(bytes.size(), 300u);
    for (const std::size_t stueck : {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{100}, bytes.size()}) {
        for (const std::size_t block : {std::size_t{1}, std::size_t{5}, std::size_t{64}, std::size_t{32768}}) {
            SCOPED_TRACE(testing::Message() << "pieces of " << stueck << ", block of " << block);
            Sockel sockel{bytes, stueck};
            const IppNachricht gelesen = LiesIppGepuffert(std::ref(sockel), block);
            ASSERT_TRUE(gelesen);
            EXPECT_EQ(Bytes(gelesen.get()), bytes);
            EXPECT_EQ(ippGetStatusCode(gelesen.get()), IPP_STATUS_OK);
            EXPECT_EQ(ippGetRequestId(gelesen.get()), 7);
            EXPECT_EQ(sockel.gelesen, bytes.size());
        }
    }
}

TEST_F(GepufferteAnfrage, AsksTheSocketOncePerBlockNotOncePerField)
{
    const std::string bytes = Bytes(Antwort().get());
    Sockel sockel{bytes, bytes.size()};
    ASSERT_TRUE(LiesIppGepuffert(std::ref(sockel), 32768));
    // The whole message at once, and the look for more that finds the end.
    EXPECT_LE(sockel.aufrufe, 2);
}

TEST_F(GepufferteAnfrage, FailsOnAMessageCutOffOrBroken)
{
    const std::string bytes = Bytes(Antwort().get());
    for (const std::size_t laenge : {std::size_t{0}, std::size_t{1}, std::size_t{8}, std::size_t{9}, bytes.size() / 2,
                                     bytes.size() - 1}) {
        for (const ssize_t ende : {ssize_t{0}, ssize_t{-1}}) {
            SCOPED_TRACE(testing::Message() << laenge << " bytes, then " << ende);
            Sockel sockel{bytes.substr(0, laenge), 7, ende};
            EXPECT_FALSE(LiesIppGepuffert(std::ref(sockel), 32768));
        }
    }
}

namespace {

struct Suchfall {
    const char* fall;
    const char* name;       // looked up by name, else by size
    int breite, laenge;     // the size looked up by size
    const char* media;      // expected, empty for none
    int breiteErgebnis, laengeErgebnis, links, oben;
};

} // namespace

TEST_F(GepufferteAnfrage, LooksSizesUpAmongThePrintersAsLibcupsDoes)
{
    const IppNachricht attribute =
        Datenbank({Eintrag(21000, 29700, 0, 0, 0, 0), Eintrag(21000, 29700, 635, 635, 1270, 1270),
                   Eintrag(21000, 29700, 423, 423, 423, 423), Eintrag(21590, 27940, 635, 635, 1270, 1270),
                   Eintrag(14800, 21000, 500, 500, 1000, 1000, "iso_a5_148x210mm_tray-1"), Bereich(7620, 33020, 300)});
    const Medienliste medien(attribute.get());
    ASSERT_FALSE(medien.Leer());
    const Suchfall faelle[] = {
        {"A4: the smallest margins that are not none", "iso_a4_210x297mm", 0, 0, "iso_a4_210x297mm", 21000, 29700, 423, 423},
        {"a legacy name", "iso-a4", 0, 0, "iso_a4_210x297mm", 21000, 29700, 423, 423},
        {"the printer's own key", "iso_a5_148x210mm", 0, 0, "iso_a5_148x210mm_tray-1", 14800, 21000, 500, 1000},
        {"a custom size in the range", "iso_a6_105x148mm", 0, 0, "iso_a6_105x148mm", 10500, 14800, 300, 300},
        {"by size", nullptr, 21590, 27940, "na_letter_8.5x11in", 21590, 27940, 635, 1270},
        {"an unknown name", "kein_papier", 0, 0, "", 0, 0, 0, 0},
    };
    for (const Suchfall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::optional<cups_size_t> groesse = f.name ? medien.NachName(f.name) : medien.NachGroesse(f.breite, f.laenge);
        if (!*f.media) {
            EXPECT_FALSE(groesse);
            continue;
        }
        ASSERT_TRUE(groesse);
        EXPECT_STREQ(groesse->media, f.media);
        EXPECT_EQ(groesse->width, f.breiteErgebnis);
        EXPECT_EQ(groesse->length, f.laengeErgebnis);
        EXPECT_EQ(groesse->left, f.links);
        EXPECT_EQ(groesse->top, f.oben);
    }

    // Outside the range and no size within 5 points: none; within 5 points: that size.
    const IppNachricht ohneBereich = Datenbank({Eintrag(21000, 29700, 423, 423, 423, 423)});
    const Medienliste fest(ohneBereich.get());
    EXPECT_FALSE(fest.NachName("iso_a5_148x210mm"));
    const std::optional<cups_size_t> nahe = fest.NachGroesse(21000 + 170, 29700 - 170);
    ASSERT_TRUE(nahe);
    EXPECT_EQ(nahe->width, 21000);
    EXPECT_FALSE(fest.NachGroesse(21000 + 180, 29700));
    // A driver's own A5 (421 by 595 points) on a printer that also takes custom sizes: the
    // driver's sheet, which the scheduler prints on, not a custom 148 by 210 mm.
    const IppNachricht treiber = Datenbank({Eintrag(14852, 20990, 0, 0, 0, 0), Bereich(7620, 33020, 1270)});
    const std::optional<cups_size_t> treiberA5 = Medienliste(treiber.get()).NachName("iso_a5_148x210mm");
    ASSERT_TRUE(treiberA5);
    EXPECT_EQ(treiberA5->width, 14852);
    EXPECT_EQ(treiberA5->length, 20990);
    EXPECT_EQ(treiberA5->bottom, 0);
    // Without the size asked for: A4 before US Letter.
    const std::optional<cups_size_t> standard = fest.Standard("iso_a5_148x210mm");
    ASSERT_TRUE(standard);
    EXPECT_STREQ(standard->media, "iso_a4_210x297mm");
}

TEST_F(GepufferteAnfrage, TakesMediaSupportedWithCupssMarginsWhereThereIsNoDatabase)
{
    IppNachricht attribute(ippNew());
    const char* namen[] = {"na_letter_8.5x11in", "iso_a5_148x210mm", "kein_papier"};
    ippAddStrings(attribute.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-supported", 3, nullptr, namen);
    const Medienliste medien(attribute.get());
    const std::optional<cups_size_t> a5 = medien.NachName("iso_a5_148x210mm");
    ASSERT_TRUE(a5);
    EXPECT_STREQ(a5->media, "iso_a5_148x210mm");
    EXPECT_EQ(a5->left, 635);
    EXPECT_EQ(a5->bottom, 1270);
    // No A4 among them: US Letter.
    const std::optional<cups_size_t> standard = medien.Standard(nullptr);
    ASSERT_TRUE(standard);
    EXPECT_STREQ(standard->media, "na_letter_8.5x11in");

    EXPECT_TRUE(Medienliste(IppNachricht(ippNew()).get()).Leer());
}
