#pragma once

#include "accounts/rent_due_cache_filler.h"
#include "common/money.h"

#include <QList>
#include <QString>

// The rows of the rent-due cache as the rent due report and the tenant
// documents read them, after a filler has computed them.
namespace RentDueCacheReader {

// The rows of the contracts, by year, month and contract.
QList<RentDueItem> ofContracts(const QList<qint64>& contractIds);
// The rows of a tenant, by year and month (then contract).
QList<RentDueItem> ofTenant(qint64 tenantId);
// Every row, a tenant's rows together: by last name, first name, tenant,
// year, month and contract.
QList<RentDueItem> all();

// One tenant of the cache with the rent still due over all its rows.
struct TenantTotal {
    qint64 tenantId = 0;
    QString lastName;
    QString firstName;
    Money totalDue;
};
// Every tenant of the cache by last name, then first name.
QList<TenantTotal> totalsByTenant();

// "March 2005" / "Mar 2005": the month name the cache holds and the year.
QString period(const RentDueItem& item);

} // namespace RentDueCacheReader
