#include "app/main_window.h"
#include "contracts/select_contract_dialog.h"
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

private:
    struct Program {
        TestEnvironment env{false};
        RunningProgram program;
        TenantDocumentFixture books;
        Program();
        TenantContext& context() { return program.main()->tenantContext(); }
    };
    static QByteArray launchedFile(const ScriptedPlatform& platform);
};

TestTenantDocumentCommands::Program::Program() {
    books = TenantDocumentFixture::create();
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    program.main()->tenantContext().showAllAndSelect(books.tenantId);
}

QByteArray TestTenantDocumentCommands::launchedFile(const ScriptedPlatform& platform) {
    if (platform.launches.isEmpty())
        return {};
    QString path = platform.launches.last().argument;
    path.remove(QLatin1Char('"'));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestTenantDocumentCommands::selectContractListsThePeriods() {
    Program p;
    TfrmSelectContract window;
    window.GenerateInfo(p.books.tenantId);
    QListWidget* list = child<QListWidget>(&window, "lstContracts");
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    QCOMPARE(entries, (QStringList{"All Contracts", "11/1/2004 - 12/31/2004", "1/1/2005 - 12/31/2005"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Select Contract"));
    // Nothing selected: all contracts.
    QCOMPARE(window.chosenContractId(), qint64(0));
    list->setCurrentRow(2);
    QCOMPARE(window.chosenContractId(), p.books.currentContract);
}

void TestTenantDocumentCommands::selectContract_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("months"); // in the statement
    QTest::addColumn<QStringList>("absent");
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
    p.env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmSelectContract*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        shownAt = window->pos();
        QListWidget* list = child<QListWidget>(window, "lstContracts");
        list->setCurrentRow(row);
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
    for (const QString& month : months)
        QVERIFY2(statement.contains(month.toLatin1()), qPrintable(month));
    for (const QString& month : absent)
        QVERIFY2(!statement.contains(month.toLatin1()), qPrintable(month));
}

void TestTenantDocumentCommands::oneContractIsNotAskedFor() {
    Program p;
    const qint64 tenant = TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    TenantDocumentFixture::addContract(tenant, p.books.buildingId, p.books.unitId, QDate(2005, 5, 1),
                                       QDate(2005, 8, 31), Money::fromUnits(500), Money::fromUnits(500));
    p.context().showAllAndSelect(tenant);
    QPushButton button(QStringLiteral("Report"));
    TenantDocumentCommands(p.context()).buttonPressed(TenantDocumentCommands::Document::RentHistory, &button);
    QVERIFY(p.env.platform.scriptDone());
    QCOMPARE(p.env.platform.launches.size(), 1);
    QVERIFY(p.env.platform.launches.first().argument.contains(QStringLiteral("Rent History for Ann Archer as of")));
    const QByteArray history = launchedFile(p.env.platform);
    QVERIFY(history.contains("May 2005"));
    QVERIFY(history.contains("Jun 2005"));
}

void TestTenantDocumentCommands::receiptOfThePaymentRow() {
    Program p;
    Dataset* payments = p.program.main()->tenants()->sqlPayment;
    QVERIFY(payments->locate(QStringLiteral("PaymentID"), p.books.marchFirstPayment));
    TenantDocumentCommands commands(p.context());

    // Without an RTF editor the receipt's own question is asked and nothing is written.
    programSettings().RTFEditor.clear();
    p.env.platform.expectQuestion(QStringLiteral("You must select an RTF Editor before you can print a rent receipt."),
                                  Platform::No);
    commands.printRentReceipt();
    QVERIFY(p.env.platform.scriptDone());
    QVERIFY(p.env.platform.launches.isEmpty());

    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    commands.printRentReceipt();
    const QString path =
        ReportOutput::reportDirectory() + QStringLiteral("Rent Receipt March 2005 for José {Jr}.rtf");
    QCOMPARE(p.env.platform.launches.size(), 1);
    QCOMPARE(p.env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QVERIFY(launchedFile(p.env.platform).contains("1003"));
}

MARVANE_TEST_MAIN(TestTenantDocumentCommands)
#include "tst_tenant_document_commands.moc"
