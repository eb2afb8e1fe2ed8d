/*
 * Measures the floor cost of the tenant list's reads: each function runs the program's own SQL
 * through FloorTimer::readAll on the main connection and returns the number of rows read. readList
 * reads the list's statement for a view condition and a unit. readTenant reads the tenant's own
 * row, then the statement of each detail dataset with the tenant's id written in place of its
 * parameter.
 */
#include "support/tenant_list_floor.h"

#include "data/connections.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"
#include "support/floor_timer.h"

#include <QRegularExpression>

namespace TenantListFloor {

qint64 readList(const QString& viewCondition, std::optional<qint64> unitId) {
    return FloorTimer::readAll(Connections::main(), TenantViews::tenantStatement(viewCondition, unitId));
}

qint64 readTenant(const TenantDatasets& tenants, qint64 tenantId) {
    // The \b stops ":TenantID" from matching inside a longer parameter name; the expression is
    // built once and reused on each call.
    static const QRegularExpression parameter(QStringLiteral(":TenantID\\b"));
    const QString id = QString::number(tenantId);
    qint64 rows = FloorTimer::readAll(Connections::main(),
                                      QStringLiteral("SELECT * FROM Tenant WHERE TenantID = ") + id);
    for (const Dataset* detail : {tenants.sqlContract, tenants.sqlPayment, tenants.sqlFee,
                                  tenants.sqlTenantNote, tenants.sqlCurrentAddress, tenants.sqlFutureAddress})
        if (!detail->sql().isEmpty())
            rows += FloorTimer::readAll(Connections::main(), QString(detail->sql()).replace(parameter, id));
    return rows;
}

} // namespace TenantListFloor
