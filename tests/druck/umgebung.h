// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set, or removed, for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class Umgebung {
public:
    Umgebung(const char* name, const QByteArray& wert) : Umgebung(name, std::nullopt) { qputenv(name, wert); }
    // Removes it.
    Umgebung(const char* name, std::nullopt_t) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            alt_ = qgetenv(name);
        qunsetenv(name);
    }
    ~Umgebung()
    {
        if (alt_)
            qputenv(name_, *alt_);
        else
            qunsetenv(name_);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> alt_;
};
