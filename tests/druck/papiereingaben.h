// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings of the system's paper may hold that is no setting: a size libpaper does not
// know, a sheet of no size or of an absurd one, and in place of the papersize file a FIFO
// without a writer, a device without end, a folder or a huge file; and each set for a while.
#pragma once

#include "planertest.h"
#include "umgebung.h"

#include "druck/seitenmass.h"
#include "druck/systempapier.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>

struct Papiereingabe {
    const char* wie;
    const char* papersize; // PAPERSIZE, or null for none
    // Makes what PAPERCONF names in the folder and returns its path; null for a file that
    // does not exist.
    std::function<QByteArray(const QTemporaryDir&)> datei;
};

inline void PrintTo(const Papiereingabe& eingabe, std::ostream* aus) { *aus << eingabe.wie; }

inline const Papiereingabe Papiereingaben[] = {
    {"an unknown PAPERSIZE", "kein-papier", nullptr},
    {"a PAPERSIZE of no size", "custom_x_0x0mm", nullptr},
    {"a PAPERSIZE of an absurd size", "custom_x_99999999x99999999mm", nullptr},
    {"a PAPERSIZE smaller than the picture", "custom_x_20x20mm", nullptr},
    {"a file naming a sheet of no size", nullptr,
     [](const QTemporaryDir& o) { return QFile::encodeName(Papierdatei(o, "custom_x_0x0mm\n")); }},
    {"a file naming a sheet smaller than the picture", nullptr,
     [](const QTemporaryDir& o) { return QFile::encodeName(Papierdatei(o, "custom_x_20x20mm\n")); }},
    {"a FIFO without a writer", nullptr,
     [](const QTemporaryDir& o) {
         const QByteArray pfad = QFile::encodeName(o.filePath(QStringLiteral("fifo")));
         mkfifo(pfad.constData(), 0600);
         return pfad;
     }},
    {"a device without end", nullptr, [](const QTemporaryDir&) { return QByteArray("/dev/zero"); }},
    {"a folder", nullptr, [](const QTemporaryDir& o) { return QFile::encodeName(o.path()); }},
    {"a huge file", nullptr,
     [](const QTemporaryDir& o) {
         const QByteArray pfad = QFile::encodeName(Papierdatei(o, "letter\n"));
         // Sparse: a gigabyte that takes no room.
         [[maybe_unused]] const int ergebnis = truncate(pfad.constData(), 1LL << 30);
         return pfad;
     }},
};

// The settings of one input, for as long as it lives.
class Papiereinstellung {
public:
    explicit Papiereinstellung(const Papiereingabe& eingabe)
    {
        if (eingabe.papersize)
            papersize_.emplace("PAPERSIZE", QByteArray(eingabe.papersize));
        else
            papersize_.emplace("PAPERSIZE", std::nullopt);
        paperconf_.emplace("PAPERCONF", eingabe.datei ? eingabe.datei(ordner_) : QFile::encodeName(ordner_.filePath("keine")));
    }

private:
    QTemporaryDir ordner_;
    std::optional<Umgebung> papersize_;
    std::optional<Umgebung> paperconf_;
};

// The sheet with no setting at all, as the locale has it: what every input must give.
inline Seitenmass OhneEinstellung()
{
    QTemporaryDir ordner;
    const Umgebung papersize("PAPERSIZE", std::nullopt);
    const Umgebung paperconf("PAPERCONF", QFile::encodeName(ordner.filePath(QStringLiteral("keine"))));
    return Systempapier();
}
