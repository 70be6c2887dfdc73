// SPDX-License-Identifier: GPL-3.0-or-later
// The window test that prints on the test runner's scheduler for real (planertest.h).
#pragma once

#include "fenster.h"
#include "planertest.h"

#include <QApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class DruckerTest : public MitPlaner<FensterTest> {
protected:
    void SetUp() override
    {
        MitPlaner::SetUp();
        plattform.echtDrucken = true;
    }

    // Runs the application's event loop as the program does, until it ends by itself or a
    // minute has passed: its exit code, or nothing where it did not end.
    static std::optional<int> LaufeBisZumEnde()
    {
        bool zuLange = false;
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [&] {
            zuLange = true;
            QCoreApplication::exit(1);
        });
        wache.start(60000);
        const int ende = QApplication::exec();
        if (zuLange)
            return std::nullopt;
        return ende;
    }

    // An open box: it handles events in a loop of its own until the user closes it, here until
    // `bis` holds or half a minute has passed. Whether `bis` came to hold.
    static bool OffenBis(const std::function<bool()>& bis)
    {
        QEventLoop box;
        QTimer blick;
        bool erreicht = false;
        QObject::connect(&blick, &QTimer::timeout, [&] {
            erreicht = bis();
            if (erreicht)
                box.quit();
        });
        blick.start(50);
        QTimer::singleShot(30000, &box, &QEventLoop::quit);
        box.exec();
        return erreicht;
    }

    // A failed print: the error box said `text`, the pointer is back, walk mode is off.
    void ErwarteFehlschlag(const std::function<bool(const QString&)>& text, const char* was)
    {
        ASSERT_EQ(plattform.fehler.size(), 1) << plattform.fehler.join(u'\n').toStdString();
        EXPECT_TRUE(text(plattform.fehler.constFirst())) << was << ": " << plattform.fehler.constFirst().toStdString();
        plattform.fehler.clear();
        EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
        plattform.zeiger.clear();
        EXPECT_FALSE(fenster->Gehmodus());
        EXPECT_TRUE(plattform.seiten.empty());
    }
};
