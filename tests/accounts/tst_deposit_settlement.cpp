/*
 * Tests DepositSettlement, DepositInterest and DepositRefundPosting against contracts that the
 * fixtures write into a fresh database per test function. Most tests add a lease, its account
 * entries and rent payments, read a DepositLedger with computed rent rows and build a settlement
 * for a refund. They then compare its credit and debit rows as "date|description|amount" strings,
 * and its totals, refund and outstanding amounts. Other tests compare computed rent rows with rows
 * read through the rent-due cache, check interest on its own, and post refunds to the contract
 * table, including a post refused because the row changed underneath.
 */
#include "../contracts/contract_fixture.h"
#include "accounts/deposit_interest.h"
#include "accounts/deposit_ledger.h"
#include "accounts/deposit_refund_posting.h"
#include "accounts/deposit_settlement.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "deposit_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

using namespace RentFixture;
using namespace DepositFixture;

// The settlement of a contract's deposit: which credits and debits it lists,
// its totals, refund and outstanding amounts, the interest on the deposit,
// and the refund written back to the contract.
class TestDepositSettlement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void edgeCases_data();
    void edgeCases();
    void entryWithPaymentAndCreditGivesTwoRows();
    void netZeroEntries_data();
    void netZeroEntries();
    void recordedLateFeeAppearsOnceAsCharge();
    void returnedRentIsListed();
    void cacheAndComputedRowsAgree();
    void interest_data();
    void interest();
    void interestIsACredit();
    void refundIsWrittenToTheContract();
    void refundOverAChangedContractIsRefused();

private:
    // Flattens rows with the rows' own date and amount formatting, so a blank row appears as "||".
    static QStringList texts(const QList<DepositSettlement::Row>& rows);
    // Reads the ledger with rent rows computed rather than through the cache; a missing contract
    // aborts the whole run through qFatal.
    static DepositSettlement settle(qint64 contractId, const DepositRefund& refund);
    static DepositRefund refundOn(const QDate& date, const QString& amount = QStringLiteral("0"),
                                  const QString& checkNumber = QString());
    // Fresh environment per test function, created in init and destroyed in cleanup.
    std::unique_ptr<TestEnvironment> m_env;
};

void TestDepositSettlement::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestDepositSettlement::cleanup() {
    m_env.reset();
}

QStringList TestDepositSettlement::texts(const QList<DepositSettlement::Row>& rows) {
    QStringList out;
    for (const DepositSettlement::Row& row : rows)
        out << row.dateText() + QLatin1Char('|') + row.description + QLatin1Char('|') + row.amountText();
    return out;
}

DepositSettlement TestDepositSettlement::settle(qint64 contractId, const DepositRefund& refund) {
    const std::optional<DepositLedger> ledger =
        DepositLedger::read(contractId, DepositLedger::RentRows::Computed);
    if (!ledger)
        qFatal("no contract %lld", contractId);
    return DepositSettlement(*ledger, refund);
}

DepositRefund TestDepositSettlement::refundOn(const QDate& date, const QString& amount,
                                              const QString& checkNumber) {
    DepositRefund refund;
    refund.returnDate = date;
    refund.amount = money(amount);
    refund.checkNumber = checkNumber;
    return refund;
}

// Each row gives the deposit, account entries, rent payments, the amount already returned and
// whether the tenant has a second contract, then the expected credits, debits, refund amount and
// outstanding amount, the last two as four-decimal strings.
void TestDepositSettlement::edgeCases_data() {
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("secondContract");
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<QStringList>("debits");
    QTest::addColumn<QString>("refund");
    QTest::addColumn<QString>("outstanding");
    // Payments for all three months the expected rows cover, January to March 2005, so no
    // unpaid-rent or late-fee rows appear.
    const QStringList paidUp = {"2005-01:450f", "2005-02:450f", "2005-03:450f"};

    // Only January and February are paid, so March adds 450.00 unpaid rent and a 45.00 late fee:
    // 520.00 - 570.00 = -50.00 refund, and with 0 returned the outstanding amount is -50.00 as
    // well.
    QTest::newRow("payment, cleaning, March unpaid with its late fee")
        << "500" << QStringList{"2005-02-10|0|0|20|Account payment", "2005-04-01|75|0|0|Cleaning"}
        << QStringList{"2005-01:450f", "2005-02:450f"} << "0" << false
        << QStringList{"12/15/2004|Deposit|$500.00", "2/10/2005|Account payment|$20.00"}
        << QStringList{"4/1/2005|Cleaning|$75.00", "3/1/2005|Unpaid rent for March 2005|$450.00",
                       "3/1/2005|Late fee for March 2005|$45.00"}
        << "-50.0000"
        << "-50.0000";
    // With no deposit the deposit row has an empty date and 0.00, and with no debits one blank row
    // stands in.
    QTest::newRow("no deposit") << "0" << QStringList{} << paidUp << "0" << false
                                << QStringList{"|Deposit|$0.00"} << QStringList{"||"} << "0.0000"
                                << "0.0000";
    // A 500.00 charge withholds the whole 500.00 deposit, so refund and outstanding are both 0.
    QTest::newRow("deposit fully withheld")
        << "500" << QStringList{"2005-04-02|500|0|0|Damage to the kitchen"} << paidUp << "0" << false
        << QStringList{"12/15/2004|Deposit|$500.00"} << QStringList{"4/2/2005|Damage to the kitchen|$500.00"}
        << "0.0000"
        << "0.0000";
    // 500.00 returned against a 500.00 refund leaves 0 outstanding, and no check number is needed.
    QTest::newRow("refund without a check number")
        << "500" << QStringList{} << paidUp << "500" << false << QStringList{"12/15/2004|Deposit|$500.00"}
        << QStringList{"||"} << "500.0000"
        << "0.0000";
    // 300.00 - (60.00 + 450.00 + 45.00) = -255.00, a refund below zero that the tenant owes.
    QTest::newRow("debits exceeding the deposit")
        << "300" << QStringList{"2005-04-01|60|0|0|Lost keys"} << QStringList{"2005-01:450f", "2005-02:450f"}
        << "0" << false << QStringList{"12/15/2004|Deposit|$300.00"}
        << QStringList{"4/1/2005|Lost keys|$60.00", "3/1/2005|Unpaid rent for March 2005|$450.00",
                       "3/1/2005|Late fee for March 2005|$45.00"}
        << "-255.0000"
        << "-255.0000";
    // Only this contract's 400.00 deposit and 50.00 charge count, giving 350.00; with 300.00
    // returned, 50.00 is still outstanding, and the second contract's deposit, credit and charge
    // must not appear.
    QTest::newRow("tenant with two contracts: only this one's")
        << "400" << QStringList{"2005-04-01|50|0|0|Carpet cleaning"} << paidUp << "300" << true
        << QStringList{"12/15/2004|Deposit|$400.00"} << QStringList{"4/1/2005|Carpet cleaning|$50.00"}
        << "350.0000"
        << "50.0000";
}

void TestDepositSettlement::edgeCases() {
    QFETCH(QString, deposit);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, payments);
    QFETCH(QString, returned);
    QFETCH(bool, secondContract);
    QFETCH(QStringList, credits);
    QFETCH(QStringList, debits);
    QFETCH(QString, refund);
    QFETCH(QString, outstanding);
    // A zero deposit gets a null paid date, so the deposit row shows no date.
    const Lease lease = addLease(deposit, deposit == QLatin1String("0") ? QDate() : QDate(2004, 12, 15));
    for (const QString& entry : entries)
        addEntry(lease, entry);
    pay(lease, payments);
    if (secondContract) {
        // The tenant's next contract, with a deposit, a credit and rent due of its own.
        const qint64 next =
            addContract(lease.tenantId, lease.property, leaseTerms(QDate(2005, 4, 1), QDate(2005, 12, 31)));
        setDeposit(next, money(QStringLiteral("999")), QDate(2005, 3, 20));
        // These two entries are added with the next contract's id, under the same tenant.
        addEntry(lease, QStringLiteral("2005-05-01|0|10|0|Painting"), next);
        addEntry(lease, QStringLiteral("2005-05-02|33|0|0|Broken blind"), next);
    }

    // Every case settles on 6/15/2005 with the row's amount already returned.
    const DepositSettlement settlement = settle(lease.contractId, refundOn(QDate(2005, 6, 15), returned));
    QCOMPARE(texts(settlement.credits()), credits);
    QCOMPARE(texts(settlement.debits()), debits);
    QCOMPARE(settlement.refundAmount().toDecimalString(), refund);
    QCOMPARE(settlement.depositRefunded(), money(returned));
    QCOMPARE(settlement.outstanding().toDecimalString(), outstanding);
    // A payment is due exactly when the outstanding amount is below zero.
    QCOMPARE(settlement.paymentDue(), settlement.outstanding() < Money());
    // Holds in every case: credits minus debits equals the refund amount.
    QCOMPARE(settlement.totalCredits() - settlement.totalDebits(), settlement.refundAmount());
    // No case sets an interest rate, so there is no interest.
    QVERIFY(!settlement.interest());
}

void TestDepositSettlement::entryWithPaymentAndCreditGivesTwoRows() {
    const Lease lease = addLease();
    payAll(lease);
    // One entry with a credit of 10 and a payment of 30 yields two credit rows, the 30 first, both
    // carrying the same fee id; the credits total 500 + 30 + 10 = 540.
    const qint64 fee = addEntry(lease, QStringLiteral("2005-03-05|0|10|30|Repairs refunded"));
    const DepositSettlement settlement = settle(lease.contractId, refundOn(QDate(2005, 6, 15)));
    QCOMPARE(texts(settlement.credits()),
             (QStringList{"12/15/2004|Deposit|$500.00", "3/5/2005|Repairs refunded|$30.00",
                          "3/5/2005|Repairs refunded|$10.00"}));
    QCOMPARE(settlement.credits()[1].feeId, fee);
    QCOMPARE(settlement.credits()[2].feeId, fee);
    QCOMPARE(settlement.totalCredits(), money(QStringLiteral("540")));
}

void TestDepositSettlement::netZeroEntries_data() {
    QTest::addColumn<bool>("hide");
    QTest::addColumn<int>("credits");
    QTest::addColumn<int>("debits");
    QTest::newRow("hidden") << true << 1 << 1;
    QTest::newRow("shown") << false << 2 << 1;
}

void TestDepositSettlement::netZeroEntries() {
    QFETCH(bool, hide);
    QFETCH(int, credits);
    QFETCH(int, debits);
    // HideNetZeroFees is a program setting, so each data row sets it before the settlement is
    // built.
    programSettings().HideNetZeroFees = hide;
    const Lease lease = addLease();
    payAll(lease);
    // A 25.00 charge paid by 25.00 nets to zero: hidden, it leaves the deposit as the only credit
    // and a blank debit row; shown, it gives a 25.00 credit and a 25.00 debit, and the refund
    // stays 500.00 either way.
    addEntry(lease, QStringLiteral("2005-04-01|25|0|25|Key deposit"));
    const DepositSettlement settlement = settle(lease.contractId, refundOn(QDate(2005, 6, 15)));
    QCOMPARE(settlement.credits().size(), credits);
    QCOMPARE(settlement.debits().size(), debits); // the blank row, or the charge
    QCOMPARE(settlement.debits().first().isEntry(), !hide);
    QCOMPARE(settlement.refundAmount(), money(QStringLiteral("500")));
}

void TestDepositSettlement::recordedLateFeeAppearsOnceAsCharge() {
    const Lease lease = addLease();
    // January and March are paid here and February by the call below, while February's late fee is
    // recorded as an entry; it must appear once, as that entry, and not again as a computed late
    // fee.
    pay(lease, {QStringLiteral("2005-01:450f"), QStringLiteral("2005-03:450f")});
    addPayment(lease.tenantId, lease.contractId, 2, 2005, money(QStringLiteral("450")), false, true);
    addEntry(lease, QStringLiteral("2005-02-20|45|0|0|Late fee for February 2005"));
    const DepositSettlement settlement = settle(lease.contractId, refundOn(QDate(2005, 6, 15)));
    QCOMPARE(texts(settlement.debits()), QStringList{"2/20/2005|Late fee for February 2005|$45.00"});
}

void TestDepositSettlement::returnedRentIsListed() {
    const Lease lease = addLease();
    payAll(lease);
    // ReturnedRent written directly on the contract becomes an undated credit row.
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                lease.contractId, {{QStringLiteral("ReturnedRent"), money(QStringLiteral("25")).toDb()}});
    const DepositSettlement settlement = settle(lease.contractId, refundOn(QDate(2005, 6, 15)));
    QCOMPARE(texts(settlement.credits()),
             (QStringList{"12/15/2004|Deposit|$500.00", "|Returned rent|$25.00"}));
    // 500.00 + 25.00 = 525.00.
    QCOMPARE(settlement.totalCredits(), money(QStringLiteral("525")));
}

// The window reads the rent rows back from the refilled cache; the command
// line computes them. Both give the same rows, and only the window's way
// leaves the tenant's rows in the cache.
void TestDepositSettlement::cacheAndComputedRowsAgree() {
    const Lease lease = addLease();
    // Pays 200.00 of January's 450.00, so January's row still has 250.00 due.
    pay(lease, {QStringLiteral("2005-01:200p")});
    // A second contract for the same tenant adds rows to the refilled cache but not to this
    // contract's ledger.
    const qint64 other =
        addContract(lease.tenantId, lease.property, leaseTerms(QDate(2005, 4, 1), QDate(2005, 12, 31)));
    Q_UNUSED(other);
    // A row for another tenant: the computed read must leave it, and the cached read must remove
    // it.
    Sql::insert(Connections::cache(), QStringLiteral("RentDueCache"),
                {{QStringLiteral("TenantID"), 999}, {QStringLiteral("ContractID"), 999}});

    const std::optional<DepositLedger> computed =
        DepositLedger::read(lease.contractId, DepositLedger::RentRows::Computed);
    // Still one row, so the computed read did not touch the cache.
    QCOMPARE(Sql::scalar(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentDueCache")).toInt(),
             1);
    const std::optional<DepositLedger> cached = DepositLedger::read(
        lease.contractId, DepositLedger::RentRows::ThroughCache, m_env->data()->tblRentDueCache);
    QVERIFY(computed && cached);
    // Three rows, January to March, for this contract alone.
    QCOMPARE(cached->rentRows.size(), 3);
    QCOMPARE(computed->rentRows.size(), cached->rentRows.size());
    for (qsizetype i = 0; i < cached->rentRows.size(); ++i) {
        QCOMPARE(computed->rentRows[i].month, cached->rentRows[i].month);
        QCOMPARE(computed->rentRows[i].due, cached->rentRows[i].due);
        QCOMPARE(computed->rentRows[i].lateFee, cached->rentRows[i].lateFee);
    }
    QCOMPARE(cached->rentRows.first().due, money(QStringLiteral("250")));
    // The cache holds the tenant's rows of both contracts, and no one else's.
    QCOMPARE(Sql::scalar(Connections::cache(),
                         QStringLiteral("SELECT COUNT(*) FROM RentDueCache WHERE TenantID <> ?"),
                         {lease.tenantId})
                 .toInt(),
             0);
    // The dataset holds more than this contract's three rows, so the second contract's rows are in
    // it too.
    QVERIFY(m_env->data()->tblRentDueCache->rowCount() > 3);
}

// The expected values follow whole years at the full rate plus the remaining days as a share of
// 365: a year with a leap day still earns 7.50, and two years and ten days earn 15.00 + 7.50 × 10
// / 365 = 15.21, where 741 / 365 of a year would give 15.23.
void TestDepositSettlement::interest_data() {
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("interest");
    QTest::newRow("1.5 % on 500.00 for one year")
        << "500"
        << "1.5" << QDate(2004, 8, 20) << QDate(2005, 8, 20) << 365 << "7.5000";
    QTest::newRow("a year with a leap day earns the same")
        << "500"
        << "1.5" << QDate(2003, 9, 1) << QDate(2004, 9, 1) << 366 << "7.5000";
    QTest::newRow("from a leap day to its anniversary")
        << "500"
        << "1.5" << QDate(2004, 2, 29) << QDate(2005, 2, 28) << 365 << "7.5000";
    // 1000.00 × 2% × 182 / 365 = 9.9726, rounded to cents as 9.97.
    QTest::newRow("182 days: a share of the year, in cents")
        << "1000"
        << "2" << QDate(2005, 1, 1) << QDate(2005, 7, 2) << 182 << "9.9700";
    QTest::newRow("two years and ten days")
        << "500"
        << "1.5" << QDate(2003, 1, 1) << QDate(2005, 1, 11) << 741 << "15.2100";
    // 182.50 × 1% / 365 = 0.005 a day: one day gives exactly half a cent, rounded to the even
    // 0.00; three days give 0.015, rounded to the even 0.02.
    QTest::newRow("half a cent rounds to even: down")
        << "182.5"
        << "1" << QDate(2005, 1, 1) << QDate(2005, 1, 2) << 1 << "0.0000";
    QTest::newRow("half a cent rounds to even: up")
        << "182.5"
        << "1" << QDate(2005, 1, 1) << QDate(2005, 1, 4) << 3 << "0.0200";
    // Spans of zero or negative length count as 0 days and earn nothing.
    QTest::newRow("returned the day it was received")
        << "500"
        << "1.5" << QDate(2005, 1, 1) << QDate(2005, 1, 1) << 0 << "0.0000";
    QTest::newRow("returned before it was received")
        << "500"
        << "1.5" << QDate(2005, 2, 1) << QDate(2005, 1, 1) << 0 << "0.0000";
    QTest::newRow("no deposit") << "0"
                                << "1.5" << QDate(2004, 1, 1) << QDate(2005, 1, 1) << 366 << "0.0000";
}

void TestDepositSettlement::interest() {
    QFETCH(QString, deposit);
    QFETCH(QString, rate);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, days);
    QFETCH(QString, interest);
    const DepositInterest earned =
        DepositInterest::compute(money(deposit), *ScaledDecimal::fromText(rate, 2), from, to);
    QCOMPARE(earned.days, days);
    QCOMPARE(earned.amount.toDecimalString(), interest);
}

void TestDepositSettlement::interestIsACredit() {
    const Lease lease = addLease(QStringLiteral("500"), QDate(2004, 8, 20));
    payAll(lease);
    DepositRefund refund = refundOn(QDate(2005, 8, 20));
    // Without a rate there is no interest and the deposit is the only credit.
    const DepositSettlement without = settle(lease.contractId, refund);
    QVERIFY(!without.interest());
    QCOMPARE(without.totalCredits(), money(QStringLiteral("500")));

    // With 1.5% an interest credit dated on the return day is added, making credits and refund
    // 507.50.
    refund.interestRate = ScaledDecimal::fromText(QStringLiteral("1.5"), 2);
    const DepositSettlement with = settle(lease.contractId, refund);
    QVERIFY(with.interest());
    QCOMPARE(texts(with.credits()),
             (QStringList{"8/20/2004|Deposit|$500.00",
                          "8/20/2005|Interest at 1.50% a year, 8/20/2004 - 8/20/2005|$7.50"}));
    QCOMPARE(with.totalCredits(), money(QStringLiteral("507.5")));
    QCOMPARE(with.refundAmount(), money(QStringLiteral("507.5")));
}

void TestDepositSettlement::refundIsWrittenToTheContract() {
    const Lease lease = addLease();
    // ReturnedRent is set first so the posting can be seen to keep it.
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                lease.contractId, {{QStringLiteral("ReturnedRent"), money(QStringLiteral("12.5")).toDb()}});
    TenantDatasets& tenants = *m_env->tenants();
    // Selects the tenant so tblContract holds this contract's row for the posting.
    QVERIFY(ContractFixture::selectTenant(tenants, lease.tenantId));
    const DepositContract settled = *DepositContract::load(lease.contractId);
    DepositRefund refund = refundOn(QDate(2005, 6, 20), QStringLiteral("455"), QStringLiteral("1042"));
    refund.interestRate = ScaledDecimal::fromText(QStringLiteral("1.5"), 2);
    DepositRefundPosting::post(*tenants.tblContract, settled, refund);

    QCOMPARE(SerialDate::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturnedDate"))),
             QDate(2005, 6, 20));
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))),
             money(QStringLiteral("455")));
    QCOMPARE(contractField(lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QStringLiteral("1042"));
    // The 1.5% rate is stored as the fraction 0.015.
    QCOMPARE(contractField(lease.contractId, QStringLiteral("DepositInterestRate")).toDouble(), 0.015);
    // No move-out date was stored: the end date is written; the returned rent stays.
    QCOMPARE(SerialDate::fromDb(contractField(lease.contractId, QStringLiteral("CheckoutDate"))),
             QDate(2005, 3, 31));
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("ReturnedRent"))),
             money(QStringLiteral("12.5")));

    // Without a rate the field is emptied again.
    refund.interestRate.reset();
    // Reloads the cursor so it holds the row version the first post wrote;
    // refundOverAChangedContractIsRefused shows a post over a stale row is refused.
    tenants.tblContract->refresh();
    DepositRefundPosting::post(*tenants.tblContract, *DepositContract::load(lease.contractId), refund);
    QVERIFY(contractField(lease.contractId, QStringLiteral("DepositInterestRate")).isNull());
    QVERIFY(!DepositContract::load(lease.contractId)->interestRate);
}

void TestDepositSettlement::refundOverAChangedContractIsRefused() {
    const Lease lease = addLease();
    TenantDatasets& tenants = *m_env->tenants();
    QVERIFY(ContractFixture::selectTenant(tenants, lease.tenantId));
    // Opens the cursor before the outside update, so the row it holds is the older version.
    tenants.tblContract->open();
    // Another copy of the program records a refund meanwhile.
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Contract SET DepositReturned = 1000000, RowVersion = RowVersion + 1 "
                             "WHERE ContractID = ?"),
              {lease.contractId});
    const DepositRefund refund = refundOn(QDate(2005, 6, 20), QStringLiteral("455"), QStringLiteral("1042"));
    // The post throws DbError instead of overwriting the newer row.
    QVERIFY_THROWS_EXCEPTION(
        DbError,
        DepositRefundPosting::post(*tenants.tblContract, *DepositContract::load(lease.contractId), refund));
    // The raw 1000000 reads back as 100.00, the other writer's amount, and no return date was
    // written.
    QCOMPARE(Money::fromDb(contractField(lease.contractId, QStringLiteral("DepositReturned"))),
             money(QStringLiteral("100")));
    QVERIFY(contractField(lease.contractId, QStringLiteral("DepositReturnedDate")).isNull());
}

MARVANE_TEST_MAIN(TestDepositSettlement)
#include "tst_deposit_settlement.moc"
