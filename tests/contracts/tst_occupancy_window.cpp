/*
 * Tests the occupancy window inside the running program. seed fills the database with a property
 * of two units, an inactive property and five contracts. Program starts the program on that data,
 * locates the property and unit in the data module's shared datasets, and opens TfrmOccupancy over
 * the main window. The tests then read the window's labels, charts and grids, drive its combo
 * boxes, buttons and links, and check what the ScriptedPlatform recorded: opened mailto links,
 * launched programs, messages and scripted modal dialogs. Moving the shared unit dataset is enough
 * to make the open window recompute.
 */
#include "contract_fixture.h"

#include "../property/rental_fixture.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "common/widgets/link_label.h"
#include "contracts/contract_chart_window.h"
#include "contracts/occupancy_pie_widget.h"
#include "contracts/occupancy_window.h"
#include "contracts/projected_occupancy_widget.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "property/dataset_grid_widget.h"
#include "support/running_program.h"
#include "support/test_environment.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace ContractFixture;

// The occupancy window in the running program, on a seeded property: today's
// counts, the projected chart and numbers, the tenant list, e-mail, the
// contract chart and the export. Today is 15 June 2005.
class TestOccupancyWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheCountsAndTheChartOfTheSeededUnit();
    void numbersShowTheSameMonths();
    void tenantListFollowsTheThreeLists();
    void eMailToTheTenantsAndTheOwner();
    void contractsShowTheUnitsChart();
    void exportWritesTheTenantList();
    void fitsAn800x600Screen();
    void reportsMenuOpensTheWindows();
};

namespace {

// Row ids of the seeded property and its two units; they are 0 until seed fills them.
struct Seeded {
    qint64 elm = 0;
    qint64 unit2B = 0;
    qint64 unit3C = 0;
};

// Elm Court (owner Olive, olive@example.com): 2B with two double bedrooms
// (4 beds), 3C with one private bedroom; Oak Hall is inactive.
// 2B: Amy 20 Aug 2004 - 10 Aug 2005, Bob all of 2005, Zoe (recycle bin) all
// of 2005, Cal from 1 July 2005; 3C: Dan in the first half of 2005.
Seeded seed() {
    // Oak Hall gets Unactive set to 1, so it must not appear in the property list. The tenant
    // lambda stores each tenant's e-mail text exactly as given, spaces and empty strings included.
    Seeded s;
    const qint64 owner = addOwner(QStringLiteral("Owner"));
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Landlord SET EMail = 'olive@example.com' WHERE LandlordID = ?"),
              {owner});
    s.elm = addProperty(QStringLiteral("Elm Court"), owner);
    s.unit2B = addUnit(s.elm, QStringLiteral("2B"), 0, 2, 0);
    s.unit3C = addUnit(s.elm, QStringLiteral("3C"), 1, 0, 0);
    addUnit(addProperty(QStringLiteral("Oak Hall"), owner, {{QStringLiteral("Unactive"), 1}}),
            QStringLiteral("1"), 1, 0, 0);
    auto tenant = [](const char* first, const char* last, const char* email, bool binned = false) {
        const qint64 id = addTenant(QString::fromLatin1(first), QString::fromLatin1(last), binned);
        Sql::exec(Connections::main(), QStringLiteral("UPDATE Tenant SET EMail = ? WHERE TenantID = ?"),
                  {QString::fromLatin1(email), id});
        return id;
    };
    // Amy's address carries surrounding spaces so the e-mail tests can check trimming. Bob, Cal
    // and Dan have empty addresses.
    addContract(tenant("Amy", "Yu", " amy@example.edu "), s.unit2B, 2, QDate(2004, 8, 20),
                QDate(2005, 8, 10));
    addContract(tenant("Bob", "Xi", ""), s.unit2B, 2, QDate(2005, 1, 1), QDate(2005, 12, 31));
    addContract(tenant("Zoe", "Zane", "zoe@example.edu", true), s.unit2B, 2, QDate(2005, 1, 1),
                QDate(2005, 12, 31));
    addContract(tenant("Cal", "Wu", ""), s.unit2B, 2, QDate(2005, 7, 1), QDate(2006, 6, 30));
    addContract(tenant("Dan", "Vo", ""), s.unit3C, 1, QDate(2005, 1, 1), QDate(2005, 6, 30));
    return s;
}

struct Program {
    TestEnvironment env;
    Seeded seeded;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<TfrmOccupancy> window;

    // Starts the program on the seeded database, chooses the property and the
    // unit in the shared lists and opens the window over the main window.
    bool open(const QString& unit = QStringLiteral("2B")) {
        // The database is filled before the program starts.
        seeded = seed();
        startup = startOnFilledDatabase(env);
        if (!startup)
            return false;
        TfrmData& data = *startup->dataModule();
        // open returns false if either locate finds no row, and the tests then fail on
        // QVERIFY(program.open()).
        if (!data.sqlBuildingWithUnit->locate(QStringLiteral("Name"), QStringLiteral("Elm Court")))
            return false;
        if (!data.sqlBuildingUnit->locate(QStringLiteral("Name"), unit))
            return false;
        // The window is built on the same data module whose datasets were just positioned, with
        // the main window as its parent.
        window = std::make_unique<TfrmOccupancy>(data, startup->mainWindow());
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Reads the tenant grid as one "|"-joined string per row.
    QStringList tenantRows() const {
        QStringList rows;
        for (int row = 0; row < window->grdTenants->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < window->grdTenants->columnCount(); ++column)
                cells << window->grdTenants->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

} // namespace

// On 15 June 2005, unit 2B has Amy and Bob on its 4 beds, which is 50%. Elm Court has 5 beds with
// Amy, Bob and Dan (to 30 June), which is 60%. The projected samples on the 1st are: June 2 (Amy,
// Bob); July and August 3 (Cal has arrived, and Amy leaves on 10 August); September to December 2;
// January to May 2006 1 (Cal only).
void TestOccupancyWindow::showsTheCountsAndTheChartOfTheSeededUnit() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    QCOMPARE(window->windowTitle(), QStringLiteral("Occupancy"));
    // Unit 2B: Amy and Bob today (Zoe is in the recycle bin, Cal comes in July).
    QCOMPARE(window->lblUnitAvailable->text(), QStringLiteral("4"));
    QCOMPARE(window->lblUnitOccupied->text(), QStringLiteral("2"));
    QCOMPARE(window->lblUnitVacant->text(), QStringLiteral("2"));
    QCOMPARE(window->lblUnitRate->text(), QStringLiteral("50%"));
    // Elm Court: 5 beds, Amy, Bob and Dan.
    QCOMPARE(window->lblPropertyAvailable->text(), QStringLiteral("5"));
    QCOMPARE(window->lblPropertyOccupied->text(), QStringLiteral("3"));
    QCOMPARE(window->lblPropertyVacant->text(), QStringLiteral("2"));
    QCOMPARE(window->lblPropertyRate->text(), QStringLiteral("60%"));
    QCOMPARE(window->chtPie->occupied(), 2);
    QCOMPARE(window->chtPie->vacant(), 2);

    QCOMPARE(window->lblProjectedNote->text(), QStringLiteral("(as of the 1st of each month)"));
    QVERIFY(window->rdoChart->isChecked());
    QCOMPARE(window->stkProjected->currentWidget(), window->chtProjected);
    QCOMPARE(window->chtProjected->values(), (QList<int>{2, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1}));
    QCOMPARE(window->chtProjected->labels().first(), QStringLiteral("June 2005"));
    QCOMPARE(window->chtProjected->labels().last(), QStringLiteral("May 2006"));
    QCOMPARE(window->chtProjected->axisMaximum(), 4);
    // The first month's bar is at the top and as long as its count allows.
    QVERIFY(window->chtProjected->barRect(0).top() < window->chtProjected->barRect(11).top());
    QVERIFY(window->chtProjected->barRect(1).width() > window->chtProjected->barRect(0).width());
    RentalFixture::screenshot(window, QStringLiteral("occupancy"));

    // Choosing the other unit recomputes the unit's figures; the property's stay.
    QVERIFY(
        program.startup->dataModule()->sqlBuildingUnit->locate(QStringLiteral("Name"), QStringLiteral("3C")));
    // In 3C, Dan fills the one bed today, but his contract ends on 30 June, so the 1 July sample
    // is 0.
    QCOMPARE(window->lblUnitAvailable->text(), QStringLiteral("1"));
    QCOMPARE(window->lblUnitOccupied->text(), QStringLiteral("1"));
    QCOMPARE(window->lblUnitRate->text(), QStringLiteral("100%"));
    QCOMPARE(window->lblPropertyOccupied->text(), QStringLiteral("3"));
    QCOMPARE(window->chtProjected->values().first(), 1);
    QCOMPARE(window->chtProjected->values()[1], 0);

    // Only active properties with units are offered.
    QAbstractItemModel* properties = window->grdProperty->model();
    QStringList names;
    for (int row = 0; row < properties->rowCount(); ++row)
        names << properties->index(row, 0).data().toString();
    QVERIFY(names.contains(QStringLiteral("Elm Court")));
    QVERIFY(!names.contains(QStringLiteral("Oak Hall")));
}

// The numbers grid shows the same twelve months as the chart, with each count right-aligned in a
// field ten characters wide. Row 2 is August's 3.
void TestOccupancyWindow::numbersShowTheSameMonths() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    QTest::mouseClick(window->rdoNumbers, Qt::LeftButton);
    QCOMPARE(window->stkProjected->currentWidget(), window->grdProjected);
    QCOMPARE(window->grdProjected->rowCount(), 12);
    QCOMPARE(window->grdProjected->item(0, 0)->text(), QStringLiteral("June 2005"));
    QCOMPARE(window->grdProjected->item(0, 1)->text(), QStringLiteral("         2"));
    QCOMPARE(window->grdProjected->item(2, 1)->text(), QStringLiteral("         3"));
    QCOMPARE(window->grdProjected->item(11, 0)->text(), QStringLiteral("May 2006"));
    QTest::mouseClick(window->rdoChart, Qt::LeftButton);
    QCOMPARE(window->stkProjected->currentWidget(), window->chtProjected);
}

// The lists start at the Beginning of today's month and year, and the years offered run from 2000
// to 2007. On 1 June the list holds Amy, Bob and binned Zoe. On 1 July Cal is added, making 4. On
// 31 August Amy, who left on 10 August, is gone. In 2000 nobody is listed and the tenant e-mail
// link is disabled.
void TestOccupancyWindow::tenantListFollowsTheThreeLists() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    QCOMPARE(window->lblTenantsCaption->text(), QStringLiteral("Tenants living in Elm Court: 2B at the"));
    QCOMPARE(window->cboPeriod->currentText(), QStringLiteral("Beginning"));
    QCOMPARE(window->cboMonth->currentText(), QStringLiteral("June"));
    QCOMPARE(window->cboYear->currentText(), QStringLiteral("2005"));
    QCOMPARE(window->cboYear->itemText(0), QStringLiteral("2000"));
    QCOMPARE(window->cboYear->itemText(window->cboYear->count() - 1), QStringLiteral("2007"));
    // Zoe is in the recycle bin but lives there: she is listed.
    QCOMPARE(program.tenantRows(),
             (QStringList{"Amy|Yu|8/20/2004|8/10/2005|Double", "Bob|Xi|1/1/2005|12/31/2005|Double",
                          "Zoe|Zane|1/1/2005|12/31/2005|Double"}));
    window->cboMonth->setCurrentIndex(6); // July: Cal has come
    QCOMPARE(program.tenantRows().size(), 4);
    QCOMPARE(program.tenantRows()[1], QStringLiteral("Bob|Xi|1/1/2005|12/31/2005|Double"));
    QCOMPARE(program.tenantRows()[2], QStringLiteral("Cal|Wu|7/1/2005|6/30/2006|Double"));
    window->cboMonth->setCurrentIndex(7);
    window->cboPeriod->setCurrentIndex(2); // the end of August: Amy has gone
    QCOMPARE(program.tenantRows().size(), 3);
    QVERIFY(!program.tenantRows().join(QLatin1Char(' ')).contains(QStringLiteral("Amy")));
    QVERIFY(window->lblEMailTenants->isEnabled());
    window->cboYear->setCurrentIndex(0); // 2000: nobody
    QCOMPARE(window->grdTenants->rowCount(), 0);
    QVERIFY(!window->lblEMailTenants->isEnabled());
}

// The tenant link opens one mailto with the trimmed addresses of the listed tenants, Zoe's
// included, and skips Bob's empty one. When no listed tenant has an address, or the owner's is
// blank, an information message is shown and an empty mailto is still opened. That makes four
// opened links in all.
void TestOccupancyWindow::eMailToTheTenantsAndTheOwner() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    ScriptedPlatform& platform = program.env.platform;
    QTest::mouseClick(window->lblEMailTenants, Qt::LeftButton);
    QCOMPARE(platform.openedDocuments.size(), 1);
    QCOMPARE(platform.openedDocuments.last().toString(),
             QStringLiteral("mailto:amy@example.edu;zoe@example.edu"));
    QVERIFY(platform.messages.isEmpty());
    QTest::mouseClick(window->lblEMailOwner, Qt::LeftButton);
    QCOMPARE(platform.openedDocuments.last().toString(), QStringLiteral("mailto:olive@example.com"));

    // Dan in 3C has no address: the message, and the mail program all the same.
    QVERIFY(
        program.startup->dataModule()->sqlBuildingUnit->locate(QStringLiteral("Name"), QStringLiteral("3C")));
    QCOMPARE(window->grdTenants->rowCount(), 1);
    QTest::mouseClick(window->lblEMailTenants, Qt::LeftButton);
    QCOMPARE(platform.messageTexts(),
             QStringList{"None of these tenants has an e-mail address entered into Marvane."});
    QCOMPARE(platform.messages.last().icon, Platform::Icon::Information);
    QCOMPARE(platform.openedDocuments.last().toString(), QStringLiteral("mailto:"));

    Sql::exec(Connections::main(), QStringLiteral("UPDATE Landlord SET EMail = '  '"));
    QTest::mouseClick(window->lblEMailOwner, Qt::LeftButton);
    QCOMPARE(platform.messageTexts().last(),
             QStringLiteral("The e-mail address for this owner has not been provided."));
    QCOMPARE(platform.openedDocuments.last().toString(), QStringLiteral("mailto:"));
    QCOMPARE(platform.openedDocuments.size(), 4);
}

// The chart dialog's title names the property, the unit and its bed count. It has one bar per
// contract on the unit, Zoe's included, so there are 4 bars.
void TestOccupancyWindow::contractsShowTheUnitsChart() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    QString caption;
    int bars = -1;
    program.env.platform.expectModal([&](QDialog* dialog) {
        auto* chart = qobject_cast<TfrmContractChart*>(dialog);
        if (chart) {
            caption = chart->windowTitle();
            bars = int(chart->chartData().bars.size());
        }
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(window->tlbtnContracts, Qt::LeftButton);
    QVERIFY(program.env.platform.scriptDone());
    QCOMPARE(caption, QStringLiteral("Contracts on Elm Court: 2B (supports 4 tenants)"));
    QCOMPARE(bars, 4); // the chart shows every contract, the recycle bin's too

    // A double-click on the tenant list does the same.
    program.env.platform.expectModal([](QDialog*) { return int(QDialog::Accepted); });
    const QRect cell = window->grdTenants->visualItemRect(window->grdTenants->item(0, 0));
    // The first click selects the cell, and the double-click then opens the chart again, which the
    // second scripted modal accepts.
    QTest::mouseClick(window->grdTenants->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window->grdTenants->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(program.env.platform.scriptDone());
}

// Without a spreadsheet program the export only asks; answering No launches nothing. Once
// Spreadsheet is set, the export writes reports/Occupancy.txt under the data root and launches the
// program with that path in double quotes.
void TestOccupancyWindow::exportWritesTheTenantList() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    ScriptedPlatform& platform = program.env.platform;
    platform.expectQuestion(QStringLiteral("You must select a spreadsheet program before printing."),
                            Platform::No);
    QTest::mouseClick(window->tlbtnExport, Qt::LeftButton);
    QVERIFY(platform.scriptDone());
    QVERIFY(platform.launches.isEmpty());

    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    QTest::mouseClick(window->tlbtnExport, Qt::LeftButton);
    const QString path = program.env.dataRoot() + QStringLiteral("reports/Occupancy.txt");
    QCOMPARE(platform.launches.size(), 1);
    QCOMPARE(platform.launches.first().program, QStringLiteral("/usr/bin/localc"));
    QCOMPARE(platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // Only the first seven lines are compared. They are the same layout the OccupancyExport test
    // checks, here for the Beginning of June 2005 as of 15 June.
    QCOMPARE(lines.mid(0, 7),
             (QStringList{"Powered by Marvane",
                          "Tenants living in Elm Court: 2B at the Beginning of June 2005 (as of 6/15/2005)",
                          "", "First Name\tLast Name\tBegin Date\tEnd Date\tBedroom\t",
                          "Amy\tYu\t8/20/2004\t8/10/2005\tDouble", "Bob\tXi\t1/1/2005\t12/31/2005\tDouble",
                          "Zoe\tZane\t1/1/2005\t12/31/2005\tDouble"}));
}

void TestOccupancyWindow::fitsAn800x600Screen() {
    Program program;
    QVERIFY(program.open());
    TfrmOccupancy* window = program.window.get();
    // The minimum size must fit within 790 by 560, and the failure message reports the actual
    // size.
    QVERIFY2(window->minimumSizeHint().width() <= 790 && window->minimumSizeHint().height() <= 560,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(window->minimumSizeHint().width())
                            .arg(window->minimumSizeHint().height())));
    window->resize(790, 560);
    QCoreApplication::processEvents();
    // Every caption is shown whole.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden, word-wrapping and empty labels are skipped; each remaining label must be at
        // least as wide as its text's advance in its own font.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }
    RentalFixture::screenshot(window, QStringLiteral("occupancy-800x600"));
}

// Reports > Occupancy Data, Vacancy Data and Contracts For Sale (and their
// tool buttons) open the three windows over the main window.
void TestOccupancyWindow::reportsMenuOpensTheWindows() {
    Program program;
    QVERIFY(program.open());
    // The occupancy window opened by open is closed before the Reports actions open their own
    // windows.
    program.window->close();
    const MainCommands& commands = *program.startup->mainWindow()->commands();
    QStringList opened;
    // Each scripted modal records the dialog's object name, title and parent's object name, then
    // accepts. One is queued for each of the three actions, in trigger order.
    auto record = [&opened](QDialog* dialog) {
        opened << dialog->objectName() + QLatin1Char(' ') + dialog->windowTitle() + QLatin1Char(' ') +
                      (dialog->parentWidget() ? dialog->parentWidget()->objectName() : QString());
        return int(QDialog::Accepted);
    };
    for (int i = 0; i < 3; ++i)
        program.env.platform.expectModal(record);
    for (QAction* action : {commands.Occupancy1, commands.VacancyData1, commands.ContractsForSale1}) {
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        action->trigger();
    }
    QVERIFY(program.env.platform.scriptDone());
    const QString main = program.startup->mainWindow()->objectName();
    // All three windows must have the main window as their parent.
    QCOMPARE(opened, (QStringList{"frmOccupancy Occupancy " + main, "frmVacancy Monthly Vacancies " + main,
                                  "frmForSale Contracts For Sale " + main}));
    QCOMPARE(commands.Occupancy1->text(), QStringLiteral("&Occupancy Data"));
    // The vacancy report was built first, there being none.
    QVERIFY(ContractFixture::count(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")) > 0);
}

MARVANE_TEST_MAIN(TestOccupancyWindow)
#include "tst_occupancy_window.moc"
