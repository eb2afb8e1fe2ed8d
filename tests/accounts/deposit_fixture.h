#pragma once

// The lease the deposit tests settle: Ann Archer at Birch Hall 1A from
// 1 January to 31 March 2005 at 450.00 a month, due on the 1st with 5 days'
// grace and a flat late fee of 45.00, and her deposit of 500.00 received on
// 15 December 2004. Today (the scripted clock) is 15 June 2005.

#include "accounts/account_entries.h"
#include "accounts/deposit_ledger.h"
#include "rent_fixture.h"

#include <QStringList>

namespace DepositFixture {

struct Lease {
    qint64 tenantId = 0;
    qint64 contractId = 0;
    RentFixture::Property property;
};

inline void setDeposit(qint64 contractId, Money amount, const QDate& received) {
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"), contractId,
                {{QStringLiteral("DepositPaid"), amount.toDb()},
                 {QStringLiteral("DepositPaidDate"), SerialDate::toDb(received)}});
}

inline RentFixture::ContractTerms leaseTerms(const QDate& begin, const QDate& end) {
    RentFixture::ContractTerms terms;
    terms.begin = begin;
    terms.end = end;
    terms.ssRent = RentFixture::money(QStringLiteral("450"));
    terms.fwRent = RentFixture::money(QStringLiteral("450"));
    terms.lateFee = RentFixture::money(QStringLiteral("45"));
    return terms;
}

inline Lease addLease(const QString& deposit = QStringLiteral("500"),
                      const QDate& received = QDate(2004, 12, 15)) {
    Lease lease;
    lease.tenantId = RentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    lease.property = RentFixture::addProperty();
    lease.contractId = RentFixture::addContract(lease.tenantId, lease.property,
                                                leaseTerms(QDate(2005, 1, 1), QDate(2005, 3, 31)));
    setDeposit(lease.contractId, RentFixture::money(deposit), received);
    return lease;
}

// "2005-01:450f": a full payment of 450 for January 2005 ("p" partial).
inline void pay(const Lease& lease, const QStringList& payments, qint64 contractId = 0) {
    for (const QString& payment : payments) {
        const QDate month = QDate::fromString(payment.left(7) + QStringLiteral("-01"), Qt::ISODate);
        RentFixture::addPayment(
            lease.tenantId, contractId == 0 ? lease.contractId : contractId, month.month(), month.year(),
            RentFixture::money(payment.mid(8, payment.size() - 9)), payment.endsWith(QLatin1Char('p')));
    }
}

inline void payAll(const Lease& lease) {
    pay(lease,
        {QStringLiteral("2005-01:450f"), QStringLiteral("2005-02:450f"), QStringLiteral("2005-03:450f")});
}

// "2005-04-01|75|0|0|Cleaning": date, charge, credit, paid and description.
inline qint64 addEntry(const Lease& lease, const QString& entryText, qint64 contractId = 0) {
    const QStringList parts = entryText.split(QLatin1Char('|'));
    AccountEntry entry;
    entry.tenantId = lease.tenantId;
    entry.contractId = contractId == 0 ? lease.contractId : contractId;
    entry.date = QDate::fromString(parts.at(0), Qt::ISODate);
    entry.charge = RentFixture::money(parts.at(1));
    entry.credit = RentFixture::money(parts.at(2));
    entry.paid = RentFixture::money(parts.at(3));
    entry.description = parts.at(4);
    return AccountEntries::insert(entry);
}

inline QVariant contractField(qint64 contractId, const QString& field) {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM Contract WHERE ContractID = ?").arg(field),
                       {contractId});
}

// The worked example as a ledger in memory, without a database: José {Jr}
// Ñúñez's deposit of 500.00 received 15 December 2004 on contract 42 at
// Birch Hall 1A (1 January to 31 March 2005), a payment of 20.00 on the
// account, a cleaning charge of 75.00, and March unpaid with its late fee.
inline DepositLedger workedExampleLedger() {
    DepositLedger ledger;
    DepositContract& contract = ledger.contract;
    contract.contractId = 42;
    contract.tenantId = 7;
    contract.buildingName = QStringLiteral("Birch Hall");
    contract.unitName = QStringLiteral("1A");
    contract.tenantFirstName = QStringLiteral("José");
    contract.tenantMiddleName = QStringLiteral("{Jr}");
    contract.tenantLastName = QStringLiteral("Ñúñez");
    contract.beginDate = QDate(2005, 1, 1);
    contract.endDate = QDate(2005, 3, 31);
    contract.depositPaid = RentFixture::money(QStringLiteral("500"));
    contract.depositPaidDate = QDate(2004, 12, 15);
    AccountEntry payment;
    payment.feeId = 1;
    payment.date = QDate(2005, 2, 10);
    payment.description = QStringLiteral("Account payment");
    payment.paid = RentFixture::money(QStringLiteral("20"));
    ledger.creditEntries.push_back(payment);
    AccountEntry cleaning;
    cleaning.feeId = 2;
    cleaning.date = QDate(2005, 4, 1);
    cleaning.description = QStringLiteral("Cleaning");
    cleaning.charge = RentFixture::money(QStringLiteral("75"));
    ledger.chargeEntries.push_back(cleaning);
    RentDueItem march;
    march.contractId = 42;
    march.monthName = QStringLiteral("March");
    march.month = 3;
    march.year = 2005;
    march.rent = RentFixture::money(QStringLiteral("450"));
    march.due = march.rent;
    march.lateFee = RentFixture::money(QStringLiteral("45"));
    ledger.rentRows.append(march);
    return ledger;
}

} // namespace DepositFixture
