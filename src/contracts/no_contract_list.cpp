/*
 * Finds the tenants that have receipts but no contract and turns them into display entries.
 * tenantsWithoutContracts reads the tenant keys, describe resolves each key to a name and a
 * location, and gridRows flattens the entries into the two-column rows shared by the window and
 * its printed file.
 */
#include "contracts/no_contract_list.h"

#include "data/connections.h"
#include "data/sql.h"
#include "people/tenant_name.h"
#include "people/tenant_records.h"

#include <QSqlQuery>

namespace NoContractList {

QString reportName() {
    return QStringLiteral("Tenants with financial receipts and no contract");
}

// Produces one entry per key in input order, so a repeated key gives a repeated entry. A key with
// no tenant keeps an empty foundIn.
QList<NoContractTenant> describe(const QList<qint64>& tenantIds) {
    QList<NoContractTenant> tenants;
    for (qint64 tenantId : tenantIds) {
        const TenantName name = TenantName::of(tenantId);
        if (!name.found) {
            tenants.append({tenantId, TenantRecords::notFoundMessage(tenantId), QString()});
            continue;
        }
        tenants.append({tenantId, name.listName(),
                        name.deleted ? QStringLiteral("Recycle Bin") : QStringLiteral("Tenant List")});
    }
    return tenants;
}

QList<NoContractTenant> tenantsWithoutContracts() {
    // UNION drops duplicates, so a tenant with both payments and fees is listed once. The rows
    // come back in ascending TenantID order.
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Receipts.TenantID"),
                    QStringLiteral("FROM (SELECT TenantID FROM Payment UNION SELECT TenantID FROM Fee) AS "
                                   "Receipts"),
                    QStringLiteral("WHERE NOT EXISTS (SELECT ContractID FROM Contract WHERE "
                                   "Contract.TenantID = Receipts.TenantID)"),
                    QStringLiteral("ORDER BY Receipts.TenantID;")}));
    QList<qint64> tenantIds;
    while (query.next())
        tenantIds.append(query.value(0).toLongLong());
    return describe(tenantIds);
}

// Each row is exactly two strings, name then foundIn; the dialog's grid loop depends on that.
QList<QStringList> gridRows(const QList<NoContractTenant>& tenants) {
    QList<QStringList> rows;
    for (const NoContractTenant& tenant : tenants)
        rows.append({tenant.name, tenant.foundIn});
    return rows;
}

} // namespace NoContractList
