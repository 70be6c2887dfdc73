// SPDX-License-Identifier: GPL-3.0-or-later
// A job and its one document on a printer whose attributes the print layer asked itself, as
// cupsCreateDestJob, cupsStartDestDocument and cupsFinishDestDocument make them with libcups's
// own destination information. libcups's last error says why one failed.
#pragma once

#include "druckerangaben.h"

#include <cups/cups.h>

// Create-Job with `optionen` as job and operation attributes; `nummer` the job's number, 0
// where the scheduler named none.
ipp_status_t LegeAuftragAn(http_t* http, const Druckerangaben& angaben, int& nummer, const char* titel,
                           int anzahlOptionen, cups_option_t* optionen);

// Send-Document of the job's last document in `format`, whose data follow with
// cupsWriteRequestData; HTTP_STATUS_CONTINUE where the scheduler takes them.
http_status_t BeginneDokument(http_t* http, const Druckerangaben& angaben, int nummer, const char* format);

// The scheduler's answer to the document.
ipp_status_t BeendeDokument(http_t* http, const Druckerangaben& angaben);
