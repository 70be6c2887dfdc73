// SPDX-License-Identifier: GPL-3.0-or-later
// The value rules of the three number fields, driven with real keys and focus changes.
#include "fenster.h"

#include "ui/spinwert.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <climits>

// Checks how the number fields read, accept, step and correct their text, first on two plain
// functions and then on the real window. LiesSpinWert and IstTippbar get tables of texts directly;
// the window tests send keys, clicks, pastes and input method events. Their usual path is Tippe, a
// look at the text, value or maxima while the text still stands, then Verlasse and a look at the
// corrected text. The corridor field also sets the maxima of the rows and columns fields, so its
// value at each moment decides what those two are corrected to.
TEST(LiesSpinWert, ReadsWholeNumbersAndEverythingElseAsTheMinimum)
{
    struct Fall {
        const char16_t* text;
        std::int32_t erwartet;
    };
    // The 2 passed below is only the fallback for text that is no whole number. It does not bound
    // the result: "-5" reads as -5. Both ends of the 32-bit range still read, and one beyond
    // either end gives 2.
    const Fall faelle[] = {
        {u"30", 30},          {u"+7", 7},           {u"-5", -5},          {u"007", 7},
        {u"", 2},             {u"-", 2},            {u"+", 2},            {u"1.5", 2},
        {u",", 2},            {u"abc", 2},          {u"5-", 2},           {u"--5", 2},
        {u" 5", 2},           {u"2147483647", INT_MAX}, {u"-2147483648", INT_MIN},
        {u"2147483648", 2},   {u"99999999999", 2},  {u"-2147483649", 2},  {u"\u0663", 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LiesSpinWert(QStringView(f.text), 2), f.erwartet) << QString::fromUtf16(f.text).toStdString();
}

TEST(IstTippbar, TakesSpinCharactersAndEditingKeysAndNothingElse)
{
    struct Fall {
        const char16_t* text;
        bool kuerzel;
        bool tippbar;
    };
    // Each character of a longer text must pass, so "40" is taken and "4a" is not. A control
    // character passes only alone: "\b" does, "\b\b" does not. A letter passes only with a
    // shortcut's modifier, as "v" does here, but that modifier does not let the invisible marks
    // through.
    const Fall faelle[] = {
        {u"", false, true},        {u"7", false, true},       {u"+", false, true},
        {u"-", false, true},       {u",", false, true},       {u"40", false, true},
        {u"\b", false, true},      {u"\x7f", false, true},    {u"\t", false, true},
        {u"\x16", true, true},     {u"v", true, true},        {u"\x1b", false, true},
        {u".", false, false},      {u"a", false, false},      {u" ", false, false},
        {u"4a", false, false},     {u"\u0663", false, false}, {u"\U0001F600", false, false},
        {u"\uE000", false, false}, {u"\uFEFF", false, false}, {u"\u00AD", false, false},
        {u"\u2066", false, false}, {u"\u061C", false, false}, {u"\b\b", false, false},
        {u"4\u200E0", false, false},
        // The invisible marks also with a shortcut's modifier, where Qt's line edit would
        // still insert them.
        {u"\u200E", false, false}, {u"\u200F", false, false}, {u"\u202E", false, false},
        {u"\u200B", false, false}, {u"\u200D", false, false}, {u"\u200E", true, false},
        {u"\u202E", true, false},  {u"\U000E0041", true, false},
    };
    for (const Fall& f : faelle) {
        const QString text = QStringView(f.text).toString();
        EXPECT_EQ(IstTippbar(text, u',', f.kuerzel), f.tippbar)
            << "U+" << std::hex << (text.isEmpty() ? 0 : static_cast<int>(text[0].unicode())) << std::dec << " (" << text.size() << " code units), "
            << (f.kuerzel ? "with" : "without") << " a shortcut's modifier";
    }
}

// What the fault run typed: every invisible mark is refused with a beep, typed as a key or
// committed by an input method, and "40" stays 40 rows.
TEST_F(FensterTest, FieldsRefuseInvisibleMarksWithABeep)
{
    const char16_t* const marken[] = {u"\u200E", u"\u200F", u"\u202E", u"\u200B", u"\u2060", u"\uFEFF",
                                      u"\u00AD", u"\U000E0041"};
    for (const char16_t* marke : marken) {
        const QString zeichen = QStringView(marke).toString();
        SCOPED_TRACE(static_cast<int>(zeichen.front().unicode()));
        const int piepVorher = plattform.pieptoene;
        // The mark goes between the two digits, so if it got in, the text would no longer equal
        // "40".
        Tippe(fenster->EditLaenge, QStringLiteral("4"));
        // As a keyboard layout or a compose sequence types it: a key Qt has no code for.
        QTest::sendKeyEvent(QTest::Press, fenster->EditLaenge, Qt::Key_unknown, zeichen, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, fenster->EditLaenge, Qt::Key_unknown, zeichen, Qt::NoModifier);
        QTest::keyClick(fenster->EditLaenge, Qt::Key_0);
        EXPECT_EQ(fenster->EditLaenge->text(), "40");
        EXPECT_EQ(fenster->EditLaenge->value(), 40);
        EXPECT_EQ(plattform.pieptoene, piepVorher + 1);

        QInputMethodEvent eingabe;
        eingabe.setCommitString(zeichen);
        QApplication::sendEvent(fenster->EditLaenge, &eingabe);
        EXPECT_EQ(fenster->EditLaenge->text(), "40");
        // Counted from piepVorher: one beep for the key above and one for the committed text.
        EXPECT_EQ(plattform.pieptoene, piepVorher + 2);
    }
    // IstTippbar takes a lone tab as a key, but committed text has to be stricter. "5 " is refused
    // as a whole; its digit does not get in by itself.
    for (const QString& befehl : {QStringLiteral("\u0007"), QStringLiteral("\t"), QStringLiteral("5 ")}) {
        QInputMethodEvent eingabe;
        eingabe.setCommitString(befehl);
        QApplication::sendEvent(fenster->EditLaenge, &eingabe);
        EXPECT_EQ(fenster->EditLaenge->text(), "40") << "an input method's text is no key";
    }
    QInputMethodEvent ziffern;
    // The cursor still stands behind "40", so the digit is appended. 405 is above the maximum of
    // 52 and stays, as nothing is corrected before the field is left.
    ziffern.setCommitString(QStringLiteral("5"));
    QApplication::sendEvent(fenster->EditLaenge, &ziffern);
    EXPECT_EQ(fenster->EditLaenge->text(), "405") << "an input method's digits are typed";
}

TEST_F(FensterTest, CorridorFieldStepsByTwoWithinThreeToSeventeen)
{
    // The maxima match 471 / gang rows and 639 / gang columns, rounded down: at 11 that is 42 and
    // 58, at 3 it is 157 and 213. These are the picture limits of 486 and 654 less 15.
    struct Stufe {
        int gang, zeilen, spalten;
    };
    // Up from 9 to the top, once more at the top, then down to the bottom and once more.
    const Stufe hoch[] = {{11, 42, 58}, {13, 36, 49}, {15, 31, 42}, {17, 27, 37}, {17, 27, 37}};
    const Stufe runter[] = {{15, 31, 42}, {13, 36, 49}, {11, 42, 58}, {9, 52, 71}, {7, 67, 91},
                            {5, 94, 127}, {3, 157, 213}, {3, 157, 213}};
    fenster->EditGang->setFocus();
    for (const Stufe& s : hoch) {
        QTest::keyClick(fenster->EditGang, Qt::Key_Up);
        EXPECT_EQ(fenster->EditGang->text(), QString::number(s.gang));
        EXPECT_EQ(fenster->EditLaenge->maximum(), s.zeilen);
        EXPECT_EQ(fenster->EditBreite->maximum(), s.spalten);
    }
    for (const Stufe& s : runter) {
        QTest::keyClick(fenster->EditGang, Qt::Key_Down);
        EXPECT_EQ(fenster->EditGang->text(), QString::number(s.gang));
        EXPECT_EQ(fenster->EditLaenge->maximum(), s.zeilen);
        EXPECT_EQ(fenster->EditBreite->maximum(), s.spalten);
    }
    // The field's own up button steps the same way.
    QStyleOptionSpinBox option;
    option.initFrom(fenster->EditGang);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect knopf = fenster->EditGang->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp,
                                                                   fenster->EditGang);
    QTest::mouseClick(fenster->EditGang, Qt::LeftButton, {}, knopf.center());
    EXPECT_EQ(fenster->EditGang->text(), "5");
    EXPECT_EQ(fenster->EditLaenge->maximum(), 94);
    // The rows and columns fields were never touched.
    EXPECT_EQ(fenster->EditLaenge->text(), "30");
    // At 17 the maxima were 27 and 37, below both of these texts. A falling maximum must not
    // rewrite a field that nobody left.
    EXPECT_EQ(fenster->EditBreite->text(), "50");
}

TEST_F(FensterTest, TypedValuesStandUntilTheFieldLosesTheFocus)
{
    Tippe(fenster->EditGang, "4");
    EXPECT_EQ(fenster->EditLaenge->maximum(), 117);
    Verlasse(fenster->EditGang);
    EXPECT_EQ(fenster->EditGang->text(), "4");
    EXPECT_EQ(fenster->EditBreite->maximum(), 159);
    fenster->EditGang->setFocus();
    // Steps count from the typed 4 and not from a fixed row of odd numbers. The last one would
    // give 18 and stops at 17.
    for (const char* erwartet : {"6", "8", "10", "12", "14", "16", "17"}) {
        QTest::keyClick(fenster->EditGang, Qt::Key_Up);
        EXPECT_EQ(fenster->EditGang->text(), erwartet);
    }
    // Back to 9, so that the rows field has the maximum of 52 that the table below counts on.
    Tippe(fenster->EditGang, "9");
    Verlasse(fenster->EditGang);

    struct Fall {
        const char* getippt;
        const char* danach;
    };
    // The decimal separator is the desktop's: "," in German, "." in the C locale.
    const QString einsKomma = QStringLiteral("1") + QLocale().decimalPoint();
    // Leaving, the field shows the value that the next maze takes.
    const Fall zeilen[] = {{"999", "52"}, {"1", "2"}, {"-5", "2"}, {"", "2"}, {"-", "2"}, {"40", "40"}, {"+7", "7"}, {"07", "7"}};
    // With bounds of 2 and 52, "999" comes down to 52 and "1" and "-5" go up to 2. Text that is no
    // number gives 2, and "+7" and "07" are in range but get written anew as "7".
    for (const Fall& f : zeilen) {
        Tippe(fenster->EditLaenge, f.getippt);
        EXPECT_EQ(fenster->EditLaenge->text(), f.getippt) << "no correction while typing";
        Verlasse(fenster->EditLaenge);
        EXPECT_EQ(fenster->EditLaenge->text(), f.danach) << f.getippt;
    }
    Tippe(fenster->EditLaenge, einsKomma);
    EXPECT_EQ(fenster->EditLaenge->value(), 2) << "\"1,\" is no whole number and reads as the minimum";
    Verlasse(fenster->EditLaenge);
    EXPECT_EQ(fenster->EditLaenge->text(), "2");

    // One step from an out-of-range value lands on the nearer bound.
    Tippe(fenster->EditLaenge, "90");
    // 90 - 1 = 89 is still above the maximum, so the step ends at 52.
    QTest::keyClick(fenster->EditLaenge, Qt::Key_Down);
    EXPECT_EQ(fenster->EditLaenge->text(), "52");
    // Signs, the locale's separator and numbers out of range are all accepted as typing; none of
    // them beeps.
    EXPECT_EQ(plattform.pieptoene, 0);
}

// The field takes the separator of the locale it runs in, and refuses the other one.
TEST_F(FensterTest, FieldsTakeTheLocalesDecimalSeparatorAndRefuseTheOther)
{
    struct Fall {
        QLocale sprache;
        const char* steht;
        const char* piept;
    };
    const QLocale vorher;
    for (const Fall& f : {Fall{QLocale(QLocale::German, QLocale::Germany), "1,", "."},
                          Fall{QLocale::c(), "1.", ","}}) {
        SCOPED_TRACE(f.sprache.name().toStdString());
        // The window already stands when the default locale changes, so a separator remembered
        // from its construction would fail this test.
        QLocale::setDefault(f.sprache);
        const int piepVorher = plattform.pieptoene;
        Tippe(fenster->EditBreite, QString::fromLatin1(f.steht));
        EXPECT_EQ(fenster->EditBreite->text(), f.steht);
        EXPECT_EQ(plattform.pieptoene, piepVorher);
        EXPECT_EQ(fenster->EditBreite->value(), 2) << "no whole number: the minimum";
        QTest::keyClicks(fenster->EditBreite, QString::fromLatin1(f.piept));
        EXPECT_EQ(fenster->EditBreite->text(), f.steht);
        EXPECT_EQ(plattform.pieptoene, piepVorher + 1);
        Verlasse(fenster->EditBreite);
        EXPECT_EQ(fenster->EditBreite->text(), "2") << "it read as the minimum, and shows it now";
    }
    // The default locale holds for the whole process. The checks above are EXPECTs, which do not
    // leave the function, so a failed one still gets here.
    QLocale::setDefault(vorher);
}

TEST_F(FensterTest, CorridorFieldBelowOneKeepsTheMaximaUntilItIsLeft)
{
    // The maxima follow every text on the way: "-" reads as 3 before "-5" leaves them alone.
    struct Fall {
        const char* getippt;
        std::int32_t zeilenBeimTippen;
        const char* danach;
    };
    // A value below 1 gives no usable maxima, so "0" keeps the 52 from the 9 before it. That also
    // needs Tippe to replace the old text in one go: an empty text in between would read as 3 and
    // raise the maximum to 157.
    for (const Fall& f : {Fall{"0", 52, "3"}, Fall{"-5", 157, "3"}, Fall{"-", 157, "3"}}) {
        Tippe(fenster->EditGang, f.getippt);
        EXPECT_EQ(fenster->EditLaenge->maximum(), f.zeilenBeimTippen) << f.getippt;
        Verlasse(fenster->EditGang);
        EXPECT_EQ(fenster->EditGang->text(), f.danach);
        EXPECT_EQ(fenster->EditLaenge->maximum(), 157);
        EXPECT_EQ(fenster->EditBreite->maximum(), 213);
        // Restores the maximum of 52 that the next case starts from.
        Tippe(fenster->EditGang, "9");
        Verlasse(fenster->EditGang);
    }
    // An emptied corridor field reads as 3, and shows it once it is left.
    Tippe(fenster->EditGang, "");
    EXPECT_EQ(fenster->EditLaenge->maximum(), 157);
    Verlasse(fenster->EditGang);
    EXPECT_EQ(fenster->EditGang->text(), "3");
    EXPECT_EQ(fenster->EditLaenge->maximum(), 157);
    EXPECT_EQ(fenster->EditBreite->maximum(), 213);
}

TEST_F(FensterTest, FieldsRefuseOtherKeysWithABeepButTakePastedText)
{
    Tippe(fenster->EditLaenge, "4a");
    EXPECT_EQ(fenster->EditLaenge->text(), "4");
    EXPECT_EQ(plattform.pieptoene, 1);
    // Return and Space are refused like the letter, one beep each, which takes the count from 1 to
    // 3.
    QTest::keyClick(fenster->EditLaenge, Qt::Key_Return);
    QTest::keyClick(fenster->EditLaenge, Qt::Key_Space);
    EXPECT_EQ(plattform.pieptoene, 3);
    EXPECT_EQ(fenster->EditLaenge->text(), "4");

    struct Fall {
        SpinFeld* feld;
        const char* eingefuegt;
        const char* steht;   // after pasting: the field holds at most its maximum length
        const char* danach;  // after leaving the field
        std::int32_t wert;
    };
    // The order matters: the rows are pasted while the corridor is still 9, so 999 comes down to
    // 52. After the corridor case has left 17 behind, the same paste would end at 27. The long
    // number is cut to three characters for the rows and to two for the corridor.
    const Fall faelle[] = {
        {fenster->EditLaenge, "abc", "abc", "2", 2},
        {fenster->EditLaenge, "99999999999", "999", "52", 52},
        {fenster->EditGang, "99999999999", "99", "17", 17},
        {fenster->EditBreite, "x1", "x1", "2", 2},
    };
    for (const Fall& f : faelle) {
        QApplication::clipboard()->setText(f.eingefuegt);
        // Empties the field first, so that the pasted text stands alone and the length limit
        // applies to it only.
        Tippe(f.feld, "");
        QTest::keyClick(f.feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.feld->text(), f.steht) << f.eingefuegt;
        Verlasse(f.feld);
        EXPECT_EQ(f.feld->text(), f.danach) << f.eingefuegt;
        EXPECT_EQ(f.feld->value(), f.wert) << f.eingefuegt;
    }
    // Still the 3 from the typed keys: pasting "abc" or a number cut short makes no beep.
    EXPECT_EQ(plattform.pieptoene, 3);
    EXPECT_EQ(fenster->EditGang->text(), "17");
}
