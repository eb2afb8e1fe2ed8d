/*
 * Lists a tenant's contracts as key-and-period pairs by reading table Contract on the main
 * connection, in the order the "Select Contract" window shows them.
 */
#include "contracts/contract_periods.h"

#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"

#include <QSqlQuery>

// Rows come back by begin date, and the key breaks ties so that contracts with the same begin date
// keep a fixed order; a tenant with no contracts gets an empty list.
QList<ContractPeriod> ContractPeriod::ofTenant(qint64 tenantId) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT ContractID, BeginDate, EndDate"), QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE (Contract.TenantID = ?)"),
                    QStringLiteral("ORDER BY BeginDate, ContractID;")}),
        {tenantId});
    QList<ContractPeriod> periods;
    // Each period text is built by TenantDatasets::dateRangeText from the raw begin and end
    // columns.
    while (query.next())
        periods.append(
            {query.value(0).toLongLong(), TenantDatasets::dateRangeText(query.value(1), query.value(2))});
    return periods;
}
