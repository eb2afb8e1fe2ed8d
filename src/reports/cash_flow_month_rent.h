#pragma once

#include "accounts/contract_month.h"
#include "accounts/rent_snapshot.h"
#include "common/money.h"

#include <QList>

class CashFlowScope;

// The rent of the report month for the tenants of a cash flow, by the month
// rent calculator (TContractMonth with the program's settings) working on one
// snapshot of their contracts, schedules and payments, so that many tenants
// cost a few statements in all. Also the expected rent of the month: what
// the private, double and triple contracts of the properties owe.
class CashFlowMonthRent {
public:
    // The tenants' rent for the month; `everyTenant` reads all tenants at once.
    CashFlowMonthRent(const QList<qint64>& tenantIds, bool everyTenant, int month, int year);

    // The rent the contract owes for the month (0 when it is not in the month).
    Money ofContract(qint64 tenantId, qint64 contractId);
    // The rent of all the tenant's contracts on the property.
    Money inBuilding(qint64 tenantId, qint64 buildingId);

    // The rent owed for the month by the contracts of bedroom types 1 to 3
    // on the units of the properties; other bedroom types add nothing.
    static Money expectedRent(const CashFlowScope& scope, int month, int year);

private:
    const TContractMonth& calculatedFor(qint64 tenantId);

    RentSnapshot m_snapshot;
    TContractMonth m_calculator;
    qint64 m_calculatedTenant = -1;
};
