// SPDX-License-Identifier: GPL-3.0-or-later
#include "frage_zustand.h"
#include "druckfehler.h"

#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Asks the scheduler what became of one print's job, and words the states in which it was
// cancelled or aborted. A job without a known number is first looked up by its title among the
// user's active jobs; then its attributes are requested by number. Callers must tell two results
// apart: no value means the scheduler gave no usable answer, while a value with gefunden false
// means it answered and has no such job.
struct AntwortFreigabe {
    void operator()(ipp_t* antwort) const { ippDelete(antwort); }
};

// The number of the user's active job of the print's name on the destination: 0 where there
// is none, nothing where the scheduler did not answer.
std::optional<int> NummerNachName(http_t* http, const Auftragsspur& spur)
{
    cups_job_t* auftraege = nullptr;
    // The 1 limits the list to the user's own jobs. Finished jobs are not in the active list, so
    // one that ended already counts as none.
    const int anzahl = cupsGetJobs2(http, &auftraege, spur.drucker.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
    if (anzahl < 0 || !Gelungen(cupsLastError()))
        return std::nullopt;
    int nummer = 0;
    // No break: where several jobs bear the name, the last in the list wins.
    for (int i = 0; i < anzahl; ++i)
        if (auftraege[i].title && spur.name == auftraege[i].title)
            nummer = auftraege[i].id;
    cupsFreeJobs(anzahl, auftraege);
    return nummer;
}

} // namespace

std::optional<Auftragszustand> FrageZustand(http_t* http, const Auftragsspur& spur)
{
    Auftragszustand befund;
    if (spur.nummer > 0) {
        befund.nummer = spur.nummer;
    } else {
        const std::optional<int> nummer = NummerNachName(http, spur);
        if (!nummer)
            return std::nullopt;
        if (*nummer <= 0)
            return befund;
        befund.nummer = *nummer;
    }
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", befund.nummer);
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const gefragt[] = {"job-state", "job-state-reasons", "number-of-documents",
                                          "job-printer-state-message"};
    ippAddStrings(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(gefragt), nullptr,
                  gefragt);
    // cupsDoRequest frees the request, so only the answer needs an owner.
    const std::unique_ptr<ipp_t, AntwortFreigabe> antwort(cupsDoRequest(http, anfrage, "/"));
    // A job that the scheduler no longer keeps, or never had.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return befund;
    // Comes after the not-found check, which would otherwise end here as no answer instead of as a
    // job that is gone.
    if (!antwort || !Gelungen(cupsLastError()))
        return std::nullopt;
    ipp_attribute_t* zustand = ippFindAttribute(antwort.get(), "job-state", IPP_TAG_ENUM);
    if (!zustand)
        return std::nullopt;
    befund.gefunden = true;
    befund.zustand = static_cast<ipp_jstate_t>(ippGetInteger(zustand, 0));
    ipp_attribute_t* dokumente = ippFindAttribute(antwort.get(), "number-of-documents", IPP_TAG_INTEGER);
    // Provisional: the reasons below can still take it back.
    befund.dokumentDa = dokumente && ippGetInteger(dokumente, 0) > 0;
    ipp_attribute_t* gruende = ippFindAttribute(antwort.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    std::string gruendeText;
    for (int i = 0; i < ippGetCount(gruende); ++i) {
        const char* grund = ippGetString(gruende, i, nullptr);
        // The document is still arriving, whatever the count says.
        if (std::strcmp(grund, "job-incoming") == 0)
            befund.dokumentDa = false;
        // "none" is the keyword for no reason and must not reach the user. Two others are joined
        // as "job-incoming, printer-stopped".
        if (std::strcmp(grund, "none") != 0)
            gruendeText += (gruendeText.empty() ? "" : ", ") + std::string(grund);
    }
    ipp_attribute_t* meldung = ippFindAttribute(antwort.get(), "job-printer-state-message", IPP_TAG_TEXT);
    const char* meldungText = meldung ? ippGetString(meldung, 0, nullptr) : nullptr;
    // The printer's message wins over the keywords; an empty one counts as missing.
    befund.grund = meldungText && *meldungText ? meldungText : gruendeText;
    return befund;
}

// A completed job gives nothing too, as does a number outside the listed states, which the cast in
// FrageZustand lets through.
std::optional<std::string> Abbruchtext(ipp_jstate_t zustand, const std::string& grund)
{
    switch (zustand) {
    case IPP_JSTATE_CANCELED:
        return AbgebrochenerAuftrag(false);
    case IPP_JSTATE_ABORTED:
        return grund.empty() ? AbgebrochenerAuftrag(true) : AbgebrochenerAuftrag(true) + "\n" + grund;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_COMPLETED:
        break;
    }
    return std::nullopt;
}
