// SPDX-License-Identifier: GPL-3.0-or-later
// libcups's password callback for the print layer's thread. libcups's own one asks on the
// terminal (/dev/tty): it would wait there unseen, switch the terminal's echo off, and stop
// the whole program with SIGTTOU where it runs in the background of a shell. This one gives
// no password, so a queue that needs one fails at once with libcups's own reason.
#pragma once

#include <cups/cups.h>

const char* KeinPasswort(const char* frage, http_t* http, const char* methode, const char* pfad, void* daten);
