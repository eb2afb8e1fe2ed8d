#pragma once

// The tenant, contract and payments the payment tests start from.

#include "accounts/payment_record.h"
#include "accounts/rent_payment_decision.h"
#include "rent_fixture.h"

namespace PaymentFixture {

struct TenantWithContract {
    qint64 tenantId = 0;
    qint64 contractId = 0;
};

// Ann Archer with a contract for 2005 at Birch Hall, 500.00 a month, due on
// the 1st with 5 days' grace, late fee 25.00 and 5.00 a day (45.00 as of 10 June).
inline TenantWithContract addLateFeeTenant() {
    TenantWithContract added;
    added.tenantId = RentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    RentFixture::ContractTerms terms;
    terms.begin = QDate(2005, 1, 1);
    terms.end = QDate(2005, 12, 31);
    terms.lateFee = RentFixture::money(QStringLiteral("25"));
    terms.dailyLateFee = RentFixture::money(QStringLiteral("5"));
    added.contractId = RentFixture::addContract(added.tenantId, RentFixture::addProperty(), terms);
    return added;
}

// What the user enters for a payment of the month of 2005.
inline RentPaymentEntry entryFor(qint64 tenantId, int month, const QString& rent, const QDate& date) {
    RentPaymentEntry entry;
    entry.tenantId = tenantId;
    entry.month = month;
    entry.year = 2005;
    entry.rent = RentFixture::money(rent);
    entry.date = date;
    return entry;
}

// A partial payment of 450.50 + 20.00 for the month of 2005 with every field
// set: check "1042", paid on the 2nd, received on the 3rd, the late fee handled.
inline PaymentRecord fullRecord(qint64 tenantId, qint64 contractId, int month) {
    PaymentRecord payment;
    payment.tenantId = tenantId;
    payment.contractId = contractId;
    payment.month = month;
    payment.year = 2005;
    payment.checkNumber = QStringLiteral("1042");
    payment.checkDate = QDate(2005, month, 2);
    payment.receivedDate = QDate(2005, month, 3);
    payment.rentAmount = RentFixture::money(QStringLiteral("450.5"));
    payment.utilitiesAmount = RentFixture::money(QStringLiteral("20"));
    payment.comments = QStringLiteral("first");
    payment.partial = true;
    payment.ignoreLateFee = true;
    return payment;
}

} // namespace PaymentFixture
