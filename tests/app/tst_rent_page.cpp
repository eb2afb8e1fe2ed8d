/*
 * Drives the real main window through Qt Test to check the Rent page and the pages it works with.
 * Each slot starts a program on a test data set and seeds tenants, contracts or payments, either
 * through the SQL helpers or through the seed callback of AccountsProgram. It then sets a month,
 * types into inputs or clicks buttons, and compares label texts, enabled states and grid rows.
 * Modal windows and questions are scripted before the click that raises them, and scriptDone
 * confirms that every scripted step ran. The acceptance slot also runs marvane-cli on the same
 * data directory and compares its JSON with the grids.
 */
#include "../accounts/accounts_program.h"
#include "accounts/account_page.h"
#include "accounts/rent_page.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "common/money.h"
#include "common/serial_date.h"
#include "common/widgets/vorn_mask.h"
#include "data/connections.h"
#include "data/dataset.h"
#include "data/sql.h"
#include "people/tenant_page.h"
#include "property/dataset_grid_widget.h"
#include "support/cli_runner.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The grid's text of a row and column, as the user reads it.
QString cell(const DatasetGrid* grid, int row, int column) {
    // Uses the model's display role, so the result is the formatted text (for example "$300.00"),
    // not the stored number; row and column are model indexes, hidden columns included.
    return grid->model()->index(row, column).data().toString();
}

// Keeps only the columns the view shows, in model order, so expected lists name just what the user
// reads. Because hidden columns are skipped, a position in this list can differ from the model
// column that cell() takes.
QStringList gridRow(const DatasetGrid* grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            texts << cell(grid, row, column);
    return texts;
}

// A mouse click on a disabled button is silently ignored, so the later comparisons would fail far
// from the cause. QVERIFY2 fails right here and names the button. On failure the helper returns
// without clicking, and the calling slot goes on.
void click(QWidget* button) {
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a page's tab as a user does.
void clickTab(QTabWidget* pages, int page) {
    // The click goes to the centre of the tab's rectangle on the bar, so the page changes through
    // the bar's own mouse handling. The final compare proves the click landed on the intended tab.
    auto* bar = pages->findChild<QTabBar*>();
    QVERIFY(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(pages->currentIndex(), page);
}

// Clicks an option on its indicator (its middle may lie beyond a short caption).
void choose(QRadioButton* option) {
    // The point 6 pixels from the left edge at half height lies inside the indicator of a
    // left-to-right button, whatever the caption's length.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace

// The Rent page follows the selected tenant and the selected payment month.
class TestRentPage : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and Qt Test runs the matching slot once per row, whose
    // columns it reads with QFETCH.
    void monthSituation_data();
    void monthSituation();
    void noticeShowsForTheTenantSelectedAtStart();

    void payButtonAndRentPresetFollowTheMonth_data();
    void payButtonAndRentPresetFollowTheMonth();
    void totalFollowsRentAndUtilities();
    void paymentDateIsRememberedAcrossMonthsAndTenants();
    void partialPaymentRemainderAndChargeAgreeWithTheCommandLine();
    void cancelledPartialWindowKeepsTheInputs();
    void historyButtonsFollowTheRows();
    void doubleClickEditsThePayment();
    void deletingAPaymentWithItsEntriesRefreshesTheAccount_data();
    void deletingAPaymentWithItsEntriesRefreshesTheAccount();
};

// The contract seeded by the slot runs from 15 Aug 2004 to 14 Aug 2005. June 2005 and the partly
// covered August 2004 show both rents. July 2004 and September 2005 show the notice instead, with
// both rent fields empty.
void TestRentPage::monthSituation_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("ssRent");
    QTest::addColumn<QString>("fwRent");
    QTest::newRow("a month of the contract") << 6 << 2005 << ""
                                             << "$450.00"
                                             << "$425.50";
    QTest::newRow("the first month, partly covered") << 8 << 2004 << ""
                                                     << "$450.00"
                                                     << "$425.50";
    // The surname carries quotes, braces and an apostrophe, and the first name an accent. The
    // notice is compared exactly, so any change to these characters fails the row.
    QTest::newRow("the month before it begins")
        << 7 << 2004 << QStringLiteral("Zoë O'Brien \"Bo\" {Jr} has no contract in July 2004") << ""
        << "";
    QTest::newRow("after it ended") << 9 << 2005
                                    << QStringLiteral("Zoë O'Brien \"Bo\" {Jr} has no contract in "
                                                      "September 2005")
                                    << ""
                                    << "";
}

void TestRentPage::monthSituation() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, notice);
    QFETCH(QString, ssRent);
    QFETCH(QString, fwRent);

    // The program is declared after the environment, so C++ destroys it first and the environment
    // outlives every widget and connection.
    TestEnvironment env(false);
    RunningProgram program;
    TfrmMain* main = program.main();
    const QSqlDatabase db = Connections::main();
    // Both ids come from the Unit table and become the new contract's building and unit.
    const qint64 unit = Sql::scalar(db, QStringLiteral("SELECT UnitID FROM Unit")).toLongLong();
    const qint64 building = Sql::scalar(db, QStringLiteral("SELECT BuildingID FROM Unit")).toLongLong();
    const qint64 tenant = Sql::insert(db, QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Zoë")},
                                       {QStringLiteral("LastName"), QStringLiteral("O'Brien \"Bo\" {Jr}")}});
    // Money::fromCents(45000) is $450.00 and fromCents(42550) is $425.50, the texts the data rows
    // expect. Dates are stored through SerialDate.
    Sql::insert(db, QStringLiteral("Contract"),
                {{QStringLiteral("TenantID"), tenant},
                 {QStringLiteral("BuildingID"), building},
                 {QStringLiteral("UnitID"), unit},
                 {QStringLiteral("BeginDate"), SerialDate::fromDate(QDate(2004, 8, 15))},
                 {QStringLiteral("EndDate"), SerialDate::fromDate(QDate(2005, 8, 14))},
                 {QStringLiteral("SSRent"), Money::fromCents(45000).toDb()},
                 {QStringLiteral("FWRent"), Money::fromCents(42550).toDb()}});
    // The tenant is selected only after its contract rows exist, so the pages that follow the
    // selection find the contract.
    main->tenantBrowser()->showAllAndSelect(tenant);

    RentPage* page = main->rentPage();
    page->setSelectedMonthYear(month, year);
    // Compares isHidden, not isVisible. isVisible also depends on whether the page itself is
    // shown, while isHidden reflects only the label's own state.
    QCOMPARE(!child<QLabel>(page, "lblNoContract")->isHidden(), !notice.isEmpty());
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(), notice);
    QCOMPARE(child<QLineEdit>(page, "txtSSRent")->text(), ssRent);
    QCOMPARE(child<QLineEdit>(page, "txtFWRent")->text(), fwRent);
    // Stays hidden in every row, the months without a contract included.
    QVERIFY(child<QLabel>(page, "lblComplexSchedule")->isHidden());
}

// Two program runs share one environment. The first, scoped to its block, adds Ann with a contract
// from August 2005 and is destroyed at the block's end. The second starts on the same data and
// must show the notice with no month or tenant change by the test.
void TestRentPage::noticeShowsForTheTenantSelectedAtStart() {
    TestEnvironment env(false);
    {
        RunningProgram first;
        const QSqlDatabase db = Connections::main();
        const qint64 tenant = Sql::insert(db, QStringLiteral("Tenant"),
                                          {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                           {QStringLiteral("LastName"), QStringLiteral("Ames")}});
        Sql::insert(
            db, QStringLiteral("Contract"),
            {{QStringLiteral("TenantID"), tenant},
             {QStringLiteral("BuildingID"), Sql::scalar(db, QStringLiteral("SELECT BuildingID FROM Unit"))},
             {QStringLiteral("UnitID"), Sql::scalar(db, QStringLiteral("SELECT UnitID FROM Unit"))},
             {QStringLiteral("BeginDate"), SerialDate::fromDate(QDate(2005, 8, 15))},
             {QStringLiteral("EndDate"), SerialDate::fromDate(QDate(2006, 8, 14))}});
    }
    // The next start selects Ann at once; the rent month is the current one, June 2005.
    RunningProgram second(QSize(1280, 1024), false);
    // The notice is read straight after start-up, so it must have been set while the program
    // selected Ann during its launch.
    RentPage* page = second.main()->rentPage();
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(),
             QStringLiteral("Ann Ames has no contract in June 2005"));
    QVERIFY(!child<QLabel>(page, "lblNoContract")->isHidden());
}

// Months are in 2005 except the row with 0. May holds a 300.00 payment, leaving $200.00 of the
// $500.00 due. April holds a 450.00 payment, yet its row expects $0.00, so the preset is not just
// 500.00 minus the payments. The last argument of addPayment differs between the two months. The
// pay button stays enabled even when nothing is due.
void TestRentPage::payButtonAndRentPresetFollowTheMonth_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("payEnabled");
    QTest::addColumn<QString>("rent");
    QTest::newRow("a month of the contract, nothing paid") << 6 << true << "$500.00";
    QTest::newRow("a month half paid") << 5 << true << "$200.00";
    QTest::newRow("a month paid in full: nothing due") << 4 << true << "$0.00";
    QTest::newRow("a month without contract") << 0 << false << "$0.00";
}

// "Enter New Rent Payment" only for a month with a contract; "Rent" starts at the month's rent due.
void TestRentPage::payButtonAndRentPresetFollowTheMonth() {
    QFETCH(int, month);
    QFETCH(bool, payEnabled);
    QFETCH(QString, rent);
    // The callback receives the program's own seeded tenant and contract ids, so the payments
    // attach to the contract the Rent page shows.
    AccountsProgram program([](AccountsProgram& p) {
        RentFixture::addPayment(p.tenant, p.contract, 5, 2005, RentFixture::money("300"), true);
        RentFixture::addPayment(p.tenant, p.contract, 4, 2005, RentFixture::money("450"), false);
    });
    // Start-up must succeed before any widget is looked up.
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    // Month 0 stands for December 2004, before the contract.
    page->setSelectedMonthYear(month == 0 ? 12 : month, month == 0 ? 2004 : 2005);
    // One condition drives two widgets: a contract month enables the pay button and hides the
    // notice. Both are therefore compared with the same payEnabled value.
    QCOMPARE(child<QPushButton>(page, "btnPayRent")->isEnabled(), payEnabled);
    QCOMPARE(child<QLineEdit>(page, "ntmskRent")->text(), rent);
    QCOMPARE(child<QLabel>(page, "lblNoContract")->isHidden(), payEnabled);
}

// The total starts at the $500.00 rent preset with no utilities. Typing 1234.5 gives $1,234.50,
// with a thousands separator and two decimals. Adding 20.25 of utilities gives 1234.50 + 20.25 =
// $1,254.75. Each typed value updates the label.
void TestRentPage::totalFollowsRentAndUtilities() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    auto* total = child<QLabel>(page, "lblTotal");
    QCOMPARE(total->text(), QStringLiteral("$500.00"));
    Typing::into(child<TVornMask>(page, "ntmskRent"), QStringLiteral("1234.5"));
    QCOMPARE(total->text(), QStringLiteral("$1,234.50"));
    Typing::into(child<TVornMask>(page, "ntmskUtilities"), QStringLiteral("20.25"));
    QCOMPARE(total->text(), QStringLiteral("$1,254.75"));
}

void TestRentPage::paymentDateIsRememberedAcrossMonthsAndTenants() {
    qint64 other = 0;
    // other is captured by reference, so the id assigned inside the seed callback can be read once
    // construction returns.
    AccountsProgram program([&other](AccountsProgram& p) {
        other = RentFixture::addTenant(QStringLiteral("Bea"), QStringLiteral("Brook"));
        RentFixture::addContract(other, p.property, QDate(2005, 1, 1), QDate(2005, 12, 31));
    });
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    auto* date = child<QDateEdit>(page, "dtpCheckDate");
    QCOMPARE(date->date(), QDate(2005, 6, 15)); // today at start
    // The date is typed as M/d/yyyy, so 6/3/2005 is 3 June, as the next compare checks.
    Typing::date(date, QStringLiteral("6/3/2005"));
    QCOMPARE(date->date(), QDate(2005, 6, 3));

    // The month changes first, then the selection moves to Bea and back. This checks that the
    // typed date and the chosen month both survive a month change and reselecting a tenant.
    page->setSelectedMonthYear(7, 2005);
    program.main()->tenantBrowser()->showAllAndSelect(other);
    program.main()->tenantBrowser()->showAllAndSelect(program.tenant);
    QCOMPARE(date->date(), QDate(2005, 6, 3));
    QCOMPARE(page->selectedMonth(), 7);
}

// The acceptance of the payments: a partial payment, its remainder and an
// account charge entered through the pages, reached as a user reaches them
// (the Tenant page's links, the tabs); the Rent History, the account totals
// and marvane-cli's rent, payments and account agree.
void TestRentPage::partialPaymentRemainderAndChargeAgreeWithTheCommandLine() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::TenantTab);
    QTabWidget* pages = program.main()->pageControl();
    RentPage* rentPage = program.main()->rentPage();
    // Uses the Tenant page's link, not the tab. The link must switch to the Rent page, put focus
    // in the month box and preset the current month, June 2005.
    click(child<QPushButton>(program.main()->tenantPage(), "btnEnterARentPayment"));
    QCOMPARE(pages->currentWidget(), rentPage);
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>(rentPage, "cboMonth"));
    QCOMPARE(rentPage->selectedMonth(), 6);
    QCOMPARE(rentPage->selectedYear(), 2005);
    auto* checkNumber = child<QLineEdit>(rentPage, "txtCheckNumber");
    auto* rent = child<TVornMask>(rentPage, "ntmskRent");

    // 300.00 of the 500.00 due, marked partial in the "Partial Rent Payment" window.
    Typing::into(checkNumber, QStringLiteral("1042"));
    // Same M/d/yyyy form as the other slots; the history grid and the CLI later show this date.
    Typing::date(child<QDateEdit>(rentPage, "dtpCheckDate"), QStringLiteral("6/3/2005"));
    Typing::into(rent, QStringLiteral("300"));
    Typing::into(child<TVornMask>(rentPage, "ntmskUtilities"), QStringLiteral("20"));
    // The total includes utilities: 300 + 20 = $320.00.
    QCOMPARE(child<QLabel>(rentPage, "lblTotal")->text(), QStringLiteral("$320.00"));
    // Registered before the click that opens the window, and the callback runs while the window is
    // modal. QCOMPARE returns from the function it sits in, so the checks live in an inner lambda:
    // if one fails, the outer lambda still clicks OK and returns the result, and the modal loop
    // can end.
    program.env.platform.expectModal([](QDialog* window) {
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Partial Rent Payment"));
            // Rent due 500.00 minus the 300.00 typed leaves the $200.00 remainder.
            QCOMPARE(child<QLabel>(window, "lblRentDue")->text(), QStringLiteral("$500.00"));
            QCOMPARE(child<QLabel>(window, "lblRemainder")->text(), QStringLiteral("$200.00"));
            QVERIFY(child<QRadioButton>(window, "rdoPartialPayment")->isChecked());
        }();
        click(child<QPushButton>(window, "btnOK"));
        return window->result();
    });
    click(child<QPushButton>(rentPage, "btnPayRent"));
    QVERIFY(program.env.platform.scriptDone());
    // One sound per saved payment.
    QCOMPARE(program.env.platform.soundsPlayed, 1);
    // After a save, the check number is cleared.
    QVERIFY(checkNumber->text().isEmpty());
    QCOMPARE(rent->moneyValue(), RentFixture::money("300")); // the other inputs keep their values

    // The remainder settles the month without a question.
    const qsizetype messagesBefore = program.env.platform.messages.size();
    // Counting messages before this save lets the compare below prove that no message or question
    // appeared. 200.00 equals the remainder, so no partial window opens.
    Typing::into(checkNumber, QStringLiteral("1043"));
    Typing::into(rent, QStringLiteral("200"));
    // Utilities are reset to 0, so the second history row shows $0.00.
    Typing::into(child<TVornMask>(rentPage, "ntmskUtilities"), QStringLiteral("0"));
    click(child<QPushButton>(rentPage, "btnPayRent"));
    QCOMPARE(program.env.platform.soundsPlayed, 2);
    QCOMPARE(program.env.platform.messages.size(), messagesBefore);

    // Rows are listed in entry order. The visible columns are month, check number, date, rent and
    // utilities.
    auto* history = child<DatasetGrid>(rentPage, "grdHistory");
    QCOMPARE(history->model()->rowCount(), 2);
    QCOMPARE(gridRow(history, 0), (QStringList{"Jun 2005", "1042", "6/3/2005", "$300.00", "$20.00"}));
    QCOMPARE(gridRow(history, 1), (QStringList{"Jun 2005", "1043", "6/3/2005", "$200.00", "$0.00"}));
    // The contract's range as this page formats it. The Account page's contract box below uses the
    // same text.
    QCOMPARE(child<QLabel>(rentPage, "lblContractDateRange")->text(),
             QStringLiteral("1/1/2005 - 12/31/2005"));

    // A charge of 35.00 on the Account page, for the contract the page presets.
    clickTab(pages, TfrmMain::TenantTab);
    AccountPage* accountPage = program.main()->accountPage();
    // The Account page's link on the Tenant page must switch pages and put focus in the fee date.
    click(child<QPushButton>(program.main()->tenantPage(), "btnMakeAnAccountEntry"));
    QCOMPARE(pages->currentWidget(), accountPage);
    // The focus of the main window (the payment windows had the keyboard last).
    QCOMPARE(program.main()->focusWidget(), child<QDateEdit>(accountPage, "dtpFeesDate"));
    // The Account page presets the tenant's contract, named by its range and building.
    QCOMPARE(child<QComboBox>(accountPage, "cboContract")->currentText(),
             QStringLiteral("1/1/2005 - 12/31/2005 in Elm House"));
    Typing::into(child<TVornMask>(accountPage, "ntmskDeferredAmount"), QStringLiteral("35"));
    // Focus is given first, as a user's click into the box would.
    child<QPlainTextEdit>(accountPage, "txtDescription")->setFocus();
    QTest::keyClicks(child<QPlainTextEdit>(accountPage, "txtDescription"), QStringLiteral("Lost key"));
    // This button saves the entry; the save plays the third sound of the slot.
    click(child<QPushButton>(accountPage, "SpeedButton3"));
    QCOMPARE(program.env.platform.soundsPlayed, 3);
    // Charges show in parentheses. With no credits or payments on the account, the balance is the
    // charge, ($35.00).
    QCOMPARE(child<QLabel>(accountPage, "lblTotalCharges")->text(), QStringLiteral("($35.00)"));
    QCOMPARE(child<QLabel>(accountPage, "lblTotalCredits")->text(), QStringLiteral("$0.00"));
    QCOMPARE(child<QLabel>(accountPage, "lblTotalPaid")->text(), QStringLiteral("$0.00"));
    QCOMPARE(child<QLabel>(accountPage, "lblTotalBalance")->text(), QStringLiteral("($35.00)"));
    // The entry's date is the program's today, 6/15/2005, not the typed check date.
    QCOMPARE(gridRow(child<DatasetGrid>(accountPage, "grdFees"), 0),
             (QStringList{"6/15/2005", "$35.00", "$0.00", "$0.00"}));
    // The pages were read again after the entry: the Rent page finds nothing due for June.
    clickTab(pages, TfrmMain::RentTab);
    // The two payments, 300.00 and 200.00, cover the 500.00 due, so after the refresh the preset
    // is $0.00.
    QCOMPARE(rent->text(), QStringLiteral("$0.00"));
    QCOMPARE(history->model()->rowCount(), 2);

    // marvane-cli reads the same books while the program is open.
    const QStringList data{QStringLiteral("--data-dir"), program.env.dataRoot()};
    // The CLI takes the tenant's numeric id and the environment's data directory, and it reads the
    // data while the program still has it open.
    const QString tenant = QString::number(program.tenant);
    // The CLI writes amounts as strings with four decimals. Nothing is left due for June, and
    // rentPaid is 300 + 200 = 500.0000.
    const CliRun month =
        CliRun::run(data + QStringList{"rent", "--tenant", tenant, "--month", "6", "--year", "2005"});
    QCOMPARE(month.err, QString());
    QCOMPARE(month.json().value("totalRentDue").toString(), QStringLiteral("0.0000"));
    QCOMPARE(month.json().value("contracts").toArray().at(0).toObject().value("rentPaid").toString(),
             QStringLiteral("500.0000"));

    const CliRun payments = CliRun::run(data + QStringList{"payments", "--tenant", tenant});
    QCOMPARE(payments.err, QString());
    const QJsonArray paid = payments.json().value("payments").toArray();
    // Rows are matched by index, so the CLI must list payments in the grid's order.
    QCOMPARE(paid.size(), history->model()->rowCount());
    for (int row = 0; row < paid.size(); ++row) {
        const QJsonObject payment = paid.at(row).toObject();
        // Turns the CLI string into the grid's form, for example "300.0000" becomes 300.0 and then
        // "$300.00". The grid cell is taken by model column, which cell() reads, hidden columns
        // included.
        QCOMPARE(QStringLiteral("$") +
                     QString::number(payment.value("rentAmount").toString().toDouble(), 'f', 2),
                 cell(history, row, 4));
        QCOMPARE(payment.value("checkNumber").toString(), cell(history, row, 1));
        // The CLI gives the ISO form of the date typed as 6/3/2005.
        QCOMPARE(payment.value("receivedDate").toString(), QStringLiteral("2005-06-03"));
        QCOMPARE(payment.value("partial").toBool(), true); // 300.00 and 200.00 are each below the rent
    }

    const CliRun account = CliRun::run(data + QStringList{"account", "--tenant", tenant});
    QCOMPARE(account.err, QString());
    // The CLI shows the charge and balance as positive 35.0000, while the Account page shows
    // ($35.00). The sign convention differs between the two views.
    QCOMPARE(account.json().value("charges").toString(), QStringLiteral("35.0000"));
    QCOMPARE(account.json().value("balance").toString(), QStringLiteral("35.0000"));
    const QJsonObject entry = account.json().value("entries").toArray().at(0).toObject();
    QCOMPARE(entry.value("description").toString(), QStringLiteral("Lost key"));
    // The entry is tied to the contract the Account page preset.
    QCOMPARE(entry.value("contractId").toInteger(), program.contract);
}

// A rent of 100 is below the 500.00 due, so the partial window opens. Cancelling it must save no
// Payment row, play no sound and keep the typed check number.
void TestRentPage::cancelledPartialWindowKeepsTheInputs() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    Typing::into(child<QLineEdit>(page, "txtCheckNumber"), QStringLiteral("77"));
    Typing::into(child<TVornMask>(page, "ntmskRent"), QStringLiteral("100"));
    // Clicking Cancel closes the window with a rejected result, and the callback returns that
    // result to the scripted platform.
    program.env.platform.expectModal([](QDialog* window) {
        click(child<QPushButton>(window, "btnCancel"));
        return window->result();
    });
    click(child<QPushButton>(page, "btnPayRent"));
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Payment")).toInt(), 0);
    QCOMPARE(child<QLineEdit>(page, "txtCheckNumber")->text(), QStringLiteral("77"));
    QCOMPARE(program.env.platform.soundsPlayed, 0);
}

// With no payments, edit, delete and export are disabled, while receipt and report are enabled.
// Edit and delete follow whether the grid has rows.
void TestRentPage::historyButtonsFollowTheRows() {
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    auto* edit = child<QPushButton>(page, "spdbtnEditHistory");
    auto* remove = child<QPushButton>(page, "spdbtnDeleteRent");
    QVERIFY(!edit->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!child<QPushButton>(page, "spdbtnExportRent")->isEnabled());
    for (const char* document : {"spdbtnReceipt", "spdbtnRentReport"})
        QVERIFY(child<QPushButton>(page, QLatin1String(document))->isEnabled());

    click(child<QPushButton>(page, "btnPayRent")); // the 500.00 due, no questions
    QCOMPARE(child<DatasetGrid>(page, "grdHistory")->model()->rowCount(), 1);
    QVERIFY(edit->isEnabled());
    QVERIFY(remove->isEnabled());

    // The confirmation is scripted with Yes before the click that asks it. scriptDone at the end
    // proves the question was actually asked.
    program.env.platform.expectQuestion(
        QStringLiteral("Are you sure you want to delete the selected rent payment?"), Platform::Yes);
    click(remove);
    QCOMPARE(child<DatasetGrid>(page, "grdHistory")->model()->rowCount(), 0);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(program.env.platform.scriptDone());
}

void TestRentPage::doubleClickEditsThePayment() {
    // A single May payment gives the grid exactly one row, and the edit window must preset May.
    AccountsProgram program([](AccountsProgram& p) {
        RentFixture::addPayment(p.tenant, p.contract, 5, 2005, RentFixture::money("500"), false);
    });
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    auto* history = child<DatasetGrid>(page, "grdHistory");
    QCOMPARE(history->model()->rowCount(), 1);
    program.env.platform.expectModal([](QDialog* window) {
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Edit Rent"));
            QCOMPARE(child<QComboBox>(window, "cboMonth")->currentText(), QStringLiteral("May"));
        }();
        Typing::into(child<QLineEdit>(window, "txtCheckNumber"), QStringLiteral("2001"));
        click(child<QPushButton>(window, "btnOK"));
        return window->result();
    });
    // Column 1 holds the check number. The edit changes that cell, so the compare at the end reads
    // the same cell.
    const QRect firstRow = history->visualRect(history->model()->index(0, 1));
    // A double-click is a press and a release, then the second press.
    QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, firstRow.center());
    QTest::mouseDClick(history->viewport(), Qt::LeftButton, {}, firstRow.center());
    QVERIFY(program.env.platform.scriptDone());
    // The grid is refreshed after OK, so the first row shows the edited check number.
    QCOMPARE(cell(history, 0, 1), QStringLiteral("2001"));
}

void TestRentPage::deletingAPaymentWithItsEntriesRefreshesTheAccount_data() {
    QTest::addColumn<bool>("withEntries");
    QTest::newRow("Yes: the entry goes with the payment") << true;
    QTest::newRow("No: the entry stays") << false;
}

// 550.00 on a month with 500.00 due: the excess goes to the account; deleting
// the payment asks about that entry and the Account page follows the answer.
void TestRentPage::deletingAPaymentWithItsEntriesRefreshesTheAccount() {
    // The 50.00 excess is entered as an account payment in the "Edit Account Entry" window. The
    // account then shows $50.00 paid and a positive $50.00 balance.
    QFETCH(bool, withEntries);
    AccountsProgram program;
    QVERIFY(program.startup);
    program.show(TfrmMain::RentTab);
    RentPage* page = program.main()->rentPage();
    Typing::into(child<TVornMask>(page, "ntmskRent"), QStringLiteral("550"));
    // The two questions and the window are scripted in the order they appear during the click on
    // the pay button.
    program.env.platform.expectQuestion(QStringLiteral("This rent payment exceeds the amount due."),
                                        Platform::Yes);
    program.env.platform.expectModal([](QDialog* window) {
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Edit Account Entry"));
            QCOMPARE(child<QLineEdit>(window, "ntmskPaidAmount")->text(), QStringLiteral("$50.00"));
        }();
        click(child<QPushButton>(window, "btnOK"));
        return window->result();
    });
    click(child<QPushButton>(page, "btnPayRent"));
    AccountPage* accountPage = program.main()->accountPage();
    QCOMPARE(child<QLabel>(accountPage, "lblTotalPaid")->text(), QStringLiteral("$50.00"));
    QCOMPARE(child<QLabel>(accountPage, "lblTotalBalance")->text(), QStringLiteral("$50.00"));

    program.env.platform.expectQuestion(
        QStringLiteral("Are you sure you want to delete the selected rent payment?"), Platform::Yes);
    // Comes after the delete confirmation. The row's flag picks whether the linked entry is
    // removed with the payment.
    program.env.platform.expectQuestion(
        QStringLiteral("1 account entry is associated with this rent payment."),
        withEntries ? Platform::Yes : Platform::No);
    click(child<QPushButton>(page, "spdbtnDeleteRent"));
    QVERIFY(program.env.platform.scriptDone());
    QCOMPARE(child<DatasetGrid>(page, "grdHistory")->model()->rowCount(), 0);
    // The Account page is refreshed by the delete: its fee grid loses the entry only when the
    // answer was Yes, and the paid total follows.
    QCOMPARE(child<DatasetGrid>(accountPage, "grdFees")->model()->rowCount(), withEntries ? 0 : 1);
    QCOMPARE(child<QLabel>(accountPage, "lblTotalPaid")->text(),
             withEntries ? QStringLiteral("$0.00") : QStringLiteral("$50.00"));
}

MARVANE_TEST_MAIN(TestRentPage)
#include "tst_rent_page.moc"
