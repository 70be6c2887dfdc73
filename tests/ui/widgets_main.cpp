// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the window tests: a widget application on the test's X server.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
