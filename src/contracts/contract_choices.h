#pragma once

#include "accounts/rent_period.h"

#include <QList>
#include <QString>

// A contract as the contract lists offer it: its key and its reference text,
// the begin date, " - ", the end date (short date format), " in " and the
// property name.
struct ContractChoice {
    qint64 contractId = 0;
    QString referenceInfo;
};

// The contract lists of the account entry and contract chooser windows, by
// begin date, end date, property and unit name. Only contracts whose property
// and unit are found are listed. Database failures raise DbError.
namespace ContractChoices {

// Every contract of the tenant.
QList<ContractChoice> ofTenant(qint64 tenantId);
// The tenant's contracts whose dates overlap the rent period.
QList<ContractChoice> inRentPeriod(qint64 tenantId, const RentPeriod& period);
// The reference text of one contract; empty when it is not found.
QString referenceText(qint64 contractId);

} // namespace ContractChoices
