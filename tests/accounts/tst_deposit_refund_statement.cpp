/*
 * Builds deposit refund statements from ledgers and refunds and checks the text that ReportOutput
 * produces from snippet templates written into a test directory. Each test's init writes one echo
 * template per snippet name and points the template directory at them, so every rendered line
 * names its snippet and lists the keys it was filled with. build then strips the keys left as
 * placeholders. The tests compare the resulting lines in order and check the sections that depend
 * on interest or money owed. They also check the single blank debit row, the document name, and a
 * build that stops once a template file is gone.
 */
#include "accounts/deposit_refund_statement.h"
#include "accounts/deposit_report_export.h"
#include "data/program_settings.h"
#include "deposit_fixture.h"
#include "reports/report_error.h"
#include "reports/report_output.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace RentFixture;
using namespace DepositFixture;

// The deposit refund statement: its snippets in order with their keys and
// values (against snippets that print what they were given), the snippets
// that appear only with a payment due or an interest rate, and the file name.
class TestDepositRefundStatement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void snippetsInOrderWithTheirValues();
    void interestAndNoPaymentDue();
    void noDebitsGiveOneBlankRow();
    void missingSnippetStopsTheBuild();

private:
    // Echo snippets: each prints its name and every key of the statement.
    void writeEchoSnippets();
    static QStringList build(const DepositLedger& ledger, const DepositRefund& refund);
    // Owns the temporary environment for one test function; init creates it and cleanup drops it,
    // so no files or settings carry across tests.
    std::unique_ptr<TestEnvironment> m_env;
    // Directory of the echo templates, inside the environment's path and ending in a slash, so a
    // snippet name plus ".stf" forms its file name.
    QString m_templates;
};

namespace {

// Every key a snippet may receive; each echo template lists all of them, so a key the statement
// does not give a snippet still shows as its placeholder and is then dropped by build.
const QStringList AllKeys = {
    "ManagerName",         "Property",           "ContractID",   "TodaysDate",         "TenantName",
    "TenantAddress",       "TenantCityStateZip", "RentalUnit",   "ContractDateRange",  "CreditDate",
    "CreditDescription",   "CreditAmount",       "CreditTotal",  "DebitDate",          "DebitDescription",
    "DebitAmount",         "DebitTotal",         "RefundAmount", "ReturnDate",         "ChkNum",
    "AmountPaid",          "Outstanding",        "PaymentDue",   "ManagerPhoneNumber", "ManagerAddress",
    "ManagerCityStateZip", "DepositAmount",      "InterestRate", "InterestFrom",       "InterestTo",
    "InterestDays",        "InterestAmount"};

// Snippet names in the order the full statement emits them; writeEchoSnippets creates one file per
// name, and the expected lines follow this order, with table snippets repeated once per row and
// the interest and payment-due snippets present only when they apply.
const QStringList Snippets = {"Header",
                              "DepositRefundOpener",
                              "DepositCredits",
                              "DepositCreditsTable",
                              "DepositCreditsTotal",
                              "DepositInterest",
                              "DepositDebits",
                              "DepositDebitsTable",
                              "DepositDebitsTotal",
                              "DepositRefundAmount",
                              "DepositRefundPaymentDue",
                              "DepositRefundCloser"};

// Tenant address lines passed to every statement; they come back as TenantAddress and
// TenantCityStateZip in the opener.
const ReportValues::AddressBlock TenantAddress = {QStringLiteral("12 Elm St"),
                                                  QStringLiteral("Ames, IA 50010")};
// Manager name, phone and address lines; the name is given to both Header and Closer, the other
// three only to Closer.
const ReportValues::ManagerBlock Manager = {QStringLiteral("Mia Manager"), QStringLiteral("555-0100"),
                                            QStringLiteral("1 Main St"), QStringLiteral("Ames, IA 50010")};

// Sets the return date, amount and check number and no interest rate; interestAndNoPaymentDue adds
// a rate afterwards.
DepositRefund refundOn(const QDate& date, const QString& amount, const QString& checkNumber) {
    DepositRefund refund;
    refund.returnDate = date;
    refund.amount = money(amount);
    refund.checkNumber = checkNumber;
    return refund;
}

} // namespace

void TestDepositRefundStatement::init() {
    m_env = std::make_unique<TestEnvironment>(false);
    // Fixes the date the opener prints as TodaysDate, June 15, 2005 in the expected lines.
    ReportValues::setProgramStartDate(QDate(2005, 6, 15));
    m_templates = m_env->path(QStringLiteral("echo/"));
    // The templates are written before the template directory is switched to them.
    writeEchoSnippets();
    programSettings().TemplateDirectory = m_templates;
}

void TestDepositRefundStatement::cleanup() {
    m_env.reset();
}

// A snippet prints its name and then, for each key, "Key=[$Key$]" (joined
// by " | "); a key
// that was not given stays as its placeholder, so the lines show exactly
// which values each snippet received.
void TestDepositRefundStatement::writeEchoSnippets() {
    // mkpath creates any missing parent folders and succeeds if the folder already exists.
    QDir().mkpath(m_templates);
    for (const QString& snippet : Snippets) {
        QFile file(m_templates + snippet + QStringLiteral(".stf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList fields;
        for (const QString& key : AllKeys)
            fields << key + QStringLiteral("=[$") + key + QStringLiteral("$]");
        // Each template is a single line with no line ending; the line breaks in the built
        // statement therefore come from the report output, which build splits on CRLF.
        file.write((snippet + QStringLiteral(": ") + fields.join(QStringLiteral(" | "))).toUtf8());
    }
}

// The statement's lines, each snippet line cut to the keys it was given.
QStringList TestDepositRefundStatement::build(const DepositLedger& ledger, const DepositRefund& refund) {
    // The settlement is built from the same ledger and refund, so its totals and refund amount
    // follow the ledger's entries and rent rows.
    const DepositRefundStatement statement(ledger.contract, DepositSettlement(ledger, refund), TenantAddress,
                                           Manager);
    const QString text = QString::fromUtf8(ReportOutput::buildToBytes(statement.document()));
    QStringList lines;
    // SkipEmptyParts drops the empty piece after a final CRLF, so only snippet lines remain.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList given;
        // Snippet names hold no ": ", so the first one ends the name; for example a line
        // "DepositCredits: ManagerName=[$ManagerName$] | ..." keeps no fields and becomes
        // "DepositCredits: ".
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        for (const QString& field : line.mid(colon + 2).split(QStringLiteral(" | ")))
            if (!field.contains(QStringLiteral("[$")))
                given << field;
        lines << line.left(colon) + QStringLiteral(": ") + given.join(QStringLiteral(" | "));
    }
    return lines;
}

void TestDepositRefundStatement::snippetsInOrderWithTheirValues() {
    const DepositLedger ledger = workedExampleLedger();
    const QStringList lines = build(ledger, refundOn(QDate(2005, 6, 15), QStringLiteral("0"), QString()));
    // Built with toCurrencyString rather than written out, so the expected refund and outstanding
    // texts do not depend on how a negative amount is formatted.
    const QString owed = money("-50").toCurrencyString();
    // Worked numbers: credits 500.00 + 20.00 = 520.00 and debits 75.00 + 450.00 + 45.00 = 570.00,
    // so the refund is -50.00; with nothing paid the outstanding amount is -50.00 too and the
    // payment-due snippet asks for 50.00. The cleaning entry precedes the rent rows despite its
    // later date, and DepositInterest is absent because no rate is set.
    const QStringList expected = {
        "Header: ManagerName=Mia Manager | Property=Birch Hall",
        "DepositRefundOpener: ContractID=42 | TodaysDate=June 15, 2005 | "
        "TenantName=Jos\\u233? \\{Jr\\} \\u209?\\u250?\\u241?ez | TenantAddress=12 Elm St | "
        "TenantCityStateZip=Ames, IA 50010 | RentalUnit=Birch Hall: 1A | ContractDateRange=1/1/2005 - "
        "3/31/2005",
        "DepositCredits: ",
        "DepositCreditsTable: CreditDate=12/15/2004 | CreditDescription=Deposit | CreditAmount=$500.00",
        "DepositCreditsTable: CreditDate=2/10/2005 | CreditDescription=Account payment | CreditAmount=$20.00",
        "DepositCreditsTotal: CreditTotal=$520.00",
        "DepositDebits: ",
        "DepositDebitsTable: DebitDate=4/1/2005 | DebitDescription=Cleaning | DebitAmount=$75.00",
        "DepositDebitsTable: DebitDate=3/1/2005 | DebitDescription=Unpaid rent for March 2005 | "
        "DebitAmount=$450.00",
        "DepositDebitsTable: DebitDate=3/1/2005 | DebitDescription=Late fee for March 2005 | "
        "DebitAmount=$45.00",
        "DepositDebitsTotal: DebitTotal=$570.00",
        "DepositRefundAmount: RefundAmount=" + owed +
            " | ReturnDate=6/15/2005 | ChkNum= | AmountPaid=$0.00 | "
            "Outstanding=" +
            owed,
        "DepositRefundPaymentDue: PaymentDue=$50.00",
        "DepositRefundCloser: ManagerName=Mia Manager | ManagerPhoneNumber=555-0100 | ManagerAddress=1 Main "
        "St | "
        "ManagerCityStateZip=Ames, IA 50010"};
    QCOMPARE(lines, expected);
}

void TestDepositRefundStatement::interestAndNoPaymentDue() {
    DepositLedger ledger = workedExampleLedger();
    // With no charges and no rent rows the debits total 0.00, so the refund equals the credits:
    // 500.00 + 20.00 + 7.50 interest = 527.50.
    ledger.chargeEntries.clear();
    ledger.rentRows.clear();
    // Deposit received exactly a year before the return date, so the interest is 500.00 × 1.5% =
    // 7.50 over 365 days.
    ledger.contract.depositPaidDate = QDate(2004, 8, 20);
    DepositRefund refund = refundOn(QDate(2005, 8, 20), QStringLiteral("527.50"), QStringLiteral("1042"));
    refund.interestRate = ScaledDecimal::fromText(QStringLiteral("1.5"), 2);
    const QStringList lines = build(ledger, refund);
    QVERIFY(lines.contains(QStringLiteral(
        "DepositCreditsTable: CreditDate=8/20/2005 | CreditDescription=Interest at 1.50% a year, 8/20/2004 - "
        "8/20/2005 | CreditAmount=$7.50")));
    const qsizetype total = lines.indexOf(QStringLiteral("DepositCreditsTotal: CreditTotal=$527.50"));
    QVERIFY(total > 0);
    // The interest snippet must directly follow the credits total; value() gives an empty string
    // past the end, so a missing line fails the compare instead of reading out of range.
    QCOMPARE(lines.value(total + 1),
             QStringLiteral(
                 "DepositInterest: DepositAmount=$500.00 | InterestRate=1.50% | InterestFrom=8/20/2004 | "
                 "InterestTo=8/20/2005 | InterestDays=365 | InterestAmount=$7.50"));
    QVERIFY(
        lines.contains(QStringLiteral("DepositRefundAmount: RefundAmount=$527.50 | ReturnDate=8/20/2005 | "
                                      "ChkNum=(Chk # 1042) | AmountPaid=$527.50 | Outstanding=$0.00")));
    // A refund of 527.50 fully paid leaves 0.00 outstanding, so no payment is due and its snippet
    // is left out.
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("DepositRefundPaymentDue")));
}

void TestDepositRefundStatement::noDebitsGiveOneBlankRow() {
    DepositLedger ledger = workedExampleLedger();
    ledger.chargeEntries.clear();
    ledger.rentRows.clear();
    // Returning 520 matches the credits, so nothing is outstanding.
    const QStringList lines = build(ledger, refundOn(QDate(2005, 6, 15), QStringLiteral("520"), QString()));
    // Even with no debits the table snippet is emitted once, with every debit key given but empty.
    QCOMPARE(lines.count(QStringLiteral("DepositDebitsTable: DebitDate= | DebitDescription= | DebitAmount=")),
             1);
    QVERIFY(lines.contains(QStringLiteral("DepositDebitsTotal: DebitTotal=$0.00")));
    // documentName takes only the contract and uses the tenant's name as plain text.
    QCOMPARE(DepositRefundStatement::documentName(ledger.contract),
             QStringLiteral("Deposit Report for José Ñúñez"));
}

void TestDepositRefundStatement::missingSnippetStopsTheBuild() {
    // Deleting one snippet file after init makes the build throw ReportError instead of skipping
    // that section.
    QFile::remove(m_templates + QStringLiteral("DepositDebitsTotal.stf"));
    const DepositLedger ledger = workedExampleLedger();
    const DepositRefundStatement statement(
        ledger.contract,
        DepositSettlement(ledger, refundOn(QDate(2005, 6, 15), QStringLiteral("0"), QString())),
        TenantAddress, Manager);
    QVERIFY_THROWS_EXCEPTION(ReportError, ReportOutput::buildToBytes(statement.document()));
}

MARVANE_TEST_MAIN(TestDepositRefundStatement)
#include "tst_deposit_refund_statement.moc"
