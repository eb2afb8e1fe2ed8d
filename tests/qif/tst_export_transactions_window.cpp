/*
 * Exercises the QIF export window as the cash flow window's "&QIF" button opens it. Every test
 * gets a fresh environment with the cash flow fixture's two owners seeded. inExportWindow points
 * the cash flow window at March 2005 and one owner, scripts a handler for the next modal dialog,
 * and clicks the button. The test's checks then run inside the export window while it is modal.
 * File names for the save dialog are queued on the test platform beforehand; with none queued, the
 * export behaves as cancelled. cleanup fails the test if any scripted question or dialog went
 * unused.
 */
#include "../reports/cash_flow_fixture.h"
#include "qif_history_rows.h"

#include "data/data_module.h"
#include "data/program_settings.h"
#include "qif/export_transactions_window.h"
#include "qif/qif_export.h"
#include "qif/qif_export_history_window.h"
#include "reports/cash_flow_window.h"
#include "support/test_environment.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace CashFlowFixture;

// "Export Financial Transactions" opened from the cash flow window's "&QIF":
// its texts, the export for the owner with the file and the history row, a
// cancelled dialog and an unwritable file that add nothing, the history
// window with "Clear &All", and the window opened without a cash flow.
class TestExportTransactionsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportsTheCashFlowMonth();
    void cancelledOrUnwritableAddsNoHistory_data();
    void cancelledOrUnwritableAddsNoHistory();
    void historyWindowClearsAll();
    void withoutCashFlowNothingIsExported();

private:
    // Recreated in init and destroyed in cleanup, so each test starts from its own environment and
    // database.
    std::unique_ptr<TestEnvironment> m_env;
    TwoOwners m_books;
};

namespace {

// Opens the cash flow window on March 2005 for Bob Landlord's properties and
// runs `inside` in the export window its "&QIF" opens.
void inExportWindow(TestEnvironment& env, const std::function<void(TfrmExportTransactions*)>& inside) {
    TfrmCashFlow cashFlow(*env.data(), [] {});
    cashFlow.cboYear->setCurrentText(QStringLiteral("2005"));
    // Month index 2 is March, counting January as 0. The export window's time period then reads
    // March 2005.
    cashFlow.cboMonth->setCurrentIndex(2);
    // The second filter tab together with the owner combo chooses one owner's properties. The
    // export window shows that owner in lblFor.
    cashFlow.tabFilter->setCurrentIndex(1);
    cashFlow.cboOwner->setCurrentText(QStringLiteral("Bob Landlord"));
    env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmExportTransactions*>(dialog);
        // Dialogs of any other type are accepted without running `inside`.
        if (window)
            inside(window);
        return int(QDialog::Accepted);
    });
    cashFlow.tlbtnQIF->click();
}

} // namespace

void TestExportTransactionsWindow::init() {
    m_env = std::make_unique<TestEnvironment>();
    m_books = seedTwoOwners();
    // The data module's building and owner queries are refreshed so that the cash flow window's
    // lists include the rows seeded just before.
    m_env->data()->sqlBuildingWithUnit->refresh();
    m_env->data()->sqlOwner->refresh();
}

void TestExportTransactionsWindow::cleanup() {
    // Any unused script entries are listed, comma separated, in the failure message.
    QVERIFY2(m_env->platform.scriptDone(), qPrintable(m_env->platform.unusedScript().join(u',')));
    m_env.reset();
}

void TestExportTransactionsWindow::exportsTheCashFlowMonth() {
    // The rent category from the settings must appear as the category line of the rent split in
    // the written file.
    programSettings().RentCategory = QStringLiteral("Rental Income");
    // The chosen name has no extension; the file is expected at that name with .qif added.
    const QString chosen = m_env->path(QStringLiteral("bob"));
    QStringList texts;
    QByteArray expected;
    QString message;
    inExportWindow(*m_env, [&](TfrmExportTransactions* window) {
        texts << window->windowTitle() << window->findChild<QLabel*>(QStringLiteral("lblStepFor"))->text()
              << window->lblFor->text() << window->lblTimePeriod->text()
              << window->cboBankAccount->currentText();
        QVERIFY(window->sizeHint().width() <= 800 && window->sizeHint().height() <= 600);
        // Bank account index 1 is picked after the texts were read while Manager was showing. The
        // expected file is built for the Owner recipient from the same report the window uses,
        // taken from its cash flow parent.
        window->cboBankAccount->setCurrentIndex(1);
        const auto* cashFlow = qobject_cast<TfrmCashFlow*>(window->parent());
        const QifExport qif(cashFlow->report(), QifExport::Recipient::Owner,
                            QifExport::Categories::fromSettings(), m_env->platform.today());
        expected = qif.file().content();
        message = qif.successMessage();
        m_env->platform.queueFileName(chosen);
        window->tlbtnExport->click();
    });
    QCOMPARE(texts, QStringList({"Export Financial Transactions",
                                 "1.  Confirm the owner for which you would like to export transactions",
                                 "Bob Landlord", "March 2005", "Manager"}));
    QFile written(chosen + QStringLiteral(".qif"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    // The expected content holds the rent split under the configured category, with 700.00
    // collected.
    QVERIFY(expected.contains("SRental Income\r\nEMar Rent Collected\r\n$700.00\r\n"));
    QCOMPARE(m_env->platform.messageTexts().last(), message);
    QVERIFY(message.startsWith(QLatin1String("Successfully exported 1 (w/")));
    QCOMPARE(qifHistoryRows(), 1);
    // The single history row stores the owner's name in PropertyName and "Check To Owner" as the
    // data included.
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT PropertyName || '/' || DataIncluded FROM QIFExport"))
                 .toString(),
             QStringLiteral("Bob Landlord/Check To Owner"));
}

// An unqueued file name cancels the save with no message. A path inside a missing folder fails
// with one message containing "could not be written". Neither adds history.
void TestExportTransactionsWindow::cancelledOrUnwritableAddsNoHistory_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << QString() << QStringList();
    QTest::newRow("missing folder") << "missing/bob.qif" << QStringList{"could not be written"};
}

void TestExportTransactionsWindow::cancelledOrUnwritableAddsNoHistory() {
    QFETCH(QString, fileName);
    QFETCH(QStringList, messages);
    inExportWindow(*m_env, [&](TfrmExportTransactions* window) {
        if (!fileName.isEmpty())
            m_env->platform.queueFileName(m_env->path(fileName));
        window->tlbtnExport->click();
    });
    const QStringList shown = m_env->platform.messageTexts();
    // Sizes are compared first, so a missing or extra message fails before the loop.
    QCOMPARE(shown.size(), messages.size());
    for (int index = 0; index < messages.size(); ++index)
        QVERIFY2(shown[index].contains(messages[index]), qPrintable(shown[index]));
    QCOMPARE(qifHistoryRows(), 0);
}

void TestExportTransactionsWindow::historyWindowClearsAll() {
    // Two exports add two history rows. The history dialog then tries Clear All twice, and the
    // scripted answers are No and then Yes, in that order.
    for (const char* name : {"first.qif", "second.qif"}) {
        inExportWindow(*m_env, [&](TfrmExportTransactions* window) {
            m_env->platform.queueFileName(m_env->path(QLatin1String(name)));
            window->tlbtnExport->click();
        });
    }
    QList<int> rows;
    QStringList firstRow;
    m_env->platform.expectQuestion(QStringLiteral("empty your export history"), Platform::No);
    m_env->platform.expectQuestion(QStringLiteral("empty your export history"), Platform::Yes);
    inExportWindow(*m_env, [&](TfrmExportTransactions* window) {
        m_env->platform.expectModal([&](QDialog* dialog) {
            auto* history = qobject_cast<TfrmQIFExportHistory*>(dialog);
            if (!history)
                return int(QDialog::Rejected);
            history->show();
            rows << history->grdHistory->rowCount();
            // Reads the first four columns of row 0: the export date (the platform's today),
            // owner, period and count text.
            for (int column = 0; column < 4; ++column)
                firstRow << history->grdHistory->item(0, column)->text();
            history->tlbtnClearAll->click();
            rows << history->grdHistory->rowCount();
            history->tlbtnClearAll->click();
            rows << history->grdHistory->rowCount();
            return int(QDialog::Accepted);
        });
        window->tlbtnHistory->click();
    });
    // Rows are 2 before, 2 after the declined clear and 0 after the confirmed one.
    QCOMPARE(rows, QList<int>({2, 2, 0}));
    QCOMPARE(firstRow, QStringList({"6/15/2005", "Bob Landlord", "March 2005", "4 (w/14 splits)"}));
    QCOMPARE(qifHistoryRows(), 0);
}

// A window made without a cash flow parent reports at construction that it must be opened from the
// cash flow screen. Its export then writes no file and adds no history row.
void TestExportTransactionsWindow::withoutCashFlowNothingIsExported() {
    TfrmExportTransactions window(nullptr);
    QCOMPARE(m_env->platform.messageTexts(),
             QStringList({"The Cash Flows screen must be opened prior to doing a QIF export.\r\rPlease close "
                          "this screen and access it again from the Cash Flows screen."}));
    QVERIFY(window.lblFor->text().isEmpty());
    m_env->platform.queueFileName(m_env->path(QStringLiteral("none.qif")));
    window.tlbtnExport->click();
    QCOMPARE(qifHistoryRows(), 0);
    QVERIFY(!QFile::exists(m_env->path(QStringLiteral("none.qif"))));
}

MARVANE_TEST_MAIN(TestExportTransactionsWindow)
#include "tst_export_transactions_window.moc"
