/*
 * Drives the tenant document commands the way the main window starts them. Each test builds a
 * Program: a test environment, a running main window, and the TenantDocumentFixture books with
 * their tenant selected and an RTF editor path set. Tests script the expected Select Contract
 * modal or question on the environment's platform, then press a button or call
 * TenantDocumentCommands. They check scriptDone, the recorded launches and the messages.
 * launchedFile reads back the file named by the last launch and viewed reads a contract's
 * HasBeenViewed column, so tests check both the document written and the mark left in the
 * database.
 */
#include "app/main_window.h"
#include "contracts/select_contract_dialog.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "reports/report_output.h"
#include "reports/tenant_document_commands_ui.h"
#include "support/running_program.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

// The tenant documents as the main window's buttons start them: the "Select
// Contract" window when the tenant has several contracts, the document of the
// contract chosen there (or of all of them), and the rent receipt of the Rent
// page's payment row.
class TestTenantDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void selectContractListsThePeriods();
    void selectContract_data();
    void selectContract();
    void oneContractIsNotAskedFor();
    void receiptOfThePaymentRow();
    void pageButtonsMakeTheirDocuments_data();
    void pageButtonsMakeTheirDocuments();
    void contractExportOpensTheForm();
    void contractExportAsksAboutOtherEditors_data();
    void contractExportAsksAboutOtherEditors();
    void contractExportOffersTheSecondaryContact();

private:
    // Members are built in declaration order: the environment first, then the running program,
    // then the books filled in by the constructor.
    struct Program {
        TestEnvironment env{false};
        RunningProgram program;
        TenantDocumentFixture books;
        Program();
        TenantContext& context() { return program.main()->tenantContext(); }
    };
    static QByteArray launchedFile(const ScriptedPlatform& platform);
    static int viewed(qint64 contractId);
};

// The fixture rows exist before the tenant is selected; the RTF editor path is set so documents
// are written and launched rather than stopping at the missing-editor question that
// receiptOfThePaymentRow shows.
TestTenantDocumentCommands::Program::Program() {
    books = TenantDocumentFixture::create();
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    program.main()->tenantContext().showAllAndSelect(books.tenantId);
}

// The launch argument is the path wrapped in double quotes, so the quotes are removed before
// opening; no launch or an unreadable file gives an empty array, which fails the content checks.
QByteArray TestTenantDocumentCommands::launchedFile(const ScriptedPlatform& platform) {
    if (platform.launches.isEmpty())
        return {};
    QString path = platform.launches.last().argument;
    path.remove(QLatin1Char('"'));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns -1 when the query fails or no row matches, so a missing contract is not mistaken for an
// unviewed one (0).
int TestTenantDocumentCommands::viewed(qint64 contractId) {
    QSqlQuery query(Connections::main());
    query.prepare(QStringLiteral("SELECT HasBeenViewed FROM Contract WHERE ContractID = ?"));
    query.addBindValue(contractId);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

void TestTenantDocumentCommands::selectContractListsThePeriods() {
    Program p;
    TfrmSelectContract window;
    // Fills the list from the given tenant's contracts.
    window.GenerateInfo(p.books.tenantId);
    QListWidget* list = child<QListWidget>(&window, "lstContracts");
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    // "All Contracts" comes first, then one period per contract, the older one first.
    QCOMPARE(entries, (QStringList{"All Contracts", "11/1/2004 - 12/31/2004", "1/1/2005 - 12/31/2005"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Select Contract"));
    // Nothing selected: all contracts.
    QCOMPARE(window.chosenContractId(), qint64(0));
    // Row 2 is the second period, the current contract.
    list->setCurrentRow(2);
    QCOMPARE(window.chosenContractId(), p.books.currentContract);
}

void TestTenantDocumentCommands::selectContract_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("months"); // in the statement
    QTest::addColumn<QStringList>("absent");
    // Row 0 takes all contracts, so both the first and last months appear; rows 1 and 2 limit the
    // statement to one contract's months. Row 1 is picked by double click, the others by OK.
    QTest::newRow("all contracts") << 0 << false << QStringList{"Nov 2004", "Jun 2005"} << QStringList{};
    QTest::newRow("the ended contract")
        << 1 << true << QStringList{"Nov 2004", "Dec 2004"} << QStringList{"Jan 2005", "Jun 2005"};
    QTest::newRow("the current contract")
        << 2 << false << QStringList{"Jan 2005", "Jun 2005"} << QStringList{"Nov 2004"};
}

void TestTenantDocumentCommands::selectContract() {
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, months);
    QFETCH(QStringList, absent);
    Program p;
    QPushButton button(QStringLiteral("Statement"), p.program.main());
    QPoint shownAt;
    // The callback answers the modal in place of the user and returns the dialog's result as its
    // exit code; any other dialog is rejected.
    p.env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmSelectContract*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        shownAt = window->pos();
        QListWidget* list = child<QListWidget>(window, "lstContracts");
        list->setCurrentRow(row);
        // The double click must accept the dialog as OK does, since the checks below need a
        // written statement.
        if (doubleClick)
            emit list->itemDoubleClicked(list->currentItem());
        else
            child<QPushButton>(window, "btnOK")->click();
        return window->result();
    });
    TenantDocumentCommands(p.context()).buttonPressed(TenantDocumentCommands::Document::Statement, &button);
    QVERIFY(p.env.platform.scriptDone());
    // The window shows beside the button.
    QCOMPARE(shownAt.x(), button.mapToGlobal(QPoint(button.width(), 0)).x());
    const QByteArray statement = launchedFile(p.env.platform);
    QVERIFY(statement.startsWith("{\\rtf1"));
    // Month labels are ASCII, so toLatin1 matches the bytes of the RTF file.
    for (const QString& month : months)
        QVERIFY2(statement.contains(month.toLatin1()), qPrintable(month));
    for (const QString& month : absent)
        QVERIFY2(!statement.contains(month.toLatin1()), qPrintable(month));
}

void TestTenantDocumentCommands::oneContractIsNotAskedFor() {
    Program p;
    // A second tenant with a single contract.
    const qint64 tenant = TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    TenantDocumentFixture::addContract(tenant, p.books.buildingId, p.books.unitId, QDate(2005, 5, 1),
                                       QDate(2005, 8, 31), Money::fromUnits(500), Money::fromUnits(500));
    p.context().showAllAndSelect(tenant);
    // No modal is scripted: with one contract the history is made without the Select Contract
    // window.
    QPushButton button(QStringLiteral("Report"));
    TenantDocumentCommands(p.context()).buttonPressed(TenantDocumentCommands::Document::RentHistory, &button);
    QVERIFY(p.env.platform.scriptDone());
    QCOMPARE(p.env.platform.launches.size(), 1);
    QVERIFY(p.env.platform.launches.first().argument.contains(
        QStringLiteral("Rent History for Ann Archer as of")));
    const QByteArray history = launchedFile(p.env.platform);
    QVERIFY(history.contains("May 2005"));
    QVERIFY(history.contains("Jun 2005"));
}

void TestTenantDocumentCommands::receiptOfThePaymentRow() {
    Program p;
    Dataset* payments = p.program.main()->tenants()->sqlPayment;
    // locate moves the payments dataset to the fixture's payment, the row printRentReceipt works
    // on.
    QVERIFY(payments->locate(QStringLiteral("PaymentID"), p.books.marchFirstPayment));
    TenantDocumentCommands commands(p.context());

    // Without an RTF editor the receipt's own question is asked and nothing is written.
    programSettings().RTFEditor.clear();
    // Answering No to the missing-editor question stops the receipt before anything is written.
    p.env.platform.expectQuestion(
        QStringLiteral("You must select an RTF Editor before you can print a rent receipt."), Platform::No);
    commands.printRentReceipt();
    QVERIFY(p.env.platform.scriptDone());
    QVERIFY(p.env.platform.launches.isEmpty());

    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    commands.printRentReceipt();
    // Receipt file names carry the paid month and the tenant name.
    const QString path =
        ReportOutput::reportDirectory() + QStringLiteral("Rent Receipt March 2005 for José {Jr}.rtf");
    QCOMPARE(p.env.platform.launches.size(), 1);
    QCOMPARE(p.env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    // The check number shows the receipt is for the located payment.
    QVERIFY(launchedFile(p.env.platform).contains("1003"));
}

// The Tenant page's "Statement", the Rent page's "Report" and "Receipt" and the
// Account page's "Report" make their documents for the selected tenant; the
// tenant has two contracts, so the three reports ask which one first.
void TestTenantDocumentCommands::pageButtonsMakeTheirDocuments_data() {
    // Each row gives the button's object name, whether a Select Contract modal is scripted, part
    // of the launched path and bytes expected in the file; for the receipt only the start of the
    // file name is checked.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("asksForContract");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("statement") << "btnStatement" << true
                               << "Tenant Statement for José {Jr} as of 6.15.2005.rtf"
                               << QByteArray("Nov 2004");
    QTest::newRow("rent history") << "spdbtnRentReport" << true
                                  << "Rent History for José {Jr} as of 6.15.2005.rtf"
                                  << QByteArray("Jun 2005");
    QTest::newRow("account report") << "spdbtnFeeReport" << true
                                    << "Account Report for José {Jr} as of 6.15.2005.rtf"
                                    << QByteArray("Retained Deposit");
    QTest::newRow("receipt") << "spdbtnReceipt" << false << "Rent Receipt " << QByteArray("Received from");
}

void TestTenantDocumentCommands::pageButtonsMakeTheirDocuments() {
    QFETCH(QString, button);
    QFETCH(bool, asksForContract);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    Program p;
    // The button is looked up by object name under the main window and must be enabled for the
    // click to count.
    auto* pressed = child<QPushButton>(p.program.main(), button);
    QVERIFY(pressed->isEnabled());
    // Row 0, "All Contracts", so every contract's months are included.
    if (asksForContract) {
        p.env.platform.expectModal([](QDialog* dialog) {
            child<QListWidget>(dialog, "lstContracts")->setCurrentRow(0); // "All Contracts"
            child<QPushButton>(dialog, "btnOK")->click();
            return dialog->result();
        });
    }
    pressed->click();
    QVERIFY(p.env.platform.scriptDone());
    QCOMPARE(p.env.platform.launches.size(), 1);
    QVERIFY2(p.env.platform.launches.first().argument.contains(file),
             qPrintable(p.env.platform.launches.first().argument));
    QVERIFY(launchedFile(p.env.platform).contains(content));
}

// "Export" on the Contract page writes the form of the selected contract (the
// one in force today), opens it in the RTF editor and marks the contract viewed.
void TestTenantDocumentCommands::contractExportOpensTheForm() {
    Program p;
    // The contract starts unviewed, so the 1 checked below is set by the export.
    QCOMPARE(viewed(p.books.currentContract), 0);
    child<QPushButton>(p.program.main(), "btnExportContract")->click();
    QVERIFY(p.env.platform.scriptDone());
    QCOMPARE(p.env.platform.launches.size(), 1);
    QCOMPARE(p.env.platform.launches.first().argument, QLatin1Char('"') + ReportOutput::reportDirectory() +
                                                           QStringLiteral("Contract 2000 for José {Jr}.rtf") +
                                                           QLatin1Char('"'));
    const QByteArray form = launchedFile(p.env.platform);
    QVERIFY(form.contains("Olaf  Owens"));
    QVERIFY(form.contains("31st day of December, 2005"));
    QCOMPARE(viewed(p.books.currentContract), 1);
    // The ended contract stays at 0: only the selected contract is marked.
    QCOMPARE(viewed(p.books.endedContract), 0);
}

// An RTF editor that is no word processor is asked about: "No" goes on with
// it, "Cancel" stops and "Yes" stops to open the preferences.
void TestTenantDocumentCommands::contractExportAsksAboutOtherEditors_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    // In both rows the launch and the viewed mark go together.
    QTest::newRow("no: go on") << int(Platform::No) << true;
    QTest::newRow("cancel: stop") << int(Platform::Cancel) << false;
}

void TestTenantDocumentCommands::contractExportAsksAboutOtherEditors() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    Program p;
    programSettings().RTFEditor = QStringLiteral("/usr/bin/abiword");
    // The data column holds an int, cast back to Platform::Button for the scripted answer.
    p.env.platform.expectQuestion(ReportOutput::notWordProcessorQuestion(), Platform::Button(answer));
    child<QPushButton>(p.program.main(), "btnExportContract")->click();
    QVERIFY(p.env.platform.scriptDone());
    QCOMPARE(p.env.platform.launches.size(), opened ? 1 : 0);
    QCOMPARE(viewed(p.books.currentContract), opened ? 1 : 0);
}

// The school edition's forms from 2003 on want the owner's secondary contact:
// the export offers to enter it and goes on; a year without a template of its
// own then says so and writes nothing.
void TestTenantDocumentCommands::contractExportOffersTheSecondaryContact() {
    Program p;
    // The version code and latest year select the rule for forms from 2003 on; the cleared contact
    // name makes the export ask for the secondary contact.
    programSettings().VersionCode = QStringLiteral("VIZ");
    programSettings().LatestYear = 2005;
    programSettings().ContactName.clear();
    p.env.platform.expectQuestion(
        QStringLiteral("As of the year 2003, VIZ Off Campus Housing requires property "
                       "managers to supply a secondary contact for VIZ approved units."),
        Platform::No);
    child<QPushButton>(p.program.main(), "btnExportContract")->click();
    QVERIFY(p.env.platform.scriptDone());
    QVERIFY(p.env.platform.launches.isEmpty());
    // All message texts are joined so the check finds the template message among any others, and a
    // failure prints them all.
    QVERIFY2(p.env.platform.messageTexts()
                 .join(QLatin1Char('\n'))
                 .contains(QStringLiteral("Could not find contract template: ")),
             qPrintable(p.env.platform.messageTexts().join(QLatin1Char('\n'))));
    QVERIFY(!QFile::exists(ReportOutput::reportDirectory() +
                           QStringLiteral("VIZ Contract 2005 for José {Jr}.rtf")));
    // Nothing was written, so the contract stays unviewed.
    QCOMPARE(viewed(p.books.currentContract), 0);
}

MARVANE_TEST_MAIN(TestTenantDocumentCommands)
#include "tst_tenant_document_commands.moc"
