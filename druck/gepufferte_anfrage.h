// SPDX-License-Identifier: GPL-3.0-or-later
// An IPP request whose answer is read in large blocks. libcups reads an answer field by field,
// one recv() of a few bytes each, wherever its buffer is empty: the scheduler writes an
// answer's head apart from its body, so the buffer is empty whenever the head came alone, and a
// printer's attributes then cost thousands of reads. Here the body goes through a buffer of
// its own, filled by reads as large as what has come. For the print layer's threads.
#pragma once

#include <cups/cups.h>

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>

struct IppFreigabe {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppNachricht = std::unique_ptr<ipp_t, IppFreigabe>;

// Sends `anfrage` to `resource` and reads the answer. None where the request could not be sent,
// the scheduler answered with an HTTP error, or its answer broke off or is no IPP; the
// connection then says why where its way failed (httpError), and libcups's last error where it
// sent nothing or the scheduler refused. The answer's own IPP status is the caller's to read.
// Every wait goes through the connection's limit (httpSetTimeout), as libcups's own reads do.
IppNachricht FrageGepuffert(http_t* http, ipp_t* anfrage, const char* resource);

// Reads one IPP message from `lies`, which hands back up to as many bytes as asked for (0 at
// the end, less than 0 on an error), through a buffer of `blockgroesse` bytes: the reader of
// FrageGepuffert, on any source. None where the message is incomplete or broken.
using IppQuelle = std::function<ssize_t(char* puffer, std::size_t laenge)>;
IppNachricht LiesIppGepuffert(const IppQuelle& lies, std::size_t blockgroesse);
