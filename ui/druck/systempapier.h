// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet the system prints on where the printer itself knows none, as for a raw queue: the
// paper that libpaper's setting names (PAPERSIZE, else the file that PAPERCONF names or
// /etc/papersize), else the paper of the user's LC_PAPER. Reads files: not for the window's
// thread.
#pragma once

#include "seitenmass.h"

// The whole sheet, with no printable area of its own (left and top 0).
Seitenmass Systempapier();
