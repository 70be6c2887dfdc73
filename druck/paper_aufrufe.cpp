// SPDX-License-Identifier: GPL-3.0-or-later
// The print layer's calls of libpaper, each handed on to the library loaded at the first print
// (druckbibliotheken.h); libpaper1's and libpaper2's declarations of them are the same.
#include "druckbibliotheken.h"

namespace {

using P = Druckbibliotheken::Paper;
constexpr auto Paper = &Druckbibliotheken::paper;

} // namespace

extern "C" {

const struct paper* paperfirst(void) { return Weiter<Paper, &P::paperfirst>(); }
const struct paper* paperinfo(const char* name) { return Weiter<Paper, &P::paperinfo>(name); }
int paperinit(void) { return Weiter<Paper, &P::paperinit>(); }
const char* papername(const struct paper* papier) { return Weiter<Paper, &P::papername>(papier); }
const struct paper* papernext(const struct paper* papier) { return Weiter<Paper, &P::papernext>(papier); }
double paperpsheight(const struct paper* papier) { return Weiter<Paper, &P::paperpsheight>(papier); }
double paperpswidth(const struct paper* papier) { return Weiter<Paper, &P::paperpswidth>(papier); }

} // extern "C"
