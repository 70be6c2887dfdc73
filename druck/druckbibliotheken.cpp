// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckbibliotheken.h"

#include "druckfehler.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <mutex>

// Opens libcups and libpaper at run time and fills a table with the addresses of the calls the
// print layer makes, from both libraries or from neither. A load works on a local table and copies
// it to the shared one only once both libraries are open; then it sets an atomic flag, and threads
// that see the flag read the table without the mutex. The mutex covers the loading and the trial
// load under other names, which closes what it opened and leaves the shared table alone.
const char* const CupsBibliothek = "libcups.so.2";
#ifdef QUIRLBAHN_LIBPAPER2
const char* const PaperBibliothek = "libpaper.so.2";
#else
const char* const PaperBibliothek = "libpaper.so.1";
#endif

namespace {

template <typename Zeiger>
bool Finde(void* bibliothek, const char* name, Zeiger& ziel)
{
    ziel = reinterpret_cast<Zeiger>(dlsym(bibliothek, name));
    return ziel != nullptr;
}

// Adds one && term per listed name, so the first missing symbol ends the chain and dlerror() still
// describes that one.
#define QUIRLBAHN_FINDE(name) &&Finde(bibliothek, #name, aufrufe.name)
bool Finde(void* bibliothek, Druckbibliotheken::Cups& aufrufe)
{
    return true QUIRLBAHN_CUPS_AUFRUFE(QUIRLBAHN_FINDE);
}

bool Finde(void* bibliothek, Druckbibliotheken::Paper& aufrufe)
{
    return true QUIRLBAHN_PAPER_AUFRUFE(QUIRLBAHN_FINDE);
}
#undef QUIRLBAHN_FINDE

// Opens the library and finds its calls; why not, in the platform's form of a system error:
// the dynamic loader's description names the library and what failed.
template <typename Aufrufe>
std::optional<std::string> Oeffne(const char* name, void*& bibliothek, Aufrufe& aufrufe)
{
    // RTLD_NOW resolves the library's functions here, so an incomplete one fails as a text and not
    // in the middle of a print.
    bibliothek = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return Systemfehler(ELIBACC, dlerror());
    if (!Finde(bibliothek, aufrufe)) {
        // The text is copied before dlclose, which may replace what dlerror() returns.
        std::string fehler = Systemfehler(ELIBBAD, dlerror());
        dlclose(bibliothek);
        bibliothek = nullptr;
        return fehler;
    }
    return std::nullopt;
}

// Both libraries, or neither: one that was opened is closed again where the other fails.
std::optional<std::string> Lade(const char* cups, const char* paper, Druckbibliotheken& ziel, void* (&offen)[2])
{
    if (auto fehler = Oeffne(cups, offen[0], ziel.cups))
        return fehler;
    if (auto fehler = Oeffne(paper, offen[1], ziel.paper)) {
        dlclose(offen[0]);
        offen[0] = nullptr;
        return fehler;
    }
    return std::nullopt;
}

// dlerror() and the loaded state, for every thread.
std::mutex sperre;
Druckbibliotheken geladen;
std::atomic<bool> bereit{false};

} // namespace

std::optional<std::string> LadeDruckbibliotheken()
{
    if (bereit.load(std::memory_order_acquire))
        return std::nullopt;
    const std::lock_guard lock(sperre);
    // Another thread may have finished loading while this one waited for the mutex.
    if (bereit.load(std::memory_order_relaxed))
        return std::nullopt;
    void* offen[2] = {};
    Druckbibliotheken aufrufe;
    if (auto fehler = Lade(CupsBibliothek, PaperBibliothek, aufrufe, offen))
        return fehler;
    // The handles are dropped without dlclose: the table's addresses must stay valid.
    geladen = aufrufe;
    // Set only after the table is written; the release pairs with the acquire of the readers.
    bereit.store(true, std::memory_order_release);
    return std::nullopt;
}

const Druckbibliotheken* Druckaufrufe()
{
    if (bereit.load(std::memory_order_acquire) || !LadeDruckbibliotheken())
        return &geladen;
    return nullptr;
}

std::optional<std::string> PruefeBibliotheken(const char* cups, const char* paper)
{
    const std::lock_guard lock(sperre);
    void* offen[2] = {};
    Druckbibliotheken aufrufe;
    auto fehler = Lade(cups, paper, aufrufe, offen);
    for (void* bibliothek : offen)
        if (bibliothek)
            dlclose(bibliothek);
    return fehler;
}
