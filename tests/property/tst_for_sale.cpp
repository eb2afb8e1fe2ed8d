/*
 * Tests the list of contracts offered for sale on a fixed today: which contracts qualify, the row
 * order and cell text, the window that shows the list, and the tab-separated file its export
 * button writes. Each test builds its own TestEnvironment, adds rows with the contract fixture
 * helpers, then reads ContractsForSale::on or drives TfrmForSale. The window tests click Export
 * and read the report back from the environment's data folder, where its name carries today's
 * date.
 */
#include "../contracts/contract_fixture.h"

#include "data/program_settings.h"
#include "property/contracts_for_sale.h"
#include "property/for_sale_window.h"
#include "rental_fixture.h"
#include "support/test_environment.h"

#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace ContractFixture;

// The contracts offered for sale that run today, their window and their
// export. Today is 15 June 2005.
class TestForSale : public QObject {
    Q_OBJECT
private slots:
    void listed_data();
    void listed();
    void listOrderAndValues();
    void windowShowsTheList();
    void emptyListShowsTheNoteAndExportsTheTitles();
};

// Each row pairs a contract's dates, its ForSale flag and whether its tenant is binned with
// whether one row is expected. The boundary rows show that a contract ending today or beginning
// today still counts as running.
void TestForSale::listed_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("forSale");
    QTest::addColumn<bool>("binned");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ends today") << QDate(2004, 8, 1) << QDate(2005, 6, 15) << true << false << true;
    QTest::newRow("begins today") << QDate(2005, 6, 15) << QDate(2006, 5, 31) << true << false << true;
    QTest::newRow("begins tomorrow") << QDate(2005, 6, 16) << QDate(2006, 5, 31) << true << false << false;
    QTest::newRow("ended yesterday") << QDate(2004, 8, 1) << QDate(2005, 6, 14) << true << false << false;
    QTest::newRow("not for sale") << QDate(2004, 8, 1) << QDate(2005, 12, 31) << false << false << false;
    // A binned tenant does not hide the contract: it is still listed.
    QTest::newRow("a tenant in the recycle bin")
        << QDate(2004, 8, 1) << QDate(2005, 12, 31) << true << true << true;
}

void TestForSale::listed() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, forSale);
    QFETCH(bool, binned);
    QFETCH(bool, expected);
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 2, 0, 0);
    addContract(addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"), binned), unit, 1, begin, end,
                {{QStringLiteral("ForSale"), forSale ? 1 : 0}});
    // Only one contract exists, so the list size is 1 when it qualifies and 0 otherwise.
    QCOMPARE(ContractsForSale::on(env.platform.fixedToday).size(), expected ? 1 : 0);
}

// Three contracts on three units check the sort and the cell text. The list runs by property name,
// then unit name, so Elm Court 2B comes before 3C even though 3C was added first, and Oak Hall
// comes last.
void TestForSale::listOrderAndValues() {
    TestEnvironment env;
    const qint64 oak = addUnit(addProperty(QStringLiteral("Oak Hall")), QStringLiteral("1"), 1, 0, 0,
                               {{QStringLiteral("PhoneNumber"), QStringLiteral("555-0199")}});
    const qint64 elm = addProperty(QStringLiteral("Elm Court"));
    const qint64 elm3 = addUnit(elm, QStringLiteral("3C"), 1, 0, 0);
    const qint64 elm2 = addUnit(elm, QStringLiteral("2B"), 1, 0, 0);
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Ann holds two current contracts, both for sale: listed under each unit.
    addContract(ann, oak, 1, QDate(2004, 8, 1), QDate(2005, 7, 31),
                {{QStringLiteral("ForSale"), 1},
                 {QStringLiteral("ForSaleComment"), QStringLiteral("Free from July")},
                 {QStringLiteral("FWRent"), Money::fromCents(123456).toDb()},
                 {QStringLiteral("SSRent"), Money::fromUnits(980).toDb()}});
    addContract(ann, elm3, 1, QDate(2005, 1, 1), QDate(2005, 12, 31), {{QStringLiteral("ForSale"), 1}});
    addContract(addTenant(QStringLiteral("Bob"), QStringLiteral("Baker")), elm2, 1, QDate(2005, 1, 1),
                QDate(2005, 12, 31), {{QStringLiteral("ForSale"), 1}});
    const QList<ContractForSale> list = ContractsForSale::on(env.platform.fixedToday);
    QCOMPARE(list.size(), 3);
    // Bob's contract sets only ForSale, so the phone and comment cells are empty; dates print as
    // month/day/year.
    QCOMPARE(list[0].cells(), (QStringList{"Elm Court", "2B", "1/1/2005 - 12/31/2005", "$450.00", "$400.00",
                                           "Bob Baker", "", ""}));
    QCOMPARE(list[1].unitName, QStringLiteral("3C"));
    QCOMPARE(list[1].comment, QString()); // no comment: an empty cell
    // Oak Hall's row carries the values set on its contract: 123456 cents shows as $1,234.56 and
    // 980 units as $980.00. The unit's phone fills the seventh cell and the comment the eighth.
    QCOMPARE(list[2].cells(), (QStringList{"Oak Hall", "1", "8/1/2004 - 7/31/2005", "$1,234.56", "$980.00",
                                           "Ann Archer", "555-0199", "Free from July"}));
}

// Opens the window over one contract and checks the grid, header titles, column widths, button
// text and width limit, then exports and reads the file back.
void TestForSale::windowShowsTheList() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 2, 0, 0);
    addContract(addTenant(QStringLiteral("Ann"), QStringLiteral("Archer")), unit, 1, QDate(2004, 8, 1),
                QDate(2005, 7, 31),
                {{QStringLiteral("ForSale"), 1},
                 {QStringLiteral("ForSaleComment"), QStringLiteral("Ask the office")}});
    TfrmForSale window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Contracts For Sale"));
    QVERIFY(window.grdForSale->isVisible());
    // With a row to show, the grid is visible and the empty-list note is hidden.
    QVERIFY(!window.lblNone->isVisible());
    QCOMPARE(window.grdForSale->rowCount(), 1);
    QStringList titles;
    // Collects the header titles and, for every column except the last, checks that the column is
    // at least as wide as the pixel advance of its text in the grid font.
    for (int column = 0; column < window.grdForSale->columnCount(); ++column) {
        titles << window.grdForSale->horizontalHeaderItem(column)->text();
        const QString text = window.grdForSale->item(0, column)->text();
        // Each value is shown whole (the comment takes the rest of the row).
        if (column < window.grdForSale->columnCount() - 1)
            QVERIFY2(window.grdForSale->columnWidth(column) >=
                         window.grdForSale->fontMetrics().horizontalAdvance(text),
                     qPrintable(text));
    }
    // The titles must match ContractsForSale::Header in the same order.
    QCOMPARE(titles, ContractsForSale::Header);
    QCOMPARE(window.grdForSale->item(0, 7)->text(), QStringLiteral("Ask the office"));
    QCOMPARE(window.tlbtnExport->text(), QStringLiteral(" E&xport "));
    QCOMPARE(window.tlbtnExport->toolTip(), QStringLiteral("Export Contracts For Sale"));
    QVERIFY(window.width() <= 800);
    RentalFixture::screenshot(&window, QStringLiteral("for-sale"));

    // A spreadsheet path is set so the export does not stop to ask for one, as it does in the
    // empty-list test.
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    programSettings().Delimiter = QStringLiteral(";"); // the export always uses a tab
    QTest::mouseClick(window.tlbtnExport, Qt::LeftButton);
    // The file name gives today as 6.15.2005, month.day.year, under reports in the data root.
    QFile file(env.dataRoot() + QStringLiteral("reports/Contracts For Sale as of 6.15.2005.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line, the title line included, ends with a tab before CRLF, and the missing phone
    // leaves an empty field between two tabs.
    QCOMPARE(
        QString::fromUtf8(file.readAll()),
        QStringLiteral(
            "Property\tUnit\tContract Date Range\tFW Rent\tSS Rent\tCurrent Tenant\tPhone\tComment\t\r\n"
            "Elm Court\t2B\t8/1/2004 - 7/31/2005\t$450.00\t$400.00\tAnn Archer\t\tAsk the office\t\r\n"));
    // One launch is recorded for the single export.
    QCOMPARE(env.platform.launches.size(), 1);
}

// With no contracts the grid hides and a note shows. Export with no spreadsheet set asks to choose
// one, and the No answer leaves it unset; once it is set, a second click writes a file holding
// only the title line.
void TestForSale::emptyListShowsTheNoteAndExportsTheTitles() {
    TestEnvironment env;
    TfrmForSale window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.grdForSale->isVisible());
    QVERIFY(window.lblNone->isVisible());
    QCOMPARE(window.lblNone->text(), QStringLiteral("No contracts are listed for sale"));

    env.platform.expectQuestion(
        QStringLiteral("You must select a spreadsheet program before printing.  Would you like "
                       "to select one now?"),
        Platform::No);
    QTest::mouseClick(window.tlbtnExport, Qt::LeftButton);
    QVERIFY(env.platform.scriptDone());
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    QTest::mouseClick(window.tlbtnExport, Qt::LeftButton);
    QFile file(env.dataRoot() + QStringLiteral("reports/Contracts For Sale as of 6.15.2005.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as raw bytes: the file holds the title line and nothing else.
    QCOMPARE(
        file.readAll(),
        QByteArray(
            "Property\tUnit\tContract Date Range\tFW Rent\tSS Rent\tCurrent Tenant\tPhone\tComment\t\r\n"));
}

MARVANE_TEST_MAIN(TestForSale)
#include "tst_for_sale.moc"
