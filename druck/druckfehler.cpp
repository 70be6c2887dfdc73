// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckfehler.h"

#include <cups/cups.h>

#include <netdb.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string_view>

// Builds the texts of failed prints. Systemfehler gives the common frame, a code and then the
// description on its own line, and most of the other functions choose a code and a description and
// pass them through it. The descriptions come from libcups, from the C library or from the
// program's own wording, which for a job's fate is German or English by the message locale. Texts
// about the paper and about a job that merely waits carry no code.
std::string Systemfehler(int code, const std::string& beschreibung)
{
    return "Systemfehler.  Code: " + std::to_string(code) + ".\n" + beschreibung;
}

// Must run before the thread's next libcups call, which replaces the status and text read here.
// Where libcups left no text, the status's general description stands in.
std::string CupsFehler()
{
    const ipp_status_t status = cupsLastError();
    const char* text = cupsLastErrorString();
    return Systemfehler(static_cast<int>(status), text && *text ? text : ippErrorString(status));
}

std::string Verbindungsfehler(int fehlernummer)
{
    // strerror's buffer is shared between threads; glibc's strerror_r hands back its own text.
    char puffer[256];
    // The returned pointer is used, not puffer, which glibc may leave unwritten.
    return Systemfehler(fehlernummer, strerror_r(fehlernummer, puffer, sizeof puffer));
}

std::string Namensfehler(int aufloesungsfehler, int fehlernummer)
{
    // EAI_SYSTEM only says that the reason is in errno. Without an error number the resolver's own
    // text is used; its codes are negative in glibc, so an unknown name reads "Code: -2."
    if (aufloesungsfehler == EAI_SYSTEM && fehlernummer != 0)
        return Verbindungsfehler(fehlernummer);
    return Systemfehler(aufloesungsfehler, gai_strerror(aufloesungsfehler));
}

namespace {

// Where glibc's descriptions are German, so are the program's own; in any other language
// English, as glibc's own are where it has no translation.
bool Deutsch()
{
    // A null locale only queries. "de_DE.UTF-8" counts as German, "C" does not.
    const char* sprache = std::setlocale(LC_MESSAGES, nullptr);
    return sprache && std::string_view(sprache).starts_with("de");
}

} // namespace

std::string FehlendeAuftragsnummer()
{
    const bool deutsch = Deutsch();
    // The scheduler reported success here, so CupsFehler() would have no failure to describe.
    return Systemfehler(EBADMSG, deutsch ? "Der Druckserver hat den Auftrag ohne Auftragsnummer bestätigt"
                                         : "The print server confirmed the job without a job number");
}

std::string AbgebrochenerAuftrag(bool vomPlaner)
{
    const bool deutsch = Deutsch();
    if (vomPlaner)
        return Systemfehler(ECANCELED, deutsch ? "Das Drucksystem hat den Druckauftrag abgebrochen"
                                               : "The print system aborted the print job");
    return Systemfehler(ECANCELED, deutsch ? "Der Druckauftrag wurde abgebrochen, bevor er gedruckt war"
                                           : "The print job was cancelled before it was printed");
}

namespace {

// Millimetres with one decimal and a decimal comma, as German writes them.
std::string Millimeter(double mm)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.1f", mm);
    std::string text = puffer;
    // snprintf follows the numeric locale: where that writes a comma already, there is no point to
    // find. In the "C" locale 209.97 becomes "210.0" and then "210,0".
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text[punkt] = ',';
    return text;
}

// An empty reason adds no line break, so the text does not end in a blank line.
std::string MitGrund(std::string text, const std::string& grund)
{
    return grund.empty() ? text : text + "\n" + grund;
}

} // namespace

std::string ZuKleinesPapier(const Seitenmass& blatt, double breiteMm, double hoeheMm)
{
    return "Das Papier " + blatt.name + " (" + Millimeter(blatt.breite) + " × " + Millimeter(blatt.hoehe) +
           " mm) ist zu klein: Das Bild braucht eine bedruckbare Fläche von " + Millimeter(breiteMm) + " × " +
           Millimeter(hoeheMm) + " mm, hoch oder quer.";
}

std::string AngehaltenerAuftrag(const std::string& grund)
{
    const bool deutsch = Deutsch();
    return MitGrund(Systemfehler(ECANCELED, deutsch ? "Das Drucksystem hat den Druckauftrag angehalten; er wurde abgebrochen"
                                                    : "The print system stopped the print job; it was cancelled"),
                    grund);
}

std::string WartenderAuftrag(const std::string& grund)
{
    const bool deutsch = Deutsch();
    // No error code: the job has not failed and stays in the queue, unlike the stopped one above,
    // which was cancelled.
    return MitGrund(deutsch ? "Der Druckauftrag wartet noch auf den Drucker und wird gedruckt, sobald dieser bereit ist"
                            : "The print job is still waiting for the printer and will be printed once it is ready",
                    grund);
}
