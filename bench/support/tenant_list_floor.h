#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class TenantDatasets;

// The floors of the tenant list's operations: one plain read of the rows the
// user then sees, with the program's own statements.
namespace TenantListFloor {

// Reads every row of the tenant list for a view condition and a unit.
qint64 readList(const QString& viewCondition, std::optional<qint64> unitId);
// Reads the rows the pages show of one tenant: its own row, its contracts,
// payments, account entries and notes, and its current and future rental.
qint64 readTenant(const TenantDatasets& tenants, qint64 tenantId);

} // namespace TenantListFloor
