#pragma once

#include "data/connections.h"

#include <QSqlDatabase>
#include <QString>

// A tenant's first and last name as the messages name the tenant.
struct TenantName {
    QString firstName;
    QString lastName;
    bool deleted = false; // the tenant is in the recycle bin
    bool found = false;

    // Reads the names; found stays false when there is no such tenant.
    static TenantName of(qint64 tenantId, const QSqlDatabase& db = Connections::main());
    // Last name + ", " + first name, as lists show a tenant.
    QString listName() const { return lastName + QStringLiteral(", ") + firstName; }
};
