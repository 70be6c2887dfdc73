// SPDX-License-Identifier: GPL-3.0-or-later
#include "kein_passwort.h"

// Answers null, on which libcups gives up authenticating instead of asking again.
const char* KeinPasswort(const char*, http_t*, const char*, const char*, void*) { return nullptr; }
