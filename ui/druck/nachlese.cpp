// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachlese.h"

#include "cups_verbindung.h"

#include <cups/cups.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace {

struct AntwortFreigabe {
    void operator()(ipp_t* antwort) const { ippDelete(antwort); }
};

// The job's number: the one the scheduler answered, else that of the user's active job of
// the print's name on the destination; 0 where there is none.
int Nummer(http_t* http, const Auftragsspur& spur)
{
    if (spur.nummer > 0)
        return spur.nummer;
    cups_job_t* auftraege = nullptr;
    const int anzahl = cupsGetJobs2(http, &auftraege, spur.drucker.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
    int nummer = 0;
    for (int i = 0; i < anzahl; ++i)
        if (auftraege[i].title && spur.name == auftraege[i].title)
            nummer = auftraege[i].id;
    cupsFreeJobs(anzahl, auftraege);
    return nummer;
}

// Whether the scheduler holds the job's whole document: it is no longer waiting for one
// ("job-incoming") and neither cancelled nor aborted.
bool HaeltAlles(http_t* http, int nummer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", nummer);
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const gefragt[] = {"job-state", "job-state-reasons"};
    ippAddStrings(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, gefragt);
    const std::unique_ptr<ipp_t, AntwortFreigabe> antwort(cupsDoRequest(http, anfrage, "/"));
    if (!antwort || cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return false;
    ipp_attribute_t* zustand = ippFindAttribute(antwort.get(), "job-state", IPP_TAG_ENUM);
    if (!zustand)
        return false;
    const int wert = ippGetInteger(zustand, 0);
    if (wert < IPP_JSTATE_PENDING || wert == IPP_JSTATE_CANCELED || wert == IPP_JSTATE_ABORTED)
        return false;
    ipp_attribute_t* gruende = ippFindAttribute(antwort.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; i < ippGetCount(gruende); ++i)
        if (std::strcmp(ippGetString(gruende, i, nullptr), "job-incoming") == 0)
            return false;
    return true;
}

} // namespace

std::string EinmaligerAuftragsname()
{
    std::random_device zufall;
    char name[64];
    std::snprintf(name, sizeof name, "Quirlbahn-%08x%08x%08x", zufall(), zufall(), zufall());
    return name;
}

bool RaeumeAuf(const Auftragsspur& spur, std::chrono::milliseconds frist, const std::function<bool()>& weiter)
{
    if (!spur.angefragt && spur.nummer <= 0)
        return false;
    const auto ende = std::chrono::steady_clock::now() + frist;
    // On a connection of its own: the print's may be the one that broke or hangs.
    const CupsVerbindung verbindung(frist, [ende, weiter] {
        return std::chrono::steady_clock::now() < ende && (!weiter || weiter());
    });
    http_t* http = verbindung.Http();
    if (!http)
        return false;
    const int nummer = Nummer(http, spur);
    if (nummer <= 0)
        return false;
    if (spur.dokumentGesendet && HaeltAlles(http, nummer))
        return true;
    cupsCancelJob2(http, spur.drucker.c_str(), nummer, 0);
    return false;
}
