// SPDX-License-Identifier: GPL-3.0-or-later
// The route's directions on request, one section at a time: while the picture has the focus
// and shows the route, Right or Down says the next section, Left or Up the one before; the
// first key says the first.
#pragma once

#include "core/wegrichtungen.h"

#include <QObject>

#include <cstddef>
#include <vector>

class QWidget;
class Stimme;

class Wegabschnitte final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(Wegabschnitte)

public:
    // Listens on `bild`, and goes with it.
    Wegabschnitte(QWidget* bild, Stimme& stimme);

    // The route drawn, as its headings.
    void Setze(const std::vector<std::size_t>& richtungen);
    // The picture no longer shows the route.
    void Vergiss();

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    Stimme& stimme_;
    std::vector<Abschnitt> abschnitte_;
    // The section said last, one past the end before the first.
    std::size_t gesagt_ = 0;
};
