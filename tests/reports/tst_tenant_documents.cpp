/*
 * Builds each tenant document (statement, rent history, account report, rent receipt and contract
 * form) from the books of TenantDocumentFixture, renders it through ReportOutput, and parses the
 * bytes back into snippet names and key values to compare with expected text. init writes one
 * probe template per snippet, listing every key as Key=[$Key$]. After filling, emitted splits the
 * output into lines and cells and keeps only the keys whose placeholder was replaced. rows and
 * snippetNames reduce that list to pipe-joined cells and to the order of snippets. init runs
 * before every test, with the program start date fixed at 2005-06-15 so dates such as "June 15,
 * 2005" stay stable. cleanup drops the environment.
 */
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "reports/account_report_document.h"
#include "reports/contract_form_document.h"
#include "reports/rent_history_document.h"
#include "reports/rent_receipt_document.h"
#include "reports/report_error.h"
#include "reports/report_output.h"
#include "reports/rtf_text.h"
#include "reports/tenant_statement_document.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// What each tenant document emits: its snippets in order, and the value of
// every key of every snippet, from the books of TenantDocumentFixture. The
// documents are built from probe snippets that list their keys, so that each
// value is read exactly; the shipped snippets are checked in LibreOffice by
// the acceptance test.
class TestTenantDocuments : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so every test gets fresh probes on disk,
    // settings, a start date and fixture books.
    void init();
    // Runs after each test function and releases the environment that init created.
    void cleanup();

    void statementListsRentPaymentsLateFeesAndAccount();
    void statementOfOneContractCoversOnlyIt();
    void paymentsOfTwoContractsInOneMonthAreListedOnce();
    void rentHistoryHasNoLateFees();
    // Each _data slot supplies rows for the test of the same name, which reads them back with
    // QFETCH.
    void accountReport_data();
    void accountReport();
    void accountBalanceParagraph_data();
    void accountBalanceParagraph();
    void receiptOfAPayment();
    void documentNames();
    void contractFormValues();
    void contractFormWithoutOwner();
    void contractFormTemplate_data();
    void contractFormTemplate();
    void seasonSchedule_data();
    void seasonSchedule();
    void dayWithSuffix_data();
    void dayWithSuffix();

private:
    // One emitted snippet: its name and the keys it was filled with.
    struct Emitted {
        // Snippet name, taken from the text after the leading '@' of an emitted line.
        QString snippet;
        // Holds only keys the document filled. A key still reading [$Key$] is left out, so an
        // unfilled key and a key filled with an empty string can be told apart.
        QMap<QString, QString> values;
        // Joins the values of the given keys in the given order with '|', writing "?" for an
        // unfilled key. A row such as "||||" therefore means every key was filled with an empty
        // string.
        QString row(const QStringList& keys) const;
    };
    // Renders the document to bytes and parses each line of output into one Emitted, in output
    // order.
    static QList<Emitted> emitted(const ReportDocument& document);
    // Gives one string per emitted snippet with the given name, in output order. A table snippet
    // written once per row yields one string per table row.
    static QStringList rows(const QList<Emitted>& all, const QString& snippet, const QStringList& keys);
    // Collapses consecutive repeats of a name, so a ten-row table shows once. A name that comes
    // back after a different snippet is listed again.
    static QStringList snippetNames(const QList<Emitted>& all);
    // With no contracts the statement covers all of the tenant's contracts (the full statement
    // lists checks of both the ended and the current contract). Passing contracts narrows it to
    // those.
    static TenantDocumentSubject subject(qint64 tenantId, const QList<qint64>& contracts = {});
    // Documents escape text for RTF, so expected values that hold special characters, such as the
    // fixture's full name, go through the same escaping.
    static QString rtf(const QString& text) { return RtfText::escaped(text); }

    // Created in init and reset in cleanup, once per test.
    std::unique_ptr<TestEnvironment> m_env;
    // Template directory holding the probe .stf files. It lives as long as the test object, and
    // init overwrites the files each time.
    QTemporaryDir m_probes;
    // Ids of the fixture's rows (tenant, contracts, payment, owner, building, unit) that the tests
    // look documents up by.
    TenantDocumentFixture m_books;
};

namespace {

// Every snippet that gets a probe file. Contract2000 is the only contract form here, which is why
// contractFormTemplate expects every other contract template to be missing.
const QStringList Snippets = {"Header",
                              "RentReceipt",
                              "AccountOpener",
                              "AccountCredits",
                              "AccountCreditsTable",
                              "AccountCreditsTotal",
                              "AccountDebits",
                              "AccountDebitsTable",
                              "AccountDebitsTotal",
                              "AccountBalance",
                              "AccountBalanceDue",
                              "AccountBalanceRefund",
                              "AccountCloser",
                              "TenantStatementOpener",
                              "TenantStatementRentHistoryTableHeader",
                              "TenantStatementRentHistoryTable",
                              "TenantStatementRentHistoryTableFooter",
                              "TenantStatementRentHistoryCloser",
                              "TenantStatementAccountHistoryTableHeader",
                              "TenantStatementAccountHistoryTable",
                              "TenantStatementAccountHistoryTableFooter",
                              "TenantStatementSummary",
                              "TenantStatementAccountBalanceDue",
                              "TenantStatementCloser",
                              "RentHistoryOpener",
                              "RentHistoryTableHeader",
                              "RentHistoryTable",
                              "RentHistoryTableFooter",
                              "RentHistoryCloser",
                              "Contract2000"};

// Keys written into every probe line. A key a document fills that is not listed here never shows
// in the output, so the tests cannot see it.
const QStringList Keys = {"ManagerName",
                          "Property",
                          "TodaysDate",
                          "TenantName",
                          "TenantAddress",
                          "TenantCityStateZip",
                          "RentReceiptID",
                          "PaidAmount",
                          "CheckNumber",
                          "PaidDate",
                          "Unit",
                          "Month",
                          "Year",
                          "ManagerPhoneNumber",
                          "ManagerAddress",
                          "ManagerCityStateZip",
                          "CreditDate",
                          "CreditDescription",
                          "CreditAmount",
                          "CreditTotal",
                          "DebitDate",
                          "DebitDescription",
                          "DebitAmount",
                          "DebitTotal",
                          "Balance",
                          "Period",
                          "Rent",
                          "DuePaid",
                          "Due",
                          "Date",
                          "Paid",
                          "Check",
                          "Charge",
                          "Credit",
                          "Description",
                          "TotalRentDue",
                          "TotalAccountDue",
                          "TotalAmountDue",
                          "LANDLORDNAME",
                          "TENANTFULLNAME",
                          "CONTACTNAME",
                          "TOTALRENT",
                          "RENTPAYMENTSCHEDULE",
                          "GAS",
                          "UTILTENANT",
                          "UTILLANDLORD",
                          "DEPOSITDAY",
                          "DEPOSITAMOUNT",
                          "CONTRACTDAY",
                          "CONTRACTMONTH",
                          "CONTRACTYEAR",
                          "RENTDUEDAY",
                          "LATEFEE",
                          "DAILYLATEFEE",
                          "COMMONLYKNOWNAS",
                          "RENTALADDRESS",
                          "LANDLORDADDRESS",
                          "LANDLORDEMAIL",
                          "MAXOCCUPANCY",
                          "BEDROOMRENTED",
                          "NOOFFSTREETPARKING"};

// Column order of rent history rows in the expected strings:
// Period|Rent|DuePaid|Due|Date|Paid|Check.
const QStringList RentKeys = {"Period", "Rent", "DuePaid", "Due", "Date", "Paid", "Check"};
// Column order of account history rows: Date|Charge|Credit|Paid|Description.
const QStringList AccountKeys = {"Date", "Charge", "Credit", "Paid", "Description"};

// Whole currency amounts: units(450) is expected to print as $450.00.
Money units(qint64 amount) {
    return Money::fromUnits(amount);
}

} // namespace

void TestTenantDocuments::init() {
    m_env = std::make_unique<TestEnvironment>();
    // Probe snippets: "@Name|Key=[$Key$]|..." for every key any document fills.
    for (const QString& name : Snippets) {
        // The '@' marks the start of a snippet; emitted drops it with mid(1).
        QString line = QLatin1Char('@') + name;
        for (const QString& key : Keys)
            line += QLatin1Char('|') + key + QStringLiteral("=[$") + key + QStringLiteral("$]");
        QFile file(m_probes.filePath(name + QStringLiteral(".stf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines are written with "\n", but emitted splits the rendered output on "\r\n", so the
        // tests rely on the output ending each line that way.
        file.write(line.toLatin1() + "\n");
    }
    programSettings().TemplateDirectory = m_probes.path() + QLatin1Char('/');
    // The documents' TodaysDate comes from this date; the statement opener and the receipt both
    // expect "June 15, 2005".
    ReportValues::setProgramStartDate(QDate(2005, 6, 15));
    // Built after the template directory and start date are set. The ids it returns are what every
    // test reads documents by.
    m_books = TenantDocumentFixture::create();
}

void TestTenantDocuments::cleanup() {
    m_env.reset();
}

QList<TestTenantDocuments::Emitted> TestTenantDocuments::emitted(const ReportDocument& document) {
    QList<Emitted> all;
    // Decoded as Latin-1, matching the toLatin1 used when the probes were written.
    const QString text = QString::fromLatin1(ReportOutput::buildToBytes(document));
    // SkipEmptyParts drops the empty piece after the final line break, so no empty Emitted is
    // produced.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // The first cell is "@Name" and every later cell is "Key=value".
        Emitted one{parts.first().mid(1), {}};
        for (const QString& part : parts.mid(1)) {
            // Only the first '=' splits the cell, so a value that itself holds '=' stays whole.
            const qsizetype equals = part.indexOf(QLatin1Char('='));
            const QString key = part.left(equals);
            const QString value = part.mid(equals + 1);
            // A placeholder still intact means the document did not fill that key, so it is kept
            // out of values and row shows "?".
            if (value != QStringLiteral("[$") + key + QStringLiteral("$]"))
                one.values.insert(key, value);
        }
        all << one;
    }
    return all;
}

QString TestTenantDocuments::Emitted::row(const QStringList& keys) const {
    QStringList cells;
    for (const QString& key : keys)
        cells << values.value(key, QStringLiteral("?"));
    return cells.join(QLatin1Char('|'));
}

QStringList TestTenantDocuments::rows(const QList<Emitted>& all, const QString& snippet,
                                      const QStringList& keys) {
    QStringList found;
    for (const Emitted& one : all)
        if (one.snippet == snippet)
            found << one.row(keys);
    return found;
}

QStringList TestTenantDocuments::snippetNames(const QList<Emitted>& all) {
    QStringList names;
    for (const Emitted& one : all)
        if (names.isEmpty() || names.last() != one.snippet)
            names << one.snippet;
    return names;
}

TenantDocumentSubject TestTenantDocuments::subject(qint64 tenantId, const QList<qint64>& contracts) {
    // Every subject uses the property name "Maple Court" and the first manager, which is where
    // "Mia Moss" and the manager's address in the expectations come from.
    return TenantDocumentSubject::read(tenantId, contracts, QStringLiteral("Maple Court"),
                                       ReportValues::firstManager());
}

void TestTenantDocuments::statementListsRentPaymentsLateFeesAndAccount() {
    const QList<Emitted> all = emitted(TenantStatementDocument(subject(m_books.tenantId), true).document());
    QCOMPARE(
        snippetNames(all),
        (QStringList{"Header", "TenantStatementOpener", "TenantStatementRentHistoryTableHeader",
                     "TenantStatementRentHistoryTable", "TenantStatementRentHistoryTableFooter",
                     "TenantStatementRentHistoryCloser", "TenantStatementAccountHistoryTableHeader",
                     "TenantStatementAccountHistoryTable", "TenantStatementAccountHistoryTableFooter",
                     "TenantStatementSummary", "TenantStatementAccountBalanceDue", "TenantStatementCloser"}));
    // The first emitted snippet is Header, filled with the manager and property.
    QCOMPARE(all.first().row({"ManagerName", "Property"}), QStringLiteral("Mia Moss|Maple Court"));
    // The snippet at index 1 is the opener, which carries today's date and the tenant's address
    // lines.
    QCOMPARE(all.at(1).row({"TodaysDate", "TenantName", "TenantAddress", "TenantCityStateZip"}),
             QStringLiteral("June 15, 2005|") + rtf(TenantDocumentFixture::fullName()) +
                 QStringLiteral("|5 Maple Ave Unit 2B|Ames, IA 50010"));

    // Two payments in March: only the first repeats the month's figures. A late
    // month has its late fee on a row of its own, counted in the rent due.
    QCOMPARE(
        rows(all, "TenantStatementRentHistoryTable", RentKeys),
        (QStringList{"Nov 2004|$450.00|$450.00|$0.00|11/3/2004|$450.00|2001",
                     "Dec 2004|$450.00|$450.00|$0.00|12/2/2004|$450.00|2002",
                     "Jan 2005|$450.00|$450.00|$0.00|1/3/2005|$450.00|1001",
                     "Feb 2005|$450.00|$450.00|$0.00|2/1/2005|$450.00|1002",
                     "Mar 2005|$450.00|$300.00|$150.00|3/5/2005|$200.00|1003", "||||3/20/2005|$100.00|1004",
                     "Mar 2005|Late Fee||$126.00|||", "Apr 2005|$450.00|$0.00|$450.00|||",
                     "Apr 2005|Late Fee||$95.00|||", "May 2005|$500.00|$500.00|$0.00|5/2/2005|$500.00|1005",
                     "Jun 2005|$500.00|$0.00|$500.00|||", "Jun 2005|Late Fee||$34.00|||", "||||||"}));
    // The footer's Paid total equals DuePaid (2,600) here, and it has no Date or Check cell.
    QCOMPARE(rows(all, "TenantStatementRentHistoryTableFooter", RentKeys),
             QStringList{"Total|$3,700.00|$2,600.00|$1,355.00||$2,600.00|"});

    // The statement hides no account entry.
    QCOMPARE(rows(all, "TenantStatementAccountHistoryTable", AccountKeys),
             (QStringList{"3/10/2005|$25.00|$0.00|$0.00|Late fee for March 2005",
                          "4/2/2005|$0.00|$40.00|$10.00|Carpet \\{cleaning\\} refund",
                          "4/20/2005|$60.00|$0.00|$60.00|Key replacement", "||||"}));
    // The description cell carries the balance: 85 − 40 − 70 = −25, shown as "Total Balance -
    // $25.00".
    QCOMPARE(rows(all, "TenantStatementAccountHistoryTableFooter", AccountKeys),
             QStringList{"Total|$85.00|$40.00|$70.00|Total Balance - $25.00"});
    // TotalAmountDue is rent due plus account due: 1,355 + (−25) = 1,330. The negative amount is
    // built through Money so that it matches whatever form toCurrencyString gives it.
    QCOMPARE(rows(all, "TenantStatementSummary",
                  {"TotalRentDue", "TotalAccountDue", "TotalAmountDue", "ManagerName"}),
             QStringList{"$1,355.00|" + Money::fromUnits(-25).toCurrencyString() + "|$1,330.00|Mia Moss"});
    // The closer carries the manager's contact lines, the same as the receipt.
    QCOMPARE(rows(all, "TenantStatementCloser",
                  {"ManagerName", "ManagerPhoneNumber", "ManagerAddress", "ManagerCityStateZip"}),
             QStringList{"Mia Moss|(515) 555-0100|200 Main St|Ames, IA 50011"});
}

void TestTenantDocuments::statementOfOneContractCoversOnlyIt() {
    const QList<Emitted> all =
        emitted(TenantStatementDocument(subject(m_books.tenantId, {m_books.endedContract}), true).document());
    // Only the ended contract's months, November and December 2004 with checks 2001 and 2002,
    // followed by the spacer row.
    QCOMPARE(rows(all, "TenantStatementRentHistoryTable", {"Period", "Paid", "Check"}),
             (QStringList{"Nov 2004|$450.00|2001", "Dec 2004|$450.00|2002", "||"}));
    // The account entries are on the other contract; nothing is due.
    QCOMPARE(rows(all, "TenantStatementAccountHistoryTable", AccountKeys), QStringList{"||||"});
    QCOMPARE(rows(all, "TenantStatementSummary", {"TotalRentDue", "TotalAccountDue", "TotalAmountDue"}),
             QStringList{"$0.00|$0.00|$0.00"});
    // When the total due is $0.00 the balance-due paragraph is left out; the full statement, with
    // $1,330.00 due, includes it.
    QVERIFY(!snippetNames(all).contains(QStringLiteral("TenantStatementAccountBalanceDue")));
}

void TestTenantDocuments::paymentsOfTwoContractsInOneMonthAreListedOnce() {
    // Two beds in June, each paid by its own payment.
    const qint64 tenant = TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // Both contracts cover the same unit and the same month of June 2005, at 300 and 200.
    const qint64 first =
        TenantDocumentFixture::addContract(tenant, m_books.buildingId, m_books.unitId, QDate(2005, 6, 1),
                                           QDate(2005, 6, 30), units(300), units(300));
    const qint64 second =
        TenantDocumentFixture::addContract(tenant, m_books.buildingId, m_books.unitId, QDate(2005, 6, 1),
                                           QDate(2005, 6, 30), units(200), units(200));
    TenantDocumentFixture::addPayment(tenant, first, 6, 2005, units(300), false, QStringLiteral("A1"),
                                      QDate(2005, 6, 1));
    TenantDocumentFixture::addPayment(tenant, second, 6, 2005, units(200), false, QStringLiteral("B1"),
                                      QDate(2005, 6, 2));
    const QList<Emitted> all = emitted(TenantStatementDocument(subject(tenant), true).document());
    // Each contract gets its own June row with its own rent and its own payment, and neither
    // payment is counted twice.
    QCOMPARE(rows(all, "TenantStatementRentHistoryTable", RentKeys),
             (QStringList{"Jun 2005|$300.00|$300.00|$0.00|6/1/2005|$300.00|A1",
                          "Jun 2005|$200.00|$200.00|$0.00|6/2/2005|$200.00|B1", "||||||"}));
    // The footer adds both beds: 300 + 200 = 500 in every column.
    QCOMPARE(rows(all, "TenantStatementRentHistoryTableFooter", {"Rent", "DuePaid", "Paid"}),
             QStringList{"$500.00|$500.00|$500.00"});

    // The statement of one bed leaves the other bed's payment out.
    const QList<Emitted> one = emitted(TenantStatementDocument(subject(tenant, {second}), true).document());
    QCOMPARE(rows(one, "TenantStatementRentHistoryTable", {"Period", "Paid", "Check"}),
             (QStringList{"Jun 2005|$200.00|B1", "||"}));
}

void TestTenantDocuments::rentHistoryHasNoLateFees() {
    // Built from the same books as the statement, so the two can be compared row by row.
    const QList<Emitted> all = emitted(RentHistoryDocument(subject(m_books.tenantId), true).document());
    QCOMPARE(snippetNames(all),
             (QStringList{"Header", "RentHistoryOpener", "RentHistoryTableHeader", "RentHistoryTable",
                          "RentHistoryTableFooter", "RentHistoryCloser"}));
    const QStringList table = rows(all, "RentHistoryTable", RentKeys);
    QCOMPARE(table.size(), 10); // eight months, the second March payment, the spacer
    for (const QString& row : table)
        QVERIFY2(!row.contains(QStringLiteral("Late Fee")), qPrintable(row));
    // Index 4 is March (November 2004 is index 0). It matches the statement's March row cell for
    // cell.
    QCOMPARE(table.at(4), QStringLiteral("Mar 2005|$450.00|$300.00|$150.00|3/5/2005|$200.00|1003"));
    // Due is 1,100 = 150 + 450 + 500, which is the statement's 1,355 less the late fees 126 + 95 +
    // 34 = 255.
    QCOMPARE(rows(all, "RentHistoryTableFooter", RentKeys),
             QStringList{"Total|$3,700.00|$2,600.00|$1,100.00||$2,600.00|"});
    QCOMPARE(rows(all, "RentHistoryCloser", {"ManagerName", "ManagerPhoneNumber"}),
             QStringList{"Mia Moss|(515) 555-0100"});
}

void TestTenantDocuments::accountReport_data() {
    QTest::addColumn<bool>("hideNetZero");
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<QStringList>("debits");
    QTest::addColumn<QString>("totals");
    // The braces come out escaped with backslashes, as in the statement.
    const QString refund = QStringLiteral("Carpet \\{cleaning\\} refund");
    // Unpaid rent debits match the statement's Due amounts for March, April and June, without late
    // fees.
    const QStringList unpaid = {"3/1/2005|Unpaid rent for March 2005|$150.00",
                                "4/1/2005|Unpaid rent for April 2005|$450.00",
                                "6/1/2005|Unpaid rent for June 2005|$500.00"};
    // A credit and a payment on one entry give two credit rows, the credit first;
    // the deposit kept on the ended contract is a credit.
    QTest::newRow("entries that total to zero hidden")
        << true
        << QStringList{"4/2/2005|" + refund + "|$40.00", "4/2/2005|" + refund + "|$10.00",
                       "|Retained Deposit|$150.00"}
        << QStringList{"3/10/2005|Late fee for March 2005|$25.00"} + unpaid << "$200.00|$1,125.00";
    // Credits 40+10+60+150 = 260; debits 25+60+1,100 = 1,185. The extra 60 on each side leaves the
    // balance unchanged.
    QTest::newRow("every entry") << false
                                 << QStringList{"4/2/2005|" + refund + "|$40.00",
                                                "4/2/2005|" + refund + "|$10.00",
                                                "4/20/2005|Key replacement|$60.00",
                                                "|Retained Deposit|$150.00"}
                                 << QStringList{"3/10/2005|Late fee for March 2005|$25.00",
                                                "4/20/2005|Key replacement|$60.00"} +
                                        unpaid
                                 << "$260.00|$1,185.00";
}

void TestTenantDocuments::accountReport() {
    QFETCH(bool, hideNetZero);
    QFETCH(QStringList, credits);
    QFETCH(QStringList, debits);
    QFETCH(QString, totals);
    // The setting is read while the document is built, so it must be set before the document is
    // constructed.
    programSettings().HideNetZeroFees = hideNetZero;
    const QList<Emitted> all = emitted(AccountReportDocument(subject(m_books.tenantId), true).document());
    QCOMPARE(snippetNames(all),
             (QStringList{"Header", "AccountOpener", "AccountCredits", "AccountCreditsTable",
                          "AccountCreditsTotal", "AccountDebits", "AccountDebitsTable", "AccountDebitsTotal",
                          "AccountBalance", "AccountBalanceDue", "AccountCloser"}));
    QCOMPARE(rows(all, "AccountCreditsTable", {"CreditDate", "CreditDescription", "CreditAmount"}), credits);
    QCOMPARE(rows(all, "AccountDebitsTable", {"DebitDate", "DebitDescription", "DebitAmount"}), debits);
    QCOMPARE(rows(all, "AccountCreditsTotal", {"CreditTotal"}).join(QLatin1Char('|')) + QLatin1Char('|') +
                 rows(all, "AccountDebitsTotal", {"DebitTotal"}).join(QLatin1Char('|')),
             totals);
    // Both rows give 200 − 1,125 = 260 − 1,185 = −925. A negative balance comes with
    // AccountBalanceDue, as the snippet list above shows.
    QCOMPARE(rows(all, "AccountBalance", {"Balance"}),
             QStringList{Money::fromUnits(-925).toCurrencyString()});
}

void TestTenantDocuments::accountBalanceParagraph_data() {
    QTest::addColumn<Money>("credit");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("refund") << units(100) << QStringLiteral("AccountBalanceRefund");
    QTest::newRow("settled") << units(40) << QString();
    QTest::newRow("due") << units(10) << QStringLiteral("AccountBalanceDue");
}

void TestTenantDocuments::accountBalanceParagraph() {
    QFETCH(Money, credit);
    QFETCH(QString, paragraph);
    // Set explicitly so that the settled case does not depend on the setting's earlier value.
    programSettings().HideNetZeroFees = false;
    const qint64 tenant = TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    // The contract begins in 2006, after the fixed start date, and the settled row expects no
    // balance paragraph, so only the two fees below count.
    const qint64 contract =
        TenantDocumentFixture::addContract(tenant, m_books.buildingId, m_books.unitId, QDate(2006, 1, 1),
                                           QDate(2006, 6, 30), units(300), units(300));
    // A 40 charge with no credit or payment.
    TenantDocumentFixture::addFee(tenant, contract, QDate(2005, 6, 1), QStringLiteral("Cleaning"), units(40),
                                  Money(), Money());
    // Balance is credit − 40: 100 gives +60 (refund), 40 gives 0 (no paragraph), 10 gives −30
    // (due).
    TenantDocumentFixture::addFee(tenant, contract, QDate(2005, 6, 2), QStringLiteral("Credit"), Money(),
                                  credit, Money());
    const QStringList names = snippetNames(emitted(AccountReportDocument(subject(tenant), true).document()));
    // Comparing with booleans checks absence as well as presence, so the settled row asserts that
    // neither paragraph appears.
    QCOMPARE(names.contains(QStringLiteral("AccountBalanceRefund")),
             paragraph == QLatin1String("AccountBalanceRefund"));
    QCOMPARE(names.contains(QStringLiteral("AccountBalanceDue")),
             paragraph == QLatin1String("AccountBalanceDue"));
}

void TestTenantDocuments::receiptOfAPayment() {
    const std::optional<RentReceiptDocument> receipt =
        RentReceiptDocument::read(m_books.marchFirstPayment, ReportValues::firstManager());
    QVERIFY(receipt);
    const QList<Emitted> all = emitted(receipt->document());
    QCOMPARE(snippetNames(all), QStringList{"RentReceipt"});
    // The receipt id is the payment id. Month and Year come out as "March" and "2005", and the
    // amount, check and date are those of the first March payment.
    QCOMPARE(
        all.first().row({"RentReceiptID", "TodaysDate", "TenantName", "TenantAddress", "TenantCityStateZip",
                         "PaidAmount", "CheckNumber", "PaidDate", "Property", "Unit", "Month", "Year"}),
        QString::number(m_books.marchFirstPayment) + QStringLiteral("|June 15, 2005|") +
            rtf(TenantDocumentFixture::fullName()) +
            QStringLiteral(
                "|5 Maple Ave Unit 2B|Ames, IA 50010|$200.00|1003|3/5/2005|Maple Court|2B|March|2005"));
    QCOMPARE(all.first().row({"ManagerName", "ManagerPhoneNumber", "ManagerAddress", "ManagerCityStateZip"}),
             QStringLiteral("Mia Moss|(515) 555-0100|200 Main St|Ames, IA 50011"));
    // An id with no payment row gives no document, even with an empty manager.
    QVERIFY(!RentReceiptDocument::read(999999, {}));
}

void TestTenantDocuments::documentNames() {
    const TenantDocumentSubject tenant = subject(m_books.tenantId);
    const QDate today(2005, 6, 15);
    // The date is written month.day.year without leading zeros. The tenant's name appears
    // unescaped, unlike the values checked through rtf().
    QCOMPARE(TenantStatementDocument::documentName(tenant, today),
             QStringLiteral("Tenant Statement for José {Jr} as of 6.15.2005"));
    QCOMPARE(RentHistoryDocument::documentName(tenant, today),
             QStringLiteral("Rent History for José {Jr} as of 6.15.2005"));
    QCOMPARE(AccountReportDocument::documentName(tenant, today),
             QStringLiteral("Account Report for José {Jr} as of 6.15.2005"));
    // A receipt's name carries the payment's month and year rather than a date, and it needs no
    // manager.
    QCOMPARE(RentReceiptDocument::read(m_books.marchFirstPayment, {})->documentName(),
             QStringLiteral("Rent Receipt March 2005 for José {Jr}"));
    // A name holding characters a file name cannot hold loses them.
    const qint64 slashed = TenantDocumentFixture::addTenant(QStringLiteral("A/B"), QStringLiteral("C#D"));
    // "/" and "#" are removed and the two names are joined by a space.
    QCOMPARE(TenantStatementDocument::documentName(subject(slashed), today),
             QStringLiteral("Tenant Statement for AB CD as of 6.15.2005"));
}

void TestTenantDocuments::contractFormValues() {
    // CONTACTNAME comes from this setting, not from the owner's record.
    programSettings().ContactName = QStringLiteral("Dora Day");
    const std::optional<ContractFormDocument> form =
        ContractFormDocument::read(m_books.currentContract, ReportValues::firstManager());
    QVERIFY(form);
    // An empty problems list means every lookup the form needed succeeded.
    QVERIFY(form->problems().isEmpty());
    QCOMPARE(form->documentName(), QStringLiteral("Contract 2000 for José {Jr}"));
    const QList<Emitted> all = emitted(form->document());
    QCOMPARE(snippetNames(all), QStringList{"Contract2000"});
    const Emitted& values = all.first();
    // An owner without a middle name has two blanks between the names.
    QCOMPARE(values.row({"CONTRACTDAY", "CONTRACTMONTH", "CONTRACTYEAR", "TENANTFULLNAME", "LANDLORDNAME",
                         "CONTACTNAME", "LANDLORDADDRESS", "LANDLORDEMAIL"}),
             QStringLiteral("2nd|December|2004|") + rtf(TenantDocumentFixture::fullName()) +
                 QStringLiteral("|Olaf  Owens|Dora Day|200 Main St, Ames, IA 50011|mia@example.com"));
    // Amounts here print without a currency sign. The schedule is the same text seasonSchedule
    // produces for 500 in May–August and 450 otherwise.
    QCOMPARE(values.row({"TOTALRENT", "RENTPAYMENTSCHEDULE", "RENTDUEDAY", "LATEFEE", "DAILYLATEFEE"}),
             QStringLiteral("5,600.00|May - August: $500 per month;   September - April: $450 per month.|1st|"
                            "25.00|1.00"));
    // NOOFFSTREETPARKING is an "x" mark, while the other cells hold text or numbers.
    QCOMPARE(values.row(
                 {"COMMONLYKNOWNAS", "RENTALADDRESS", "MAXOCCUPANCY", "BEDROOMRENTED", "NOOFFSTREETPARKING"}),
             QStringLiteral("Maple Court: 2B|5 Maple Ave Unit 2B|4|Single|x"));
    // Utilities in the landlord's name; no deposit date.
    QCOMPARE(values.row({"GAS", "UTILTENANT", "UTILLANDLORD", "DEPOSITDAY", "DEPOSITAMOUNT"}),
             QStringLiteral(" | |x||0.00"));
}

void TestTenantDocuments::contractFormWithoutOwner() {
    // Deleting the owner row leaves the contract pointing at an owner id that no longer exists.
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM Landlord WHERE LandlordID = ?"),
              {m_books.ownerId});
    const std::optional<ContractFormDocument> form =
        ContractFormDocument::read(m_books.currentContract, ReportValues::firstManager());
    QVERIFY(form);
    const QString missing = QStringLiteral("Could not find owner ") + QString::number(m_books.ownerId);
    // The form is still built. Each of the three lookups that needed the owner adds the same
    // message, so the count is checked as well as the text.
    QCOMPARE(form->problems(), (QStringList{missing, missing, missing}));
    // Both owner-derived keys are filled with empty strings rather than left unfilled.
    QCOMPARE(emitted(form->document()).first().row({"LANDLORDNAME", "CONTACTNAME"}), QStringLiteral("|"));
}

void TestTenantDocuments::contractFormTemplate_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<int>("latestYear");
    QTest::addColumn<QString>("versionCode");
    QTest::addColumn<bool>("generic");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("documentName");
    // A contract before 2000 falls back to the 2000 form, the only contract probe on disk.
    QTest::newRow("a contract of 1999 uses the form of 2000")
        << QDate(1999, 8, 15) << 2006 << QString() << false << "Contract2000.stf"
        << "Contract 2000 for José {Jr}";
    // A 2005 contract is capped at LatestYear, 2004.
    QTest::newRow("no form newer than the latest year")
        << QDate(2005, 1, 1) << 2004 << QString() << false << "Contract2004.stf"
        << "Contract 2004 for José {Jr}";
    // A version code goes before the year in the template name and before "Contract" in the
    // document name.
    QTest::newRow("the school edition's form")
        << QDate(2005, 1, 1) << 2006 << "VIZ" << false << "ContractVIZ2005.stf"
        << "VIZ Contract 2005 for José {Jr}";
    // A building marked FamilyContract ignores the version code and takes the form without it.
    QTest::newRow("the generic form of a family property")
        << QDate(2005, 1, 1) << 2006 << "VIZ" << true << "Contract2005.stf"
        << "Contract 2005 for José {Jr}";
}

void TestTenantDocuments::contractFormTemplate() {
    QFETCH(QDate, begin);
    QFETCH(int, latestYear);
    QFETCH(QString, versionCode);
    QFETCH(bool, generic);
    QFETCH(QString, templateName);
    QFETCH(QString, documentName);
    programSettings().LatestYear = latestYear;
    programSettings().VersionCode = versionCode;
    // FamilyContract is stored as 1 or 0.
    Sql::update(Connections::main(), QStringLiteral("Building"), QStringLiteral("BuildingID"),
                m_books.buildingId, {{QStringLiteral("FamilyContract"), generic ? 1 : 0}});
    // The begin date is stored in its serial form through SerialDate::toDb, which is the date the
    // form's year is taken from.
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                m_books.currentContract, {{QStringLiteral("BeginDate"), SerialDate::toDb(begin)}});
    const std::optional<ContractFormDocument> form =
        ContractFormDocument::read(m_books.currentContract, ReportValues::firstManager());
    QVERIFY(form);
    QCOMPARE(QFileInfo(form->templatePath()).fileName(), templateName);
    QCOMPARE(form->documentName(), documentName);
    // Only Contract2000.stf exists among the probes, so every other row must report its template
    // as missing.
    QCOMPARE(form->templateExists(), templateName == QLatin1String("Contract2000.stf"));
    if (!form->templateExists()) {
        try {
            // Rendering a form whose template is missing must throw ReportError naming the full
            // template path; reaching QFAIL means nothing was thrown.
            ReportOutput::buildToBytes(form->document());
            QFAIL("a missing contract template was not reported");
        } catch (const ReportError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Could not find contract template: ") + form->templatePath());
        }
    }
}

void TestTenantDocuments::seasonSchedule_data() {
    QTest::addColumn<int>("ss");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("schedule");
    // The first value starts the $350 span and the second starts the other span; each span runs to
    // the month before the other span starts, wrapping past December.
    QTest::newRow("May and September")
        << 5 << 9 << "May - August: $350 per month;   September - April: $412.5 per month.";
    // With the first span starting in January, the second span ends in December.
    QTest::newRow("spring in January ends the winter in December")
        << 1 << 9 << "January - August: $350 per month;   September - December: $412.5 per month.";
    // A span of one month is written as the month alone, with no range.
    QTest::newRow("one-month terms") << 5 << 6 << "May: $350 per month;   June - April: $412.5 per month.";
    // Spans can wrap the year: June to April, then May alone.
    QTest::newRow("winter of one month")
        << 6 << 5 << "June - April: $350 per month;   May: $412.5 per month.";
}

void TestTenantDocuments::seasonSchedule() {
    QFETCH(int, ss);
    QFETCH(int, fw);
    QFETCH(QString, schedule);
    // The raw amount prints as $412.5, while the whole amount prints as $350, with no cents in
    // this text.
    QCOMPARE(ContractFormDocument::seasonSchedule(ss, fw, units(350), Money::fromRaw(4125000)), schedule);
}

void TestTenantDocuments::dayWithSuffix_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    // 11, 12 and 13 take "th" even though they end in 1, 2 and 3; 21, 22, 23 and 31 take st, nd
    // and rd.
    const QList<QPair<int, QString>> days = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                             {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                             {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& [day, text] : days)
        QTest::newRow(qPrintable(text)) << day << text;
}

void TestTenantDocuments::dayWithSuffix() {
    QFETCH(int, day);
    QFETCH(QString, text);
    QCOMPARE(ContractFormDocument::dayWithSuffix(day), text);
}

MARVANE_TEST_MAIN(TestTenantDocuments)
#include "tst_tenant_documents.moc"
