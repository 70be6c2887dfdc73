// SPDX-License-Identifier: GPL-3.0-or-later
// The step that screen readers get for the number fields, by both names that Qt's accessible
// spin box has read it by. The AtSpi test reads the step the running Qt hands over.
#include "fenster.h"

#include <QVariant>

TEST_F(FensterTest, TheFieldsGiveTheirStepByBothNamesOfQtsAccessibleSpinBox)
{
    struct Fall {
        SpinFeld* feld;
        int schritt;
    };
    const Fall faelle[] = {{fenster->EditLaenge, 1}, {fenster->EditBreite, 1}, {fenster->EditGang, 2}};
    for (const Fall& f : faelle) {
        for (const char* name : {"singleStep", "stepSize"}) {
            const QVariant schritt = f.feld->property(name);
            ASSERT_TRUE(schritt.isValid()) << name;
            EXPECT_EQ(schritt.toInt(), f.schritt) << f.feld->accessibleName().toStdString() << " " << name;
        }
    }
}
