// SPDX-License-Identifier: GPL-3.0-or-later
// Says a short text to a screen reader, wherever the focus is: an empty notification that
// appears for a moment, with the text as its name. It has no size, so nothing shows on screen.
#pragma once

#include <QWidget>

class Ansage final : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* parent);

    void Sage(const QString& text);
};
