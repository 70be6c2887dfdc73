// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an IPP status reports success.
#pragma once

#include <cups/cups.h>

// IPP's successful statuses are 0x0000 to 0x00FF (successful-ok and its variants).
inline bool Gelungen(ipp_status_t status) { return static_cast<int>(status) < 0x0100; }
