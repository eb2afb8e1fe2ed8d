#pragma once

#include "common/money.h"
#include "reports/cash_flow_details.h"

#include <QDate>
#include <QList>
#include <QString>

class CashFlowReport;

// The rent of a cash flow's month, tenant by tenant, as the owner's column
// counts it (table RentReceiptCache of the cache database): one row for each
// tenant with a contract on the properties in the rent period, with the rent
// expected from the tenant on the property of the tenant's first contract
// there, completed by the first remitted payment for the month; and one row of
// its own for every other remitted payment with rent or utilities (partial
// payments, payments for earlier months).
class RentReceiptCache {
public:
    struct Row {
        QString tenantId; // empty on a payment's own row
        QString firstName;
        QString lastName;
        QString unit;
        Money rentExpected;
        Money adjustment;
        bool currentTenant = false;
        QString period; // "Jan-2004"
        bool rentMarked = false;
        Money rentPaid;
        Money utilitiesPaid;
        QString comments;
        QString checkNumber;
        QDate checkDate;
        QString tenantName() const { return firstName + QLatin1Char(' ') + lastName; }
    };

    // The rows for the report's month from the remitted rent payments (in
    // the order of their detail list), ordered by unit, first and last name.
    static QList<Row> build(const CashFlowReport& report,
                            const QList<CashFlowDetails::RentPayment>& remitted);
    // Empties the cache table and writes the rows, in one transaction.
    static void store(const QList<Row>& rows);
    // build, store, and the rows as the table orders them.
    static QList<Row> fill(const CashFlowReport& report, const QList<CashFlowDetails::RentPayment>& remitted);

private:
    static QList<Row> expectedRows(const CashFlowReport& report);
};
