// SPDX-License-Identifier: GPL-3.0-or-later
// What a print knows of its job, as far as it got: enough to find the job again, also where
// the scheduler's answer never told its number.
#pragma once

#include <string>

struct Auftragsspur {
    std::string drucker;
    // Unique to this print, so that the job can be found by it.
    std::string name;
    // Create-Job may have reached the scheduler: there may be a job.
    bool angefragt = false;
    // 0 where the scheduler's answer to Create-Job never told it.
    int nummer = 0;
    // Every byte of the document went out; the scheduler's last answer may still be missing.
    bool dokumentGesendet = false;
};
