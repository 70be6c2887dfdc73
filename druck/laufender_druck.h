// SPDX-License-Identifier: GPL-3.0-or-later
// The handle of a print under way, as "Drucken" keeps it: letting go of it gives the print up
// where its page is still being handed over; a print that already follows its job goes on to
// its end by itself (Druckauftrag::Entlasse).
#pragma once

#include <memory>

class Druckauftrag;

struct DruckauftragEntlassen {
    void operator()(Druckauftrag* auftrag) const;
};

using LaufenderDruck = std::unique_ptr<Druckauftrag, DruckauftragEntlassen>;
