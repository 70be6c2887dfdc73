// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckerangaben.h"

#include <iterator>

namespace {

// Only what the print layer reads: a printer's whole description, its job template and media
// database, is many times as long.
constexpr const char* Gefragt[] = {"media-col-database", "media-default", "media-supported"};

// The printer's URI as the scheduler gave it (a queue of its own), else where the queue sends
// its jobs; and the path of that URI.
std::optional<std::pair<std::string, std::string>> UriUndPfad(const cups_dest_t& ziel)
{
    const char* uri = cupsGetOption("printer-uri-supported", ziel.num_options, ziel.options);
    if (!uri)
        uri = cupsGetOption("device-uri", ziel.num_options, ziel.options);
    if (!uri)
        return std::nullopt;
    char schema[32], benutzer[256], rechner[256], pfad[1024];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri, schema, sizeof schema, benutzer, sizeof benutzer, rechner,
                        sizeof rechner, &port, pfad, sizeof pfad) < HTTP_URI_STATUS_OK)
        return std::nullopt;
    return std::pair<std::string, std::string>(uri, pfad);
}

} // namespace

IppNachricht DruckerAnfrage(const Druckerangaben& angaben, ipp_op_t operation)
{
    IppNachricht anfrage(ippNewRequest(operation));
    ippSetVersion(anfrage.get(), angaben.version / 10, angaben.version % 10);
    ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, angaben.uri.c_str());
    ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return anfrage;
}

std::optional<Druckerangaben> FrageDruckerangaben(const CupsVerbindung& verbindung, const cups_dest_t& ziel)
{
    auto uriUndPfad = UriUndPfad(ziel);
    if (!uriUndPfad)
        return std::nullopt;
    Druckerangaben angaben;
    angaben.uri = std::move(uriUndPfad->first);
    angaben.resource = std::move(uriUndPfad->second);
    // A printer that does not speak IPP 2.0 is asked once more in 1.1.
    for (const int version : {20, 11}) {
        angaben.version = version;
        const IppNachricht anfrage = DruckerAnfrage(angaben, IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddStrings(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      static_cast<int>(std::size(Gefragt)), nullptr, Gefragt);
        IppNachricht antwort = FrageGepuffert(verbindung.Http(), anfrage.get(), angaben.resource.c_str());
        if (!antwort)
            return std::nullopt;
        const ipp_status_t status = ippGetStatusCode(antwort.get());
        if (status <= IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED) {
            angaben.attribute = std::move(antwort);
            return angaben;
        }
        if (status != IPP_STATUS_ERROR_BAD_REQUEST && status != IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED)
            break;
    }
    return std::nullopt;
}
