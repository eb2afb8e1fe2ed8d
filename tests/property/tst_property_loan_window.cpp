/*
 * Tests for TfrmPropertyLoan, the dialog that edits a property's loan fields on the building
 * cursor and shows its amortization. Each test seeds a property through RentalFixture and puts
 * tblBuilding into edit state. It then opens the dialog on that record and reads its labels, its
 * grid and the fields it writes. The expected default origination date shows that the
 * environment's today is 6/15/2005, which the current-balance checks rely on. The export tests set
 * programSettings(), then check the file written under reports, the launch recorded by
 * env.platform, and the questions asked when no spreadsheet is set or it fails to start.
 */
#include "common/serial_date.h"
#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "property/loan_export.h"
#include "property/property_loan_window.h"
#include "rental_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace RentalFixture;

class TestPropertyLoanWindow : public QObject {
    Q_OBJECT
private slots:
    void newLoanStartsTodayAtSevenPercent();
    void storedLoanShowsItsSchedule();
    void currentBalance_data();
    void currentBalance();
    void okWritesIntoTheRecordWithoutPosting();
    void exportWritesTheTable();
    void exportWithoutSpreadsheetAsks();
    void failedLaunchOffersSettings();

private:
    static qint64 editProperty(TestEnvironment& env, const QVariantMap& loan);
};

namespace {
QString label(QWidget* window, const QString& name) {
    // Text of the named QLabel inside the window.
    return child<QLabel>(window, name)->text();
}

QVariantMap thirtyYearLoan(const QDate& origination) {
    // Loan fields as stored on a Building row: the balance in Money's database form, the rate in
    // percent (7.0 for 7%) and the term in years.
    return {{QStringLiteral("LoanBalance"), Money::fromUnits(100000).toDb()},
            {QStringLiteral("LoanOriginationDate"), SerialDate::toDb(origination)},
            {QStringLiteral("LoanInterestRate"), 7.0},
            {QStringLiteral("LoanTerm"), 30},
            {QStringLiteral("LoanInstitution"), QStringLiteral("First Bank")},
            {QStringLiteral("LoanNumber"), QStringLiteral("L-77")}};
}
} // namespace

// A property with the given loan, its record in edit state as the property dialog leaves it.
qint64 TestPropertyLoanWindow::editProperty(TestEnvironment& env, const QVariantMap& loan) {
    // The property is created first; refresh then edit leave tblBuilding on an open record, so the
    // loan window writes into that record.
    const qint64 property = addProperty(QStringLiteral("Birch Hall"),
                                        addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")), loan);
    env.data()->tblBuilding->refresh();
    env.data()->tblBuilding->edit();
    return property;
}

void TestPropertyLoanWindow::newLoanStartsTodayAtSevenPercent() {
    TestEnvironment env;
    // An empty map leaves every loan field unset, as for a property with no loan yet.
    editProperty(env, {});
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    QCOMPARE(child<QDateEdit>(&window, QStringLiteral("dtpOriginationDate"))->date(), QDate(2005, 6, 15));
    QCOMPARE(child<TVornMask>(&window, QStringLiteral("ntmskInterestRate"))->text(), QStringLiteral("7.00%"));
    QCOMPARE(child<TVornMask>(&window, QStringLiteral("ntmskTerm"))->text(), QStringLiteral("30"));
    // With no balance entered, the payment shows as zero.
    QCOMPARE(label(&window, QStringLiteral("lblMonthlyPayment")), QStringLiteral("$0.00"));

    auto* balance = child<TVornMask>(&window, QStringLiteral("ntmskOriginalBalance"));
    // selectAll makes the typed digits replace the shown value instead of adding to it.
    balance->selectAll();
    QTest::keyClicks(balance, QStringLiteral("100000"));
    // keyClicks does not end editing, so the signal is emitted by hand to make the window
    // recalculate.
    emit balance->editingFinished();
    QCOMPARE(label(&window, QStringLiteral("lblMonthlyPayment")), QStringLiteral("$665.30"));
    QCOMPARE(label(&window, QStringLiteral("lblLifeInterest")), QStringLiteral("$139,508.89"));
    QCOMPARE(label(&window, QStringLiteral("lblCurrentBalance")), QStringLiteral("$100,000.00"));
    // Origination in 6/2005 with 360 months puts the payoff in 5/2035; no months have elapsed, so
    // the current balance is the full amount.
    QCOMPARE(label(&window, QStringLiteral("lblPayoffDate")), QStringLiteral("5/2035"));
}

void TestPropertyLoanWindow::storedLoanShowsItsSchedule() {
    TestEnvironment env;
    editProperty(env, thirtyYearLoan(QDate(2004, 12, 1)));
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    auto* grid = child<QTableWidget>(&window, QStringLiteral("grdAmortization"));
    // A 30-year term stored in years gives 360 monthly rows.
    QCOMPARE(grid->rowCount(), 360);
    QCOMPARE(grid->columnCount(), 6);
    window.show();
    // The window is shown first so the screenshot captures it on screen.
    screenshot(&window, QStringLiteral("loan-window"));
    QStringList headers;
    for (int column = 0; column < 6; ++column)
        headers << grid->horizontalHeaderItem(column)->text();
    QCOMPARE(headers,
             QStringList({"Period", "Begin Balance", "Payment", "Principal", "Interest", "Ending Balance"}));
    QVERIFY(grid->columnWidth(0) >= 50 && grid->columnWidth(1) >= 85);
    QCOMPARE(grid->rowHeight(0), 18);
    QStringList firstPeriods;
    for (int row = 0; row < 3; ++row)
        firstPeriods << grid->item(row, 0)->text();
    QCOMPARE(firstPeriods, QStringList({"12/2004", "1/2005", "2/2005"}));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("$100,000.00"));
    QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("$665.30"));
    QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("$583.33"));
    // 360 periods from 12/2004 end in 11/2034, which is also the payoff date shown.
    QCOMPARE(grid->item(359, 0)->text(), QStringLiteral("11/2034"));
    QCOMPARE(grid->item(359, 5)->text(), QStringLiteral("$0.00"));
    QCOMPARE(label(&window, QStringLiteral("lblPayoffDate")), QStringLiteral("11/2034"));
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("txtLender"))->text(), QStringLiteral("First Bank"));
    // Six months have passed by 6/15/2005: the balance at the start of the seventh period.
    QCOMPARE(label(&window, QStringLiteral("lblCurrentBalance")), grid->item(6, 1)->text());
}

void TestPropertyLoanWindow::currentBalance_data() {
    QTest::addColumn<QDate>("origination");
    QTest::addColumn<QString>("balance"); // "last": the begin balance of the last period
    // 7/2005 lies after today's 6/2005, so elapsed months clamp to zero and the full balance
    // shows.
    QTest::newRow("originated next month") << QDate(2005, 7, 1) << "$100,000.00";
    // Only months count: 7/1975 to 6/2005 is 359 months whatever the day, which leaves the last
    // period's begin balance.
    QTest::newRow("359 months ago") << QDate(1975, 7, 20) << "last";
    // 360 months elapsed means the loan is paid off.
    QTest::newRow("360 months ago") << QDate(1975, 6, 1) << "$0.00";
}

void TestPropertyLoanWindow::currentBalance() {
    QFETCH(QDate, origination);
    QFETCH(QString, balance);
    TestEnvironment env;
    editProperty(env, thirtyYearLoan(origination));
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    auto* grid = child<QTableWidget>(&window, QStringLiteral("grdAmortization"));
    const QString expected = balance == QLatin1String("last") ? grid->item(359, 1)->text() : balance;
    QCOMPARE(label(&window, QStringLiteral("lblCurrentBalance")), expected);
    if (balance == QLatin1String("last"))
        QVERIFY(expected.startsWith(QStringLiteral("$66")));
}

void TestPropertyLoanWindow::okWritesIntoTheRecordWithoutPosting() {
    TestEnvironment env;
    const qint64 property = editProperty(env, {});
    TableCursor& building = *env.data()->tblBuilding;
    // The script runs when showModal opens the dialog. It fills every field and clicks OK, and the
    // dialog's result ends the modal call.
    env.platform.expectModal([](QDialog* window) {
        auto* balance = child<TVornMask>(window, QStringLiteral("ntmskOriginalBalance"));
        balance->selectAll();
        // 85000.50 is checked below as 8500050 cents.
        QTest::keyClicks(balance, QStringLiteral("85000.50"));
        child<QDateEdit>(window, QStringLiteral("dtpOriginationDate"))->setDate(QDate(2003, 2, 10));
        auto* rate = child<TVornMask>(window, QStringLiteral("ntmskInterestRate"));
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("6.25"));
        auto* term = child<TVornMask>(window, QStringLiteral("ntmskTerm"));
        term->selectAll();
        QTest::keyClicks(term, QStringLiteral("15"));
        QTest::keyClicks(child<QLineEdit>(window, QStringLiteral("txtLender")),
                         QStringLiteral("Credit Union"));
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("btnOK")), Qt::LeftButton);
        return window->result();
    });
    TfrmPropertyLoan window(building);
    env.platform.showModal(&window);

    // OK only writes into the open record: the cursor stays in edit state, and the stored LoanTerm
    // is still null until post().
    QCOMPARE(building.state(), TableCursor::State::Editing);
    QVERIFY(
        field(QStringLiteral("Building"), QStringLiteral("BuildingID"), property, QStringLiteral("LoanTerm"))
            .isNull());
    QCOMPARE(Money::fromDb(building.fieldValue(QStringLiteral("LoanBalance"))), Money::fromCents(8500050));
    QCOMPARE(SerialDate::fromDb(building.fieldValue(QStringLiteral("LoanOriginationDate"))),
             QDate(2003, 2, 10));
    // The rate is kept in percent as typed, not as a fraction.
    QCOMPARE(building.fieldValue(QStringLiteral("LoanInterestRate")).toDouble(), 6.25);
    QCOMPARE(building.fieldValue(QStringLiteral("LoanTerm")).toInt(), 15);
    QCOMPARE(building.fieldValue(QStringLiteral("LoanInstitution")).toString(),
             QStringLiteral("Credit Union"));
    building.post();
    QCOMPARE(
        field(QStringLiteral("Building"), QStringLiteral("BuildingID"), property, QStringLiteral("LoanTerm"))
            .toInt(),
        15);
}

void TestPropertyLoanWindow::exportWritesTheTable() {
    TestEnvironment env;
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    // A semicolon delimiter, so the expected lines use ';' between fields.
    programSettings().Delimiter = QStringLiteral(";");
    editProperty(env, thirtyYearLoan(QDate(2004, 12, 1)));
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("btnExport")), Qt::LeftButton);

    // The file is named after the property and written to the environment's reports folder.
    const QString path = env.path(QStringLiteral("reports/Loan Amortization Table for Birch Hall.txt"));
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches[0].program, QStringLiteral("/usr/bin/localc"));
    // The path is passed as one quoted argument because it contains spaces.
    QCOMPARE(env.platform.launches[0].argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Lines end in "\r\n"; splitting on '\n' leaves a '\r' on each line and one empty piece after
    // the last.
    QCOMPARE(lines.size(), 362); // header, 360 periods, nothing after the last line end
    // Every field, the last one included, is followed by the delimiter.
    QCOMPARE(lines[0], QByteArray("Period;Begin Balance;Payment;Principal;Interest;Ending Balance;\r"));
    QCOMPARE(lines[1], QByteArray("12/2004;$100,000.00;$665.30;$81.97;$583.33;$99,918.03;\r"));
    QVERIFY(lines[360].startsWith("11/2034;"));
    QVERIFY(lines[360].endsWith(";$0.00;\r"));
    // A successful export shows no message.
    QCOMPARE(env.platform.messages.size(), 0);
}

void TestPropertyLoanWindow::exportWithoutSpreadsheetAsks() {
    TestEnvironment env;
    // A bare drive folder counts as no spreadsheet program chosen.
    programSettings().Spreadsheet = QStringLiteral("C:\\");
    editProperty(env, thirtyYearLoan(QDate(2004, 12, 1)));
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    env.platform.expectQuestion(
        QStringLiteral(
            "You must select a spreadsheet program before printing.  Would you like to select one now?"),
        Platform::No);
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("btnExport")), Qt::LeftButton);
    // The scripted question was asked and answered No, so nothing is launched and no file is
    // written.
    QVERIFY(env.platform.scriptDone());
    QVERIFY(env.platform.launches.isEmpty());
    QVERIFY(!QFile::exists(env.path(QStringLiteral("reports/Loan Amortization Table for Birch Hall.txt"))));
}

void TestPropertyLoanWindow::failedLaunchOffersSettings() {
    TestEnvironment env;
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    // The recorded launch reports failure, which leads to the settings question.
    env.platform.launchSucceeds = false;
    editProperty(env, thirtyYearLoan(QDate(2004, 12, 1)));
    TfrmPropertyLoan window(*env.data()->tblBuilding);
    env.platform.expectQuestion(
        QStringLiteral(
            "Your spreadsheet program will not respond.  Would you like to review your file settings now?"),
        Platform::No);
    QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("btnExport")), Qt::LeftButton);
    QVERIFY(env.platform.scriptDone());
    // The file is written before the launch, so it remains after the failure.
    QVERIFY(QFile::exists(env.path(QStringLiteral("reports/Loan Amortization Table for Birch Hall.txt"))));
}

MARVANE_TEST_MAIN(TestPropertyLoanWindow)
#include "tst_property_loan_window.moc"
