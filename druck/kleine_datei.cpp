// SPDX-License-Identifier: GPL-3.0-or-later
#include "kleine_datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

std::optional<std::string> LiesKleineDatei(const std::string& pfad)
{
    // Looked at before it is opened: opening some devices does something by itself.
    struct stat vorher {};
    if (pfad.empty() || stat(pfad.c_str(), &vorher) != 0 || !S_ISREG(vorher.st_mode))
        return std::nullopt;
    // Without waiting, should it have become a FIFO meanwhile; checked again on what was opened.
    const int fd = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat offen {};
    std::optional<std::string> inhalt;
    if (fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && static_cast<std::size_t>(offen.st_size) <= KleineDateiGrenze) {
        // One byte more than allowed tells a file that grew meanwhile.
        std::string gelesen(KleineDateiGrenze + 1, '\0');
        std::size_t laenge = 0;
        ssize_t n = 0;
        while (laenge < gelesen.size() && (n = read(fd, gelesen.data() + laenge, gelesen.size() - laenge)) > 0)
            laenge += static_cast<std::size_t>(n);
        if (n >= 0 && laenge <= KleineDateiGrenze) {
            gelesen.resize(laenge);
            inhalt = std::move(gelesen);
        }
    }
    close(fd);
    return inhalt;
}

bool UnbedenklicheDatei(const std::string& pfad)
{
    struct stat status {};
    if (stat(pfad.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= KleineDateiGrenze;
}
