/*
 * Tests QifExport and QifExportHistory directly against cash flow reports computed from seeded
 * books, without any window. Oak Hall is a one-unit building whose March 2004 is worked by hand.
 * Tests add a rent payment, an expense or a deposit refund to it and compare the file's lines
 * exactly. The cash flow fixture's two owners are checked differently: their file is written and
 * read back by a Perl script using Finance::QIF, which must accept every record and find each
 * record's splits adding up to its amount. Each test gets a fresh TestEnvironment from init.
 */
#include "../reports/cash_flow_fixture.h"
#include "qif_history_rows.h"

#include "data/connections.h"
#include "data/sql.h"
#include "qif/qif_export.h"
#include "qif/qif_export_history.h"
#include "reports/cash_flow_report.h"
#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace CashFlowFixture;
using Filter = CashFlowSelection::Filter;
using Recipient = QifExport::Recipient;

// The QIF export of a cash flow month: a hand-worked manager's and owner's
// file, the files read back by a QIF parser with every record's splits adding
// up to its amount, the edge cases of the rows and the agreement, and the
// history of the files written.
class TestQifExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void handWorkedManagerFile();
    void handWorkedOwnerFile();
    void filesParseAndSplitsAddUp_data();
    void filesParseAndSplitsAddUp();
    void edgeCases_data();
    void edgeCases();
    void valueFormats();
    void allPropertiesExportedTwice();
    void unwritableFileAddsNoHistory();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// The export date passed to every QifExport and history write here, the last day of the tested
// month.
const QDate Today(2004, 3, 31);

// Oak Hall, March 2004: Bob Smith's property with unit 2B, where Ann Lee pays
// 450.00 of March rent; Ace Repair is paid 75.00 for a faucet on 12 March;
// the agreement charges 10 % of the rent (45.00).
struct OakHall {
    qint64 owner = 0;
    qint64 building = 0;
    qint64 unit = 0;
    qint64 contract = 0;
    qint64 tenant = 0;
};

OakHall seedOakHall(const QVariantMap& agreement = {{QStringLiteral("FeePerRent"), 0.1}}) {
    OakHall books;
    books.owner = addOwner(QStringLiteral("Bob"), QStringLiteral("Smith"), agreement);
    books.building = addBuilding(QStringLiteral("Oak Hall"), books.owner);
    books.unit = addUnit(books.building, QStringLiteral("2B"), {1, 0, 0, "450", "0", "0", "450", "0", "0"});
    books.tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    books.contract =
        addContract(books.tenant, books.building, books.unit, QDate(2003, 9, 1), QDate(2004, 8, 31), "450");
    return books;
}

// A 75.00 repair expense dated 12 March, inside the tested month, so the manager's file shows it
// as a record of its own.
void addFaucet(const OakHall& books) {
    Sql::insert(Connections::main(), QStringLiteral("Expense"),
                {{QStringLiteral("UnitID"), books.unit},
                 {QStringLiteral("ExpenseCategoryID"), Repairs},
                 {QStringLiteral("Date"), day(2004, 3, 12)},
                 {QStringLiteral("Payee"), QStringLiteral("Ace Repair")},
                 {QStringLiteral("Description"), QStringLiteral("Faucet")},
                 {QStringLiteral("Amount"), money("75").toDb()}});
}

// Computes March 2004's cash flow for one filter. The id is the building or owner, or 0 for all
// properties.
CashFlowReport march2004(Filter filter, qint64 id) {
    return CashFlowReport::compute(CashFlowSelection::ofMonth(filter, id, 3, 2004));
}

QifExport exportOf(const CashFlowReport& report, Recipient recipient,
                   const QifExport::Categories& categories = {}) {
    return QifExport(report, recipient, categories, Today);
}

// Reads a file with Finance::QIF and prints, per record, the amount, the sum
// of its splits and the number of splits; fails when a record's splits do not
// add up to its amount, its two amount lines differ or a line is not
// understood (a split without its "S" line).
const char* const ParserScript = R"perl(
use strict;
use warnings;
use Finance::QIF;
$SIG{__WARN__} = sub { die @_ };
my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
my $failed = 0;
while (my $record = $qif->next) {
    die "not a bank record\n" unless $record->{header} eq 'Type:Bank';
    my $amount = $record->{transaction};
    die "T and U differ\n" unless $amount eq $record->{total};
    my @splits = @{ $record->{splits} || [] };
    my $sum = 0;
    $sum += $_->{amount} for @splits;
    my $line = sprintf("%.2f %.2f %d", $amount, $sum, scalar @splits);
    print "$line\n";
    $failed = 1 if @splits && sprintf("%.2f", $sum) ne sprintf("%.2f", $amount);
}
exit $failed;
)perl";

} // namespace

void TestQifExport::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestQifExport::cleanup() {
    m_env.reset();
}

void TestQifExport::handWorkedManagerFile() {
    const OakHall books = seedOakHall();
    addPayment(books.tenant, books.contract, 3, 2004, "450", QDate(2004, 3, 2));
    addFaucet(books);
    const QifExport qif = exportOf(march2004(Filter::ByProperty, books.building), Recipient::Manager);

    // The manager's file holds three records. First, the 450.00 deposit of rent with one split.
    // Second, the -75.00 faucet payment without splits. Third, the -330.00 check to the owner,
    // whose splits add up to it: -450.00 + 75.00 + 45.00 = -330.00. That gives 3 transactions with
    // 4 splits.
    const QStringList expected = {"!Type:Bank",
                                  "D3/31'2004",
                                  "U450.00",
                                  "T450.00",
                                  "NDEP",
                                  "PBob Smith",
                                  "MIncome from Oak Hall",
                                  "S",
                                  "EMar Rent-Ann Lee",
                                  "$450.00",
                                  "^",
                                  "D3/12'2004",
                                  "U-75.00",
                                  "T-75.00",
                                  "PAce Repair",
                                  "MOak Hall:2B-Faucet",
                                  "^",
                                  "D3/31'2004",
                                  "U-330.00",
                                  "T-330.00",
                                  "N",
                                  "PBob Smith",
                                  "MIncome from Oak Hall",
                                  "S",
                                  "EMar Rent Collected",
                                  "$-450.00",
                                  "S",
                                  "EMar Property Expenses",
                                  "$75.00",
                                  "S",
                                  "EMar Management Services",
                                  "$45.00",
                                  "^"};
    QCOMPARE(qif.file().lines(), expected);
    QCOMPARE(qif.transactionCount(), 3);
    QCOMPARE(qif.splitCount(), 4);
    QCOMPARE(qif.countText(), QStringLiteral("3 (w/4 splits)"));
    QCOMPARE(qif.successMessage(), QStringLiteral("Successfully exported 3 (w/4 splits) transactions"));
    // For a by-property export the proposed name uses the building's name and the month.
    QCOMPARE(qif.proposedFileName(), QStringLiteral("Marvane Transactions for Oak Hall for March 2004.qif"));
    QCOMPARE(qif.dataIncluded(),
             QStringLiteral("Rent, Utilities, Other, Deposits, Property Expenses, Check To Owner"));
    // The first 24 bytes are the first two lines with CRLF endings, 12 bytes each.
    QCOMPARE(qif.file().content().left(24), QByteArray("!Type:Bank\r\nD3/31'2004\r\n"));
    QVERIFY(qif.file().content().endsWith("^\r\n"));
}

void TestQifExport::handWorkedOwnerFile() {
    const OakHall books = seedOakHall();
    addPayment(books.tenant, books.contract, 3, 2004, "450", QDate(2004, 3, 2));
    addFaucet(books);
    QifExport::Categories categories;
    categories.rent = QStringLiteral("Rental Income");
    categories.expense = QStringLiteral("Repairs");
    // Only the rent and expense categories are set, so only those splits carry a name after S. The
    // management split's S line stays bare.
    const QifExport qif = exportOf(march2004(Filter::ByOwner, books.owner), Recipient::Owner, categories);

    // The owner's single deposit is 330.00 = 450.00 rent - 75.00 faucet - 45.00 fee. Its splits
    // carry the opposite signs to those on the manager's check.
    const QStringList expected = {"!Type:Bank",
                                  "D3/31'2004",
                                  "U330.00",
                                  "T330.00",
                                  "NDEP",
                                  "PBob Smith",
                                  "MIncome from rental properties",
                                  "SRental Income",
                                  "EMar Rent Collected",
                                  "$450.00",
                                  "SRepairs",
                                  "EMar Property Expenses",
                                  "$-75.00",
                                  "S",
                                  "EMar Management Services",
                                  "$-45.00",
                                  "^"};
    QCOMPARE(qif.file().lines(), expected);
    QCOMPARE(qif.countText(), QStringLiteral("1 (w/3 splits)"));
    QCOMPARE(qif.exportedFor(), QStringLiteral("Bob Smith"));
    QCOMPARE(qif.dataIncluded(), QStringLiteral("Check To Owner"));
}

void TestQifExport::filesParseAndSplitsAddUp_data() {
    QTest::addColumn<int>("recipient");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("records");
    // The expected record count per row, as the parser reads it back: 4 and 6 for the manager, one
    // combined owner record in both owner rows.
    QTest::newRow("manager, Birch Court") << int(Recipient::Manager) << int(Filter::ByProperty) << 4;
    QTest::newRow("owner, Birch Court") << int(Recipient::Owner) << int(Filter::ByProperty) << 1;
    QTest::newRow("manager, all properties") << int(Recipient::Manager) << int(Filter::AllProperties) << 6;
    QTest::newRow("owner, all properties") << int(Recipient::Owner) << int(Filter::AllProperties) << 1;
}

// Birch Court's month holds a deposit refund and withheld deposit, which the
// owner's check does not split the way the owner's net counts them, and
// Aspen Hall's holds miscellaneous income: the adjustments keep each record
// whole.
void TestQifExport::filesParseAndSplitsAddUp() {
    QFETCH(int, recipient);
    QFETCH(int, filter);
    QFETCH(int, records);
    const TwoOwners books = seedTwoOwners();
    const CashFlowReport report = CashFlowReport::compute(CashFlowSelection::ofMonth(
        Filter(filter), Filter(filter) == Filter::ByProperty ? books.birch : 0, 3, 2005));
    const QifExport qif = exportOf(report, Recipient(recipient));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.qif"));
    // An empty string from write means the file was written.
    QCOMPARE(QifExportHistory::write(qif, path, Today), QString());
    const QString script = dir.filePath(QStringLiteral("parse.pl"));
    QFile scriptFile(script);
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    // The script is written next to the file, so the temporary directory removes both.
    scriptFile.write(ParserScript);
    scriptFile.close();
    QProcess perl;
    // Needs perl with Finance::QIF. A bad record, a warning or a missing module makes the exit
    // code non-zero, and the printed lines and stderr go into the failure message.
    perl.start(QStringLiteral("perl"), {script, path});
    QVERIFY(perl.waitForFinished(60000));
    const QStringList parsed =
        QString::fromUtf8(perl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(perl.exitCode() == 0,
             qPrintable(parsed.join(QLatin1String("; ")) + QString::fromUtf8(perl.readAllStandardError())));
    // The script prints one line per record, so the line count is the record count.
    QCOMPARE(parsed.size(), records);
}

void TestQifExport::edgeCases_data() {
    QTest::addColumn<QString>("books");
    QTest::addColumn<int>("recipient");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fileText"); // the file's lines joined by "|"

    // In an empty month both records are still written, at 0.00 and with no splits, yet the count
    // text is 0.
    QTest::newRow("month without receipts")
        << "empty" << int(Recipient::Manager) << "0"
        << "Successfully exported 0 transactions"
        << "!Type:Bank|D3/31'2004|U0.00|T0.00|NDEP|PBob Smith|MIncome from Oak Hall|^|"
           "D3/31'2004|U0.00|T0.00|N|PBob Smith|MIncome from Oak Hall|^";
    // The zero payment and zero expense add nothing. The -10 on the rent payment becomes an
    // Adjustments split, so 450 - 10 = 440. The -5 expense becomes a +5.00 split on the check, so
    // -450 + 5 = -445.
    QTest::newRow("zero and negative rows")
        << "zero and negative" << int(Recipient::Manager) << "2 (w/4 splits)"
        << "Successfully exported 2 (w/4 splits) transactions"
        << "!Type:Bank|D3/31'2004|U440.00|T440.00|NDEP|PBob Smith|MIncome from Oak Hall|"
           "S|EMar Rent-Ann Lee|$450.00|S|EMar Adjustments|$-10.00|^|"
           "D3/31'2004|U-445.00|T-445.00|N|PBob Smith|MIncome from Oak Hall|"
           "S|EMar Rent Collected|$-450.00|S|EMar Adjustments|$5.00|^";
    // With every retains flag set, the owner's file keeps one zero record and the count stays 0.
    QTest::newRow("owner retains everything")
        << "retains everything" << int(Recipient::Owner) << "0"
        << "Successfully exported 0 transactions"
        << "!Type:Bank|D3/31'2004|U0.00|T0.00|NDEP|PBob Smith|MIncome from Oak Hall|^";
    // With a count of 1, the singular "split" and "transaction" are used.
    QTest::newRow("one split") << "rent only" << int(Recipient::Owner) << "1 (w/1 split)"
                               << "Successfully exported 1 (w/1 split) transaction"
                               << "!Type:Bank|D3/31'2004|U450.00|T450.00|NDEP|PBob Smith|MIncome from Oak "
                                  "Hall|S|EMar Rent Collected|$450.00|^";
    // A refund of 350 against a 400 deposit. It gives a -350.00 record to the tenant with a bare N
    // line, and a check whose splits add up as 400.00 - 50.00 = 350.00.
    QTest::newRow("refund without check number")
        << "refund" << int(Recipient::Manager) << "2 (w/2 splits)"
        << "Successfully exported 2 (w/2 splits) transactions"
        << "!Type:Bank|D3/31'2004|U0.00|T0.00|NDEP|PBob Smith|MIncome from Oak Hall|^|"
           "D3/15'2004|U-350.00|T-350.00|N|PAnn Lee|MDeposit Refund-Ann Lee|^|"
           "D3/31'2004|U350.00|T350.00|N|PBob Smith|MIncome from Oak Hall|"
           "S|EMar Deposits Refunded|$400.00|S|EMar Deposits Withheld|$-50.00|^";
    // The faucet record has no N line. The check to the owner is +75.00 with the expense as its
    // single split, giving 2 records with 1 split.
    QTest::newRow("negative owner net")
        << "expense only" << int(Recipient::Manager) << "2 (w/1 split)"
        << "Successfully exported 2 (w/1 split) transactions"
        << "!Type:Bank|D3/31'2004|U0.00|T0.00|NDEP|PBob Smith|MIncome from Oak Hall|^|"
           "D3/12'2004|U-75.00|T-75.00|PAce Repair|MOak Hall:2B-Faucet|^|"
           "D3/31'2004|U75.00|T75.00|N|PBob Smith|MIncome from Oak Hall|S|EMar Property Expenses|$75.00|^";
}

void TestQifExport::edgeCases() {
    QFETCH(QString, books);
    QFETCH(int, recipient);
    QFETCH(QString, countText);
    QFETCH(QString, message);
    QFETCH(QString, fileText);
    // The row's name chooses how the books are seeded. The default agreement is used unless every
    // retains flag is set.
    const bool retainsEverything = books == QLatin1String("retains everything");
    QVariantMap agreement;
    if (retainsEverything) {
        for (const char* flag :
             {"ManagerRetainsRent", "ManagerRetainsUtilities", "ManagerRetainsFees", "ManagerRetainsDeposits",
              "ManagerRetainsManagementFees", "ManagerRetainsExpenses"})
            agreement.insert(QLatin1String(flag), 1);
    }
    const OakHall oak = seedOakHall(agreement);
    if (books == QLatin1String("zero and negative")) {
        // The payment's extra argument of -10 shows up in the file as the Adjustments split.
        addPayment(oak.tenant, oak.contract, 3, 2004, "450", QDate(2004, 3, 2), "-10");
        addPayment(oak.tenant, oak.contract, 2, 2004, "0", QDate(2004, 3, 3));
        addExpense(oak.unit, Repairs, "0", QDate(2004, 3, 4));
        addExpense(oak.unit, Repairs, "-5", QDate(2004, 3, 5));
    } else if (retainsEverything || books == QLatin1String("rent only")) {
        addPayment(oak.tenant, oak.contract, 3, 2004, "450", QDate(2004, 3, 2));
    } else if (books == QLatin1String("refund")) {
        QVariantMap refund = depositReturned("400", "350", QDate(2004, 3, 15));
        // The check number is emptied, so the refund's N line is written bare.
        refund.insert(QStringLiteral("DepositReturnedCheckNumber"), QString());
        Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                    oak.contract, refund);
    } else if (books == QLatin1String("expense only")) {
        addFaucet(oak);
    }
    const QifExport qif = exportOf(march2004(Filter::ByProperty, oak.building), Recipient(recipient));
    // The whole file is compared as one '|'-joined string, so an extra, missing or reordered line
    // fails.
    QCOMPARE(qif.file().lines().join(QLatin1Char('|')), fileText);
    QCOMPARE(qif.countText(), countText);
    QCOMPARE(qif.successMessage(), message);
}

void TestQifExport::valueFormats() {
    // Dates are month/day'year without leading zeros. Amounts have two decimals: -1234567.891
    // gives -1234567.89, and -0.001 gives 0.00 with no minus sign.
    QCOMPARE(QifFile::date(QDate(2004, 3, 5)), QStringLiteral("3/5'2004"));
    QCOMPARE(QifFile::date(QDate(2003, 12, 25)), QStringLiteral("12/25'2003"));
    QCOMPARE(QifFile::amount(money("1234.5")), QStringLiteral("1234.50"));
    QCOMPARE(QifFile::amount(money("-1234567.891")), QStringLiteral("-1234567.89"));
    QCOMPARE(QifFile::amount(money("-0.001")), QStringLiteral("0.00"));
}

void TestQifExport::allPropertiesExportedTwice() {
    const OakHall books = seedOakHall();
    addPayment(books.tenant, books.contract, 3, 2004, "450", QDate(2004, 3, 2));
    const QifExport qif = exportOf(march2004(Filter::AllProperties, 0), Recipient::Manager);
    // With all properties, the export is named after the owner: exportedFor, the proposed file
    // name and the first record's M line all change.
    QCOMPARE(qif.exportedFor(), QStringLiteral("Bob Smith"));
    QCOMPARE(qif.proposedFileName(), QStringLiteral("Marvane Transactions for Bob Smith for March 2004.qif"));
    QCOMPARE(qif.file().lines().at(6), QStringLiteral("MIncome from All Properties"));

    QTemporaryDir dir;
    const QString path = dir.filePath(qif.proposedFileName());
    // Writing to the same path twice gives the same bytes the second time, while the history gains
    // a row for each write.
    QCOMPARE(QifExportHistory::write(qif, path, Today), QString());
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray firstContent = first.readAll();
    first.close();
    QCOMPARE(QifExportHistory::write(qif, path, Today), QString());
    QFile second(path);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), firstContent);

    QSqlQuery rows = Sql::exec(Connections::main(), QifExportHistory::selectStatement());
    int count = 0;
    while (rows.next()) {
        ++count;
        QCOMPARE(rows.value(QStringLiteral("TimePeriod")).toString(), QStringLiteral("March 2004"));
        QCOMPARE(rows.value(QStringLiteral("PropertyName")).toString(), QStringLiteral("Bob Smith"));
        // 2 (w/3 splits) is the rent deposit with one split plus the check with rent and fee
        // splits; there is no faucet here.
        QCOMPARE(rows.value(QStringLiteral("TransactionCount")).toString(), QStringLiteral("2 (w/3 splits)"));
        QCOMPARE(rows.value(QStringLiteral("ExportedTo")).toString(), path);
        QCOMPARE(SerialDate::fromDb(rows.value(QStringLiteral("ExportDate"))), Today);
        QCOMPARE(SerialDate::fromDb(rows.value(QStringLiteral("BeginDate"))), QDate(2004, 3, 1));
        QCOMPARE(SerialDate::fromDb(rows.value(QStringLiteral("EndDate"))), QDate(2004, 3, 31));
    }
    QCOMPARE(count, 2);
    // clear leaves the history table with no rows.
    QifExportHistory::clear();
    QCOMPARE(qifHistoryRows(), 0);
}

void TestQifExport::unwritableFileAddsNoHistory() {
    const OakHall books = seedOakHall();
    // The path lies inside a folder that does not exist. write returns an error naming the path,
    // creates no file and adds no history row.
    const QifExport qif = exportOf(march2004(Filter::ByProperty, books.building), Recipient::Manager);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing folder/month.qif"));
    const QString error = QifExportHistory::write(qif, path, Today);
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(qifHistoryRows(), 0);
}

MARVANE_TEST_MAIN(TestQifExport)
#include "tst_qif_export.moc"
