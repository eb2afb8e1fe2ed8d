#include "people/tenant_name.h"

#include "data/sql.h"

#include <QSqlQuery>

// Fills a TenantName from the one Tenant row with the given id on the given connection, reading
// the columns by their position in the SELECT. With no row every field keeps its default and found
// stays false.
TenantName TenantName::of(qint64 tenantId, const QSqlDatabase& db) {
    QSqlQuery query = Sql::exec(
        db, QStringLiteral("SELECT FirstName, LastName, Deleted FROM Tenant WHERE TenantID = ?"), {tenantId});
    TenantName name;
    if (query.next()) {
        name.firstName = query.value(0).toString();
        name.lastName = query.value(1).toString();
        name.deleted = query.value(2).toInt() != 0;
        name.found = true;
    }
    return name;
}
