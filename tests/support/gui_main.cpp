// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for code that paints with Qt: text needs a GUI application object, and painting needs
// no display. Qt's offscreen platform, chosen here rather than in the test's environment, so that
// ctest's listing of the cases (which runs the program without that environment) needs none
// either: the Debian package runs these tests while it is built, where there is no display.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
