// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one scope guard: an action that runs when the scope ends, however it ends.
#pragma once

#include <utility>

template <typename Aktion> class AmEnde {
public:
    explicit AmEnde(Aktion aktion) : aktion_(std::move(aktion)) {}
    ~AmEnde() { aktion_(); }
    AmEnde(const AmEnde&) = delete;
    AmEnde& operator=(const AmEnde&) = delete;

private:
    Aktion aktion_;
};
