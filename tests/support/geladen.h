// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the process has a shared library loaded already, without loading it.
#pragma once

#include <dlfcn.h>

inline bool IstGeladen(const char* name)
{
    void* bibliothek = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (bibliothek)
        dlclose(bibliothek);
    return bibliothek != nullptr;
}
