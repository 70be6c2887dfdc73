// SPDX-License-Identifier: GPL-3.0-or-later
// What the print layer asks of a destination before its job: where the scheduler takes its
// requests, and the printer's media (its default, its names and its sizes with their printable
// areas), nothing else. Asked on the print layer's thread.
#pragma once

#include "cups_verbindung.h"
#include "gepufferte_anfrage.h"

#include <cups/cups.h>

#include <optional>
#include <string>

struct Druckerangaben {
    // The printer's URI in its requests, the path they are posted to, and the IPP version the
    // scheduler takes (2.0, else 1.1), as tens: 20, 11.
    std::string uri;
    std::string resource;
    int version = 20;
    // The printer's answer: media-default, media-supported, media-col-database where it has them.
    IppNachricht attribute;
};

// The destination's attributes; none where they cannot be had, and then the connection's
// Wegfehler() says why where the way failed.
std::optional<Druckerangaben> FrageDruckerangaben(const CupsVerbindung& verbindung, const cups_dest_t& ziel);

// A request of `operation` for the printer, with its URI, version and the user's name.
IppNachricht DruckerAnfrage(const Druckerangaben& angaben, ipp_op_t operation);
