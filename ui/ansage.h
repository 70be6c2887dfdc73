// SPDX-License-Identifier: GPL-3.0-or-later
// Says a short text to a screen reader, wherever the focus is, without moving it and without
// showing anything. With Qt 6.8 and later it is Qt's announcement, which carries the text in
// the event itself. Before, each text is a notification of its own, an empty child of the
// window that appears with the text as its name and never changes it: a reader that reads the
// name after a burst of texts still reads each one's own, in order.
#pragma once

#include <QObject>
#include <QtGlobal>

#include <array>
#include <cstddef>

class QWidget;

class Ansage final : public QObject {
    Q_OBJECT

public:
    explicit Ansage(QWidget* fenster);

    void Sage(const QString& text);

private:
    QWidget* fenster_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The last texts' notifications; a reader more than this many texts behind finds the
    // oldest gone, never another text in their place.
    std::array<QWidget*, 16> meldungen_{};
    std::size_t naechste_ = 0;
#endif
};
