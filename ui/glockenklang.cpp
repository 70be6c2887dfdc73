// SPDX-License-Identifier: GPL-3.0-or-later
#include "glockenklang.h"

#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Connects to the sound server; null where there is none.
ca_context* Verbinde()
{
    ca_context* kontext = nullptr;
    if (ca_context_create(&kontext) != CA_SUCCESS)
        return nullptr;
    // The PulseAudio backend alone: libcanberra would otherwise go on to ALSA, whose library
    // writes its complaints to stderr where there is no sound card, and which bypasses the
    // desktop's mixer where there is one.
    if (ca_context_set_driver(kontext, "pulse") != CA_SUCCESS
        || ca_context_change_props(kontext, CA_PROP_APPLICATION_NAME, "Quirlbahn - Generator", nullptr) != CA_SUCCESS
        || ca_context_open(kontext) != CA_SUCCESS) {
        ca_context_destroy(kontext);
        return nullptr;
    }
    return kontext;
}

// Plays the bell once; forgets the connection when the server is gone, so that the next sound
// connects afresh (a server that was restarted, or started later).
void Klinge(ca_context*& kontext)
{
    if (!kontext)
        kontext = Verbinde();
    if (!kontext)
        return;
    const int ergebnis = ca_context_play(kontext, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
                                         "Bell", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    if (ergebnis == CA_ERROR_DISCONNECTED || ergebnis == CA_ERROR_STATE || ergebnis == CA_ERROR_IO) {
        ca_context_destroy(kontext);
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
        ca_context* kontext = nullptr;
        std::unique_lock lock(sperre);
        for (;;) {
            wecker.wait(lock, [this] { return gewuenscht || ende; });
            if (!gewuenscht)
                break;
            gewuenscht = false;
            lock.unlock();
            Klinge(kontext);
            lock.lock();
        }
        lock.unlock();
        if (kontext)
            ca_context_destroy(kontext);
        lock.lock();
        beendet = true;
        wecker.notify_all();
    }
};

Glockenklang::Glockenklang() : auftrag_(std::make_shared<Auftrag>())
{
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
