// SPDX-License-Identifier: GPL-3.0-or-later
// Test main that points libcups at the scheduler without a default printer, before anything
// asks CUPS for its printers.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray ohne = qgetenv("QUIRLBAHN_CUPS_OHNE_STANDARD");
    if (!ohne.isEmpty())
        qputenv("CUPS_SERVER", ohne);
    QApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
