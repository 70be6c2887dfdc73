// SPDX-License-Identifier: GPL-3.0-or-later
#include "libpaper.h"

#include "kleine_datei.h"

#include <paper.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {

// libpaper keeps its list of papers in globals of its own.
std::mutex libpaperSperre;

constexpr double MmJePunkt = 25.4 / 72.0;

#ifdef QUIRLBAHN_LIBPAPER2
// $XDG_CONFIG_HOME, else ~/.config, as libpaper2 finds the user's files; empty without either.
std::string NutzerKonfiguration()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return xdg;
    if (const char* heim = std::getenv("HOME"); heim && *heim)
        return std::string(heim) + "/.config";
    return {};
}
#endif

// Under libpaperSperre: whether libpaper's list of papers can be used. libpaper2 reads it at
// its first use from /etc/paperspecs and the user's paperspecs, with plain stdio and without a
// limit; each must be absent or a small regular file, or libpaper is left alone.
bool Bereit()
{
    static bool bereit = false;
    if (bereit)
        return true;
#ifdef QUIRLBAHN_LIBPAPER2
    const std::string nutzer = NutzerKonfiguration();
    if (!UnbedenklicheDatei("/etc/paperspecs") || (!nutzer.empty() && !UnbedenklicheDatei(nutzer + "/paperspecs")))
        return false;
#endif
    paperinit();
    bereit = true;
    return true;
}

std::optional<Papiermass> Mass(const struct paper* papier)
{
    if (!papier)
        return std::nullopt;
    const double breite = paperpswidth(papier) * MmJePunkt;
    const double hoehe = paperpsheight(papier) * MmJePunkt;
    if (!(breite > 0 && hoehe > 0 && std::isfinite(breite) && std::isfinite(hoehe)))
        return std::nullopt;
    return Papiermass{papername(papier), breite, hoehe};
}

} // namespace

std::optional<Papiermass> BenanntesPapier(const std::string& name)
{
    const std::lock_guard sperre(libpaperSperre);
    if (name.empty() || !Bereit())
        return std::nullopt;
    return Mass(paperinfo(name.c_str()));
}

std::optional<Papiermass> NaechstesPapier(double breiteMm, double hoeheMm)
{
    const std::lock_guard sperre(libpaperSperre);
    if (!Bereit())
        return std::nullopt;
    const struct paper* naechstes = nullptr;
    double abstand = 0;
    for (const struct paper* papier = paperfirst(); papier; papier = papernext(papier)) {
        const auto mass = Mass(papier);
        if (!mass)
            continue;
        const double dx = std::abs(mass->breiteMm - breiteMm);
        const double dy = std::abs(mass->hoeheMm - hoeheMm);
        if (dx <= 1 && dy <= 1 && (!naechstes || dx + dy < abstand)) {
            naechstes = papier;
            abstand = dx + dy;
        }
    }
    // The paper as its name stands for it: Debian 13's paperspecs lists the locale's rounded
    // "Letter,216,279,mm" after the true "Letter,8.5,11,in", and the name finds the first.
    return naechstes ? Mass(paperinfo(papername(naechstes))) : std::nullopt;
}

std::string PapierdateiDesNutzers()
{
#ifdef QUIRLBAHN_LIBPAPER2
    if (const std::string nutzer = NutzerKonfiguration(); !nutzer.empty())
        return nutzer + "/papersize";
#endif
    return {};
}
