/*
 * Drives TVornMask, a line edit for numbers, on a shown window using simulated keys and focus
 * changes. While focused, the field holds plain typed text and checks each key against decimal
 * places, bounds, sign rules and a length limit. On leaving, it rounds and limits the value and
 * formats it for its mask type. Tests build a Form, set properties, call enter() before typing and
 * leave() to see the formatted text, so the order of focus calls matters. Other tests cover values
 * set in code, exact Money values, paste and copy, the changed signal and locale symbols.
 */
#include "common/widgets/vorn_mask.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The numeric entry control on a real window: what it lets the user type,
// the value with its bounds and rounding, the display per mask type, and the
// clipboard keys.
class TestVornMask : public QObject {
    Q_OBJECT
private slots:
    void typedValueShowsPerMaskType_data();
    void typedValueShowsPerMaskType();
    void typing_data();
    void typing();
    void secondDecimalPointOnlyOverTheFirst();
    void negativeSignOnlyAtTheStart();
    void negativeAllowedFollowsMinimum();
    void focusShowsPlainTextSelected();
    void setValueWithoutFocus_data();
    void setValueWithoutFocus();
    void moneyNeverPassesThroughDouble();
    void amountsBeyondWhatIsStoredAreRefused();
    void clipboardKeys();
    void changeSeesNewValue();
    void regionalSymbolsHaveFallbacks();

private:
    // A window with the field and a second control to move the focus to.
    struct Form {
        Form();
        void enter() { field->setFocus(Qt::TabFocusReason); }
        void leave() { other->setFocus(Qt::TabFocusReason); }
        QWidget window;
        // Both controls are created with window as their Qt parent, so they are deleted along with
        // it.
        TVornMask* field;
        QLineEdit* other;
    };
};

TestVornMask::Form::Form() {
    auto* layout = new QVBoxLayout(&window);
    field = new TVornMask(&window);
    other = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    // Showing and activating the window lets the focus changes in enter and leave take effect. If
    // activation fails, the constructor only warns.
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the test window did not become active");
    // The window gave the field the focus; each test enters it itself.
    leave();
}

void TestVornMask::typedValueShowsPerMaskType_data() {
    QTest::addColumn<int>("maskType");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row types a text, leaves the field and expects the formatted text. Currency adds the
    // symbol and separators, percent adds separators and a trailing %, number adds separators
    // only, and mtNone shows plain digits. Every mask type pads to the decimal places.
    QTest::newRow("currency") << int(TVornMask::mtCurrency) << 2 << "1234.5"
                              << "$1,234.50";
    QTest::newRow("percent") << int(TVornMask::mtPercent) << 2 << "1234.5"
                             << "1,234.50%";
    QTest::newRow("number") << int(TVornMask::mtNumber) << 2 << "1234.5"
                            << "1,234.50";
    QTest::newRow("none") << int(TVornMask::mtNone) << 2 << "1234.5"
                          << "1234.50";
    QTest::newRow("five cents") << int(TVornMask::mtCurrency) << 2 << "0.05"
                                << "$0.05";
    QTest::newRow("no leading digit") << int(TVornMask::mtCurrency) << 2 << ".5"
                                      << "$0.50";
    // 1234567.891 at 2 places is rounded to .89 when shown.
    QTest::newRow("millions") << int(TVornMask::mtNumber) << 2 << "1234567.891"
                              << "1,234,567.89";
    QTest::newRow("currency whole") << int(TVornMask::mtCurrency) << 0 << "1234"
                                    << "$1,234";
    QTest::newRow("percent whole") << int(TVornMask::mtPercent) << 0 << "1234"
                                   << "1,234%";
    QTest::newRow("check number") << int(TVornMask::mtNone) << 0 << "100234"
                                  << "100234";
    QTest::newRow("rate") << int(TVornMask::mtNumber) << 4 << "7.125"
                          << "7.1250";
    // Leaving an empty field shows zero.
    QTest::newRow("empty is zero") << int(TVornMask::mtCurrency) << 2 << ""
                                   << "$0.00";
}

void TestVornMask::typedValueShowsPerMaskType() {
    QFETCH(int, maskType);
    QFETCH(int, places);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::TMaskType(maskType));
    form.field->setDecimalPlaces(places);
    form.enter();
    QVERIFY(form.field->hasFocus());
    // Entering selects the current text, so Backspace clears it before typing.
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::keyClicks(form.field, typed);
    // While focused, the text is exactly what was typed, with no formatting.
    QCOMPARE(form.field->text(), typed);
    form.leave();
    QCOMPARE(form.field->text(), shown);
}

void TestVornMask::typing_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("maximumLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // mtNone throughout, so that "shown" is the plain value.
    QTest::newRow("no bounds refuse the minus key") << 0.0 << 0.0 << 2 << 0 << "-5"
                                                    << "5" << 5.0 << "5.00";
    QTest::newRow("no bounds take any value") << 0.0 << 0.0 << 2 << 0 << "987654321.5"
                                              << "987654321.5" << 987654321.5 << "987654321.50";
    QTest::newRow("signed bounds take a leading sign") << -999999999.0 << 999999999.0 << 2 << 0 << "-5"
                                                       << "-5" << -5.0 << "-5.00";
    // A lone '-' stays as text but reads as zero.
    QTest::newRow("sign alone is zero") << -999999999.0 << 999999999.0 << 2 << 0 << "-"
                                        << "-" << 0.0 << "0.00";
    // Out-of-range text stays as typed, while numericValue already reports it limited to 1 or 365.
    QTest::newRow("days below the minimum") << 1.0 << 365.0 << 0 << 3 << "0"
                                            << "0" << 1.0 << "1";
    QTest::newRow("days above the maximum") << 1.0 << 365.0 << 0 << 3 << "500"
                                            << "500" << 365.0 << "365";
    // A maximumLength of 3 drops the fourth digit.
    QTest::newRow("days length limit") << 1.0 << 365.0 << 0 << 3 << "1234"
                                       << "123" << 123.0 << "123";
    QTest::newRow("whole numbers refuse the point") << 0.0 << 0.0 << 0 << 0 << "1.5"
                                                    << "15" << 15.0 << "15";
    // The second '.' is dropped, so typing 1.2.3 gives 1.23.
    QTest::newRow("second point refused") << 0.0 << 0.0 << 2 << 0 << "1.2.3"
                                          << "1.23" << 1.23 << "1.23";
    QTest::newRow("letters and separators refused") << 0.0 << 0.0 << 2 << 0 << "1a2,3 $4%"
                                                    << "1234" << 1234.0 << "1234.00";
    // Rounding is half to even on the typed decimal digits, not on the nearest double: 0.125
    // becomes 0.12, 0.135 becomes 0.14 and 1.015 becomes 1.02. 0.1251 is past half and rounds up.
    QTest::newRow("half rounds down to even") << 0.0 << 0.0 << 2 << 0 << "0.125"
                                              << "0.125" << 0.12 << "0.12";
    QTest::newRow("half rounds up to even") << 0.0 << 0.0 << 2 << 0 << "0.135"
                                            << "0.135" << 0.14 << "0.14";
    QTest::newRow("half of the typed decimal") << 0.0 << 0.0 << 2 << 0 << "1.015"
                                               << "1.015" << 1.02 << "1.02";
    QTest::newRow("above half rounds up") << 0.0 << 0.0 << 2 << 0 << "0.1251"
                                          << "0.1251" << 0.13 << "0.13";
}

void TestVornMask::typing() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, places);
    QFETCH(int, maximumLength);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, shown);
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtNone);
    form.field->setDecimalPlaces(places);
    form.field->setMinimumValue(minimum);
    form.field->setMaximumValue(maximum);
    form.field->setMaximumLength(maximumLength);
    form.enter();
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::keyClicks(form.field, typed);
    QCOMPARE(form.field->text(), text);
    // numericValue is already rounded and limited while the focus is still inside the field.
    QCOMPARE(form.field->numericValue(), value);
    form.leave();
    QCOMPARE(form.field->text(), shown);
    QCOMPARE(form.field->numericValue(), value);
}

void TestVornMask::secondDecimalPointOnlyOverTheFirst() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtNone);
    form.enter();
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::keyClicks(form.field, "12.5");
    // The cursor sits between 1 and 2 with nothing selected, so a second point is refused.
    form.field->setCursorPosition(1);
    QTest::keyClick(form.field, '.');
    QCOMPARE(form.field->text(), QStringLiteral("12.5"));
    // The first point selected: the typed one replaces it.
    form.field->setSelection(2, 1);
    QTest::keyClick(form.field, '.');
    QCOMPARE(form.field->text(), QStringLiteral("12.5"));
    // The selection "2." holds the point, so typing '.' replaces both characters and gives 1.5.
    form.field->setSelection(1, 2);
    QTest::keyClick(form.field, '.');
    QCOMPARE(form.field->text(), QStringLiteral("1.5"));
    QCOMPARE(form.field->numericValue(), 1.5);
    // A selection without the point leaves it outside: refused.
    form.field->setSelection(2, 1);
    QTest::keyClick(form.field, '.');
    QCOMPARE(form.field->text(), QStringLiteral("1.5"));
}

void TestVornMask::negativeSignOnlyAtTheStart() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtCurrency);
    form.field->setMinimumValue(-999999999);
    form.field->setMaximumValue(999999999);
    form.enter();
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::keyClicks(form.field, "25");
    // A '-' inserted in front of existing digits is refused. A '-' typed into an emptied field, or
    // over the selected sign, is accepted.
    form.field->setCursorPosition(0);
    QTest::keyClick(form.field, '-');
    QCOMPARE(form.field->text(), QStringLiteral("25"));
    form.field->selectAll();
    QTest::keyClicks(form.field, "-7");
    QCOMPARE(form.field->text(), QStringLiteral("-7"));
    form.field->setSelection(0, 1);
    QTest::keyClick(form.field, '-');
    QCOMPARE(form.field->text(), QStringLiteral("-7"));
    QCOMPARE(form.field->numericValue(), -7.0);
    form.leave();
    // A negative currency value shows as a minus before the symbol, not in the parentheses that
    // Money's own currency string uses.
    QCOMPARE(form.field->text(), QStringLiteral("-$7.00"));
}

void TestVornMask::negativeAllowedFollowsMinimum() {
    TestEnvironment env(false);
    TVornMask field;
    // negativeAllowed is false by default and with a minimum of 0, and true with -1. With a
    // maximum of 10, a minimum of 1 gives false while a minimum of 10 is expected to give true.
    QVERIFY(!field.negativeAllowed());
    field.setMinimumValue(0);
    QVERIFY(!field.negativeAllowed());
    field.setMinimumValue(-1);
    QVERIFY(field.negativeAllowed());
    field.setMaximumValue(10);
    field.setMinimumValue(1);
    QVERIFY(!field.negativeAllowed());
    field.setMinimumValue(10);
    QVERIFY(field.negativeAllowed());
}

void TestVornMask::focusShowsPlainTextSelected() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtCurrency);
    form.field->setMinimumValue(-999999999);
    form.field->setMaximumValue(999999999);
    // A value set without focus shows formatted. Entering shows the plain value selected, so the
    // next key replaces it.
    form.field->setNumericValue(-1234.5);
    QCOMPARE(form.field->text(), QStringLiteral("-$1,234.50"));
    form.enter();
    QCOMPARE(form.field->text(), QStringLiteral("-1234.5"));
    QCOMPARE(form.field->selectedText(), QStringLiteral("-1234.5"));
    QTest::keyClicks(form.field, "8");
    QCOMPARE(form.field->numericValue(), 8.0);
    form.leave();
    // A whole value is shown without decimals while editing.
    form.field->setNumericValue(300);
    form.enter();
    QCOMPARE(form.field->text(), QStringLiteral("300"));
    form.leave();

    // With ShowZero off a zero field stays empty, also while editing.
    form.field->setShowZero(false);
    form.field->setNumericValue(0);
    QCOMPARE(form.field->text(), QString());
    form.enter();
    QCOMPARE(form.field->text(), QString());
    QTest::keyClicks(form.field, "0.05");
    form.leave();
    // A nonzero value typed into the field is shown formatted even with ShowZero off.
    QCOMPARE(form.field->text(), QStringLiteral("$0.05"));
}

void TestVornMask::setValueWithoutFocus_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // 2.675 at 2 places is expected as 2.67, and 2.5 at 0 places as 2, its even neighbour.
    QTest::newRow("rounded half to even") << 0.0 << 0.0 << 2 << 2.675 << 2.67 << "2.67";
    QTest::newRow("exact half to even") << 0.0 << 0.0 << 0 << 2.5 << 2.0 << "2";
    // 500 is limited to the maximum of 365.
    QTest::newRow("limited") << 1.0 << 365.0 << 0 << 500.0 << 365.0 << "365";
    // With bounds of 0 and 0, a negative value set in code is kept even though the minus key would
    // be refused.
    QTest::newRow("negative below one") << 0.0 << 0.0 << 2 << -0.5 << -0.5 << "-0.50";
}

void TestVornMask::setValueWithoutFocus() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, places);
    QFETCH(double, set);
    QFETCH(double, value);
    QFETCH(QString, shown);
    TestEnvironment env(false);
    TVornMask field;
    field.setMaskType(TVornMask::mtNumber);
    field.setDecimalPlaces(places);
    field.setMinimumValue(minimum);
    field.setMaximumValue(maximum);
    field.setNumericValue(set);
    QCOMPARE(field.numericValue(), value);
    QCOMPARE(field.text(), shown);
    // Changing the mask type reformats the shown text at once.
    field.setMaskType(TVornMask::mtPercent);
    QCOMPARE(field.text(), shown + QLatin1Char('%'));
}

void TestVornMask::moneyNeverPassesThroughDouble() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtCurrency);
    form.field->setDecimalPlaces(4);
    form.enter();
    // Four typed decimals give the exact raw count 12345678.
    QTest::keyClicks(form.field, "1234.5678");
    QCOMPARE(form.field->moneyValue(), Money::fromRaw(12345678));
    form.field->selectAll();
    // A double cannot hold this raw count exactly, so moneyValue matching it shows the typed text
    // reaches Money without passing through a double.
    QTest::keyClicks(form.field, "90071992547409.93");
    QCOMPARE(form.field->moneyValue(), Money::fromRaw(900719925474099300));
    form.leave();

    form.field->setDecimalPlaces(2);
    form.field->setMoneyValue(Money::fromRaw(12350)); // 1.235 rounds to the even 1.24
    QCOMPARE(form.field->text(), QStringLiteral("$1.24"));
    QCOMPARE(form.field->moneyValue(), Money::fromCents(124));
    // 1.225 rounds to the even neighbour 1.22.
    form.field->setMoneyValue(Money::fromRaw(12250));
    QCOMPARE(form.field->moneyValue(), Money::fromCents(122));
    // 9999999999999 cents is shown with every digit and read back unchanged.
    form.field->setMoneyValue(Money::fromCents(9999999999999));
    QCOMPARE(form.field->text(), QStringLiteral("$99,999,999,999.99"));
    QCOMPARE(form.field->moneyValue(), Money::fromCents(9999999999999));
}

void TestVornMask::amountsBeyondWhatIsStoredAreRefused() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtCurrency);
    form.field->setDecimalPlaces(2);
    form.enter();
    // The fifteenth whole digit is not taken: 10^14 cannot be stored.
    QTest::keyClicks(form.field, "100000000000000");
    QCOMPARE(form.field->text(), QStringLiteral("10000000000000"));
    QCOMPARE(form.field->moneyValue(), Money::fromUnits(10000000000000));
    form.leave();
    QCOMPARE(form.field->text(), QStringLiteral("$10,000,000,000,000.00"));

    // The largest amount is shown as it is stored.
    form.enter();
    form.field->selectAll();
    QTest::keyClicks(form.field, "99999999999999.99");
    QCOMPARE(form.field->moneyValue(), *Money::fromDecimalString(QStringLiteral("99999999999999.99")));
    form.leave();
    QCOMPARE(form.field->text(), QStringLiteral("$99,999,999,999,999.99"));

    // Nor can it be pasted.
    form.enter();
    form.field->selectAll();
    // Pasting 10^14 is refused, so the selected largest amount stays as it was.
    env.platform.setClipboardText(QStringLiteral("100000000000000"));
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.field->moneyValue(), *Money::fromDecimalString(QStringLiteral("99999999999999.99")));
}

void TestVornMask::clipboardKeys() {
    TestEnvironment env(false);
    Form form;
    form.field->setMaskType(TVornMask::mtCurrency);
    form.enter();
    // Blanks around the pasted text are trimmed.
    env.platform.setClipboardText(" 42.5 ");
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.field->text(), QStringLiteral("42.5"));
    QCOMPARE(form.field->numericValue(), 42.5);

    // Letters, formatted text, a sign while the minimum is 0, and empty text are each refused,
    // leaving 42.5 in place.
    for (const char* refused : {"abc", "$1,000", "-3", ""}) {
        env.platform.setClipboardText(refused);
        QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.field->text(), QStringLiteral("42.5"));
    }
    // With a negative minimum, the same "-3" now pastes.
    form.field->setMinimumValue(-100);
    env.platform.setClipboardText("-3");
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.field->numericValue(), -3.0);

    form.leave();
    // Entering again selects the text, so Ctrl+C copies the plain "-3" and leaves the field
    // unchanged.
    form.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(env.platform.clipboardText(), QStringLiteral("-3"));
    QCOMPARE(form.field->text(), QStringLiteral("-3"));
}

void TestVornMask::changeSeesNewValue() {
    TestEnvironment env(false);
    Form form;
    QList<double> seen;
    // Both the changed signal and textChanged record numericValue, so each one must already see
    // the new value when it fires.
    connect(form.field, &TVornMask::changed, form.field, [&] { seen << form.field->numericValue(); });
    connect(form.field, &QLineEdit::textChanged, form.field, [&] { seen << form.field->numericValue(); });
    form.field->setMaskType(TVornMask::mtNone);
    // Clearing the list after setup and again after Backspace leaves only the two records from
    // typing "7".
    seen.clear();
    form.enter();
    QTest::keyClick(form.field, Qt::Key_Backspace);
    seen.clear();
    QTest::keyClicks(form.field, "7");
    QCOMPARE(seen, QList<double>({7.0, 7.0}));
}

void TestVornMask::regionalSymbolsHaveFallbacks() {
    // The US symbols are taken from the locale.
    const NumberSymbols us = NumberSymbols::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(us.currencySymbol, QStringLiteral("$"));
    QCOMPARE(us.monetaryThousandSeparator, QStringLiteral(","));
    QCOMPARE(us.decimalSeparator, QStringLiteral("."));
    QCOMPARE(us.negativeSign, QStringLiteral("-"));
    const NumberSymbols german = NumberSymbols::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(german.currencySymbol, QStringLiteral("€"));
    QCOMPARE(german.thousandSeparator, QStringLiteral("."));
    QCOMPARE(german.monetaryDecimalSeparator, QStringLiteral(","));
    // The C locale is expected to fall back to '$' for the currency symbol.
    const NumberSymbols none = NumberSymbols::fromLocale(QLocale::c());
    QCOMPARE(none.currencySymbol, QStringLiteral("$"));
    // The system symbols are expected to use '-' as the negative sign.
    QCOMPARE(NumberSymbols::system().negativeSign, QStringLiteral("-"));
}

MARVANE_TEST_MAIN(TestVornMask)
#include "tst_vorn_mask.moc"
