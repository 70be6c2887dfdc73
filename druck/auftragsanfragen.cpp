// SPDX-License-Identifier: GPL-3.0-or-later
#include "auftragsanfragen.h"

// Takes a job through its IPP exchanges on the caller's connection: Create-Job yields the number,
// Send-Document opens the request whose data the caller then writes, and the last call reads the
// answer to it. The order is binding, since the second needs the first's number and the third
// waits for an answer that comes only after the data.
ipp_status_t LegeAuftragAn(http_t* http, const Druckerangaben& angaben, int& nummer, const char* titel,
                           int anzahlOptionen, cups_option_t* optionen)
{
    nummer = 0;
    IppNachricht anfrage = DruckerAnfrage(angaben, IPP_OP_CREATE_JOB);
    if (titel)
        ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, titel);
    // Each call encodes only the options that libcups files under its group, so the same list goes
    // in three times.
    cupsEncodeOptions2(anfrage.get(), anzahlOptionen, optionen, IPP_TAG_OPERATION);
    cupsEncodeOptions2(anfrage.get(), anzahlOptionen, optionen, IPP_TAG_JOB);
    cupsEncodeOptions2(anfrage.get(), anzahlOptionen, optionen, IPP_TAG_SUBSCRIPTION);
    // The answer is short: libcups reads it, and keeps its status as the thread's last error.
    const IppNachricht antwort(cupsDoRequest(http, anfrage.release(), angaben.resource.c_str()));
    if (ipp_attribute_t* auftrag = ippFindAttribute(antwort.get(), "job-id", IPP_TAG_INTEGER))
        nummer = ippGetInteger(auftrag, 0);
    return cupsLastError();
}

http_status_t BeginneDokument(http_t* http, const Druckerangaben& angaben, int nummer, const char* format)
{
    // cupsSendRequest, unlike cupsDoRequest, leaves the request to its caller, so it is kept here
    // and not released.
    const IppNachricht anfrage = DruckerAnfrage(angaben, IPP_OP_SEND_DOCUMENT);
    ippAddInteger(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", nummer);
    ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    ippAddBoolean(anfrage.get(), IPP_TAG_OPERATION, "last-document", 1);
    // Sent in chunks, since the document's length is not known here.
    return cupsSendRequest(http, anfrage.get(), angaben.resource.c_str(), CUPS_LENGTH_VARIABLE);
}

ipp_status_t BeendeDokument(http_t* http, const Druckerangaben& angaben)
{
    const IppNachricht antwort(cupsGetResponse(http, angaben.resource.c_str()));
    return cupsLastError();
}
