#pragma once

#include "data/connections.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The tenant records behind the tenant commands: the fifteen fields the
// tenant window edits, the checks that keep a current or future tenant out of
// the recycle bin, sending to and restoring from the recycle bin, the
// permanent delete (which removes only the Tenant row) and the texts the user
// is shown along the way. Nothing here touches a widget.
namespace TenantRecords {

// The Tenant fields of the tenant window, in the order they are written.
extern const QStringList TextFields;

// The contract question asked after the first tenant of a database was added.
QString contractQuestion(const QString& firstName, const QString& lastName);
// The number of rows in Tenant, those in the recycle bin included.
int tenantCount(const QSqlDatabase& db = Connections::main());

// Why a tenant can't be sent to the recycle bin on `today`.
enum class BinRefusal { None, CurrentTenant, FutureContract };
// A contract in force today (ending today included) refuses first; then a
// contract that begins after today.
BinRefusal binRefusal(qint64 tenantId, const QDate& today, const QSqlDatabase& db = Connections::main());
// The information shown for a refusal; empty text for None. name: "First Last".
QString binRefusalMessage(BinRefusal refusal, const QString& name);
QString binQuestion(const QString& name);
// "Tenant ID " + id + " not found".
QString notFoundMessage(qint64 tenantId);
// Sets the tenant's Deleted flag; false when there is no such tenant.
bool sendToRecycleBin(qint64 tenantId, const QSqlDatabase& db = Connections::main());

// The recycle bin list: the tenants whose Deleted flag is set.
QString recycleBinStatement();
// Clears the tenant's Deleted flag; false when there is no such tenant.
bool restore(qint64 tenantId, const QSqlDatabase& db = Connections::main());
// First + " " + middle + " " + last: two blanks stand when there is no middle name.
QString restoredMessage(const QString& firstName, const QString& middleName, const QString& lastName);
// First, " " + middle when there is one, " " + last.
QString fullName(const QString& firstName, const QString& middleName, const QString& lastName);
QString permanentDeleteQuestion(const QString& fullName);
QString permanentlyDeletedMessage(const QString& fullName);
// Removes the Tenant row only; the tenant's contracts, payments, account
// entries and notes stay where they are. Raises DbError on failure.
void deletePermanently(qint64 tenantId, const QSqlDatabase& db = Connections::main());

} // namespace TenantRecords
