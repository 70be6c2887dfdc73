// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file read whole, where it is a small regular file: what names it may also be a
// FIFO without a writer, a device that never ends, a folder or a huge file, and none of these
// may hold up or fill the print layer's thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Settings files of a line or a few; anything larger is no settings file.
inline constexpr std::size_t KleineDateiGrenze = 64 * 1024;

// The file's bytes; nothing where it does not exist, is no regular file or is larger than
// KleineDateiGrenze.
std::optional<std::string> LiesKleineDatei(const std::string& pfad);

// Whether a library that opens the file by itself may be let at it: it does not exist, or it
// is a regular file within KleineDateiGrenze.
bool UnbedenklicheDatei(const std::string& pfad);
