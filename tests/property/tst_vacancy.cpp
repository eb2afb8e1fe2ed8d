/*
 * Checks the vacancy report from the bed rules up to the stored tables and the text export, using
 * Qt Test. The VacancyBeds cases are data-driven: each period is written as an ISO "begin/end"
 * string and turned into contracts by the helpers below. The VacancyCalculator and VacancyTable
 * cases each start a fresh TestEnvironment and call seed(), then compare the results with totals
 * from the fixture that were worked out by hand. The build tests set the update flags, run
 * SetupVacancyTable, and then inspect the VacantUnit and VacantSpace rows with SQL counts,
 * including after a rebuild and after a build that throws.
 */
#include "vacancy_fixture.h"

#include "data/data_module.h"
#include "data/program_settings.h"
#include "property/vacancy_beds.h"
#include "property/vacancy_calculator.h"
#include "property/vacancy_export.h"
#include "property/vacancy_months.h"
#include "property/vacancy_table.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QTest>

using namespace VacancyFixture;
using VacancyBeds::Contract;

// Registers the contract list with Qt's meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(QList<VacancyBeds::Contract>)

// The vacancy report: the rules for the empty beds' dates, the 24 months,
// the figures of a year worked out by hand, the stored tables and the export.
class TestVacancy : public QObject {
    Q_OBJECT
private slots:
    void findLastContracts_data();
    void findLastContracts();
    void vacantUntil_data();
    void vacantUntil();
    void followers();
    void unitMonth_data();
    void unitMonth();
    void reportMonths_data();
    void reportMonths();
    void amenitiesAndUtilities();
    void yearWorkedOutByHand();
    void rentBeginDay15SamplesThe15th();
    void oneProperty();
    void bedsOfAMonthWorkedOutByHand();
    void buildStoresTheMonthsAndClearsTheFlags();
    void rebuildDropsAnInactivePropertysUnits();
    void failedBuildKeepsTheLastReport();
    void exportLines();
};

namespace {

// Splits each "begin/end" string on the slash and parses both halves as ISO dates, keeping the
// input order. For example, "2004-09-01/2005-05-31" gives a contract from 1 Sep 2004 to 31 May
// 2005. A half that doesn't parse becomes an invalid QDate.
QList<Contract> contracts(const QStringList& periods) {
    QList<Contract> list;
    for (const QString& period : periods)
        list.append({QDate::fromString(period.section(QLatin1Char('/'), 0, 0), Qt::ISODate),
                     QDate::fromString(period.section(QLatin1Char('/'), 1, 1), Qt::ISODate)});
    return list;
}

// "5/31/2005" for a date, "-" for none.
QStringList texts(const QList<QDate>& dates) {
    QStringList list;
    for (const QDate& date : dates)
        list << (date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QStringLiteral("-"));
    return list;
}

// Writes each bed as its type number, both rents as plain text, and then the vacancy and until
// texts as VacancyTable formats them. For example, "2 200.00 220.00 4/30/2005 Indefinite". The
// expectations therefore use the same wording as the stored report.
QStringList bedTexts(const QList<VacantBed>& beds) {
    QStringList list;
    for (const VacantBed& bed : beds)
        list << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(bed.bedroomType)
                    .arg(bed.ssRent.toPlainString(), bed.fwRent.toPlainString(),
                         VacancyTable::vacancyDateText(bed.vacancyDate),
                         VacancyTable::vacantUntilText(bed.vacantUntil));
    return list;
}

// Returns one total per month of the calculator: vacant beds by default, or units with at least
// one vacancy when units is true.
QList<int> yearTotals(const VacancyCalculator& vacancies, bool units = false) {
    QList<int> totals;
    for (int month = 0; month < vacancies.months().size(); ++month)
        totals << (units ? vacancies.unitsWithVacancies(month) : vacancies.vacantBeds(month));
    return totals;
}

// Builds a calculator over VacancyMonths::year(2005), so month index 4 is May. The history start
// uses the same rent begin day. Property 0 covers the whole seeded portfolio, while a property id
// limits the units to that property, as oneProperty shows.
VacancyCalculator year2005(int rentBeginDay = 1, qint64 property = 0) {
    const QList<VacancyMonth> months = VacancyMonths::year(2005, rentBeginDay);
    return VacancyCalculator(months, VacancyMonths::historyStart(months, rentBeginDay), property);
}

// Finds a row by scanning for a matching unit id and month index. When no row matches, it returns
// a static default UnitVacancy, so callers always get a reference. A found row lives inside the
// calculator and is only valid while that calculator does.
const UnitVacancy& rowOf(const VacancyCalculator& vacancies, qint64 unitId, int monthIndex) {
    for (const UnitVacancy& row : vacancies.rows())
        if (vacancies.units()[row.unitIndex].unitId == unitId && row.monthIndex == monthIndex)
            return row;
    static const UnitVacancy none;
    return none;
}

// Shorthand for the fixture's count, used by every COUNT(*) check below.
int count(const QString& statement) {
    return ContractFixture::count(statement);
}

} // namespace

// Each row gives the periods, the number of beds, and the expected last end date per bed, in
// ascending order. Two contracts share a bed only when the second begins after the first ends. A
// contract beginning on its predecessor's end day overlaps it for that day and so needs another
// bed. With one bed, the overlapping second contract finds no room and is dropped.
void TestVacancy::findLastContracts_data() {
    QTest::addColumn<QStringList>("periods");
    QTest::addColumn<int>("beds");
    QTest::addColumn<QStringList>("lastEnds");
    QTest::newRow("one ended 31 May, two beds")
        << QStringList{"2004-09-01/2005-05-31"} << 2 << QStringList{"5/31/2005", "-"};
    QTest::newRow("no contracts") << QStringList{} << 2 << QStringList{"-", "-"};
    QTest::newRow("consecutive contracts share a bed")
        << QStringList{"2005-01-01/2005-03-31", "2005-04-01/2005-06-30"} << 2
        << QStringList{"6/30/2005", "-"};
    QTest::newRow("overlapping contracts take two beds, ends ascending")
        << QStringList{"2005-01-01/2005-06-30", "2005-03-01/2005-04-30"} << 2
        << QStringList{"4/30/2005", "6/30/2005"};
    QTest::newRow("beginning on the day another ends takes another bed")
        << QStringList{"2005-01-01/2005-03-31", "2005-03-31/2005-05-31"} << 2
        << QStringList{"3/31/2005", "5/31/2005"};
    QTest::newRow("a contract without a bed is left out")
        << QStringList{"2005-01-01/2005-06-30", "2005-03-01/2005-04-30"} << 1 << QStringList{"6/30/2005"};
}

void TestVacancy::findLastContracts() {
    QFETCH(QStringList, periods);
    QFETCH(int, beds);
    QFETCH(QStringList, lastEnds);
    // Compares the results as text so that a failure shows readable dates.
    QCOMPARE(texts(VacancyBeds::FindLastContracts(contracts(periods), beds)), lastEnds);
}

// For each empty bed, the result is the begin date of the contract that will take it, or "-" if
// none will. In the last row, the 6/1 and 7/5 contracts share one bed and 8/1 needs the other. The
// 7/5 follower therefore changes nothing, and the dates are 6/1 and 8/1.
void TestVacancy::vacantUntil_data() {
    QTest::addColumn<QStringList>("future");
    QTest::addColumn<QDate>("monthStart");
    QTest::addColumn<int>("beds");
    QTest::addColumn<QStringList>("until");
    const QDate may(2005, 5, 1);
    QTest::newRow("nothing ahead") << QStringList{} << may << 2 << QStringList{"-", "-"};
    QTest::newRow("the second follows the first on one bed")
        << QStringList{"2005-06-01/2005-08-31", "2005-09-01/2005-12-31"} << may << 2
        << QStringList{"-", "6/1/2005"};
    // Two identical contracts each need their own bed, so both beds are vacant until 6/1.
    QTest::newRow("two side by side") << QStringList{"2005-06-01/2005-08-31", "2005-06-01/2005-08-31"} << may
                                      << 2 << QStringList{"6/1/2005", "6/1/2005"};
    QTest::newRow("one beginning on the first day holds its bed")
        << QStringList{"2005-05-01/2005-08-31"} << may << 2 << QStringList{"-"};
    QTest::newRow("each bed until its own contract begins")
        << QStringList{"2005-06-01/2005-06-30", "2005-07-05/2005-08-31", "2005-08-01/2005-12-31"} << may << 2
        << QStringList{"6/1/2005", "8/1/2005"};
}

void TestVacancy::vacantUntil() {
    QFETCH(QStringList, future);
    QFETCH(QDate, monthStart);
    QFETCH(int, beds);
    QFETCH(QStringList, until);
    QCOMPARE(texts(VacancyBeds::VacantUntil(contracts(future), monthStart, beds)), until);
}

// True marks a contract that follows another on the same bed, in input order. In the first case,
// Sep–Dec begins after Jun–Aug ends. In the second, 7/5 follows the 6/30 end, but 8/1 overlaps
// 7/5–8/31 and so needs its own bed.
void TestVacancy::followers() {
    QCOMPARE(VacancyBeds::RemoveComplementaryContracts(
                 contracts({"2005-06-01/2005-08-31", "2005-09-01/2005-12-31"})),
             (QList<bool>{false, true}));
    QCOMPARE(VacancyBeds::RemoveComplementaryContracts(
                 contracts({"2005-06-01/2005-06-30", "2005-07-05/2005-08-31", "2005-08-01/2005-12-31"})),
             (QList<bool>{false, true, false}));
    // Taken by end date: the short second one ends first and is followed by the third.
    QCOMPARE(VacancyBeds::RemoveComplementaryContracts(
                 contracts({"2005-06-01/2005-12-31", "2005-06-10/2005-07-31", "2005-08-15/2005-12-31"})),
             (QList<bool>{false, false, true}));
}

// Contracts "type:begin/end" on a unit of `singles` private and `doubles` double rooms.
void TestVacancy::unitMonth_data() {
    QTest::addColumn<int>("singles");
    QTest::addColumn<int>("doubles");
    QTest::addColumn<QStringList>("unitContracts");
    QTest::addColumn<QDate>("monthStart");
    QTest::addColumn<int>("available");
    QTest::addColumn<QStringList>("beds");
    const QDate june(2005, 6, 1);
    // Five contracts on four single beds give the value -1 for available spaces and no beds at
    // all.
    QTest::newRow("five contracts on four beds")
        << 4 << 0
        << QStringList{"1:2005-01-01/2005-12-31", "1:2005-01-01/2005-12-31", "1:2005-01-01/2005-12-31",
                       "1:2005-01-01/2005-12-31", "1:2005-05-01/2005-06-30"}
        << june << -1 << QStringList{};
    // The rents come from the setup in unitMonth: type 2 gives 200 and 220. The bed that was let
    // shows its end date, and the other double bed was never let, so it shows Undetermined.
    QTest::newRow("a double whose only contract ended 31 May")
        << 0 << 1 << QStringList{"2:2004-09-01/2005-05-31"} << june << 2
        << QStringList{"2 200.00 220.00 5/31/2005 Indefinite", "2 200.00 220.00 Undetermined Indefinite"};
    // In May both beds are empty. The June contract claims one bed until 6/1, and its September
    // follower reuses that same bed, so the other bed stays Indefinite.
    QTest::newRow("a double taken in June, the second contract a follower")
        << 0 << 1 << QStringList{"2:2005-06-01/2005-08-31", "2:2005-09-01/2005-12-31"} << QDate(2005, 5, 1)
        << 2
        << QStringList{"2 200.00 220.00 Undetermined Indefinite", "2 200.00 220.00 Undetermined 6/1/2005"};
    // The contract runs to 31 August, so in June it still fills one of the two beds.
    QTest::newRow("a running contract's end is no vacancy date")
        << 0 << 1 << QStringList{"2:2004-09-01/2005-08-31"} << june << 1
        << QStringList{"2 200.00 220.00 Undetermined Indefinite"};
    // The single room is full, so only the double's free bed is listed.
    QTest::newRow("only the empty type gets beds")
        << 1 << 1 << QStringList{"1:2005-01-01/2005-12-31", "2:2005-01-01/2005-12-31"} << june << 1
        << QStringList{"2 200.00 220.00 Undetermined Indefinite"};
    // The contract ends on 1 June, so in June its bed still counts as taken and nothing is
    // available.
    QTest::newRow("a contract ending on the first day still holds its bed")
        << 1 << 0 << QStringList{"1:2004-06-01/2005-06-01"} << june << 0 << QStringList{};
}

void TestVacancy::unitMonth() {
    QFETCH(int, singles);
    QFETCH(int, doubles);
    QFETCH(QStringList, unitContracts);
    QFETCH(QDate, monthStart);
    QFETCH(int, available);
    QFETCH(QStringList, beds);
    VacancyUnit unit;
    unit.rooms[1] = singles;
    unit.rooms[2] = doubles;
    // A double counts as two beds.
    unit.numberOfSpaces = singles + 2 * doubles;
    for (int type = 1; type <= 3; ++type) {
        // Rents grow with the room type, 100 and 110 per type, so each expected line shows which
        // type a bed belongs to.
        unit.ssRent[type] = Money::fromUnits(100 * type);
        unit.fwRent[type] = Money::fromUnits(110 * type);
    }
    QList<VacancyCalculator::Contract> list;
    for (const QString& contract : unitContracts) {
        // Each entry is "type:begin/end". The text after the colon goes through the same period
        // parser, and the part before it is the room type.
        const Contract period = contracts({contract.section(QLatin1Char(':'), 1)}).first();
        list.append({contract.section(QLatin1Char(':'), 0, 0).toInt(), period.begin, period.end});
    }
    const VacancyMonth month = VacancyMonths::of(monthStart.year(), monthStart.month(), 1);
    const UnitVacancy row =
        VacancyCalculator::unitMonth(unit, list, month, VacancyMonths::historyStart({month}, 1).addYears(-1));
    QCOMPARE(row.availableSpaces, available);
    QCOMPARE(bedTexts(row.beds), beds);
}

void TestVacancy::reportMonths_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QDate>("historyStart");
    // Twelve months before the current one, the current month, then twelve after. For a June 2005
    // report that is Jul '04 to Jun '06, with history from the month before the first one, on the
    // rent begin day.
    QTest::newRow("June 2005") << QDate(2005, 6, 15) << 1 << "Jul '04"
                               << "Jun '05"
                               << "Jun '06" << QDate(2004, 6, 1);
    QTest::newRow("rent begin day 15") << QDate(2005, 6, 15) << 15 << "Jul '04"
                                       << "Jun '05"
                                       << "Jun '06" << QDate(2004, 6, 15);
    QTest::newRow("December") << QDate(2004, 12, 31) << 1 << "Jan '04"
                              << "Dec '04"
                              << "Dec '05" << QDate(2003, 12, 1);
    // The January row checks that labels and years cross the century correctly: Feb '99 to Jan
    // '01.
    QTest::newRow("January") << QDate(2000, 1, 1) << 1 << "Feb '99"
                             << "Jan '00"
                             << "Jan '01" << QDate(1999, 1, 1);
}

void TestVacancy::reportMonths() {
    QFETCH(QDate, today);
    QFETCH(int, rentBeginDay);
    QFETCH(QString, first);
    QFETCH(QString, current);
    QFETCH(QString, last);
    QFETCH(QDate, historyStart);
    const QList<VacancyMonth> months = VacancyMonths::report(today, rentBeginDay);
    QCOMPARE(months.size(), 24);
    QCOMPARE(months.first().chartLabel(), first);
    QCOMPARE(months[VacancyMonths::CurrentIndex].chartLabel(), current);
    QCOMPARE(months.last().chartLabel(), last);
    QCOMPARE(VacancyMonths::historyStart(months, rentBeginDay), historyStart);
    // Worked example with today in June 2005: i = 0 gives month 7 of 2004, i = 11 gives month 6 of
    // 2005, and i = 23 gives month 6 of 2006.
    const int m = today.month();
    const int y = today.year();
    for (int i = 0; i < months.size(); ++i) {
        // Bar i stands for month (i + M) mod 12 + 1 of year (i + M) div 12 + Y - 1.
        QCOMPARE(months[i].month, (i + m) % 12 + 1);
        QCOMPARE(months[i].year, (i + m) / 12 + y - 1);
        // Each bar's period starts on the rent begin day, not on the 1st.
        QCOMPARE(months[i].periodStart, QDate(months[i].year, months[i].month, rentBeginDay));
    }
}

void TestVacancy::amenitiesAndUtilities() {
    const QStringList set = {
        "Microwave",      "Dishwasher", "Disposal", "WasherDryer", "Laundry",  "AirConditioning",
        "CoveredParking", "Pool",       "Spa",      "Storage",     "Gas",      "Electricity",
        "Water",          "Sewer",      "Garbage",  "Telephone",   "Internet", "Cable"};
    // The lambda answers whether a named flag is set. This set turns on every name, so the
    // expected strings show both the fixed order and the short forms.
    auto all = [&](const char* field) { return set.contains(QLatin1String(field)); };
    QCOMPARE(VacancyCalculator::amenitiesList(all),
             QStringLiteral("MW, DW, DS, W/D, Laundry (coin-op), AC, Covered Parking, Pool, Spa, Storage"));
    QCOMPARE(VacancyCalculator::utilitiesList(all),
             QStringLiteral("Gas, Elec, Water, Sewer, Garbage, Phone, Internet"));
    auto none = [](const char*) { return false; };
    // With no flag set, both lists are an empty QString rather than bare separators.
    QCOMPARE(VacancyCalculator::amenitiesList(none), QString());
    QCOMPARE(VacancyCalculator::utilitiesList(none), QString());
}

void TestVacancy::yearWorkedOutByHand() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    const VacancyCalculator vacancies = year2005();
    QCOMPARE(vacancies.units().size(), 3); // Cedar House is inactive
    QCOMPARE(yearTotals(vacancies), vacantBeds2005());
    QCOMPARE(yearTotals(vacancies, true), unitsWithVacancies2005());
    // For unit 1B, every month of 2005 has the -1 marker and no beds, the same result unitMonth
    // gives when contracts outnumber beds.
    for (int month = 0; month < 12; ++month) {
        QCOMPARE(rowOf(vacancies, portfolio.unit1B, month).availableSpaces, -1);
        QVERIFY(rowOf(vacancies, portfolio.unit1B, month).beds.isEmpty());
    }
    // The unit of Eve's contract, which ends on 1 September: still held that day.
    QCOMPARE(rowOf(vacancies, portfolio.unit1A, 8).availableSpaces, 2);
}

void TestVacancy::rentBeginDay15SamplesThe15th() {
    TestEnvironment env;
    seed();
    // 15 May: Ann has left on the 10th and Bob comes on the 22nd; Gus and Hal stay to the 31st.
    const VacancyCalculator vacancies = year2005(15);
    // Index 4 is May, and with rent begin day 15 the figures are sampled on the 15th instead of
    // the 1st.
    QCOMPARE(vacancies.months()[4].periodStart, QDate(2005, 5, 15));
    QCOMPARE(vacancies.vacantBeds(4), 2 - 1 + 1);
    QCOMPARE(vacancies.vacantBeds(5), 1 - 1 + 3);
}

void TestVacancy::oneProperty() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    // Passing Birch's id leaves only its one unit. Cedar yields none because it is inactive.
    const VacancyCalculator birch = year2005(1, portfolio.birch);
    QCOMPARE(birch.units().size(), 1);
    QCOMPARE(yearTotals(birch), birchVacantBeds2005());
    QCOMPARE(year2005(1, portfolio.cedar).units().size(), 0);
}

// June 2005 (history from December 2004): 1A's double has Eve and Cal's bed,
// empty since 30 April; 2A's triple is empty, two beds since Gus and Hal left
// on 31 May, one never let, and Ivy takes one on 25 August.
void TestVacancy::bedsOfAMonthWorkedOutByHand() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    const VacancyCalculator vacancies = year2005();
    // Index 5 is June.
    QCOMPARE(bedTexts(rowOf(vacancies, portfolio.unit1A, 5).beds),
             QStringList{"2 200.00 220.00 4/30/2005 Indefinite"});
    QCOMPARE(bedTexts(rowOf(vacancies, portfolio.unit2A, 5).beds),
             (QStringList{"3 300.00 330.00 5/31/2005 Indefinite", "3 300.00 330.00 5/31/2005 Indefinite",
                          "3 300.00 330.00 Undetermined 8/25/2005"}));
    // January: Cal's double bed is taken, so the other one has never been let.
    QCOMPARE(bedTexts(rowOf(vacancies, portfolio.unit1A, 0).beds),
             QStringList{"2 200.00 220.00 Undetermined Indefinite"});
    const VacancyUnit& unit = vacancies.units()[rowOf(vacancies, portfolio.unit1A, 0).unitIndex];
    QCOMPARE(unit.address, QStringLiteral("12 Elm Street, Provo"));
    QCOMPARE(unit.amenities, QStringLiteral("MW, AC"));
    QCOMPARE(unit.utilities, QStringLiteral("Gas"));
    QCOMPARE(unit.bedroomCount(), 2);
    QCOMPARE(unit.numberOfSpaces, 3);
}

void TestVacancy::buildStoresTheMonthsAndClearsTheFlags() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    // Both flags are set beforehand, so the checks below show that a successful build clears them.
    env.data()->SetVacancyUpdateNeeded(true);
    env.data()->SetVacancyUpdateInProgress(true);
    QStringList stages;
    int last = -1;
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1,
                                    [&](const VacancyBuildProgress& progress) {
                                        // Keeps each stage name once, in the order it first
                                        // appears, and remembers the last percentage reported.
                                        if (!stages.contains(progress.stage))
                                            stages << progress.stage;
                                        last = progress.percent;
                                    });
    // A build with no earlier rows reports only the gathering stage.
    QCOMPARE(stages, QStringList{"Gathering Vacancy Data . . ."});
    QCOMPARE(last, 100);
    // One VacantUnit row per active unit per report month: 3 × 24.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);
    QVERIFY(!env.data()->GetVacancyUpdateNeeded());
    QVERIFY(!env.data()->GetVacancyUpdateInProgress());
    const QList<VacancyMonth> months = VacancyMonths::report(env.platform.fixedToday, 1);
    QCOMPARE(VacancyTable::storedMonths(), months);
    // July 2004 ... June 2006: 2005 from index 6.
    QCOMPARE(VacancyTable::monthTotals(months).mid(6, 12), vacantBeds2005());
    // The dates are stored as text. Unit 2A's two beds that emptied on 31 May must each appear
    // once for June 2005.
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT COUNT(*) FROM VacantSpace INNER JOIN VacantUnit ON "
                                        "VacantSpace.VacantUnitID = VacantUnit.VacantUnitID WHERE "
                                        "VacantUnit.UnitID = ? AND Month = 6 AND Year = 2005 AND "
                                        "VacancyDate = '5/31/2005' AND VacancyUntilDate = 'Indefinite'"),
                         {portfolio.unit2A})
                 .toInt(),
             2);

    // A second build replaces the rows and says that it clears them first.
    stages.clear();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1,
                                    [&](const VacancyBuildProgress& progress) {
                                        if (!stages.contains(progress.stage))
                                            stages << progress.stage;
                                    });
    // With old rows present, the build first reports clearing them, and then gathers the same 3 ×
    // 24 rows again.
    QCOMPARE(stages, (QStringList{"Clearing Old Vacancy Data . . .", "Gathering Vacancy Data . . ."}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);
}

void TestVacancy::rebuildDropsAnInactivePropertysUnits() {
    TestEnvironment env;
    const Portfolio portfolio = seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    // Marking Birch inactive between the two builds removes its unit 2A from the second one.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Building SET Unactive = 1 WHERE BuildingID = ?"),
              {portfolio.birch});
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 2 * 24);
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT COUNT(*) FROM VacantUnit WHERE UnitID = ?"),
                         {portfolio.unit2A})
                 .toInt(),
             0);
    // No VacantSpace row may be left pointing at a VacantUnit row that was removed.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantSpace WHERE VacantUnitID NOT IN "
                                  "(SELECT VacantUnitID FROM VacantUnit)")),
             0);
}

void TestVacancy::failedBuildKeepsTheLastReport() {
    TestEnvironment env;
    seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    const int spaces = count(QStringLiteral("SELECT COUNT(*) FROM VacantSpace"));
    env.data()->SetVacancyUpdateNeeded(true);
    // Putting a view in place of the VacantSpace table makes the next build raise DbError. That
    // build is dated a month later, so any rows it had kept would show different months.
    Sql::exec(Connections::main(), QStringLiteral("ALTER TABLE VacantSpace RENAME TO VacantSpaceAway"));
    Sql::exec(Connections::main(),
              QStringLiteral("CREATE VIEW VacantSpace AS SELECT * FROM VacantSpaceAway"));
    QVERIFY_THROWS_EXCEPTION(
        DbError, VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday.addMonths(1), 1));
    // Puts the table back, so the counts below read the rows from the first build.
    Sql::exec(Connections::main(), QStringLiteral("DROP VIEW VacantSpace"));
    Sql::exec(Connections::main(), QStringLiteral("ALTER TABLE VacantSpaceAway RENAME TO VacantSpace"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantUnit")), 3 * 24);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM VacantSpace")), spaces);
    QCOMPARE(VacancyTable::storedMonths(), VacancyMonths::report(env.platform.fixedToday, 1));
    // The failed build leaves the last report's rows, months and update flag as they were.
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
}

void TestVacancy::exportLines() {
    TestEnvironment env;
    seed();
    VacancyTable::SetupVacancyTable(*env.data(), env.platform.fixedToday, 1);
    const VacancyMonth june = VacancyMonths::of(2005, 6, 1);
    // The rule line, 115 hyphens, comes before each unit's block and also ends the report.
    const QString rule(115, QLatin1Char('-'));
    // The report is built from the rows VacancyExport::read loads for June, with a tab as the
    // separator and the fixed today shown in the title.
    const VacancyExport report(june, VacancyExport::read(june), QStringLiteral("Powered by Marvane"),
                               QStringLiteral("\t"), env.platform.fixedToday);
    const QStringList expected = {
        "Powered by Marvane",
        "Vacancies for June 2005 (as of 6/15/2005)",
        "",
        rule,
        "",
        "Property\tAspen Hall",
        "Unit\t1A",
        "Address\t12 Elm Street, Provo",
        "Amenities\tMW, AC",
        "Utils Paid by Tenant\tGas",
        "# Bedrooms\t2",
        "# Bathrooms\t2",
        "Max Occupancy\t3",
        "# Vacancies\t1",
        "\tBedroom\tSS Rent\tFW Rent\tVacancy Date\tVacant Until",
        "1\tDouble\t$200.00\t$220.00\t4/30/2005\tIndefinite\t",
        "",
        rule,
        "",
        "Property\tBirch Court",
        "Unit\t2A",
        "Address\t, ",
        "Amenities\t",
        "Utils Paid by Tenant\t",
        "# Bedrooms\t1",
        "# Bathrooms\t0",
        "Max Occupancy\t3",
        "# Vacancies\t3",
        "\tBedroom\tSS Rent\tFW Rent\tVacancy Date\tVacant Until",
        "1\tTriple\t$300.00\t$330.00\t5/31/2005\tIndefinite\t",
        "2\tTriple\t$300.00\t$330.00\t5/31/2005\tIndefinite\t",
        "3\tTriple\t$300.00\t$330.00\tUndetermined\t8/25/2005\t",
        "",
        rule,
    };
    QCOMPARE(report.lines(), expected);
    // QBuffer keeps the written bytes in memory, so the line endings can be checked.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.write(buffer);
    // write ends each line with CRLF, including the last rule.
    QVERIFY(buffer.data().endsWith((rule + QStringLiteral("\r\n")).toUtf8()));
    QCOMPARE(VacancyExport::document(june).name, QStringLiteral("Vacancies for June 2005"));
}

MARVANE_TEST_MAIN(TestVacancy)
#include "tst_vacancy.moc"
