// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet the system prints on where the printer itself knows none, as for a raw queue: the
// paper that libpaper's settings name (PAPERSIZE; with libpaper2 the user's papersize file;
// the file that PAPERCONF names, else /etc/papersize), where libpaper knows it; else the
// named paper nearest to the user's LC_PAPER; else A4. Reads files: not for the window's
// thread.
#pragma once

#include "seitenmass.h"

// The whole sheet, with no printable area of its own (no margins), named as libpaper names it.
Seitenmass Systempapier();
