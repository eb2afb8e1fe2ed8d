/*
 * Reads two refund statements back as plain text through LibreOffice and matches their phrases in
 * order. The first is exported from a live deposit window after the interest rate, return amount
 * and check number are entered. The second is built directly from the worked-example ledger with
 * ReportOutput and written to a file. Both are converted in a single call, and each text is
 * checked for leftover fields or raw RTF before its phrases are matched.
 */
#include "../contracts/contract_fixture.h"
#include "accounts/deposit_refund_statement.h"
#include "accounts/deposit_window.h"
#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "deposit_fixture.h"
#include "reports/report_output.h"
#include "support/libreoffice_text.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace RentFixture;
using namespace DepositFixture;

// The deposit refund statement, exported from the deposit window and built
// from the shipped snippets, opens in LibreOffice and reads as the window
// shows it: the refund amount, the return date with the check number, the
// interest on the deposit, and the payment due when the tenant owes money.
class TestDepositRefundAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statementsOpenWithTheirPhrases();

private:
    static void verifyInOrder(const QString& text, const QStringList& parts);
};

// Skipping here skips the whole class, since the statements can only be read back through
// LibreOffice.
void TestDepositRefundAcceptance::initTestCase() {
    if (!LibreOfficeText::available())
        QSKIP("LibreOffice is not installed (scripts/setup.sh installs it).");
}

// missingInOrder returns empty text only when every part is found in the given order, and its text
// otherwise becomes the failure message.
void TestDepositRefundAcceptance::verifyInOrder(const QString& text, const QStringList& parts) {
    const QString missing = LibreOfficeText::missingInOrder(text, parts);
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestDepositRefundAcceptance::statementsOpenWithTheirPhrases() {
    TestEnvironment env;
    // Fixing today and the program start date at 20 August 2005 makes the statement date and the
    // end of the interest period match the expected text.
    env.platform.fixedToday = QDate(2005, 8, 20);
    ReportValues::setProgramStartDate(QDate(2005, 8, 20));
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    // The landlord row supplies the statement's signature and phone number. Refresh makes the
    // loaded data pick up this row, which was written directly with SQL.
    Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                {{QStringLiteral("TypeCode"), 1},
                 {QStringLiteral("FirstName"), QStringLiteral("Mia")},
                 {QStringLiteral("LastName"), QStringLiteral("Manager")},
                 {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0100")}});
    env.data()->sqlManager->refresh();
    // 1.5 % a year on 500.00 received a year before the refund.
    const Lease lease = addLease(QStringLiteral("500"), QDate(2004, 8, 20));
    // payAll pays the lease's rent, which is why the expected debits are $0.00.
    payAll(lease);
    // The window is given the tenants form's contract table, so the lease's tenant is selected
    // there first, and the test stops if that fails.
    QVERIFY(ContractFixture::selectTenant(*env.tenants(), lease.tenantId));
    {
        // The window lives in its own block, so it is destroyed before the exported file is read.
        TfrmDeposit window(lease.contractId, *env.tenants()->tblContract, env.data());
        window.show();
        // 1.5 % of 500.00 over 365 days is 7.50, so a return amount of 507.50 equals the total
        // credits.
        child<TVornMask>(&window, "ntmskInterestRate")->setNumericValue(1.5);
        child<TVornMask>(&window, "ntmskReturnAmount")->setMoneyValue(money("507.50"));
        QTest::keyClicks(child<QLineEdit>(&window, "txtCheckNumber"), QStringLiteral("1042"));
        // Exporting records exactly one editor launch on the test platform.
        child<QToolButton>(&window, "tlbtnExportRTF")->click();
        QCOMPARE(env.platform.launches.size(), 1);
    }
    // The exported file is named after the tenant and sits in the report directory.
    const QString exported =
        programSettings().ReportDirectory + QStringLiteral("Deposit Report for Ann Archer.rtf");

    // The worked example, owing money, refunded without a check.
    const DepositLedger owing = workedExampleLedger();
    // This refund has only a return date, so it has no check number.
    DepositRefund refund;
    refund.returnDate = QDate(2005, 6, 15);
    const DepositRefundStatement statement(owing.contract, DepositSettlement(owing, refund),
                                           {QStringLiteral("12 Elm St"), QStringLiteral("Ames, IA 50010")},
                                           {QStringLiteral("Mia Manager"), QString(), QString(), QString()});
    // The built statement is written to a file so that both documents go through the same
    // conversion.
    const QString built = env.path(QStringLiteral("owing.rtf"));
    QFile file(built);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ReportOutput::buildToBytes(statement.document()));
    file.close();

    QString error;
    // Both files are converted in one call, and any error text fails the test.
    const QStringList texts = LibreOfficeText::documentsToText({exported, built}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(texts.size(), 2);
    // No text may keep an unreplaced [$ field or raw RTF control text after conversion.
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QStringLiteral("[$")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("\\u")) && !text.contains(QStringLiteral("rtf1")),
                 qPrintable(text));
    }

    // The exported statement must show the values entered in the window, and it ends with the
    // landlord's phone. Since nothing is owed, it must not ask for payment.
    verifyInOrder(
        texts.at(0),
        {QStringLiteral("Mia Manager"),
         QStringLiteral("Birch Hall"),
         QStringLiteral("August 20, 2005"),
         QStringLiteral("Ann Archer"),
         QStringLiteral("Deposit Refund Statement"),
         QStringLiteral("Birch Hall: 1A"),
         QStringLiteral("1/1/2005 - 3/31/2005"),
         QStringLiteral("Credits"),
         QStringLiteral("8/20/2004\nDeposit\n$500.00"),
         QStringLiteral("8/20/2005\nInterest at 1.50% a year, 8/20/2004 - 8/20/2005\n$7.50"),
         QStringLiteral("Total Credits\n$507.50"),
         QStringLiteral("Your deposit of $500.00 earned simple interest at 1.50% a year from 8/20/2004 "
                        "to 8/20/2005 (365 days): $7.50"),
         QStringLiteral("Debits"),
         QStringLiteral("Total Debits\n$0.00"),
         QStringLiteral("Refund"),
         QStringLiteral("Refund amount (total credits less total debits)\n$507.50"),
         QStringLiteral("Deposit refunded on 8/20/2005 (Chk # 1042)\n$507.50"),
         QStringLiteral("Outstanding\n$0.00"),
         QStringLiteral("Sincerely,"),
         QStringLiteral("(515) 555-0100")});
    QVERIFY(!texts.at(0).contains(QStringLiteral("Please pay")));

    // The worked example has 520.00 in credits and 570.00 in debits, so the refund is -50.00. That
    // amount is formatted with toCurrencyString so the expected text matches the negative form,
    // and the tenant is asked to pay 50.00. The tenant's name must keep its braces and accented
    // letters.
    verifyInOrder(texts.at(1),
                  {QStringLiteral("José {Jr} Ñúñez"), QStringLiteral("12 Elm St"),
                   QStringLiteral("Total Credits\n$520.00"), QStringLiteral("Total Debits\n$570.00"),
                   QStringLiteral("Refund amount (total credits less total debits)\n") +
                       money("-50").toCurrencyString(),
                   QStringLiteral("Deposit refunded on 6/15/2005"),
                   QStringLiteral("Please pay the amount due of $50.00")});
    // With no check number the refund line carries no check text, and with no interest entered no
    // interest line appears.
    QVERIFY(!texts.at(1).contains(QStringLiteral("Chk #")));
    QVERIFY(!texts.at(1).contains(QStringLiteral("Interest")));
}

MARVANE_TEST_MAIN(TestDepositRefundAcceptance)
#include "tst_deposit_refund_acceptance.moc"
