// SPDX-License-Identifier: GPL-3.0-or-later
// libcups and libpaper, loaded at the first print rather than at every start: they and what
// they bring (GnuTLS, Kerberos, Avahi, ...) are a third of the libraries the program would
// load, and most runs print nothing. The print layer calls them by their own names as ever;
// those names are defined here (cups_aufrufe.cpp, paper_aufrufe.cpp) and hand each call on to
// the library loaded.
#pragma once

#include <cups/cups.h>
#include <paper.h>

#include <optional>
#include <string>

// The calls of the print layer, each named as in the library.
#define QUIRLBAHN_CUPS_AUFRUFE(X)                                                                            \
    X(cupsAddOption) X(cupsCancelJob2) X(cupsDoRequest) X(cupsEncodeOptions2) X(cupsEncryption)              \
    X(cupsFreeDests) X(cupsFreeJobs) X(cupsFreeOptions) X(cupsGetJobs2) X(cupsGetNamedDest) X(cupsGetOption) \
    X(cupsGetResponse) X(cupsLastError) X(cupsLastErrorString) X(cupsSendRequest) X(cupsServer)              \
    X(cupsSetPasswordCB2) X(cupsUser) X(cupsWriteRequestData) X(httpAssembleURI) X(httpClose)                \
    X(httpConnect2) X(httpError) X(httpFlush) X(httpGetFd) X(httpGetStatus) X(httpRead2) X(httpSeparateURI)  \
    X(httpSetTimeout) X(httpUpdate) X(ippAddBoolean) X(ippAddInteger) X(ippAddString) X(ippAddStrings)       \
    X(ippDelete) X(ippErrorString) X(ippFindAttribute) X(ippGetCollection) X(ippGetCount) X(ippGetInteger)   \
    X(ippGetRange) X(ippGetStatusCode) X(ippGetString) X(ippGetValueTag) X(ippLength) X(ippNew)              \
    X(ippNewRequest) X(ippPort) X(ippReadIO) X(ippSetVersion) X(ippWriteIO) X(pwgMediaForLegacy)             \
    X(pwgMediaForPPD) X(pwgMediaForPWG) X(pwgMediaForSize)
#define QUIRLBAHN_PAPER_AUFRUFE(X)                                                                              \
    X(paperfirst) X(paperinfo) X(paperinit) X(papername) X(papernext) X(paperpsheight) X(paperpswidth)

#define QUIRLBAHN_AUFRUF_FELD(name) decltype(&::name) name = nullptr;
struct Druckbibliotheken {
    struct Cups {
        QUIRLBAHN_CUPS_AUFRUFE(QUIRLBAHN_AUFRUF_FELD)
    } cups;
    struct Paper {
        QUIRLBAHN_PAPER_AUFRUFE(QUIRLBAHN_AUFRUF_FELD)
    } paper;
};
#undef QUIRLBAHN_AUFRUF_FELD

// The libraries under the sonames Debian ships (libcups2; libpaper1 on Debian 12, libpaper2 on
// Debian 13).
// Defined where the build's libpaper is known, not in every file that includes this.
extern const char* const CupsBibliothek;
extern const char* const PaperBibliothek;

// Loads both where they are not loaded yet, from any thread. Nothing where they are loaded,
// else why one of them cannot be loaded now, in the user's words; then the next call tries
// again, so that the next print works once the library is back. Once loaded they stay for the
// life of the process: a print's thread that was given up may still be in them.
std::optional<std::string> LadeDruckbibliotheken();

// The calls of the libraries loaded; null where they cannot be loaded now.
const Druckbibliotheken* Druckaufrufe();

// LadeDruckbibliotheken for other sonames, as a test names a library that is missing. Loads
// nothing for the print layer.
std::optional<std::string> PruefeBibliotheken(const char* cups, const char* paper);

// Hands a call on to the library loaded, with the result a value-initialised one (null, 0,
// false) where it cannot be loaded; the print layer's first call is its connection's, which
// loads the libraries and fails with LadeDruckbibliotheken's text before any other is made.
template <auto Bibliothek, auto Aufruf, typename... Argumente>
auto Weiter(Argumente... argumente)
{
    const Druckbibliotheken* bibliotheken = Druckaufrufe();
    using Ergebnis = decltype(((bibliotheken->*Bibliothek).*Aufruf)(argumente...));
    if (!bibliotheken)
        return Ergebnis();
    return ((bibliotheken->*Bibliothek).*Aufruf)(argumente...);
}
