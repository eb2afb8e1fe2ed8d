/*
 * Runs the cash-flow and owner-income-report commands against a March 2005 seeded by seedTwoOwners
 * and checks their JSON and RTF output. Each test seeds the books, closes the environment's
 * databases, then runs the command through CliRun with a fixed data directory and a fixed today.
 * The data-driven tests compare every line of the statement for one property, for one owner and
 * for all properties. Separate tests check the fee breakdown and look-back window, the written
 * owner document, and that each bad invocation fails with a single error line and no output.
 */
#include "../reports/cash_flow_fixture.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace CashFlowFixture;

// marvane-cli cash-flow and owner-income-report on the hand-built March of
// two properties and two owners: every line of both columns as JSON, the
// fees and what they are counted on, the document, and the errors.
class TestCliCashFlow : public QObject {
    Q_OBJECT
private slots:
    void everyLineOfBothColumns_data();
    void everyLineOfBothColumns();
    void managementFeesAndWindow();
    void ownerIncomeReportWritesTheDocument();
    void errors_data();
    void errors();
};

namespace {

// Prepends the environment's data root and a fixed today of 2005-04-02, just after the reported
// March, so results do not depend on the real date or a user data directory.
QStringList withRoot(const TestEnvironment& env, const QStringList& arguments) {
    return QStringList{QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("--today"),
                       QStringLiteral("2005-04-02")} +
           arguments;
}

// "line=total/remitted" for every line.
QStringList linesOf(const QJsonObject& json) {
    // Flattens each line into one string so that a failed QCOMPARE on the whole list names the
    // line and both amounts that differ.
    QStringList lines;
    for (const QJsonValue& value : json.value(QStringLiteral("lines")).toArray()) {
        const QJsonObject line = value.toObject();
        lines << line.value(QStringLiteral("line")).toString() + QLatin1Char('=') +
                     line.value(QStringLiteral("total")).toString() + QLatin1Char('/') +
                     line.value(QStringLiteral("remittedToOwner")).toString();
    }
    return lines;
}

} // namespace

// Each row holds the option used to filter and the expected line strings in order; an empty list
// marks the unfiltered run, whose checks are made in code instead.
void TestCliCashFlow::everyLineOfBothColumns_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("lines");
    // Worked check of the property row: potentialIncome 1850 is opportunityCost 900 plus
    // expectedRent 950, rentCollected 1350 is expectedRent 950 plus adjustments 400, totalInflows
    // 1720 is 1350+30+65+0+200+75, and netReceipts 1358 is 1720 minus totalOutflows 362
    // (182+60+120+0). In the remitted column only otherReceipts drops to 40, giving 1695 and 1333.
    QTest::newRow("Aspen Hall")
        << "--property"
        << QStringList{"potentialIncome=1850.0000/1850.0000", "opportunityCost=900.0000/900.0000",
                       "expectedRent=950.0000/950.0000",      "adjustments=400.0000/400.0000",
                       "rentCollected=1350.0000/1350.0000",   "utilitiesCollected=30.0000/30.0000",
                       "otherReceipts=65.0000/40.0000",       "withheldFromDeposits=0.0000/0.0000",
                       "depositsReceived=200.0000/200.0000",  "miscellaneousIncome=75.0000/75.0000",
                       "totalInflows=1720.0000/1695.0000",    "managementServices=182.0000/182.0000",
                       "utilitiesPaid=60.0000/60.0000",       "propertyExpenses=120.0000/120.0000",
                       "depositsRefunded=0.0000/0.0000",      "totalOutflows=362.0000/362.0000",
                       "netReceipts=1358.0000/1333.0000"};
    // For the owner the two columns part on adjustments and rentCollected, where 500 and 1200 are
    // shown but only 0 and 700 are remitted; netReceipts is still inflows minus outflows in each
    // column, 1470-565=905 and 950-485=465.
    QTest::newRow("Bob's properties")
        << "--owner"
        << QStringList{"potentialIncome=1100.0000/1100.0000", "opportunityCost=400.0000/400.0000",
                       "expectedRent=700.0000/700.0000",      "adjustments=500.0000/0.0000",
                       "rentCollected=1200.0000/700.0000",    "utilitiesCollected=20.0000/20.0000",
                       "otherReceipts=30.0000/30.0000",       "withheldFromDeposits=50.0000/50.0000",
                       "depositsReceived=150.0000/150.0000",  "miscellaneousIncome=20.0000/20.0000",
                       "totalInflows=1470.0000/950.0000",     "managementServices=85.0000/85.0000",
                       "utilitiesPaid=80.0000/80.0000",       "propertyExpenses=0.0000/0.0000",
                       "depositsRefunded=400.0000/400.0000",  "totalOutflows=565.0000/485.0000",
                       "netReceipts=905.0000/465.0000"};
    QTest::newRow("all properties") << QString() << QStringList{};
}

void TestCliCashFlow::everyLineOfBothColumns() {
    QFETCH(QString, option);
    QFETCH(QStringList, lines);
    TestEnvironment env;
    const TwoOwners books = seedTwoOwners();
    // The fixture seeds through the environment's databases; they are closed before the command is
    // run against the same data root.
    env.closeDatabases();
    QStringList arguments{QStringLiteral("cash-flow"), QStringLiteral("--month"), QStringLiteral("3"),
                          QStringLiteral("--year"), QStringLiteral("2005")};
    // With an empty option neither filter is appended, so the command reports on all properties.
    if (option == QLatin1String("--property"))
        arguments << option << QString::number(books.aspen);
    else if (option == QLatin1String("--owner"))
        arguments << option << QString::number(books.bob);
    const CliRun run = CliRun::run(withRoot(env, arguments));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    // All three runs must report the same 17 lines, whatever the filter.
    QCOMPARE(json.value("lines").toArray().size(), 17);
    if (!lines.isEmpty()) {
        QCOMPARE(linesOf(json), lines);
        return;
    }
    // The unfiltered run lists both properties in order and names an owner; only its last line is
    // pinned, since its net is not the sum of the two filtered rows.
    QCOMPARE(json.value("filter").toString(), QStringLiteral("all"));
    QCOMPARE(json.value("properties").toArray(), (QJsonArray{books.aspen, books.birch}));
    QCOMPARE(json.value("owner").toObject().value("name").toString(), QStringLiteral("Ann Owner"));
    QCOMPARE(linesOf(json).last(), QStringLiteral("netReceipts=2259.0000/1734.0000"));
}

void TestCliCashFlow::managementFeesAndWindow() {
    TestEnvironment env;
    const TwoOwners books = seedTwoOwners();
    env.closeDatabases();
    // A look-back of 5 days moves the window start from 1 March back to 24 February (28, 27, 26,
    // 25, 24 in a non-leap February).
    const CliRun run = CliRun::run(withRoot(env, {"cash-flow", "--month", "3", "--year", "2005", "--owner",
                                                  QString::number(books.bob), "--look-back", "5"}));
    QCOMPARE(run.err, QString());
    const QJsonObject json = run.json();
    QCOMPARE(json.value("windowStart").toString(), QStringLiteral("2005-02-24"));
    QCOMPARE(json.value("windowEnd").toString(), QStringLiteral("2005-03-31"));
    QCOMPARE(json.value("remitRentAsReceived").toBool(), false);
    const QJsonObject owner = json.value("owner").toObject();
    QCOMPARE(owner.value("name").toString(), QStringLiteral("Bob Landlord"));
    QCOMPARE(owner.value("retainedByManager").toObject().value("utilities").toBool(), true);
    QCOMPARE(owner.value("retainedByManager").toObject().value("rent").toBool(), false);
    const QJsonObject fees = json.value("managementServices").toObject();
    // The four fee parts 15+25+10+35 add up to the 85 of managementServices in the owner row of
    // everyLineOfBothColumns.
    QCOMPARE(fees.value("recorded").toString(), QStringLiteral("15.0000"));
    QCOMPARE(fees.value("perProperty").toString(), QStringLiteral("25.0000"));
    QCOMPARE(fees.value("perBedroom").toString(), QStringLiteral("10.0000"));
    QCOMPARE(fees.value("perRent").toString(), QStringLiteral("35.0000"));
    QCOMPARE(fees.value("counts").toObject().value("spaces").toInt(), 4);
    const QJsonArray lines = json.value("lines").toArray();
    // Index 12 is utilitiesPaid: ten inflow lines and totalInflows fill 0 to 10, and
    // managementServices is 11; it is hidden from this owner, whose utilities are retained by the
    // manager.
    QCOMPARE(lines.at(12).toObject().value("caption").toString(), QStringLiteral("Utilities Paid"));
    QCOMPARE(lines.at(12).toObject().value("shownToOwner").toBool(), false);
}

void TestCliCashFlow::ownerIncomeReportWritesTheDocument() {
    TestEnvironment env;
    const TwoOwners books = seedTwoOwners();
    env.closeDatabases();
    const QString file = env.path(QStringLiteral("owner.rtf"));
    const CliRun run = CliRun::run(withRoot(env, {"owner-income-report", "--month", "3", "--year", "2005",
                                                  "--property", QString::number(books.aspen), "--to", file}));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    QCOMPARE(json.value("documentName").toString(),
             QStringLiteral("Income Report for Aspen Hall March 2005"));
    // The net is the remitted netReceipts of the property row, 1333, which the RTF must show
    // formatted as $1,333.00.
    QCOMPARE(json.value("net").toString(), QStringLiteral("1333.0000"));
    QCOMPARE(json.value("owner").toObject().value("name").toString(), QStringLiteral("Ann Owner"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray rtf = written.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("$1,333.00"));
}

void TestCliCashFlow::errors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("both filters") << QStringList{"cash-flow",  "--month", "3",       "--year", "2005",
                                                 "--property", "1",       "--owner", "1"}
                                  << "give --property or --owner, not both";
    // Each message is a substring the error must contain, so a short row such as "--month" only
    // requires that the option be named.
    QTest::newRow("no month") << QStringList{"cash-flow", "--year", "2005"} << "--month";
    QTest::newRow("month 13") << QStringList{"cash-flow", "--month", "13", "--year", "2005"} << "month";
    QTest::newRow("unknown property")
        << QStringList{"cash-flow", "--month", "3", "--year", "2005", "--property", "999"} << "999";
    QTest::newRow("three digits of look-back")
        << QStringList{"cash-flow", "--month", "3", "--year", "2005", "--look-back", "100"} << "look-back";
}

void TestCliCashFlow::errors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TestEnvironment env;
    seedTwoOwners();
    env.closeDatabases();
    const CliRun run = CliRun::run(withRoot(env, arguments));
    // Every failure must exit non-zero with exactly one newline-terminated message on stderr and
    // nothing on stdout, so scripts never read partial JSON.
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(run.out, QString());
}

MARVANE_TEST_MAIN(TestCliCashFlow)
#include "tst_cli_cash_flow.moc"
