/*
 * Tests the checks, look-ups and writes around a contract against a fresh TestEnvironment per
 * test. ContractCheck::of is driven through its outcomes and messages. The ContractQueries tests
 * cover clashes, sample dates, contract months, the nearest contract, contract lists and owners.
 * ContractUnit's bedroom list is tested on its own, and ContractPosting writes and deletes a
 * contract through the tenant datasets. Fixture helpers add properties, units, tenants and
 * contracts straight to the database. The proposal helper reads back the unit and tenant, so each
 * check gets the names and bedroom text its messages print.
 */
#include "contract_fixture.h"

#include "contracts/contract_posting.h"
#include "contracts/contract_queries.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_unit.h"
#include "contracts/contract_validation.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "support/test_engine.h"
#include "support/test_environment.h"

#include <QTest>

using namespace ContractFixture;

// The checks made before a contract is saved, the contract look-ups and the
// writing and deleting of contracts with their schedule rows.
class TestContractRules : public QObject {
    Q_OBJECT
private slots:
    void tenantClash_data();
    void tenantClash();
    void editingUnchangedPassesBothChecks();
    void bedsPerType_data();
    void bedsPerType();
    void unitWithoutBedroomsTakesManyContracts();
    void binnedTenantHoldsNoBed();
    void clashBetweenSampleDatesIsNotSeen();
    void sampleDates_data();
    void sampleDates();
    void placeMustExist_data();
    void placeMustExist();
    void unitFullMessage();
    void bedroomChoices_data();
    void bedroomChoices();
    void hasContractAndComplex_data();
    void hasContractAndComplex();
    void nearestContract_data();
    void nearestContract();
    void contractStringFamilyAndOwner();
    void postWritesItsOwnScheduleOnly();
    void failedPostLeavesNothing();
    void deleteRemovesScheduleKeepsPayments();

private:
    static ContractProposal proposal(qint64 tenant, qint64 unit, int type, const QDate& begin,
                                     const QDate& end, qint64 excluded = 0);
};

// excluded names the contract being edited, whose own period both checks then leave out; a new
// contract passes the default 0. Property name, unit name and bedroom text come from
// ContractUnit::load, so messages match the stored unit.
ContractProposal TestContractRules::proposal(qint64 tenant, qint64 unit, int type, const QDate& begin,
                                             const QDate& end, qint64 excluded) {
    const ContractUnit place = ContractUnit::load(unit);
    ContractProposal p;
    p.tenantId = tenant;
    // The SQL concatenation gives "First Last", e.g. "Ann Archer", the form the clash message
    // begins with.
    p.tenantName =
        Sql::scalar(Connections::main(),
                    QStringLiteral("SELECT FirstName || ' ' || LastName FROM Tenant WHERE TenantID = ?"),
                    {tenant})
            .toString();
    p.excludedContract = excluded;
    p.buildingId = place.buildingId;
    p.unitId = unit;
    p.bedroomType = type;
    p.bedroomText = bedroomTypeText(type);
    p.propertyName = place.buildingName;
    p.unitName = place.unitName;
    p.begin = begin;
    p.end = end;
    return p;
}

void TestContractRules::tenantClash_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("clash");
    // sameDaySentence marks rows where the message must add the sentence about beginning on the
    // day the old contract expires.
    QTest::addColumn<bool>("sameDaySentence");
    // The first contract runs from 1 June 2004 to 31 May 2005.
    QTest::newRow("begins the day the first ends")
        << QDate(2005, 5, 31) << QDate(2006, 5, 30) << true << true;
    QTest::newRow("begins the next day") << QDate(2005, 6, 1) << QDate(2006, 5, 31) << false << false;
    // The mirror case: ending on 1 June 2004, the first contract's begin day, also clashes on that
    // single day.
    QTest::newRow("ends the day the first begins") << QDate(2003, 6, 1) << QDate(2004, 6, 1) << true << true;
    QTest::newRow("ends the day before") << QDate(2003, 6, 1) << QDate(2004, 5, 31) << false << false;
    // Overlaps that do not meet on an end day still clash, but their message has no same-day
    // sentence.
    QTest::newRow("inside it") << QDate(2004, 9, 1) << QDate(2004, 12, 31) << true << false;
    QTest::newRow("around it") << QDate(2004, 1, 1) << QDate(2005, 12, 31) << true << false;
    QTest::newRow("overlaps its end") << QDate(2005, 1, 1) << QDate(2005, 12, 31) << true << false;
}

void TestContractRules::tenantClash() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, clash);
    QFETCH(bool, sameDaySentence);
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 first = addContract(tenant, unit, 1, QDate(2004, 6, 1), QDate(2005, 5, 31));

    // Passing 0 excludes no contract; the last assertion of the test passes first to show the
    // exclusion.
    const ContractQueries::Clash found = ContractQueries::TenantHasCurrentContract(tenant, begin, end, 0);
    QCOMPARE(found.found, clash);
    const ContractCheck check = ContractCheck::of(proposal(tenant, unit, 1, begin, end));
    QCOMPARE(check.outcome, clash ? ContractCheck::TenantClash : ContractCheck::Accepted);
    if (clash) {
        QCOMPARE(found.contractId, first);
        QCOMPARE(found.begin, QDate(2004, 6, 1));
        QCOMPARE(found.end, QDate(2005, 5, 31));
        // The message uses \r as the line break and M/d/yyyy dates, e.g. 31 May 2005 gives
        // "5/31/2005", with the new period appended from the row.
        QString expected =
            QStringLiteral("Ann Archer already has a contract during part of the time frame "
                           "specified:\r\rExisting Contract Begin Date: 6/1/2004\rExisting Contract "
                           "End Date: 5/31/2005\r\rNew Contract Begin Date: ") +
            begin.toString(QStringLiteral("M/d/yyyy")) + QStringLiteral("\rNew Contract End Date: ") +
            end.toString(QStringLiteral("M/d/yyyy")) + QStringLiteral("\r\r");
        // The extra sentence appears only in the two rows where the periods meet on exactly one
        // day.
        if (sameDaySentence)
            expected +=
                QStringLiteral("The new contract cannot begin on the same day the old contract expires.\r\r");
        expected +=
            QStringLiteral("Please adjust the contract you are writing to avoid two concurrent contracts "
                           "with this tenant.\r\rWould you like to see more detail concerning the "
                           "conflicting contracts?");
        QCOMPARE(check.message, expected);
    }
    // The contract itself never clashes with its own period.
    QVERIFY(!ContractQueries::TenantHasCurrentContract(tenant, begin, end, first).found);
}

void TestContractRules::editingUnchangedPassesBothChecks() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 other = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    // The other tenant's 2003 contract does not overlap 2004. It only shows that the unit's other
    // contracts stay in the count.
    addContract(other, unit, 1, QDate(2003, 1, 1), QDate(2003, 12, 31));
    const qint64 own = addContract(tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31));

    // With own excluded, neither the tenant check nor the one-bed check sees the 2004 contract, so
    // an unchanged edit is accepted.
    QCOMPARE(
        ContractCheck::of(proposal(tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31), own)).outcome,
        ContractCheck::Accepted);
    // As a new contract the same period clashes with the tenant's own.
    QCOMPARE(ContractCheck::of(proposal(tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31))).outcome,
             ContractCheck::TenantClash);
}

void TestContractRules::bedsPerType_data() {
    QTest::addColumn<int>("singles");
    QTest::addColumn<int>("doubles");
    QTest::addColumn<int>("triples");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("accepted");
    // accepted is rooms of the type times beds per room: 1 double × 2 = 2, 2 private × 1 = 2, 1
    // triple × 3 = 3, 2 doubles × 2 = 4.
    QTest::newRow("one double bedroom") << 0 << 1 << 0 << 2 << 2;
    QTest::newRow("two private bedrooms") << 2 << 1 << 0 << 1 << 2;
    QTest::newRow("one triple bedroom") << 1 << 0 << 1 << 3 << 3;
    QTest::newRow("two double bedrooms") << 1 << 2 << 0 << 2 << 4;
}

// Overlapping contracts of one type are accepted up to the beds of that type;
// the next is refused with the full-unit warning.
void TestContractRules::bedsPerType() {
    QFETCH(int, singles);
    QFETCH(int, doubles);
    QFETCH(int, triples);
    QFETCH(int, type);
    QFETCH(int, accepted);
    TestEnvironment env;
    const qint64 unit =
        addUnit(addProperty(QStringLiteral("Elm Court")), QStringLiteral("2B"), singles, doubles, triples);
    // The loop runs accepted + 1 times. Each contract begins a day later than the last and all end
    // 31 May 2005, so every pair overlaps and only the last proposal finds the type full.
    for (int i = 0; i <= accepted; ++i) {
        const qint64 tenant = addTenant(QStringLiteral("T%1").arg(i), QStringLiteral("Tenant"));
        const ContractCheck check =
            ContractCheck::of(proposal(tenant, unit, type, QDate(2004, 8, 15 + i), QDate(2005, 5, 31)));
        if (i < accepted) {
            QCOMPARE(check.outcome, ContractCheck::Accepted);
            // The contract is written only after its check passed, so the next proposal sees one
            // more occupied bed.
            addContract(tenant, unit, type, QDate(2004, 8, 15 + i), QDate(2005, 5, 31));
        } else {
            QCOMPARE(check.outcome, ContractCheck::UnitFull);
            // capacity reports the beds of the requested type, the same number the row expects to
            // be accepted.
            QCOMPARE(check.capacity, accepted);
            QVERIFY(
                check.message.startsWith(QStringLiteral("All bedrooms of type \"") + bedroomTypeText(type)));
        }
    }
    // Another bedroom type of the unit is not affected.
    if (singles > 0 && type != 1) {
        const qint64 tenant = addTenant(QStringLiteral("Single"), QStringLiteral("Tenant"));
        QCOMPARE(ContractCheck::of(proposal(tenant, unit, 1, QDate(2004, 9, 1), QDate(2005, 5, 31))).outcome,
                 ContractCheck::Accepted);
    }
}

void TestContractRules::unitWithoutBedroomsTakesManyContracts() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Shop Row")), QStringLiteral("Loft"), 0, 0, 0);
    // A unit without rooms lists no bedrooms, and type 0 gets a capacity of 99.
    QVERIFY(ContractUnit::load(unit).bedrooms().isEmpty());
    QCOMPARE(ContractUnit::load(unit).capacity(0), 99);
    // Thirty identical periods are all accepted. occupied equals the i contracts already written,
    // reaching 29, well under the capacity of 99.
    for (int i = 0; i < 30; ++i) {
        const qint64 tenant = addTenant(QStringLiteral("T%1").arg(i), QStringLiteral("Loft"));
        const ContractCheck check =
            ContractCheck::of(proposal(tenant, unit, 0, QDate(2005, 1, 1), QDate(2005, 12, 31)));
        QCOMPARE(check.outcome, ContractCheck::Accepted);
        QCOMPARE(check.occupied, i);
        addContract(tenant, unit, 0, QDate(2005, 1, 1), QDate(2005, 12, 31));
    }
}

void TestContractRules::binnedTenantHoldsNoBed() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    // The third argument puts the tenant in the recycle bin before its contract is written.
    const qint64 binned = addTenant(QStringLiteral("Gone"), QStringLiteral("Away"), true);
    addContract(binned, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31));
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    QCOMPARE(ContractCheck::of(proposal(tenant, unit, 1, QDate(2005, 2, 1), QDate(2005, 11, 30))).outcome,
             ContractCheck::Accepted);
    // Brought back from the recycle bin, the contract holds its bed again.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Tenant SET Deleted = 0 WHERE TenantID = ?"),
              {binned});
    // The same proposal is refused now that the restored contract holds the unit's only private
    // bed again.
    QCOMPARE(ContractCheck::of(proposal(tenant, unit, 1, QDate(2005, 2, 1), QDate(2005, 11, 30))).outcome,
             ContractCheck::UnitFull);
}

// One private bedroom: a short contract lying wholly between two sample dates
// of a long one is not seen, in either order of writing.
void TestContractRules::clashBetweenSampleDatesIsNotSeen() {
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    const qint64 shortStay = addTenant(QStringLiteral("Sam"), QStringLiteral("Short"));
    const qint64 longStay = addTenant(QStringLiteral("Lou"), QStringLiteral("Long"));
    addContract(shortStay, unit, 1, QDate(2005, 3, 3), QDate(2005, 3, 20));
    // The long proposal has one sample date per month, and its March sample misses 3–20 March, so
    // the short contract is never counted and the bed looks free.
    QCOMPARE(ContractCheck::of(proposal(longStay, unit, 1, QDate(2005, 2, 15), QDate(2005, 12, 31))).outcome,
             ContractCheck::Accepted);
    addContract(longStay, unit, 1, QDate(2005, 2, 15), QDate(2005, 12, 31));
    // A short contract on a sample date of the long one is seen.
    const qint64 third = addTenant(QStringLiteral("Tia"), QStringLiteral("Third"));
    // A one-month period is sampled on its begin date only, 1 April, which the long contract
    // covers, so the single bed is seen as taken.
    QCOMPARE(ContractCheck::of(proposal(third, unit, 1, QDate(2005, 4, 1), QDate(2005, 4, 10))).outcome,
             ContractCheck::UnitFull);
}

void TestContractRules::sampleDates_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<QList<QDate>>("expected");
    // There is one sample per calendar month: the begin in the first month, the end in the last,
    // and the rent begin day in each month between. A period inside one month gives only its
    // begin.
    QTest::newRow("one month") << QDate(2005, 3, 3) << QDate(2005, 3, 20) << 1
                               << QList<QDate>{QDate(2005, 3, 3)};
    // With only two months there is no month between, so April is sampled on its end, 20 April,
    // and not on the 1st.
    QTest::newRow("two months") << QDate(2005, 3, 3) << QDate(2005, 4, 20) << 1
                                << QList<QDate>{QDate(2005, 3, 3), QDate(2005, 4, 20)};
    // December and January lie between the end months, so they take the rent begin day, the 15th.
    // February ends on the 10th, before its 15th, and is sampled on the end.
    QTest::newRow("over the year end, day 15")
        << QDate(2004, 11, 20) << QDate(2005, 2, 10) << 15
        << QList<QDate>{QDate(2004, 11, 20), QDate(2004, 12, 15), QDate(2005, 1, 15), QDate(2005, 2, 10)};
}

void TestContractRules::sampleDates() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(int, rentBeginDay);
    QFETCH(QList<QDate>, expected);
    QCOMPARE(ContractQueries::SampleDates(begin, end, rentBeginDay), expected);
}

void TestContractRules::placeMustExist_data() {
    QTest::addColumn<bool>("otherProperty");
    QTest::addColumn<bool>("bedroomChosen");
    QTest::addColumn<bool>("noUnit");
    // Each row breaks one part of the place: a building the unit does not belong to, no bedroom
    // chosen, or unit 0. All three give the same MissingPlace outcome and message.
    QTest::newRow("unit of another property") << true << true << false;
    QTest::newRow("no bedroom chosen") << false << false << false;
    QTest::newRow("no unit") << false << true << true;
}

void TestContractRules::placeMustExist() {
    QFETCH(bool, otherProperty);
    QFETCH(bool, bedroomChosen);
    QFETCH(bool, noUnit);
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    const qint64 elsewhere = addProperty(QStringLiteral("Elm Court"));
    ContractProposal p = proposal(tenant, unit, 1, QDate(2005, 7, 1), QDate(2006, 6, 30));
    // The building becomes a property with no units, so the unit no longer lies in the chosen
    // property.
    if (otherProperty)
        p.buildingId = elsewhere;
    p.bedroomChosen = bedroomChosen;
    if (noUnit)
        p.unitId = 0;
    const ContractCheck check = ContractCheck::of(p);
    QCOMPARE(check.outcome, ContractCheck::MissingPlace);
    QCOMPARE(
        check.message,
        QStringLiteral("Please select the property, the unit, and the bedroom before writing the contract"));
}

void TestContractRules::unitFullMessage() {
    // unitFullMessage is called on the class and needs no database, so no TestEnvironment is made.
    // Only the fields the message prints are filled.
    ContractProposal p;
    p.bedroomText = QStringLiteral("Double Room (2 beds)");
    p.propertyName = QStringLiteral("Elm Court");
    p.unitName = QStringLiteral("2B");
    p.begin = QDate(2004, 8, 15);
    p.end = QDate(2005, 5, 31);
    // The message joins property and unit as "Elm Court: 2B" and prints both dates as M/d/yyyy.
    QCOMPARE(ContractCheck::unitFullMessage(p),
             QStringLiteral(
                 "All bedrooms of type \"Double Room (2 beds)\" in Elm Court: 2B are fully\roccupied for "
                 "at least part of the time period you specified.\r\rNew Contract Begin Date: "
                 "8/15/2004\rNew Contract End Date: 5/31/2005\r\rNote that new contracts cannot begin on "
                 "the same day old contracts expire.\r\rWould you like to see more detail concerning the "
                 "conflicting contracts?"));
}

void TestContractRules::bedroomChoices_data() {
    QTest::addColumn<int>("singles");
    QTest::addColumn<int>("doubles");
    QTest::addColumn<int>("triples");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("all three") << 2 << 1 << 1
                               << QStringList{"Private Room (1 bed)", "Double Room (2 beds)",
                                              "Triple Room (3 beds)"}
                               << QList<int>{1, 2, 3};
    QTest::newRow("doubles only") << 0 << 2 << 0 << QStringList{"Double Room (2 beds)"} << QList<int>{2};
    QTest::newRow("private and triple")
        << 1 << 0 << 2 << QStringList{"Private Room (1 bed)", "Triple Room (3 beds)"} << QList<int>{1, 3};
    // A unit with no rooms gives an empty list, as unitWithoutBedroomsTakesManyContracts also
    // relies on.
    QTest::newRow("none") << 0 << 0 << 0 << QStringList{} << QList<int>{};
}

void TestContractRules::bedroomChoices() {
    QFETCH(int, singles);
    QFETCH(int, doubles);
    QFETCH(int, triples);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, types);
    // The ContractUnit is filled by hand without loading. bedrooms() lists one entry per type that
    // has rooms, in type order 1, 2, 3, whatever the room counts.
    ContractUnit unit;
    unit.singleRooms = singles;
    unit.doubleRooms = doubles;
    unit.tripleRooms = triples;
    QStringList gotTexts;
    QList<int> gotTypes;
    for (const ContractUnit::Bedroom& bedroom : unit.bedrooms()) {
        gotTexts << bedroom.text;
        gotTypes << bedroom.type;
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotTypes, types);
}

void TestContractRules::hasContractAndComplex_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("hasContract");
    QTest::addColumn<bool>("hasComplex");
    // A simple contract 1 Sep 2004 - 31 Dec 2004, a complex one 1 Mar 2005 -
    // 31 May 2005 and a schedule row of the simple one due 10 Feb 2005.
    QTest::newRow("in the simple contract") << 1 << 10 << 2004 << true << false;
    QTest::newRow("month before it") << 1 << 8 << 2004 << false << false;
    // With rent begin day 15, the August 2004 month reaches past 1 September, so it overlaps the
    // simple contract. With day 1 the same month does not.
    QTest::newRow("period from the 15th reaches it") << 15 << 8 << 2004 << true << false;
    // February 2005 has no contract, yet HasComplexContract is true from the schedule row due 10
    // February alone.
    QTest::newRow("schedule row only") << 1 << 2 << 2005 << false << true;
    QTest::newRow("complex contract") << 1 << 4 << 2005 << true << true;
    QTest::newRow("after all") << 1 << 7 << 2005 << false << false;
}

void TestContractRules::hasContractAndComplex() {
    QFETCH(int, rentBeginDay);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, hasContract);
    QFETCH(bool, hasComplex);
    TestEnvironment env;
    programSettings().RentBeginDay = rentBeginDay;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 simple = addContract(tenant, unit, 1, QDate(2004, 9, 1), QDate(2004, 12, 31));
    // The last argument sets the contract's Complex column to 1, which makes this contract the
    // complex one.
    addContract(tenant, unit, 1, QDate(2005, 3, 1), QDate(2005, 5, 31), {{QStringLiteral("Complex"), 1}});
    ContractSchedule::addRow(simple, QDate(2005, 2, 10), Money::fromUnits(50));
    const bool gotContract = ContractQueries::HasContract(month, year, tenant);
    const bool gotComplex = ContractQueries::HasComplexContract(month, year, tenant);
    // The setting is set back before the comparisons, because a failing QCOMPARE returns from the
    // test at once.
    programSettings().RentBeginDay = 1;
    QCOMPARE(gotContract, hasContract);
    QCOMPARE(gotComplex, hasComplex);
}

void TestContractRules::nearestContract_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected"); // index into the contracts; -1 none
    // Contracts: [0] 2003, [1] Jan - Mar 2004, [2] Sep - Dec 2005.
    QTest::newRow("after the second") << 6 << 2004 << 1;
    QTest::newRow("before all") << 6 << 2002 << 0;
    QTest::newRow("after all") << 3 << 2006 << 2;
}

void TestContractRules::nearestContract() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, expected);
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    // Written out of date order, so the order of the rows decides nothing.
    const qint64 c2 = addContract(tenant, unit, 1, QDate(2005, 9, 1), QDate(2005, 12, 31));
    const qint64 c0 = addContract(tenant, unit, 1, QDate(2003, 1, 1), QDate(2003, 12, 31));
    const qint64 c1 = addContract(tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 3, 31));
    const QList<qint64> ids{c0, c1, c2};
    // ids.value(expected, 0) gives 0 for an index outside the list, the value NearestContractID
    // returns when nothing is found.
    QCOMPARE(ContractQueries::NearestContractID(year, month, tenant), ids.value(expected, 0));
    // A fresh tenant with no contracts gets 0.
    QCOMPARE(ContractQueries::NearestContractID(year, month,
                                                addTenant(QStringLiteral("No"), QStringLiteral("One"))),
             qint64(0));
}

void TestContractRules::contractStringFamilyAndOwner() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 owner = addOwner(QStringLiteral("Olsen"));
    // Extra columns are passed as name–value pairs: FamilyContract marks the property for family
    // contracts and Unactive marks it closed.
    const qint64 family =
        addProperty(QStringLiteral("Family Row"), owner, {{QStringLiteral("FamilyContract"), 1}});
    const qint64 student = addProperty(QStringLiteral("Birch Hall"), owner);
    const qint64 closed = addProperty(QStringLiteral("Old Mill"), owner, {{QStringLiteral("Unactive"), 1}});
    const qint64 a = addContract(tenant, addUnit(family, QStringLiteral("1"), 1, 0, 0), 1, QDate(2004, 1, 1),
                                 QDate(2004, 6, 30));
    const qint64 b = addContract(tenant, addUnit(student, QStringLiteral("2"), 1, 0, 0), 1, QDate(2004, 7, 1),
                                 QDate(2004, 12, 31));
    const qint64 c = addContract(tenant, addUnit(closed, QStringLiteral("3"), 1, 0, 0), 1, QDate(2005, 1, 1),
                                 QDate(2005, 6, 30));
    // The string lists every contract id of the tenant, joined by ", " in the order written,
    // including the one on the closed property. A tenant without contracts gets an empty string.
    QCOMPARE(ContractQueries::BuildContractString(tenant), QStringLiteral("%1, %2, %3").arg(a).arg(b).arg(c));
    QCOMPARE(ContractQueries::BuildContractString(addTenant(QStringLiteral("No"), QStringLiteral("One"))),
             QString());
    QVERIFY(ContractQueries::UseFamilyContract(a));
    QVERIFY(!ContractQueries::UseFamilyContract(b));
    // The owner is found through the contract's property. The contract on the Unactive property
    // and the unknown id 9999 both give 0.
    QCOMPARE(ContractQueries::ContractOwnerID(a), owner);
    QCOMPARE(ContractQueries::ContractOwnerID(c), qint64(0));
    QCOMPARE(ContractQueries::ContractOwnerID(9999), qint64(0));
}

// The contract takes the schedule it was written with and nothing else: a row
// without a contract (left by a program that stopped while another contract
// was typed) is not claimed.
void TestContractRules::postWritesItsOwnScheduleOnly() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 other = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 existing = addContract(other, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31));
    ContractSchedule::addRow(existing, QDate(2004, 1, 5), Money::fromUnits(10));
    // This row has a NULL ContractID, so it belongs to no contract, and the test then checks that
    // posting leaves it unassigned.
    Sql::exec(Connections::main(),
              QStringLiteral(
                  "INSERT INTO ContractComplexRent (ContractID, DueDate, RentAmount) VALUES (NULL, ?, ?)"),
              {SerialDate::toDb(QDate(2005, 7, 1)), Money::fromUnits(700).toDb()});
    QList<ContractSchedule::Row> schedule;
    // The schedule is appended in reverse (September, August, July); rows(id) returns it July
    // first, so order follows due date, not insert order. The amounts are 300 + month, e.g. July
    // is 307.
    for (int month = 9; month >= 7; --month)
        schedule.append({QDate(2005, month, 1), Money::fromUnits(300 + month)});

    // Posting goes through the selected tenant's tblContract. append() opens the new row that
    // PostContract fills from record and then stores.
    TenantDatasets& tenants = *env.tenants();
    QVERIFY(selectTenant(tenants, tenant));
    tenants.tblContract->append();
    ContractRecord record;
    record.contractDate = QDate(2005, 6, 15);
    record.buildingId = buildingOf(unit);
    record.unitId = unit;
    record.bedroomType = 1;
    record.beginDate = QDate(2005, 7, 1);
    record.endDate = QDate(2006, 6, 30);
    record.complex = true;
    record.rentDueDay = 3;
    // The deposit is parsed from the decimal text "250.5" and compared after storing.
    record.depositPaid = *Money::fromDecimalString(QStringLiteral("250.5"));
    record.depositPaidDate = QDate(2005, 6, 15);
    record.forSaleComment = QStringLiteral("Available from May");
    const qint64 id = ContractPosting::PostContract(*tenants.tblContract, record, schedule);

    // The orphan row still counts as unassigned: posting claimed only the three rows it was given.
    QCOMPARE(ContractSchedule::unassignedRowCount(), 1);
    const QList<ContractSchedule::Row> written = ContractSchedule::rows(id);
    QCOMPARE(written.size(), 3);
    QCOMPARE(written[0], (ContractSchedule::Row{QDate(2005, 7, 1), Money::fromUnits(307)}));
    QCOMPARE(written[2], (ContractSchedule::Row{QDate(2005, 9, 1), Money::fromUnits(309)}));
    QCOMPARE(ContractSchedule::rows(existing).size(), 1);
    const QVariant tenantOfRow = Sql::scalar(
        Connections::main(), QStringLiteral("SELECT TenantID FROM Contract WHERE ContractID = ?"), {id});
    // The stored contract is linked to the selected tenant, not to the other tenant of the
    // existing contract.
    QCOMPARE(tenantOfRow.toLongLong(), tenant);
    // After posting, the dataset's current row holds the new id, and fromRow reads back the same
    // values as record.
    QCOMPARE(tenants.tblContract->value(QStringLiteral("ContractID")).toLongLong(), id);
    const ContractRecord stored = ContractRecord::fromRow(*tenants.tblContract);
    QCOMPARE(stored.beginDate, record.beginDate);
    QCOMPARE(stored.endDate, record.endDate);
    QCOMPARE(stored.depositPaid, record.depositPaid);
    QCOMPARE(stored.forSaleComment, record.forSaleComment);
    QCOMPARE(stored.rentDueDay, 3);
    QVERIFY(stored.complex);
    // Writing a contract marks that a vacancy update is needed.
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
}

void TestContractRules::failedPostLeavesNothing() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    TenantDatasets& tenants = *env.tenants();
    QVERIFY(selectTenant(tenants, tenant));
    // The schedule rows cannot be written: the whole contract is not written.
    TestEngine::refuseInserts(Connections::main(), QStringLiteral("ContractComplexRent"),
                              QStringLiteral("1 = 1"), QStringLiteral("no"));
    tenants.tblContract->append();
    ContractRecord record;
    record.beginDate = QDate(2005, 7, 1);
    record.endDate = QDate(2006, 6, 30);
    QVERIFY_THROWS_EXCEPTION(DbError,
                             ContractPosting::PostContract(*tenants.tblContract, record,
                                                           {{QDate(2005, 7, 1), Money::fromUnits(300)}}));
    // Neither the contract row nor any schedule row remains after the throw.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContractComplexRent")), 0);
}

void TestContractRules::deleteRemovesScheduleKeepsPayments() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 2, 0, 0);
    const qint64 doomed = addContract(tenant, unit, 1, QDate(2004, 1, 1), QDate(2004, 12, 31));
    const qint64 kept = addContract(tenant, unit, 1, QDate(2005, 1, 1), QDate(2005, 12, 31));
    ContractSchedule::addRow(doomed, QDate(2004, 1, 5), Money::fromUnits(10));
    ContractSchedule::addRow(kept, QDate(2005, 1, 5), Money::fromUnits(10));
    // A payment and a fee point at the contract to be deleted; both must survive the delete.
    Sql::insert(Connections::main(), QStringLiteral("Payment"),
                {{QStringLiteral("TenantID"), tenant},
                 {QStringLiteral("ContractID"), doomed},
                 {QStringLiteral("MonthID"), 1},
                 {QStringLiteral("Year"), 2004}});
    Sql::insert(Connections::main(), QStringLiteral("Fee"),
                {{QStringLiteral("TenantID"), tenant}, {QStringLiteral("ContractID"), doomed}});
    TenantDatasets& tenants = *env.tenants();
    QVERIFY(selectTenant(tenants, tenant));

    // Deleting returns true. Only the doomed contract's schedule rows go, while the kept contract
    // and its row stay.
    QVERIFY(ContractPosting::DeleteContract(*tenants.tblContract, doomed));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);
    QCOMPARE(ContractSchedule::rows(doomed).size(), 0);
    QCOMPARE(ContractSchedule::rows(kept).size(), 1);
    // Payment and Fee rows still carry the deleted contract's id.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment WHERE ContractID = ?"), {doomed}), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee WHERE ContractID = ?"), {doomed}), 1);
    // A second delete of the same id returns false, since the contract no longer exists.
    QVERIFY(!ContractPosting::DeleteContract(*tenants.tblContract, doomed));
}

MARVANE_TEST_MAIN(TestContractRules)
#include "tst_contract_rules.moc"
