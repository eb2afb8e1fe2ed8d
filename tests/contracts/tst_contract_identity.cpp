/*
 * Tests which contract a payment or an account entry ends up on, as a Qt Test class whose private
 * slots QTest runs in turn. The rule slots turn "start..end" strings into spans of serial dates
 * and call BestContractRule directly. The other slots each open a TestEnvironment and add tenants,
 * properties, contracts, payments and late fees through the RentFixture helpers. They then check
 * what BestContract, ContractAssignment, NoContractList and ContractChoices return, and what they
 * write back to the rows.
 */
#include "../accounts/rent_fixture.h"
#include "accounts/account_entries.h"
#include "accounts/rent_payments.h"
#include "contracts/best_contract.h"
#include "contracts/contract_assignment.h"
#include "contracts/contract_choices.h"
#include "contracts/no_contract_list.h"
#include "data/program_settings.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;

// Which contract a payment or an account entry belongs to: the best-contract
// rule, the assignment over payments and account entries with its list of
// tenants who have no contract, and the contract reference texts.
class TestContractIdentity : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table that QTest runs through the slot of the same name once per
    // row, and that slot fetches each column by name and type with QFETCH.
    void bestContractOfAPeriod_data();
    void bestContractOfAPeriod();
    void bestContractOfADay_data();
    void bestContractOfADay();
    void bestContractReadsTheTenantsContracts();
    void assignmentMovesPaymentsToTheirTenantsContracts();
    void assignmentGivesAccountEntriesTheContractOfTheirDate();
    void tenantsWithoutContractsAreListedOnce();
    void referenceTextsOfTheContractLists();

private:
    // "2005-01-01..2005-06-14" per contract, keys 1, 2, ... in list order.
    static std::vector<ContractSpan> spans(const QStringList& contracts);
    // Reads back the contract a payment is stored on after an assignment run; find's result is
    // dereferenced, so the payment must exist.
    static qint64 paymentContract(qint64 paymentId) { return RentPayments::find(paymentId)->contractId; }
};

std::vector<ContractSpan> TestContractIdentity::spans(const QStringList& contracts) {
    std::vector<ContractSpan> list;
    for (const QString& contract : contracts) {
        // Each string must hold the ".." separator with an ISO date on each side; both ends become
        // serial day numbers, stored as double in the span.
        const QStringList ends = contract.split(QStringLiteral(".."));
        // list.size() + 1 is read before push_back, so keys run 1, 2, ... in input order, which is
        // what the best column of each row refers to.
        list.push_back({qint64(list.size() + 1),
                        double(SerialDate::fromDate(QDate::fromString(ends[0], Qt::ISODate))),
                        double(SerialDate::fromDate(QDate::fromString(ends[1], Qt::ISODate)))});
    }
    return list;
}

void TestContractIdentity::bestContractOfAPeriod_data() {
    QTest::addColumn<QStringList>("contracts");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("rentBeginDay");
    // The expected winner as its 1-based position in contracts, or 0 when no contract is returned.
    QTest::addColumn<int>("best");
    QTest::newRow("one contract") << QStringList{"2005-01-01..2005-12-31"} << 2005 << 6 << 1 << 1;
    // June has 30 days: key 1 covers the 1st to the 14th (14 days) and key 2 the 15th to the 30th
    // (16 days), so key 2 wins.
    QTest::newRow("meeting on the 15th of a 30-day month: 16 days beat 14")
        << QStringList{"2005-01-01..2005-06-14", "2005-06-15..2005-12-31"} << 2005 << 6 << 1 << 2;
    // Key 1 covers 16 to 30 June and key 2 covers 1 to 15 June, 15 days each; key 2 starts in
    // January and key 1 in June, so the tie goes to key 2.
    QTest::newRow("15 days each: the one that begins first")
        << QStringList{"2005-06-16..2005-12-31", "2005-01-01..2005-06-15"} << 2005 << 6 << 1 << 2;
    QTest::newRow("both cover the month: the one that begins first")
        << QStringList{"2005-03-01..2005-12-31", "2005-01-01..2005-12-31"} << 2005 << 6 << 1 << 2;
    // Here list order differs from start order, so the expected 2 shows the pick goes by start
    // date, not by position.
    QTest::newRow("a month before the first contract: the first")
        << QStringList{"2006-01-01..2006-12-31", "2005-01-01..2005-12-31"} << 2004 << 6 << 1 << 2;
    // Key 2 ends last (31 May 2006), so it takes any month after every contract.
    QTest::newRow("a month after the last contract: the last")
        << QStringList{"2005-01-01..2005-12-31", "2006-01-01..2006-05-31"} << 2007 << 6 << 1 << 2;
    // May to August is uncovered; June goes to key 1, which ended in April, not to key 2, which
    // starts in September.
    QTest::newRow("a month in a gap: the one that ended before")
        << QStringList{"2005-01-01..2005-04-30", "2005-09-01..2005-12-31"} << 2005 << 6 << 1 << 1;
    // The period runs from 15 June to 14 July: key 1 covers 15 to 20 June (6 days) and key 2
    // covers 21 June to 14 July (24 days).
    QTest::newRow("rent begin day 15: June runs to 14 July")
        << QStringList{"2005-01-01..2005-06-20", "2005-06-21..2005-12-31"} << 2005 << 6 << 15 << 2;
    // With no spans at all the rule returns 0.
    QTest::newRow("no contract") << QStringList{} << 2005 << 6 << 1 << 0;
}

void TestContractIdentity::bestContractOfAPeriod() {
    QFETCH(QStringList, contracts);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, rentBeginDay);
    QFETCH(int, best);
    // The start and end serials of the period bound the days counted for each contract.
    const RentPeriod period = RentPeriod::of(year, month, rentBeginDay);
    QCOMPARE(BestContractRule::forPeriod(spans(contracts), period.startSerial, period.endSerial),
             qint64(best));
}

void TestContractIdentity::bestContractOfADay_data() {
    QTest::addColumn<QStringList>("contracts");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("best");
    // Leaves 11 to 19 June uncovered between the two contracts.
    const QStringList gap = {"2005-01-01..2005-06-10", "2005-06-20..2005-12-31"};
    QTest::newRow("inside exactly one contract") << gap << QDate(2005, 6, 5) << 1;
    QTest::newRow("on the last day of one") << gap << QDate(2005, 6, 10) << 1;
    // 15 June lies in no contract, so June decides: key 1 covers 1 to 10 June (10 days) and key 2
    // covers 20 to 30 June (11 days).
    QTest::newRow("in a gap: the best of the month (11 days beat 10)") << gap << QDate(2005, 6, 15) << 2;
    // Both contracts hold on 11 June; over June key 1 has 12 days (1 to 12) and key 2 has 21 (10
    // to 30), so key 2.
    QTest::newRow("two contracts on the day: the best of the month")
        << QStringList{"2005-06-01..2005-06-12", "2005-06-10..2005-12-31"} << QDate(2005, 6, 11) << 2;
    // Before every contract the earliest-starting one is expected, as in the period rows.
    QTest::newRow("before every contract") << gap << QDate(2004, 12, 31) << 1;
}

void TestContractIdentity::bestContractOfADay() {
    QFETCH(QStringList, contracts);
    QFETCH(QDate, day);
    QFETCH(int, best);
    // spans() rebuilds keys 1, 2, ... for each row, so best always refers to the position in that
    // row's own list.
    QCOMPARE(BestContractRule::forDay(spans(contracts), SerialDate::fromDate(day), 1), qint64(best));
}

void TestContractIdentity::bestContractReadsTheTenantsContracts() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const qint64 other = addTenant(QStringLiteral("Bo"), QStringLiteral("Brandt"));
    const Property property = addProperty();
    const qint64 first = addContract(tenant, property, QDate(2005, 1, 1), QDate(2005, 6, 14));
    const qint64 second = addContract(tenant, property, QDate(2005, 6, 15), QDate(2005, 12, 31));
    // The other tenant's contract spans every month tested below, so a result equal to it would
    // show another tenant's contracts being considered.
    addContract(other, property, QDate(2004, 1, 1), QDate(2008, 12, 31));
    // BestContract takes the month before the year; June 2005 gives second 16 days against 14 for
    // first.
    QCOMPARE(BestContract(tenant, 6, 2005), second);
    // March 2004 lies before both contracts and March 2008 after both, so the earliest and the
    // latest are expected.
    QCOMPARE(BestContract(tenant, 3, 2004), first);
    QCOMPARE(BestContract(tenant, 3, 2008), second);
    // Month 13 matches no period and yields 0 rather than a contract.
    QCOMPARE(BestContract(tenant, 13, 2005), qint64(0));
    // The last day of first still belongs to first, while 2007 lies after every contract and goes
    // to second.
    QCOMPARE(BestContractByDate(tenant, QDate(2005, 6, 14)), first);
    QCOMPARE(BestContractByDate(tenant, QDate(2007, 1, 1)), second);
    programSettings().RentBeginDay = 20; // June runs from 20 June to 19 July
    // With this start, second covers the whole period, since first ended on 14 June.
    QCOMPARE(BestContract(tenant, 6, 2005), second);
    // A tenant with no contracts yields 0.
    QCOMPARE(BestContract(addTenant(), 6, 2005), qint64(0));
}

void TestContractIdentity::assignmentMovesPaymentsToTheirTenantsContracts() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const qint64 other = addTenant(QStringLiteral("Bo"), QStringLiteral("Brandt"));
    const Property property = addProperty();
    const qint64 first = addContract(tenant, property, QDate(2005, 1, 1), QDate(2005, 6, 14));
    const qint64 second = addContract(tenant, property, QDate(2005, 6, 15), QDate(2005, 12, 31));
    const qint64 othersContract = addContract(other, property, QDate(2005, 1, 1), QDate(2005, 12, 31));

    // Booked on the other tenant's contract, so the run must move it to one of this tenant's
    // contracts.
    const qint64 onOthersContract = addPayment(tenant, othersContract, 6, 2005, money("500"), false);
    // Contract 0 marks the payment as unassigned; February 2005 lies only in first.
    const qint64 withoutContract = addPayment(tenant, 0, 2, 2005, money("500"), false);
    // Its own contract stays even though the second fits June better.
    const qint64 ownContract = addPayment(tenant, first, 6, 2005, money("500"), false);
    // Already on its own tenant's contract, so the run must leave it alone.
    const qint64 othersPayment = addPayment(other, othersContract, 6, 2005, money("500"), false);

    ContractAssignment::Result result = ContractAssignment::run(ContractAssignment::Table::Payment);
    // examined counts all four payments, and assigned counts only the two that change:
    // onOthersContract and withoutContract.
    QCOMPARE(result.examined, 4);
    QCOMPARE(result.assigned, 2);
    QVERIFY(result.noContract.isEmpty());
    // Placed by the best-contract rule for June: second, with 16 days against 14.
    QCOMPARE(paymentContract(onOthersContract), second);
    QCOMPARE(paymentContract(withoutContract), first);
    QCOMPARE(paymentContract(ownContract), first);
    QCOMPARE(paymentContract(othersPayment), othersContract);

    // A second run changes nothing more.
    result = ContractAssignment::run(ContractAssignment::Table::Payment);
    // Every payment now sits on one of its own tenant's contracts, so a rerun assigns none and
    // keeps the earlier results.
    QCOMPARE(result.assigned, 0);
    QCOMPARE(paymentContract(onOthersContract), second);
}

void TestContractIdentity::assignmentGivesAccountEntriesTheContractOfTheirDate() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    const Property property = addProperty();
    const qint64 first = addContract(tenant, property, QDate(2005, 1, 1), QDate(2005, 6, 10));
    const qint64 second = addContract(tenant, property, QDate(2005, 6, 20), QDate(2005, 12, 31));
    // Each late fee is for June 2005 with 0 as its contract, so the run must pick a contract from
    // the date given.
    auto entryOn = [&](const QDate& date) {
        return AccountEntries::insert(AccountEntry::lateFee(tenant, 2005, 6, 0, money("25"), date));
    };
    const qint64 inFirst = entryOn(QDate(2005, 3, 3));
    // 15 June is in the gap; over June first covers 10 days and second 11, so second.
    const qint64 inGap = entryOn(QDate(2005, 6, 15));
    // After every contract, the one that ends last is used.
    const qint64 afterAll = entryOn(QDate(2006, 2, 1));
    const ContractAssignment::Result result = ContractAssignment::run(ContractAssignment::Table::Fee);
    QCOMPARE(result.examined, 3);
    // All three entries started without a contract, so all three are assigned.
    QCOMPARE(result.assigned, 3);
    QCOMPARE(AccountEntries::find(inFirst)->contractId, first);
    QCOMPARE(AccountEntries::find(inGap)->contractId, second);
    QCOMPARE(AccountEntries::find(afterAll)->contractId, second);
    QCOMPARE(ContractAssignment::tableName(ContractAssignment::Table::Fee), QStringLiteral("Fee"));
    // Fee rows are matched by their Date field, while Payment gives no date field name; payments
    // in this file carry a month and year instead of a date.
    QCOMPARE(ContractAssignment::dateFieldName(ContractAssignment::Table::Fee), QStringLiteral("Date"));
    QCOMPARE(ContractAssignment::dateFieldName(ContractAssignment::Table::Payment), QString());
}

void TestContractIdentity::tenantsWithoutContractsAreListedOnce() {
    TestEnvironment env;
    const qint64 binned = addTenant(QStringLiteral("Cy"), QStringLiteral("Cole"));
    // Deleted = 1 puts this tenant where the list reports "Recycle Bin"; it has no contract of its
    // own.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Tenant SET Deleted = 1 WHERE TenantID = ?"),
              {binned});
    const qint64 listed = addTenant(QStringLiteral("Di"), QStringLiteral("Dahl"));
    const qint64 withContract = addTenant();
    const qint64 contract = addContract(withContract, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    // Three payments on another tenant's contract, yet the tenant must appear only once in the
    // list, not once per payment.
    for (int month = 1; month <= 3; ++month)
        addPayment(binned, contract, month, 2005, money("100"), false);
    // This tenant has an unassigned payment and a late fee, so it shows up in both the payment run
    // and the fee run.
    addPayment(listed, 0, 4, 2005, money("100"), false);
    AccountEntries::insert(AccountEntry::lateFee(listed, 2005, 4, 0, money("25"), QDate(2005, 4, 9)));

    const ContractAssignment::Result payments = ContractAssignment::run(ContractAssignment::Table::Payment);
    // Neither tenant has a contract to move a payment to, so nothing is assigned.
    QCOMPARE(payments.assigned, 0);
    QCOMPARE(payments.noContract.size(), 2);
    QCOMPARE(payments.noContract[0].tenantId, binned);
    // Names come as "Last, First".
    QCOMPARE(payments.noContract[0].name, QStringLiteral("Cole, Cy"));
    QCOMPARE(payments.noContract[0].foundIn, QStringLiteral("Recycle Bin"));
    QCOMPARE(payments.noContract[1].name, QStringLiteral("Dahl, Di"));
    QCOMPARE(payments.noContract[1].foundIn, QStringLiteral("Tenant List"));
    // Their rows stay as they were.
    QCOMPARE(Sql::scalar(Connections::main(),
                         QStringLiteral("SELECT COUNT(*) FROM Payment WHERE ContractID = ?"), {contract})
                 .toInt(),
             3);

    const ContractAssignment::Result fees = ContractAssignment::run(ContractAssignment::Table::Fee);
    // The fee run sees only the listed tenant's fee, so only that tenant is reported.
    QCOMPARE(fees.noContract.size(), 1);
    QCOMPARE(fees.noContract[0].tenantId, listed);

    // The list read straight from the database is the same.
    const QList<NoContractTenant> all = NoContractList::tenantsWithoutContracts();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].name, QStringLiteral("Cole, Cy"));
    QCOMPARE(all[1].foundIn, QStringLiteral("Tenant List"));
    // Each grid row holds the name followed by the place the tenant was found in.
    QCOMPARE(NoContractList::gridRows(all),
             (QList<QStringList>{{"Cole, Cy", "Recycle Bin"}, {"Dahl, Di", "Tenant List"}}));
    // An id that matches no tenant is still described, with a not-found text standing in its name.
    QCOMPARE(NoContractList::describe({4711}).at(0).name, QStringLiteral("Tenant ID 4711 not found"));
}

void TestContractIdentity::referenceTextsOfTheContractLists() {
    TestEnvironment env;
    const qint64 tenant = addTenant();
    // The quotes in the property name must come through unchanged in the reference text.
    const qint64 later = addContract(tenant, addProperty(QStringLiteral("Cedar \"Court\"")),
                                     QDate(2005, 6, 15), QDate(2005, 12, 31));
    const qint64 earlier =
        addContract(tenant, addProperty(QStringLiteral("Birch Hall")), QDate(2005, 1, 1), QDate(2005, 6, 14));
    // Another tenant's contract, which must not appear among this tenant's choices.
    addContract(addTenant(), addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    const QList<ContractChoice> all = ContractChoices::ofTenant(tenant);
    QCOMPARE(all.size(), 2);
    // The contract starting in January comes first although it was added second.
    QCOMPARE(all[0].contractId, earlier);
    // Dates read month/day/year without leading zeros, followed by " in " and the property name.
    QCOMPARE(all[0].referenceInfo, QStringLiteral("1/1/2005 - 6/14/2005 in Birch Hall"));
    QCOMPARE(all[1].referenceInfo, QStringLiteral("6/15/2005 - 12/31/2005 in Cedar \"Court\""));
    // July 2005 with rent begin day 1 lies only in the later contract, since the earlier one ended
    // on 14 June.
    const QList<ContractChoice> july = ContractChoices::inRentPeriod(tenant, RentPeriod::of(2005, 7, 1));
    QCOMPARE(july.size(), 1);
    QCOMPARE(july[0].contractId, later);
    QCOMPARE(ContractChoices::referenceText(earlier), QStringLiteral("1/1/2005 - 6/14/2005 in Birch Hall"));
    // An unknown contract id gives an empty string.
    QCOMPARE(ContractChoices::referenceText(4711), QString());
}

// The generated moc file is included after this line because the Q_OBJECT class is declared in
// this .cpp rather than in a header.
MARVANE_TEST_MAIN(TestContractIdentity)
#include "tst_contract_identity.moc"
