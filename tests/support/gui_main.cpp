// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for code that paints with Qt: text needs a GUI application object.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
