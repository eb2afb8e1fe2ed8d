/*
 * Checks two things about a contract's period, using the fixture helpers and a fresh
 * TestEnvironment for each data row. The first is the date-range refusal that ContractCheck::of
 * raises as a DbError. The second is that ContractQueries::SpaceAvailable returns the same largest
 * count as one SQL count per sample date. QRandomGenerator is seeded with a fixed value, so the
 * random contracts and queried periods are the same on every run, and a failing row can be
 * repeated.
 */
#include "contract_fixture.h"

#include "contracts/contract_queries.h"
#include "contracts/contract_validation.h"
#include "data/program_settings.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace ContractFixture;

// The period of a contract: dates outside the years the program keeps are
// refused before anything is looked up, and the free-bed check of a period
// reads the unit's contracts once and counts them on the same sample dates
// (one per month) as a look-up per sample date would.
class TestContractPeriod : public QObject {
    Q_OBJECT
private slots:
    void datesOutsideTheKeptYearsAreRefused_data();
    void datesOutsideTheKeptYearsAreRefused();
    void freeBedCountMatchesALookUpPerSampleDate_data();
    void freeBedCountMatchesALookUpPerSampleDate();

private:
    static ContractProposal proposal(qint64 tenant, qint64 unit, const QDate& begin, const QDate& end);
};

// What the checks look at; the texts of the messages do not matter here.
ContractProposal TestContractPeriod::proposal(qint64 tenant, qint64 unit, const QDate& begin,
                                              const QDate& end) {
    // Only the tenant, place, bedroom type 1 and dates are filled. buildingOf(unit) gives the
    // unit's own property, so the place check passes and only the dates decide.
    ContractProposal p;
    p.tenantId = tenant;
    p.buildingId = buildingOf(unit);
    p.unitId = unit;
    p.bedroomType = 1;
    p.begin = begin;
    p.end = end;
    return p;
}

void TestContractPeriod::datesOutsideTheKeptYearsAreRefused_data() {
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1800 to 9999") << QDate(1800, 1, 1) << QDate(9999, 12, 31) << true;
    QTest::newRow("begins before 1900") << QDate(1899, 12, 31) << QDate(2005, 5, 31) << true;
    QTest::newRow("ends after 2200") << QDate(2005, 1, 1) << QDate(2201, 1, 1) << true;
    // A null QDate as the end is refused like an out-of-range date; it is not read as an
    // open-ended contract.
    QTest::newRow("no end date") << QDate(2005, 1, 1) << QDate() << true;
    // The range is inclusive at both ends: 1 Jan 1900 and 31 Dec 2200 themselves are accepted.
    QTest::newRow("first and last day kept") << QDate(1900, 1, 1) << QDate(2200, 12, 31) << false;
}

void TestContractPeriod::datesOutsideTheKeptYearsAreRefused() {
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, refused);
    TestEnvironment env;
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 1, 0, 0);
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    QString message;
    // check keeps its default value when of() throws. Refused rows only look at the message, so
    // that default outcome is never compared.
    ContractCheck check;
    try {
        check = ContractCheck::of(proposal(tenant, unit, begin, end));
    } catch (const DbError& error) {
        message = error.message();
    }
    if (refused) {
        QCOMPARE(message, QStringLiteral("Contract dates must lie between 1/1/1900 and 12/31/2200.  "
                                         "Please check the begin and end dates of the contract."));
    } else {
        // An empty message means of() did not throw. The one-bed unit has no contracts yet, so the
        // accepted row must come out Accepted.
        QCOMPARE(message, QString());
        QCOMPARE(check.outcome, ContractCheck::Accepted);
    }
}

void TestContractPeriod::freeBedCountMatchesALookUpPerSampleDate_data() {
    QTest::addColumn<int>("rentBeginDay");
    QTest::addColumn<bool>("countByType");
    QTest::newRow("rent begin day 1, by type") << 1 << true;
    QTest::newRow("rent begin day 15, by type") << 15 << true;
    QTest::newRow("rent begin day 28, every type") << 28 << false;
}

void TestContractPeriod::freeBedCountMatchesALookUpPerSampleDate() {
    QFETCH(int, rentBeginDay);
    QFETCH(bool, countByType);
    TestEnvironment env;
    // SpaceAvailable takes no rent begin day, so the row's day goes in through the program
    // settings. The lambda hands the same day straight to SampleDates, so both sides sample the
    // same days.
    programSettings().RentBeginDay = rentBeginDay;
    // The unit has rooms of all three types, so random bedroom types 1 to 3 each match bedrooms of
    // the unit.
    const qint64 unit = addUnit(addProperty(QStringLiteral("Birch Hall")), QStringLiteral("1A"), 4, 2, 1);
    // Contracts of every length on the unit over ten years, a few of tenants
    // in the recycle bin.
    QRandomGenerator random(2005);
    QList<qint64> contracts;
    // Every third contract (i % 3 == 0) lasts under 20 days, so many fall between monthly samples.
    // i % 11 == 0 puts tenants 0, 11, 22, 33, 44 and 55 in the recycle bin.
    for (int i = 0; i < 60; ++i) {
        const QDate begin = QDate(2000, 1, 1).addDays(random.bounded(3650));
        const QDate end = begin.addDays(random.bounded(i % 3 == 0 ? 20 : 400));
        const qint64 tenant = addTenant(QStringLiteral("T%1").arg(i), QStringLiteral("Tenant"), i % 11 == 0);
        contracts << addContract(tenant, unit, 1 + random.bounded(3), begin, end);
    }
    // A look-up per sample date, as the check was made before.
    auto perSampleDate = [&](int type, qint64 excluded, const QDate& begin, const QDate& end) {
        // most keeps the largest count over the samples. It starts at 0, so an empty sample list
        // gives 0.
        int most = 0;
        for (const QDate& sample : ContractQueries::SampleDates(begin, end, rentBeginDay)) {
            const double d = SerialDate::fromDate(sample);
            // A contract counts on day d when BeginDate <= d <= EndDate, both ends inclusive.
            // Joining Tenant with Deleted = 0 drops binned tenants' contracts. Binding countByType
            // as 1 or 0 into "? = 0 OR BedroomType = ?" turns the type filter on or off.
            const int found = count(QStringLiteral("SELECT COUNT(*) FROM Contract INNER JOIN Tenant ON "
                                                   "Tenant.TenantID = Contract.TenantID WHERE UnitID = ? AND "
                                                   "BeginDate <= ? AND EndDate >= ? AND Deleted = 0 AND "
                                                   "ContractID <> ? AND (? = 0 OR BedroomType = ?)"),
                                    {unit, d, d, excluded, countByType ? 1 : 0, type});
            most = qMax(most, found);
        }
        return most;
    };
    for (int i = 0; i < 40; ++i) {
        // Periods start up to 4000 days after 1 June 1999, so some begin before any contract and
        // some end after all of them.
        const QDate begin = QDate(1999, 6, 1).addDays(random.bounded(4000));
        const QDate end = begin.addDays(random.bounded(i % 4 == 0 ? 25 : 1200));
        const int type = 1 + random.bounded(3);
        // Every fifth query (i = 0, 5, …, 35) leaves out one written contract, as an edit would.
        // contracts[i] is in range because i < 40 and 60 contracts exist.
        const qint64 excluded = i % 5 == 0 ? contracts[i] : 0;
        QCOMPARE(ContractQueries::SpaceAvailable(unit, type, excluded, begin, end, countByType),
                 perSampleDate(type, excluded, begin, end));
    }
}

MARVANE_TEST_MAIN(TestContractPeriod)
#include "tst_contract_period.moc"
