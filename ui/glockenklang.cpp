// SPDX-License-Identifier: GPL-3.0-or-later
#include "glockenklang.h"

#include <canberra.h>
#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// libcanberra's calls, looked up at the first sound that needs them: the library and what it
// brings would otherwise be loaded at every start, where most runs sound no bell, and on xcb
// none through it. Only the sound's thread asks.
struct Canberra {
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_set_driver) setDriver;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) open;
    decltype(&ca_context_play) play;
};

// The calls, or null where the library (the soname Debian's libcanberra0 ships) cannot be
// loaded now; then the next sound tries again, so that the bell sounds once it is installed.
// Once loaded, the library stays for the life of the process: a sound's thread that outlived
// its owner (see ~Glockenklang) may still be inside it.
const Canberra* LadeCanberra()
{
    static std::mutex sperre;
    static std::optional<Canberra> geladen;
    const std::lock_guard lock(sperre);
    if (geladen)
        return &*geladen;
    void* bibliothek = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek)
        return nullptr;
    const auto suche = [bibliothek]<typename Funktion>(Funktion& ziel, const char* name) {
        ziel = reinterpret_cast<Funktion>(dlsym(bibliothek, name));
        return ziel != nullptr;
    };
    Canberra ca{};
    if (!suche(ca.create, "ca_context_create") || !suche(ca.destroy, "ca_context_destroy")
        || !suche(ca.setDriver, "ca_context_set_driver") || !suche(ca.changeProps, "ca_context_change_props")
        || !suche(ca.open, "ca_context_open") || !suche(ca.play, "ca_context_play")) {
        dlclose(bibliothek);
        return nullptr;
    }
    geladen = ca;
    return &*geladen;
}

// Connects to the sound server; null where there is none.
ca_context* Verbinde(const Canberra& ca)
{
    ca_context* kontext = nullptr;
    if (ca.create(&kontext) != CA_SUCCESS)
        return nullptr;
    // The PulseAudio backend alone: libcanberra would otherwise go on to ALSA, whose library
    // writes its complaints to stderr where there is no sound card, and which bypasses the
    // desktop's mixer where there is one.
    if (ca.setDriver(kontext, "pulse") != CA_SUCCESS
        || ca.changeProps(kontext, CA_PROP_APPLICATION_NAME, "Quirlbahn - Generator", nullptr) != CA_SUCCESS
        || ca.open(kontext) != CA_SUCCESS) {
        ca.destroy(kontext);
        return nullptr;
    }
    return kontext;
}

// Plays the bell once; forgets the connection when the server is gone, so that the next sound
// connects afresh (a server that was restarted, or started later). Without the library, nothing
// sounds, as without a server.
void Klinge(const Canberra*& ca, ca_context*& kontext)
{
    if (!ca)
        ca = LadeCanberra();
    if (!ca)
        return;
    if (!kontext)
        kontext = Verbinde(*ca);
    if (!kontext)
        return;
    const int ergebnis = ca->play(kontext, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
                                  "Bell", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    if (ergebnis == CA_ERROR_DISCONNECTED || ergebnis == CA_ERROR_STATE || ergebnis == CA_ERROR_IO) {
        ca->destroy(kontext);
        kontext = nullptr;
    }
}

} // namespace

struct Glockenklang::Auftrag {
    std::mutex sperre;
    std::condition_variable wecker;
    bool gewuenscht = false;
    bool ende = false;
    bool beendet = false;

    void Laufe()
    {
        const Canberra* ca = nullptr;
        ca_context* kontext = nullptr;
        std::unique_lock lock(sperre);
        for (;;) {
            wecker.wait(lock, [this] { return gewuenscht || ende; });
            if (!gewuenscht)
                break;
            gewuenscht = false;
            lock.unlock();
            Klinge(ca, kontext);
            lock.lock();
        }
        lock.unlock();
        if (kontext)
            ca->destroy(kontext);
        lock.lock();
        beendet = true;
        wecker.notify_all();
    }
};

Glockenklang::Glockenklang() : auftrag_(std::make_shared<Auftrag>())
{
    // Detached, so that a sound server that holds the last sound up cannot hold up the
    // window's end (~Glockenklang waits Abschiedsfrist at most). What the thread uses outlives
    // it all the same: the shared Auftrag, which it owns a share of, its own connection, and
    // libcanberra, which is never unloaded. A thread still held up at the process's exit ends
    // with the process.
    std::thread([auftrag = auftrag_] { auftrag->Laufe(); }).detach();
}

Glockenklang::~Glockenklang()
{
    std::unique_lock lock(auftrag_->sperre);
    auftrag_->ende = true;
    auftrag_->wecker.notify_all();
    auftrag_->wecker.wait_for(lock, Abschiedsfrist, [this] { return auftrag_->beendet; });
}

void Glockenklang::Spiele()
{
    {
        const std::lock_guard lock(auftrag_->sperre);
        auftrag_->gewuenscht = true;
    }
    auftrag_->wecker.notify_all();
}
