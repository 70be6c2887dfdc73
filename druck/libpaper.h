// SPDX-License-Identifier: GPL-3.0-or-later
// What the system's libpaper knows of paper: the sizes by name, as paperconf and paper name
// them. Debian 12 ships libpaper1 and Debian 13 libpaper2; which one the program is built
// with is decided by the header. Safe to call from any thread; not from several at once
// with libpaper's own functions elsewhere.
#pragma once

#include <optional>
#include <string>

struct Papiermass {
    std::string name;
    double breiteMm = 0;
    double hoeheMm = 0;
};

// The paper of that name (in any case), where libpaper knows it and it has a size.
std::optional<Papiermass> BenanntesPapier(const std::string& name);

// libpaper's paper nearest to the size, where one is within a millimetre on each side: the
// locale gives its paper in whole millimetres (US Letter as 216 by 279).
std::optional<Papiermass> NaechstesPapier(double breiteMm, double hoeheMm);

// The file of the user's own paper that libpaper reads after PAPERSIZE, where it has one
// (libpaper2: $XDG_CONFIG_HOME/papersize); empty for none.
std::string PapierdateiDesNutzers();
