// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (the desktop's logout, Ctrl+C, a closed terminal) end the program
// as closing its window does: each becomes, through a pipe, an event on the window's thread
// that quits the application, so a print under way is given up and its job cleared up first.
#pragma once

#include <QObject>

class QSocketNotifier;

class Endsignale final : public QObject {
public:
    // Takes the three signals over from their default; one object at a time.
    explicit Endsignale(QObject* eltern = nullptr);
    // Gives them back to their default.
    ~Endsignale() override;
    Q_DISABLE_COPY(Endsignale)

private:
    QSocketNotifier* melder_ = nullptr;
};
