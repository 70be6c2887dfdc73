// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of the fuzz targets: a violated property is reported with its place and the
// values involved, then the run stops on a trap, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>

#define PRUEFE(bedingung, ...)                                                                   \
    do {                                                                                         \
        if (!(bedingung)) {                                                                      \
            std::fprintf(stderr, "%s:%d: violated: %s\n  ", __FILE__, __LINE__, #bedingung);      \
            std::fprintf(stderr, __VA_ARGS__);                                                   \
            std::fputc('\n', stderr);                                                            \
            __builtin_trap();                                                                    \
        }                                                                                        \
    } while (false)
