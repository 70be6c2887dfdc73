// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (the desktop's logout, Ctrl+C, a closed terminal) end the program
// as closing its window does: each becomes, through a pipe, an event on the window's thread
// that quits the application, whose end gives up every print under way as after the close;
// main then gives their jobs a moment to be cleared up. A second one ends the program at once,
// as the signal's default action does, also where something holds the window's thread up so
// that the first is never handled.
// SIGTTOU and SIGTTIN are ignored: the program never uses a terminal, and is never stopped
// for touching one.
#pragma once

#include <QObject>

class QSocketNotifier;

class Endsignale final : public QObject {
public:
    // Takes the signals over from their default; one object at a time.
    explicit Endsignale(QObject* eltern = nullptr);
    // Gives them back to their default.
    ~Endsignale() override;
    Q_DISABLE_COPY_MOVE(Endsignale)

private:
    QSocketNotifier* melder_ = nullptr;
};
