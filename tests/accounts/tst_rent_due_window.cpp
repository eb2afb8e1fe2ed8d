/*
 * Drives the Rent Due dialog through the running program's menu command, one scripted modal
 * session per test. The modal callback clicks buttons, reads grids and files, and returns the
 * dialog's result. The assertions run after the command returns and the script is confirmed done.
 * Shared books give three June tenants with different payments and one contract that ended in
 * March. Platform launches record which external program opened each exported file.
 */
#include "accounts/rent_due_window.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "reports/report_output.h"
#include "support/running_program.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// The "Rent Due" window as the Reports menu opens it, today 15 June 2005: the
// monthly list of who owes rent, the advanced lists of every month still due,
// the export for the spreadsheet program and the tenant statement of the
// selected tenant.
class TestRentDueWindow : public QObject {
    Q_OBJECT
private slots:
    void monthlyTabListsThoseWhoOwe();
    void advancedTabListsEveryMonthStillDue();

private:
    // IDs of the shared building, unit and four tenants, so tests can compare them with the tenant
    // context.
    struct Books {
        qint64 building = 0;
        qint64 unit = 0;
        qint64 ann = 0;
        qint64 ben = 0;
        qint64 cy = 0;
        qint64 ed = 0;
    };
    // Ann paid June in full, Ben paid 200.00 of 500.00, Cy nothing; Ed's
    // contract ended on 31 March with February and March unpaid.
    static Books addBooks();
    // One string per grid row, cells joined by '|', with an empty cell wherever the grid has no
    // item.
    static QStringList gridRows(const QTableWidget* grid);
    // Looks a tool button up by object name in the window and clicks it.
    static void click(QWidget* window, const QString& toolButton);
    // Splits on CRLF, and an unreadable file gives an empty list, so the comparison fails instead
    // of the test crashing.
    static QStringList fileLines(const QString& path);
};

namespace {
Money units(qint64 amount) {
    return Money::fromUnits(amount);
}
} // namespace

TestRentDueWindow::Books TestRentDueWindow::addBooks() {
    Books books;
    const QSqlDatabase db = Connections::main();
    books.building =
        Sql::insert(db, QStringLiteral("Building"), {{QStringLiteral("Name"), QStringLiteral("Birch")}});
    books.unit = Sql::insert(db, QStringLiteral("Unit"),
                             {{QStringLiteral("BuildingID"), books.building},
                              {QStringLiteral("Name"), QStringLiteral("3C")},
                              {QStringLiteral("PhoneNumber"), QStringLiteral("555-0303")}});
    // Every June tenant's contract runs June to August at 500.00, and a payment is added only when
    // paid is above zero.
    auto june = [&](const QString& first, const QString& last, Money paid, bool partial) {
        const qint64 tenant = TenantDocumentFixture::addTenant(first, last);
        const qint64 contract =
            TenantDocumentFixture::addContract(tenant, books.building, books.unit, QDate(2005, 6, 1),
                                               QDate(2005, 8, 31), units(500), units(500));
        if (paid > Money())
            TenantDocumentFixture::addPayment(tenant, contract, 6, 2005, paid, partial, QStringLiteral("88"),
                                              QDate(2005, 6, 2));
        return tenant;
    };
    books.ann = june(QStringLiteral("Ann"), QStringLiteral("Archer"), units(500), false);
    books.ben = june(QStringLiteral("Ben"), QStringLiteral("Baker"), units(200), true);
    books.cy = june(QStringLiteral("Cy"), QStringLiteral("Cole"), Money(), false);
    books.ed = TenantDocumentFixture::addTenant(QStringLiteral("Ed"), QStringLiteral("Early"));
    const qint64 ended = TenantDocumentFixture::addContract(
        books.ed, books.building, books.unit, QDate(2005, 1, 1), QDate(2005, 3, 31), units(450), units(450));
    // Only January is paid, so February and March at 450.00 stay due, which is the $900.00 the
    // advanced tab shows.
    TenantDocumentFixture::addPayment(books.ed, ended, 1, 2005, units(450), false, QStringLiteral("9"),
                                      QDate(2005, 1, 2));
    return books;
}

QStringList TestRentDueWindow::gridRows(const QTableWidget* grid) {
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void TestRentDueWindow::click(QWidget* window, const QString& toolButton) {
    child<QToolButton>(window, toolButton)->click();
}

QStringList TestRentDueWindow::fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

void TestRentDueWindow::monthlyTabListsThoseWhoOwe() {
    // The false passed to the environment, and how it differs from the default, are not shown
    // here. These tests build their environment locally instead of through init.
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const Books books = addBooks();
    // The recorded launches are checked against these paths.
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");

    QStringList listed;
    QStringList exported;
    QStringList atOpening;
    // The script runs while the dialog is modal, and any other dialog is rejected at once.
    env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmRentDue*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        // Captured before any click: the monthly tab, the current month and year, and Report
        // disabled because nothing is selected yet.
        atOpening = {
            window->windowTitle(), QString::number(child<QTabWidget>(window, "pgcRentDue")->currentIndex()),
            child<QComboBox>(window, "cboMonth")->currentText(),
            child<QComboBox>(window, "cboYear")->currentText(),
            child<QToolButton>(window, "tlbtnReport")->isEnabled() ? "Report enabled" : "Report disabled"};

        child<QPushButton>(window, "btnGoMonthly")->click();
        listed = gridRows(child<QTableWidget>(window, "grdMonthly"));
        // QCOMPARE returns from its function on failure, which must return void, so it runs in a
        // lambda called at once inside this int-returning callback. QTest still records the
        // failure.
        [&] { QCOMPARE(child<QProgressBar>(window, "pbMonthly")->value(), 100); }();
        // Another month resets the progress bar.
        child<QComboBox>(window, "cboMonth")->setCurrentIndex(4);
        [&] { QCOMPARE(child<QProgressBar>(window, "pbMonthly")->value(), 0); }();

        // Printing writes the monthly list to the report directory and opens it in the spreadsheet
        // program, the first launch.
        click(window, QStringLiteral("tblbtnPrint"));
        exported = fileLines(ReportOutput::reportDirectory() + QStringLiteral("Rent Due for June 2005.txt"));

        // The statement of the selected tenant, Cy.
        window->grdMonthly->selectRow(1);
        // Cy is row 1, after the partially paid tenant in last-name order. The report writes his
        // RTF statement and opens it in the editor.
        click(window, QStringLiteral("tlbtnReport"));
        click(window, QStringLiteral("tlbtnClose"));
        // Closing through the tool button sets the dialog result that the modal script hands back.
        return window->result();
    });
    program.main()->commands()->RentDue1->trigger();
    QVERIFY(env.platform.scriptDone());

    // The fully paid tenant and the ended contract do not appear in the monthly list.
    QCOMPARE(atOpening, (QStringList{"Rent Due", "0", "June", "2005", "Report disabled"}));
    QCOMPARE(listed, (QStringList{"Baker, Ben|$300.00|555-0303|(515) 555-0199|Birch|3C|Single",
                                  "Cole, Cy|$500.00|555-0303|(515) 555-0199|Birch|3C|Single"}));
    // Only the first six lines are compared.
    QCOMPARE(exported.mid(0, 6),
             (QStringList{"Powered by Marvane", "Rent Due for June (as of 6/15/2005)", "",
                          "Tenant Name\tRent Due\tPhone Number\tCell Phone\tProperty\tUnit\tBedroom\t",
                          "Baker, Ben\t$300.00\t555-0303\t(515) 555-0199\tBirch\t3C\tSingle\t",
                          "Cole, Cy\t$500.00\t555-0303\t(515) 555-0199\tBirch\t3C\tSingle\t"}));
    const QString statement =
        ReportOutput::reportDirectory() + QStringLiteral("Tenant Statement for Cy Cole as of 6.15.2005.rtf");
    QCOMPARE(env.platform.launches.size(), 2);
    QCOMPARE(env.platform.launches.at(0).program, QStringLiteral("/usr/bin/localc"));
    QCOMPARE(env.platform.launches.at(1).program, QStringLiteral("/usr/bin/lowriter"));
    // The statement's path is passed to the editor wrapped in double quotes.
    QCOMPARE(env.platform.launches.at(1).argument, QLatin1Char('"') + statement + QLatin1Char('"'));
    QVERIFY(QFile::exists(statement));
    // The statement's tenant is now the selected one.
    QCOMPARE(program.main()->tenantContext().currentTenantId(), books.cy);
}

void TestRentDueWindow::advancedTabListsEveryMonthStillDue() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const Books books = addBooks();
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");

    QStringList summary;
    QStringList detail;
    QStringList current;
    QStringList afterMonthlyStatement;
    env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmRentDue*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        // Switching tab by index, then clicking the ended-contracts option before Go, picks which
        // cache scope is computed.
        window->pgcRentDue->setCurrentIndex(TfrmRentDue::AdvancedTab);
        child<QRadioButton>(window, "rbEndedContracts")->click();
        child<QPushButton>(window, "btnGoAdvanced")->click();
        summary = gridRows(child<QTableWidget>(window, "grdSummary"));
        detail = gridRows(child<QTableWidget>(window, "grdDetail"));
        // Filling the summary selects a tenant, so Report is enabled. The statement comes from the
        // cache as it stands.
        [&] { QVERIFY(child<QToolButton>(window, "tlbtnReport")->isEnabled()); }();
        // The statement of Ed from the cache as it stands.
        click(window, QStringLiteral("tlbtnReport"));

        child<QRadioButton>(window, "rbCurrentTenants")->click();
        child<QPushButton>(window, "btnGoAdvanced")->click();
        // The fully paid tenant is absent, and the tenant with the ended contract is gone from
        // this scope.
        current = gridRows(child<QTableWidget>(window, "grdSummary"));

        // A statement from the monthly list computes the cache for its tenant
        // alone, and the advanced lists show what the cache now holds.
        window->pgcRentDue->setCurrentIndex(TfrmRentDue::MonthlyTab);
        child<QPushButton>(window, "btnGoMonthly")->click();
        // Row 0 is the partially paid tenant. His statement replaces the cache with his rows
        // alone, and F5 reloads the advanced summary from it.
        window->grdMonthly->selectRow(0);
        click(window, QStringLiteral("tlbtnReport"));
        QTest::keyClick(window, Qt::Key_F5);
        afterMonthlyStatement = gridRows(child<QTableWidget>(window, "grdSummary"));
        click(window, QStringLiteral("tlbtnClose"));
        return window->result();
    });
    program.main()->commands()->RentDue1->trigger();
    QVERIFY(env.platform.scriptDone());

    QCOMPARE(summary, QStringList{"Early|Ed|$900.00"});
    QCOMPARE(detail,
             (QStringList{"February 2005|$450.00|$0.00|$450.00", "March 2005|$450.00|$0.00|$450.00"}));
    QCOMPARE(current, (QStringList{"Baker|Ben|$300.00", "Cole|Cy|$500.00"}));
    QCOMPARE(afterMonthlyStatement, QStringList{"Baker|Ben|$300.00"});
    // Two editor launches and no spreadsheet, since nothing was printed. The selected tenant is
    // the last one reported.
    QCOMPARE(env.platform.launches.size(), 2);
    QVERIFY(env.platform.launches.at(0).argument.contains(QStringLiteral("Tenant Statement for Ed Early")));
    QVERIFY(env.platform.launches.at(1).argument.contains(QStringLiteral("Tenant Statement for Ben Baker")));
    QCOMPARE(program.main()->tenantContext().currentTenantId(), books.ben);
    Q_UNUSED(books.ann);
}

MARVANE_TEST_MAIN(TestRentDueWindow)
#include "tst_rent_due_window.moc"
