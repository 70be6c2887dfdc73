// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own face, "Quirlbahn Sans" (DejaVu Sans, carried in the binary), for the
// picture's labels and the window's captions: the same letters at the same size on every
// desktop, whatever fonts, font settings, screen resolution and theme it has.
#pragma once

#include <QFont>

// The labels on the picture: 11 pixels, whose line is 13 pixels high, as high as the 8-point
// face the picture was laid out for. The regular face carries no hinting program, so FreeType
// always hints it itself, and no font setting of the desktop changes one of their pixels.
// Needs the application object. At a scale factor, the same face at the scaled pixel size
// (rounded), for the picture's rendering at a screen's resolution.
QFont Bildschrift(double faktor = 1.0);
inline constexpr int BildschriftZeile = 13;

// The captions of the controls: bold at a character height in pixels, a little condensed to
// fit the fixed layout, with the bold face's own hinting for crisp small letters.
QFont Beschriftungsschrift(int pixel);
