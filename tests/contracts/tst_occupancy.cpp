/*
 * Tests the occupancy figures in the contracts module against contracts created with the
 * ContractFixture helpers. OccupancyCount turns available and occupied beds into a rate text and a
 * vacancy. OccupancyFigures::load gathers a unit's and its property's counts for a given today,
 * plus twelve projected monthly samples on the rent begin day. UnitOccupants lists the tenants of
 * a unit on a day and joins their trimmed e-mail addresses. OccupancyExport turns a selection and
 * those occupants into delimited text lines and a report document. Tests that read the database
 * each build their own TestEnvironment; the pure formatting tests need none.
 */
#include "contract_fixture.h"

#include "contracts/occupancy_export.h"
#include "contracts/occupancy_figures.h"
#include "contracts/unit_occupants.h"
#include "data/program_settings.h"
#include "reports/report_output.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QTest>

using namespace ContractFixture;

// The occupancy figures of a unit and its property: who occupies a bed today
// and on the rent begin day of the coming twelve months, the rates, the
// tenants on a chosen day, the addresses written to and the export.
class TestOccupancy : public QObject {
    Q_OBJECT
private slots:
    void projectedNote_data();
    void projectedNote();
    void rate_data();
    void rate();
    void unitFigures_data();
    void unitFigures();
    void projectedMonthsStartWithTodaysMonth_data();
    void projectedMonthsStartWithTodaysMonth();
    void propertyCountsEveryUnitButNotTheRecycleBin();
    void dayOfThePeriod_data();
    void dayOfThePeriod();
    void tenantsOnADayIncludeTheRecycleBin();
    void addressesAreTrimmedAndJoined();
    void ownerAddress();
    void exportLines();
};

// The suffix follows English ordinals: 1st, 2nd, 3rd, and th for 11 even though it ends in 1,
// while 22 takes nd.
void TestOccupancy::projectedNote_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<QString>("note");
    QTest::newRow("1") << 1 << "(as of the 1st of each month)";
    QTest::newRow("2") << 2 << "(as of the 2nd of each month)";
    QTest::newRow("3") << 3 << "(as of the 3rd of each month)";
    QTest::newRow("11") << 11 << "(as of the 11th of each month)";
    QTest::newRow("15") << 15 << "(as of the 15th of each month)";
    QTest::newRow("22") << 22 << "(as of the 22nd of each month)";
}

void TestOccupancy::projectedNote() {
    QFETCH(int, rentBeginDay);
    QFETCH(QString, note);
    QCOMPARE(OccupancyFigures::projectedNote(rentBeginDay), note);
}

// rateText is occupied over beds as a rounded percent, or "NA" with no beds. vacant is beds minus
// occupied and may go negative. For example 2 of 3 is 66.7%, shown as 67%; 5 on 4 beds gives 125%
// and -1; 2 on 0 beds gives NA and -2.
void TestOccupancy::rate_data() {
    QTest::addColumn<int>("beds");
    QTest::addColumn<int>("occupied");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("vacant");
    QTest::newRow("more than full") << 4 << 5 << "125%" << -1;
    QTest::newRow("no beds") << 0 << 2 << "NA" << -2;
    QTest::newRow("a third") << 3 << 1 << "33%" << 2;
    QTest::newRow("two thirds round up") << 3 << 2 << "67%" << 1;
    QTest::newRow("empty") << 4 << 0 << "0%" << 4;
}

void TestOccupancy::rate() {
    QFETCH(int, beds);
    QFETCH(int, occupied);
    QFETCH(QString, text);
    QFETCH(int, vacant);
    // The first member is the available bed count and the second the occupied count, matching
    // figures.unit.available and occupied.
    const OccupancyCount count{beds, occupied};
    QCOMPARE(count.rateText(), text);
    QCOMPARE(count.vacant(), vacant);
}

// Each contract is "begin/end" or "begin/end/binned" (its tenant is in the
// recycle bin); type 1 unless the unit has no bedrooms. Today is 15 March 2004.
void TestOccupancy::unitFigures_data() {
    // Row one traces as follows. Today, 15 March, is covered by both contracts, so occupied is 2.
    // On 1 March only the contract from 1 January has begun, which gives 1. The 2 March contract
    // alone covers 1 April, 1 May and 1 June, and neither covers 1 July, which gives 1,1,1,1,0,0.
    // With day 15, 15 March counts both, which gives 2 first.
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<int>("singles");
    QTest::addColumn<QStringList>("contracts");
    QTest::addColumn<int>("occupied");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("pieVacant");
    QTest::addColumn<QList<int>>("firstSixMonths");

    const QStringList twoContracts = {"2004-03-02/2004-06-30", "2004-01-01/2004-03-31"};
    QTest::newRow("rent begin day 1: 2 March begins after the 1st")
        << 1 << 2 << twoContracts << 2 << "100%" << 0 << QList<int>{1, 1, 1, 1, 0, 0};
    QTest::newRow("rent begin day 15: both cover 15 March")
        << 15 << 2 << twoContracts << 2 << "100%" << 0 << QList<int>{2, 1, 1, 1, 0, 0};
    QTest::newRow("a contract ending on the sample day counts")
        << 1 << 1 << QStringList{"2003-09-01/2004-05-01"} << 1 << "100%" << 0 << QList<int>{1, 1, 1, 0, 0, 0};
    QTest::newRow("a contract ending today counts today")
        << 1 << 1 << QStringList{"2003-09-01/2004-03-15"} << 1 << "100%" << 0 << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("a binned tenant's contract occupies no bed")
        << 1 << 2 << QStringList{"2003-09-01/2004-12-31/binned", "2004-01-01/2004-04-30"} << 1 << "50%" << 1
        << QList<int>{1, 1, 0, 0, 0, 0};
    // With no bedrooms the rate is NA and the pie shows no vacancy. Sampled on the 1st, both
    // contracts cover March to May. Only the one to 31 December remains from June, which gives
    // 2,2,2,1,1,1.
    QTest::newRow("a unit without bedrooms")
        << 1 << 0 << QStringList{"2004-01-01/2004-12-31", "2004-03-01/2004-05-31"} << 2 << "NA" << 0
        << QList<int>{2, 2, 2, 1, 1, 1};
    // Today the fifth contract, 10 March to 30 April, makes 5 on 4 beds. It is absent on 1 March
    // and present on 1 April, so the samples read 4,5,4,4,4,4, and the pie's vacant slice is 0
    // rather than -1.
    QTest::newRow("five contracts on four beds")
        << 1 << 4
        << QStringList{"2004-01-01/2004-12-31", "2004-01-01/2004-12-31", "2004-01-01/2004-12-31",
                       "2004-01-01/2004-12-31", "2004-03-10/2004-04-30"}
        << 5 << "125%" << 0 << QList<int>{4, 5, 4, 4, 4, 4};
}

void TestOccupancy::unitFigures() {
    QFETCH(int, rentBeginDay);
    QFETCH(int, singles);
    QFETCH(QStringList, contracts);
    QFETCH(int, occupied);
    QFETCH(QString, rate);
    QFETCH(int, pieVacant);
    QFETCH(QList<int>, firstSixMonths);
    TestEnvironment env;
    const QDate today(2004, 3, 15);
    const qint64 unit =
        addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), singles, 0, 0);
    int tenantNumber = 0;
    for (const QString& contract : contracts) {
        const QStringList parts = contract.split(QLatin1Char('/'));
        // Tenants are named "Tenant 1", "Tenant 2" and so on. A third part equal to "binned" puts
        // the tenant in the recycle bin, and a missing third part reads as an empty string.
        const qint64 tenant = addTenant(QStringLiteral("Tenant"), QString::number(++tenantNumber),
                                        parts.value(2) == QLatin1String("binned"));
        // Contracts use bedroom type 1 when the unit has single bedrooms, and 0 when it has none.
        addContract(tenant, unit, singles > 0 ? 1 : 0, QDate::fromString(parts[0], Qt::ISODate),
                    QDate::fromString(parts[1], Qt::ISODate));
    }

    const OccupancyFigures figures = OccupancyFigures::load(unit, today, rentBeginDay);
    QCOMPARE(figures.unitName, QStringLiteral("2B"));
    QCOMPARE(figures.propertyName, QStringLiteral("Elm Court"));
    QCOMPARE(figures.unit.available, singles);
    QCOMPARE(figures.unit.occupied, occupied);
    QCOMPARE(figures.unit.rateText(), rate);
    QCOMPARE(figures.pieOccupied(), occupied);
    QCOMPARE(figures.pieVacant(), pieVacant);
    // There are always twelve samples. Sample k falls on the rent begin day of March plus k months
    // in 2004, and only the first six counts are compared.
    QCOMPARE(figures.projected.size(), 12);
    QList<int> counts;
    for (int k = 0; k < 6; ++k) {
        counts << figures.projected[k].occupants;
        QCOMPARE(figures.projected[k].sampleDate, QDate(2004, 3 + k, rentBeginDay));
    }
    QCOMPARE(counts, firstSixMonths);
    // The chart axis reaches at least the number of single bedrooms, and at least 1 even for a
    // unit without bedrooms.
    QVERIFY(figures.projectedAxisMaximum() >= std::max(singles, 1));
}

// Samples start in today's month whatever the day and run twelve months, so December and January
// starts cross into the next year.
void TestOccupancy::projectedMonthsStartWithTodaysMonth_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("March") << QDate(2004, 3, 15) << "March 2004"
                           << "February 2005";
    QTest::newRow("opened in December") << QDate(2004, 12, 10) << "December 2004"
                                        << "November 2005";
    QTest::newRow("January") << QDate(2005, 1, 31) << "January 2005"
                             << "December 2005";
}

void TestOccupancy::projectedMonthsStartWithTodaysMonth() {
    QFETCH(QDate, today);
    QFETCH(QString, first);
    QFETCH(QString, last);
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 2, 0, 0);
    const OccupancyFigures figures = OccupancyFigures::load(unit, today, 1);
    QCOMPARE(figures.projected.first().label(), first);
    QCOMPARE(figures.projected.last().label(), last);
    QCOMPARE(OccupancyFigures::projectedSampleDates(today, 1).size(), 12);
}

// On 15 March, Ann and Bea (who begins that day) occupy 1A. Cal, whose contract ends that day,
// occupies 1B. Dee is binned, and Eve begins on 16 March. So 1B has 1 of 4 beds (25%). Elm Court
// has 3 of 8, which is 37.5%, shown as 38%. Oak Hall's unit and Fay's contract are not counted.
void TestOccupancy::propertyCountsEveryUnitButNotTheRecycleBin() {
    TestEnvironment env;
    const qint64 property = addProperty(QStringLiteral("Elm Court"));
    const qint64 first = addUnit(property, QStringLiteral("1A"), 2, 1, 0);  // 4 beds
    const qint64 second = addUnit(property, QStringLiteral("1B"), 1, 0, 1); // 4 beds
    const qint64 elsewhere = addUnit(addProperty(QStringLiteral("Oak Hall")), QStringLiteral("9"), 3, 0, 0);
    const QDate today(2004, 3, 15);
    addContract(addTenant("Ann", "Archer"), first, 1, QDate(2004, 1, 1), QDate(2004, 6, 30));
    addContract(addTenant("Bea", "Baker"), first, 2, QDate(2004, 3, 15), QDate(2004, 6, 30));
    addContract(addTenant("Cal", "Cole"), second, 3, QDate(2003, 8, 1), QDate(2004, 3, 15));
    addContract(addTenant("Dee", "Dunn", true), second, 1, QDate(2004, 1, 1), QDate(2004, 6, 30));
    addContract(addTenant("Eve", "Ek"), second, 1, QDate(2004, 3, 16), QDate(2004, 6, 30));
    addContract(addTenant("Fay", "Fox"), elsewhere, 1, QDate(2004, 1, 1), QDate(2004, 6, 30));

    const OccupancyFigures figures = OccupancyFigures::load(second, today, 1);
    QCOMPARE(figures.unit.available, 4);
    QCOMPARE(figures.unit.occupied, 1);
    QCOMPARE(figures.unit.rateText(), QStringLiteral("25%"));
    QCOMPARE(figures.property.available, 8);
    QCOMPARE(figures.property.occupied, 3);
    QCOMPARE(figures.property.vacant(), 5);
    QCOMPARE(figures.property.rateText(), QStringLiteral("38%"));

    // Loading a unit id with no row yields unitId 0 and NA rates, but still twelve projected
    // samples.
    const OccupancyFigures none = OccupancyFigures::load(9999, today, 1);
    QCOMPARE(none.unitId, qint64(0));
    QCOMPARE(none.unit.rateText(), QStringLiteral("NA"));
    QCOMPARE(none.property.rateText(), QStringLiteral("NA"));
    QCOMPARE(none.projected.size(), 12);
}

// Period 0 is the 1st, period 1 the 15th, and period 2 the month's last day, which allows for leap
// years (29 February 2004 but 28 February 2005).
void TestOccupancy::dayOfThePeriod_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("day");
    QTest::newRow("Beginning of March") << 0 << 3 << 2004 << QDate(2004, 3, 1);
    QTest::newRow("Middle of March") << 1 << 3 << 2004 << QDate(2004, 3, 15);
    QTest::newRow("End of February 2004") << 2 << 2 << 2004 << QDate(2004, 2, 29);
    QTest::newRow("End of February 2005") << 2 << 2 << 2005 << QDate(2005, 2, 28);
    QTest::newRow("End of April") << 2 << 4 << 2004 << QDate(2004, 4, 30);
}

void TestOccupancy::dayOfThePeriod() {
    QFETCH(int, period);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QDate, day);
    QCOMPARE(UnitOccupants::dayOf(UnitOccupants::Period(period), month, year), day);
}

// On 29 February, Zoe's contract ends and Amy's begins, so both are listed even though Zoe is
// binned; Bob starts on 1 March. On 1 March it is Amy and Bob, and on 1 July nobody. Bedroom type
// 2 is shown as "Double".
void TestOccupancy::tenantsOnADayIncludeTheRecycleBin() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), 1, 1, 0);
    const qint64 zoe = addTenant(QStringLiteral("Zoe"), QStringLiteral("Zane"), true);
    const qint64 amy = addTenant(QStringLiteral("Amy"), QStringLiteral("Yu"));
    const qint64 bob = addTenant(QStringLiteral("Bob"), QStringLiteral("Xi"));
    addContract(zoe, unit, 1, QDate(2004, 1, 1), QDate(2004, 2, 29));
    addContract(amy, unit, 2, QDate(2004, 2, 29), QDate(2004, 6, 30));
    addContract(bob, unit, 2, QDate(2004, 3, 1), QDate(2004, 6, 30));
    const QList<UnitOccupant> end = UnitOccupants::on(unit, QDate(2004, 2, 29));
    QCOMPARE(end.size(), 2);
    QCOMPARE(end[0].firstName, QStringLiteral("Amy"));
    QCOMPARE(end[0].bedroom, QStringLiteral("Double"));
    QCOMPARE(end[1].firstName, QStringLiteral("Zoe"));
    QCOMPARE(end[1].beginDate, QDate(2004, 1, 1));
    QCOMPARE(end[1].endDate, QDate(2004, 2, 29));
    QCOMPARE(UnitOccupants::on(unit, QDate(2004, 3, 1)).size(), 2);
    QCOMPARE(UnitOccupants::on(unit, QDate(2004, 7, 1)).size(), 0);
}

// Addresses are trimmed, blank or empty ones are dropped, and the rest are joined with ';'.
// Occupant 2 keeps its default empty address, so the middle two alone give an empty string.
void TestOccupancy::addressesAreTrimmedAndJoined() {
    QList<UnitOccupant> occupants(4);
    occupants[0].email = QStringLiteral("  amy@example.edu ");
    occupants[1].email = QStringLiteral("   ");
    occupants[3].email = QStringLiteral("bob@example.edu");
    QCOMPARE(UnitOccupants::joinedAddresses(occupants), QStringLiteral("amy@example.edu;bob@example.edu"));
    QCOMPARE(UnitOccupants::joinedAddresses(occupants.mid(1, 2)), QString());
}

// The owner's address is empty while none is stored, trimmed once one is set, and empty again when
// the owner row no longer exists.
void TestOccupancy::ownerAddress() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Owner"));
    const qint64 property = addProperty(QStringLiteral("Elm Court"), owner);
    QCOMPARE(UnitOccupants::ownerAddress(property), QString());
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Landlord SET EMail = ' olive@example.com ' WHERE "
                             "LandlordID = ?"),
              {owner});
    QCOMPARE(UnitOccupants::ownerAddress(property), QStringLiteral("olive@example.com"));
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM Landlord"));
    QCOMPARE(UnitOccupants::ownerAddress(property), QString());
}

// Occupant fields are given in order: first name, last name, begin, end, bedroom and e-mail.
void TestOccupancy::exportLines() {
    TestEnvironment env;
    QList<UnitOccupant> occupants(2);
    occupants[0] = {QStringLiteral("Amy"), QStringLiteral("Yu"),     QDate(2004, 2, 29),
                    QDate(2004, 6, 30),    QStringLiteral("Double"), QString()};
    occupants[1] = {QStringLiteral("Zoe"), QStringLiteral("Zane"),   QDate(2004, 1, 1),
                    QDate(2004, 3, 31),    QStringLiteral("Single"), QString()};
    OccupancyExport::Selection selection;
    selection.groupCaption = UnitOccupants::groupCaption(QStringLiteral("Elm Court"), QStringLiteral("2B"));
    selection.period = UnitOccupants::Period::Beginning;
    selection.month = 3;
    selection.year = 2004;
    // The arguments are the heading line, the column delimiter and the date shown after "as of".
    const OccupancyExport report(selection, occupants, QStringLiteral("Powered by Marvane"),
                                 QStringLiteral("\t"), QDate(2004, 3, 15));
    // The column header ends with a delimiter while data rows do not, and dates are
    // month/day/year.
    const QStringList expected = {
        "Powered by Marvane",
        "Tenants living in Elm Court: 2B at the Beginning of March 2004 (as of 3/15/2004)",
        "",
        "First Name\tLast Name\tBegin Date\tEnd Date\tBedroom\t",
        "Amy\tYu\t2/29/2004\t6/30/2004\tDouble",
        "Zoe\tZane\t1/1/2004\t3/31/2004\tSingle",
    };
    QCOMPARE(report.lines(), expected);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.write(buffer);
    // write emits every line in UTF-8 followed by CRLF, the last one included.
    QCOMPARE(buffer.data(), (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    const ReportDocument document = OccupancyExport::document(selection, occupants);
    QCOMPARE(document.name, QStringLiteral("Occupancy"));
    QCOMPARE(document.kind, ReportDocument::Kind::DelimitedReport);
    QVERIFY(ReportOutput::filePath(document).endsWith(QStringLiteral("/reports/Occupancy.txt")));
}

MARVANE_TEST_MAIN(TestOccupancy)
#include "tst_occupancy.moc"
