// SPDX-License-Identifier: GPL-3.0-or-later
// One header, included as a target of the program would include it; the build of this file
// tells whether the layers the target links let it see that header.
#include QUIRLBAHN_KOPF
