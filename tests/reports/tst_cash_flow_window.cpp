/*
 * Qt Test suite that builds the cash flow window over a freshly seeded two-owner data set and
 * checks what its controls, totals and dialogs show. Each test constructs the window on the
 * environment's data module, usually moves it to March 2005, then reads labels, combo boxes and
 * grids. Modal dialogs go through the environment's scripted platform: a test queues a handler
 * with expectModal, and cleanup fails if any queued step went unused. Message boxes and program
 * launches are recorded on that platform, so tests count them instead of seeing them.
 */
#include "cash_flow_fixture.h"

#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "reports/cash_flow_detail_dialog.h"
#include "reports/cash_flow_window.h"
#include "reports/potential_income_dialog.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace CashFlowFixture;
using Line = CashFlowFigures;

// "Cash Flows" driven through its controls: the opening state, the month and
// the look-back and look-forward days, the filter tabs, both columns as
// shown (lines the agreement keeps are blank in the owner's column), every
// detail window, and the owner's income report. Today is 15 June 2005.
class TestCashFlowWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheMonthOfTheStart();
    void monthAndDaysMoveTheWindow();
    void filtersAndColumns();
    void everyDetailWindow_data();
    void everyDetailWindow();
    void potentialIncomeDetail();
    void exportWritesTheOwnersReport();
    void exportWithoutOwnerWarnsOnce();

private:
    // Built fresh in init and dropped in cleanup, so no test sees another's data or script.
    std::unique_ptr<TestEnvironment> m_env;
    // Keys from seeding; exportWithoutOwnerWarnsOnce uses the Aspen Hall building key to alter its
    // row.
    TwoOwners m_books;
};

namespace {

// Index 2 is March, as index 3 gives April in monthAndDaysMoveTheWindow.
void chooseMarch(TfrmCashFlow& window) {
    window.cboYear->setCurrentText(QStringLiteral("2005"));
    window.cboMonth->setCurrentIndex(2);
}

// The field is filled by hand and editingFinished is emitted explicitly, so the window reacts as
// if the user had typed the number and left the box.
void typeDays(TVornMask* box, int days) {
    box->setFocus();
    box->selectAll();
    box->setText(QString::number(days));
    emit box->editingFinished();
}

// A missing grid counts as -1, so a null page shows up as a wrong count in the comparison instead
// of a crash.
int rowsOf(QTableWidget* grid) {
    return grid ? grid->rowCount() : -1;
}

} // namespace

// The seed runs before the refreshes so the building-with-unit and owner queries, which feed the
// window's combo boxes, hold the seeded rows.
void TestCashFlowWindow::init() {
    m_env = std::make_unique<TestEnvironment>();
    m_books = seedTwoOwners();
    m_env->data()->sqlBuildingWithUnit->refresh();
    m_env->data()->sqlOwner->refresh();
}

void TestCashFlowWindow::cleanup() {
    // Fails with the unused script steps joined by commas, e.g. when a test queued expectModal but
    // no dialog was ever opened.
    QVERIFY2(m_env->platform.scriptDone(), qPrintable(m_env->platform.unusedScript().join(u',')));
    m_env.reset();
}

void TestCashFlowWindow::opensOnTheMonthOfTheStart() {
    // The second argument is the callback for opening rentals; only potentialIncomeDetail counts
    // its calls.
    TfrmCashFlow window(*m_env->data(), [] {});
    QCOMPARE(window.windowTitle(), QStringLiteral("Cash Flows"));
    QCOMPARE(window.cboMonth->currentText(), QStringLiteral("June"));
    QCOMPARE(window.cboYear->currentText(), QStringLiteral("2005"));
    QCOMPARE(window.tabFilter->currentIndex(), 0);
    QCOMPARE(window.grpFilter->title(), QStringLiteral("Property"));
    QCOMPARE(window.cboProperty->currentText(), QStringLiteral("Aspen Hall"));
    QCOMPARE(window.cboOwner->itemText(0), QStringLiteral("Bob Landlord")); // by last name
    QCOMPARE(window.ntmskLookBack->numericValue(), 0);
    // Zero look-back and 29 look-forward days give 6/1 + 29 = 6/30, the span in the label below.
    QCOMPARE(window.ntmskLookForward->numericValue(), 29);
    QCOMPARE(window.lblMonthWindow->text(), QStringLiteral("June  (6/1/2005 - 6/30/2005)"));
    QCOMPARE(window.grpIncome->title(),
             QStringLiteral("Income from Aspen Hall for June 2005 (as of 6/15/2005)"));
    QVERIFY(!window.tlbtnQIF->toolTip().isEmpty());
}

// Five look-back days move the start; a new month resets the look-forward
// days to the month's length but keeps the look-back days.
void TestCashFlowWindow::monthAndDaysMoveTheWindow() {
    TfrmCashFlow window(*m_env->data(), [] {});
    chooseMarch(window);
    // March has 31 days, so 3/1 + 30 reaches 3/31.
    QCOMPARE(window.ntmskLookForward->numericValue(), 30);
    QCOMPARE(window.totalLabel(Line::RentCollected)->text(), QStringLiteral("$1,350.00"));
    typeDays(window.ntmskLookBack, 5);
    // 3/1 minus five days, across February 2005's 28 days, is 2/24.
    QCOMPARE(window.lblMonthWindow->text(), QStringLiteral("March  (2/24/2005 - 3/31/2005)"));
    typeDays(window.ntmskLookForward, 3);
    // With 3/1 + 3 = 3/4 the window ends before 5 March, so 1,350.00 - 400.00 = 950.00.
    QCOMPARE(window.lblMonthWindow->text(), QStringLiteral("March  (2/24/2005 - 3/4/2005)"));
    // Dana's 400.00 of 5 March falls outside now.
    QCOMPARE(window.totalLabel(Line::RentCollected)->text(), QStringLiteral("$950.00"));
    QCOMPARE(window.totalLabel(Line::MiscellaneousIncome)->text(), QStringLiteral("$0.00"));
    window.cboMonth->setCurrentIndex(3);
    QCOMPARE(window.ntmskLookBack->numericValue(), 5);
    QCOMPARE(window.ntmskLookForward->numericValue(), 29);
    // The kept five look-back days give 4/1 - 5 = 3/27; the reset 29 days give 4/30.
    QCOMPARE(window.lblMonthWindow->text(), QStringLiteral("April  (3/27/2005 - 4/30/2005)"));
}

void TestCashFlowWindow::filtersAndColumns() {
    TfrmCashFlow window(*m_env->data(), [] {});
    chooseMarch(window);
    QCOMPARE(window.totalLabel(Line::NetReceipts)->text(), QStringLiteral("$1,358.00"));
    // The owner's column differs from the total by 25.00 for the property filter.
    QCOMPARE(window.ownerLabel(Line::NetReceipts)->text(), QStringLiteral("$1,333.00"));
    QCOMPARE(window.totalLabel(Line::PotentialIncome)->text(), QStringLiteral("$1,850.00"));
    // Potential income is a line the agreement keeps, so its owner cell is blank.
    QCOMPARE(window.ownerLabel(Line::PotentialIncome)->text(), QString());

    // Tab 1 filters by owner: the owner combo replaces the property combo and the title names the
    // owner.
    window.tabFilter->setCurrentIndex(1);
    QVERIFY(window.cboOwner->isVisibleTo(&window));
    QVERIFY(!window.cboProperty->isVisibleTo(&window));
    QCOMPARE(window.grpFilter->title(), QStringLiteral("Owner"));
    QCOMPARE(window.grpIncome->title(),
             QStringLiteral("Income for Bob Landlord for March 2005 (as of 6/15/2005)"));
    QCOMPARE(window.ownerLabel(Line::UtilitiesCollected)->text(), QString());
    QCOMPARE(window.ownerLabel(Line::UtilitiesPaid)->text(), QString());
    QCOMPARE(window.ownerLabel(Line::RentCollected)->text(), QStringLiteral("$700.00"));
    QCOMPARE(window.totalLabel(Line::RentCollected)->text(), QStringLiteral("$1,200.00"));
    QCOMPARE(window.ownerLabel(Line::NetReceipts)->text(), QStringLiteral("$465.00"));

    // Tab 2 covers all properties with no combo; the history holds 12 entries and its last net
    // equals the net receipts shown.
    window.tabFilter->setCurrentIndex(2);
    QCOMPARE(window.grpFilter->title(), QStringLiteral("All Properties"));
    QVERIFY(!window.cboOwner->isVisibleTo(&window));
    QCOMPARE(window.totalLabel(Line::NetReceipts)->text(), QStringLiteral("$2,259.00"));
    QCOMPARE(window.history().size(), 12);
    QCOMPARE(window.history().last().net, money("2259"));
}

void TestCashFlowWindow::everyDetailWindow_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("caption");
    // One count per grid page of the detail dialog, in page order.
    QTest::addColumn<QList<int>>("rows"); // per page
    QTest::addColumn<bool>("closesOnEscape");
    // Received: Carl, Dana twice; remitted: Carl, Dana (March) and Dana (February).
    QTest::newRow("rent") << int(Line::RentCollected) << "Expected, Adjustments, Rent, & Utilities Detail"
                          << QList<int>{3, 3} << true;
    QTest::newRow("other receipts") << int(Line::OtherReceipts) << "Other Receipts Detail" << QList<int>{2}
                                    << true;
    QTest::newRow("deposits") << int(Line::DepositsReceived) << "Deposits Received Detail" << QList<int>{1}
                              << true;
    // Monthly, per unit, rent and other collected, the empty row.
    QTest::newRow("management") << int(Line::ManagementServices) << "Management Services Detail"
                                << QList<int>{5} << false;
    QTest::newRow("utilities paid") << int(Line::UtilitiesPaid) << "Utilities Paid Detail" << QList<int>{1}
                                    << false;
    QTest::newRow("expenses") << int(Line::PropertyExpenses) << "Property Expenses Detail" << QList<int>{1}
                              << false;
    // The refunds dialog shows one page with no rows.
    QTest::newRow("refunds") << int(Line::DepositsRefunded) << "Deposits Refunded Detail" << QList<int>{0}
                             << true;
    QTest::newRow("income") << int(Line::MiscellaneousIncome) << "Miscellaneous Income Detail"
                            << QList<int>{1} << false;
}

void TestCashFlowWindow::everyDetailWindow() {
    QFETCH(int, line);
    QFETCH(QString, caption);
    QFETCH(QList<int>, rows);
    QFETCH(bool, closesOnEscape);
    TfrmCashFlow window(*m_env->data(), [] {});
    chooseMarch(window);
    QString shown;
    QList<int> counted;
    bool closedByEscape = false;
    // Runs in place of the dialog's event loop: records the title, counts grids until grid(page)
    // returns null, presses Escape and notes whether that hid the dialog. Dialogs of other types
    // leave the counts empty.
    m_env->platform.expectModal([&](QDialog* dialog) {
        shown = dialog->windowTitle();
        auto* detail = qobject_cast<CashFlowDetailDialog*>(dialog);
        if (detail) {
            for (int page = 0; detail->grid(page); ++page)
                counted << rowsOf(detail->grid(page));
            QTest::keyClick(dialog, Qt::Key_Escape);
            closedByEscape = dialog->isHidden();
        }
        // Accepted is handed back as the modal result whatever happened inside.
        return int(QDialog::Accepted);
    });
    // The column stores the line as int, so it is cast back to the enum here.
    window.detailButton(Line::Line(line))->click();
    QCOMPARE(shown, caption);
    QCOMPARE(counted, rows);
    QCOMPARE(closedByEscape, closesOnEscape);
}

// Aspen Hall's rooms in March (fall/winter): 1A two private rooms at 400.00
// and a double at 300.00 a person, 1B a private room at 450.00.
void TestCashFlowWindow::potentialIncomeDetail() {
    // Counts calls to the window's rentals callback; clicking the rentals label inside the dialog
    // must reach it once.
    int rentalsOpened = 0;
    TfrmCashFlow window(*m_env->data(), [&] { ++rentalsOpened; });
    chooseMarch(window);
    QStringList rows;
    QString potential;
    bool gridHidden = false;
    m_env->platform.expectModal([&](QDialog* dialog) {
        auto* detail = qobject_cast<TfrmPotentialIncome*>(dialog);
        // Any other dialog is rejected without being read.
        if (!detail)
            return int(QDialog::Rejected);
        // Each grid row is flattened to its cells joined by '|' for a single list comparison.
        for (int row = 0; row < detail->grdPotential->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < detail->grdPotential->columnCount(); ++column)
                cells << detail->grdPotential->item(row, column)->text();
            rows << cells.join(u'|');
        }
        potential = detail->lblPotentialIncome->text();
        // The summary button hides the grid; the hidden state is read right after the click.
        detail->tlbtnSummary->click();
        gridHidden = detail->grdPotential->isHidden();
        detail->lblRentalsClick();
        // The dialog's own result becomes the modal result.
        return detail->result();
    });
    window.detailButton(Line::PotentialIncome)->click();
    // Rooms times rate: 2 × 400.00 = 800.00, 2 persons × 300.00 = 600.00, 1 × 450.00; together
    // 1,850.00, the potential income total.
    QCOMPARE(rows, (QStringList{QStringLiteral("1A|Private|2|2|$400.00|$800.00"),
                                QStringLiteral("1A|Double|1|2|$300.00|$600.00"),
                                QStringLiteral("1B|Private|1|1|$450.00|$450.00")}));
    QCOMPARE(potential, QStringLiteral("$1,850.00"));
    QVERIFY(gridHidden);
    QCOMPARE(rentalsOpened, 1);
}

void TestCashFlowWindow::exportWritesTheOwnersReport() {
    // With an editor set, export launches it once on the written report.
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    TfrmCashFlow window(*m_env->data(), [] {});
    chooseMarch(window);
    window.tlbtnExport->click();
    QCOMPARE(m_env->platform.launches.size(), 1);
    const QString path =
        programSettings().ReportDirectory + QStringLiteral("Income Report for Aspen Hall March 2005.rtf");
    // The path is passed wrapped in double quotes.
    QCOMPARE(m_env->platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The report carries the owner's net receipts for March, 1,333.00.
    QVERIFY(file.readAll().contains("$1,333.00"));
    QVERIFY(m_env->platform.messages.isEmpty());
}

void TestCashFlowWindow::exportWithoutOwnerWarnsOnce() {
    // Points Aspen Hall at owner ID 999, which the warning then reports as not found.
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Building SET LandlordID = 999 WHERE BuildingID = ?"), {m_books.aspen});
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    TfrmCashFlow window(*m_env->data(), [] {});
    chooseMarch(window);
    window.tlbtnExport->click();
    // Exactly one warning, yet the editor is still launched once.
    QCOMPARE(m_env->platform.messages.size(), 1);
    QCOMPARE(m_env->platform.messages.first().icon, Platform::Icon::Warning);
    QVERIFY(m_env->platform.messages.first().text.contains(
        QLatin1String("does not have an owner assigned. (Owner ID#999 not found.)")));
    QCOMPARE(m_env->platform.launches.size(), 1);
}

// The macro supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
MARVANE_TEST_MAIN(TestCashFlowWindow)
#include "tst_cash_flow_window.moc"
