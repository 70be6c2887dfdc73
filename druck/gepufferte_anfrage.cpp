// SPDX-License-Identifier: GPL-3.0-or-later
#include "gepufferte_anfrage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// As large as libcups's own buffer: a printer's attributes come in a few reads.
constexpr std::size_t Blockgroesse = 32768;

class Puffer {
public:
    Puffer(const IppQuelle& lies, std::size_t groesse) : lies_(lies), daten_(groesse) {}

    // ippReadIO asks for each field whole: as many bytes as it asks for, or fewer only at the
    // end of the message or on an error.
    ssize_t Lies(ipp_uchar_t* ziel, std::size_t laenge)
    {
        std::size_t gelesen = 0;
        while (gelesen < laenge) {
            if (anfang_ == ende_) {
                const ssize_t neu = lies_(daten_.data(), daten_.size());
                if (neu < 0)
                    return gelesen > 0 ? static_cast<ssize_t>(gelesen) : -1;
                if (neu == 0)
                    break;
                anfang_ = 0;
                ende_ = static_cast<std::size_t>(neu);
            }
            const std::size_t stueck = std::min(laenge - gelesen, ende_ - anfang_);
            std::memcpy(ziel + gelesen, daten_.data() + anfang_, stueck);
            anfang_ += stueck;
            gelesen += stueck;
        }
        return static_cast<ssize_t>(gelesen);
    }

private:
    const IppQuelle& lies_;
    std::vector<char> daten_;
    std::size_t anfang_ = 0;
    std::size_t ende_ = 0;
};

} // namespace

IppNachricht LiesIppGepuffert(const IppQuelle& lies, std::size_t blockgroesse)
{
    Puffer puffer(lies, std::max<std::size_t>(blockgroesse, 1));
    IppNachricht nachricht(ippNew());
    if (!nachricht)
        return nullptr;
    const ipp_iocb_t rueckruf = [](void* daten, ipp_uchar_t* ziel, std::size_t laenge) {
        return static_cast<Puffer*>(daten)->Lies(ziel, laenge);
    };
    for (;;) {
        const ipp_state_t zustand = ippReadIO(&puffer, rueckruf, 1, nullptr, nachricht.get());
        if (zustand == IPP_STATE_DATA)
            return nachricht;
        if (zustand == IPP_STATE_ERROR)
            return nullptr;
    }
}

IppNachricht FrageGepuffert(http_t* http, ipp_t* anfrage, const char* resource)
{
    http_status_t status = cupsSendRequest(http, anfrage, resource, ippLength(anfrage));
    // As cupsGetResponse: the scheduler's "100 Continue" first, then the answer's head.
    while (status == HTTP_STATUS_CONTINUE)
        status = httpUpdate(http);
    if (status != HTTP_STATUS_OK) {
        if (status != HTTP_STATUS_ERROR)
            httpFlush(http);
        return nullptr;
    }
    // httpRead2 reads no further than the body's length, as much of it as has come, and
    // waits for more through the connection's limit.
    const IppQuelle lies = [http](char* puffer, std::size_t laenge) { return httpRead2(http, puffer, laenge); };
    IppNachricht antwort = LiesIppGepuffert(lies, Blockgroesse);
    if (!antwort)
        httpFlush(http);
    return antwort;
}
