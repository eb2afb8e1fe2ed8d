/*
 * Runs the occupancy, vacancy and contracts-for-sale commands against a portfolio from
 * VacancyFixture::seed, with today fixed at 2005-06-15, and checks their JSON. Each test seeds,
 * closes the environment's databases, runs the command through CliRun and reads the result with
 * CliJson. Occupancy is checked per unit, per property and as a twelve-month projection; vacancy
 * per year, per property and for an inactive property. The contracts test builds its own contract
 * and moves today by a day to show when it drops out. The error rows pin the message, the
 * "marvane-cli: " prefix and the exit code.
 */
#include "../property/vacancy_fixture.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QTest>

using namespace VacancyFixture;
using Run = CliRun;

QJsonObject CliJson(const CliRun& run) {
    return run.json();
}

// marvane-cli occupancy, vacancy and contracts-for-sale on databases made by
// the program: the JSON of each (the vacancy of 2005 as worked out by hand)
// and their errors.
class TestCliOccupancy : public QObject {
    Q_OBJECT
private slots:
    void occupancyOfAUnit();
    void vacancyOfAYear();
    void vacancyOfOneProperty();
    void contractsForSale();
    void errors_data();
    void errors();
};

namespace {

// Fixes today at 2005-06-15 so occupancy counts, projections and the contracts-for-sale cut-off
// come out the same on every run.
QStringList withRoot(const TestEnvironment& env, const QStringList& arguments) {
    return QStringList{QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("--today"),
                       QStringLiteral("2005-06-15")} +
           arguments;
}

// Collects one integer field from each month in order; a month lacking the key contributes 0
// through QJsonValue::toInt.
QList<int> ints(const QJsonArray& months, const QString& key) {
    QList<int> values;
    for (const QJsonValue& month : months)
        values << month.toObject().value(key).toInt();
    return values;
}

} // namespace

void TestCliOccupancy::occupancyOfAUnit() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    env.closeDatabases();
    const Run result = CliRun::run(withRoot(env, {"occupancy", "--unit", QString::number(portfolio.unit1A)}));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = CliJson(result);
    QCOMPARE(json.value("today").toString(), QStringLiteral("2005-06-15"));
    QCOMPARE(json.value("rentBeginDay").toInt(), 1);
    // 1A today: Bob and Eve; Dee is in the recycle bin.
    const QJsonObject unit = json.value("unit").toObject();
    QCOMPARE(unit.value("name").toString(), QStringLiteral("1A"));
    QCOMPARE(unit.value("beds").toInt(), 3);
    QCOMPARE(unit.value("occupied").toInt(), 2);
    QCOMPARE(unit.value("vacant").toInt(), 1);
    // Two occupied of three beds is 66.7%, reported rounded as 67.
    QCOMPARE(unit.value("occupancyRate").toInt(), 67);
    // Aspen Hall: 3 beds in 1A, none in 1B, whose Fay counts all the same.
    const QJsonObject property = json.value("property").toObject();
    QCOMPARE(property.value("name").toString(), QStringLiteral("Aspen Hall"));
    QCOMPARE(property.value("beds").toInt(), 3);
    // The property counts 3 occupied against 3 beds because the occupant of bed-less 1B is
    // included, leaving 0 vacant.
    QCOMPARE(property.value("occupied").toInt(), 3);
    QCOMPARE(property.value("vacant").toInt(), 0);
    const QJsonArray projected = json.value("projected").toArray();
    QCOMPARE(projected.size(), 12);
    QCOMPARE(projected.first().toObject().value("sampleDate").toString(), QStringLiteral("2005-06-01"));
    // June to December 2005: Bob to 5 August, Eve to 1 September.
    QCOMPARE(ints(projected, "occupants").mid(0, 7), (QList<int>{2, 2, 2, 1, 0, 0, 0}));
    QCOMPARE(json.value("tenantsDate").toString(), QStringLiteral("2005-06-15"));
    // The tenants list includes the contract in the recycle bin, so it is one longer than the
    // occupied count.
    QCOMPARE(json.value("tenants").toArray().size(), 3); // Bob, Dee, Eve
    QCOMPARE(json.value("tenants").toArray().first().toObject().value("firstName").toString(),
             QStringLiteral("Bob"));

    // With no beds and one occupant the rate is null rather than a division by zero, and vacant
    // comes out as 0 - 1 = -1; --date moves only the tenants date, which finds nobody on
    // 2004-12-31.
    const Run noBeds = CliRun::run(
        withRoot(env, {"occupancy", "--unit", QString::number(portfolio.unit1B), "--date", "2004-12-31"}));
    const QJsonObject noBedsJson = CliJson(noBeds);
    QVERIFY(noBedsJson.value("unit").toObject().value("occupancyRate").isNull());
    QCOMPARE(noBedsJson.value("unit").toObject().value("vacant").toInt(), -1);
    QCOMPARE(noBedsJson.value("tenantsDate").toString(), QStringLiteral("2004-12-31"));
    QCOMPARE(noBedsJson.value("tenants").toArray().size(), 0);
}

void TestCliOccupancy::vacancyOfAYear() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    env.closeDatabases();
    const Run result = CliRun::run(withRoot(env, {"vacancy", "--year", "2005"}));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = CliJson(result);
    QCOMPARE(json.value("year").toInt(), 2005);
    // Without --property the propertyId is null and all active units are counted.
    QVERIFY(json.value("propertyId").isNull());
    QCOMPARE(json.value("activeUnits").toInt(), 3);
    const QJsonArray months = json.value("months").toArray();
    QCOMPARE(months.size(), 12);
    QCOMPARE(ints(months, "vacantBeds"), vacantBeds2005());
    QCOMPARE(ints(months, "unitsWithVacancies"), unitsWithVacancies2005());
    const QJsonObject june = months[5].toObject();
    QCOMPARE(june.value("periodStart").toString(), QStringLiteral("2005-06-01"));
    const QJsonArray units = june.value("units").toArray();
    // June is months[5]; the order of its units is relied on, with 1B second and the Birch Court
    // unit third.
    QCOMPARE(units.size(), 3); // 1A and 2A with empty beds, 1B with one contract too many
    QCOMPARE(units[1].toObject().value("unitId").toInteger(), portfolio.unit1B);
    QCOMPARE(units[1].toObject().value("availableSpaces").toInt(), -1);
    const QJsonObject birch = units[2].toObject();
    QCOMPARE(birch.value("property").toString(), QStringLiteral("Birch Court"));
    const QJsonArray beds = birch.value("vacantBeds").toArray();
    QCOMPARE(beds.size(), 3);
    QCOMPARE(beds[0].toObject().value("bedroom").toString(), QStringLiteral("Triple"));
    QCOMPARE(beds[0].toObject().value("ssRent").toString(), QStringLiteral("300.0000"));
    // vacantSince and vacantUntil are null where the vacancy is open at that end, here no end for
    // the first bed and no start for the third.
    QCOMPARE(beds[0].toObject().value("vacantSince").toString(), QStringLiteral("2005-05-31"));
    QVERIFY(beds[0].toObject().value("vacantUntil").isNull());
    QVERIFY(beds[2].toObject().value("vacantSince").isNull());
    QCOMPARE(beds[2].toObject().value("vacantUntil").toString(), QStringLiteral("2005-08-25"));
}

void TestCliOccupancy::vacancyOfOneProperty() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    env.closeDatabases();
    const QJsonObject birch = CliJson(CliRun::run(
        withRoot(env, {"vacancy", "--year", "2005", "--property", QString::number(portfolio.birch)})));
    QCOMPARE(birch.value("propertyId").toInteger(), portfolio.birch);
    QCOMPARE(ints(birch.value("months").toArray(), "vacantBeds"), birchVacantBeds2005());
    // An inactive property has no vacancies to report.
    const QJsonObject cedar = CliJson(CliRun::run(
        withRoot(env, {"vacancy", "--year", "2005", "--property", QString::number(portfolio.cedar)})));
    QCOMPARE(cedar.value("activeUnits").toInt(), 0);
    // The inactive property yields twelve months of zero vacant beds rather than an error.
    QCOMPARE(ints(cedar.value("months").toArray(), "vacantBeds"), QList<int>(12, 0));
}

void TestCliOccupancy::contractsForSale() {
    TestEnvironment env;
    // Builds its own one-bed unit and a contract flagged ForSale with a comment instead of using
    // the vacancy fixture; the quote in the tenant's surname must come through the JSON unchanged.
    const qint64 unit = ContractFixture::addUnit(ContractFixture::addProperty(QStringLiteral("Elm Court")),
                                                 QStringLiteral("2B"), 1, 0, 0);
    const qint64 contract = ContractFixture::addContract(
        ContractFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("O\"Neil")), unit, 1,
        QDate(2004, 8, 1), QDate(2005, 6, 15),
        {{QStringLiteral("ForSale"), 1}, {QStringLiteral("ForSaleComment"), QStringLiteral("Soon")}});
    env.closeDatabases();
    const Run result = CliRun::run(withRoot(env, {"contracts-for-sale"}));
    QCOMPARE(result.exitCode, 0);
    const QJsonArray contracts = CliJson(result).value("contracts").toArray();
    QCOMPARE(contracts.size(), 1);
    const QJsonObject first = contracts.first().toObject();
    QCOMPARE(first.value("contractId").toInteger(), contract);
    QCOMPARE(first.value("tenant").toString(), QStringLiteral("Ann O\"Neil"));
    // The contract ends on today, 2005-06-15, and is still listed.
    QCOMPARE(first.value("endDate").toString(), QStringLiteral("2005-06-15"));
    QCOMPARE(first.value("fwRent").toString(), QStringLiteral("450.0000"));
    QCOMPARE(first.value("comment").toString(), QStringLiteral("Soon"));
    // Built without withRoot because withRoot pins today; one day later the same contract is past
    // its end and the list is empty.
    const Run tomorrow =
        CliRun::run({"--data-dir", env.dataRoot(), "--today", "2005-06-16", "contracts-for-sale"});
    QCOMPARE(CliJson(tomorrow).value("contracts").toArray().size(), 0);
}

void TestCliOccupancy::errors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    // Missing or foreign options exit with 2, while bad values and unknown ids exit with 1.
    QTest::newRow("unknown unit") << QStringList{"occupancy", "--unit", "4711"} << "Unknown unit 4711." << 1;
    QTest::newRow("bad date") << QStringList{"occupancy", "--unit", "1", "--date", "15.6.2005"}
                              << "--date must be a date as YYYY-MM-DD" << 1;
    QTest::newRow("no year") << QStringList{"vacancy"} << "vacancy needs --year" << 2;
    QTest::newRow("bad year") << QStringList{"vacancy", "--year", "last"}
                              << "--year must be a year from 1 to 9999" << 1;
    QTest::newRow("unknown property")
        << QStringList{"vacancy", "--year", "2005", "--property", "99"} << "Unknown property 99." << 1;
    QTest::newRow("option of another command")
        << QStringList{"contracts-for-sale", "--unit", "1"} << "contracts-for-sale does not take --unit" << 2;
}

void TestCliOccupancy::errors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    TestEnvironment env;
    seed();
    env.closeDatabases();
    const Run result = CliRun::run(withRoot(env, arguments));
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, QString());
    // Every error carries the program prefix, fits on one line and leaves stdout empty.
    QVERIFY2(result.err.startsWith(QStringLiteral("marvane-cli: ")) && result.err.contains(message),
             qPrintable(result.err));
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
}

MARVANE_TEST_MAIN(TestCliOccupancy)
#include "tst_cli_occupancy.moc"
