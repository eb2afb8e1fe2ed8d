/*
 * Builds the user texts of the tenant commands and runs their database steps through the Sql
 * helpers on the connection given. binRefusal counts the tenant's contracts around today's serial
 * day; sendToRecycleBin does not run that check itself. Sending to the recycle bin and restoring
 * from it share setDeleted, which changes the Deleted flag only after finding the row.
 * deletePermanently removes the row outright.
 */
#include "people/tenant_records.h"

#include "common/serial_date.h"
#include "data/sql.h"

namespace TenantRecords {

const QStringList TextFields = {
    QStringLiteral("FirstName"),    QStringLiteral("MiddleName"),  QStringLiteral("LastName"),
    QStringLiteral("StudentID"),    QStringLiteral("PhoneNumber"), QStringLiteral("AddressLine1"),
    QStringLiteral("AddressLine2"), QStringLiteral("City"),        QStringLiteral("State"),
    QStringLiteral("Zip"),          QStringLiteral("EMail"),       QStringLiteral("CellPhone"),
    QStringLiteral("WorkPhone"),    QStringLiteral("OtherPhone"),  QStringLiteral("School")};

QString contractQuestion(const QString& firstName, const QString& lastName) {
    // Uses first and last name only, without the middle name.
    return QStringLiteral("Tenants are placed into a rental by writing a contract with the tenant.\r\r"
                          "Would you like to write a contract with ") +
           firstName + QLatin1Char(' ') + lastName + QStringLiteral(" now?");
}

int tenantCount(const QSqlDatabase& db) {
    return Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Tenant")).toInt();
}

BinRefusal binRefusal(qint64 tenantId, const QDate& today, const QSqlDatabase& db) {
    // Contract dates are compared as serial day numbers, so today is converted once and bound to
    // each placeholder. A contract whose EndDate equals today still counts as current.
    const int day = SerialDate::fromDate(today);
    const QVariant current = Sql::scalar(
        db,
        QStringLiteral(
            "SELECT COUNT(*) FROM Contract WHERE (TenantID = ?) AND (BeginDate <= ?) AND (EndDate >= ?)"),
        {tenantId, day, day});
    // A current contract takes precedence: the future-contract query runs only when the first
    // count is zero.
    if (current.toInt() > 0)
        return BinRefusal::CurrentTenant;
    const QVariant future = Sql::scalar(
        db, QStringLiteral("SELECT COUNT(*) FROM Contract WHERE (TenantID = ?) AND (BeginDate > ?)"),
        {tenantId, day});
    if (future.toInt() > 0)
        return BinRefusal::FutureContract;
    return BinRefusal::None;
}

QString binRefusalMessage(BinRefusal refusal, const QString& name) {
    switch (refusal) {
    case BinRefusal::CurrentTenant:
        return QStringLiteral("You cannot delete ") + name +
               QStringLiteral(" because he/she is a current tenant.");
    case BinRefusal::FutureContract:
        return QStringLiteral("You cannot delete ") + name +
               QStringLiteral(" because he/she has a future contract.");
    case BinRefusal::None:
        break;
    }
    // Reached for None, and for any value outside the enum, giving empty text.
    return QString();
}

QString binQuestion(const QString& name) {
    return QStringLiteral("Are you sure you want to send ") + name +
           QStringLiteral(" to the Tenant Recycle Bin?");
}

QString notFoundMessage(qint64 tenantId) {
    return QStringLiteral("Tenant ID ") + QString::number(tenantId) + QStringLiteral(" not found");
}

namespace {

// A select by key comes first, so a missing tenant returns false and no update runs. The flag is
// written as 1 or 0, matching the Deleted=1 filter of recycleBinStatement.
bool setDeleted(qint64 tenantId, bool deleted, const QSqlDatabase& db) {
    if (!Sql::scalar(db, QStringLiteral("SELECT TenantID FROM Tenant WHERE TenantID = ?"), {tenantId})
             .isValid())
        return false;
    Sql::update(db, QStringLiteral("Tenant"), QStringLiteral("TenantID"), tenantId,
                {{QStringLiteral("Deleted"), deleted ? 1 : 0}});
    return true;
}

} // namespace

bool sendToRecycleBin(qint64 tenantId, const QSqlDatabase& db) {
    return setDeleted(tenantId, true, db);
}

QString recycleBinStatement() {
    // Ties on last name are broken by first name, then middle name, then student ID.
    return Sql::lines({QStringLiteral("SELECT FirstName, MiddleName, LastName, StudentID, TenantID"),
                       QStringLiteral("FROM Tenant"), QStringLiteral("WHERE Tenant.Deleted=1"),
                       QStringLiteral("ORDER BY LastName, FirstName, MiddleName, StudentID;")});
}

bool restore(qint64 tenantId, const QSqlDatabase& db) {
    return setDeleted(tenantId, false, db);
}

QString restoredMessage(const QString& firstName, const QString& middleName, const QString& lastName) {
    return firstName + QLatin1Char(' ') + middleName + QLatin1Char(' ') + lastName +
           QStringLiteral(" has been restored to your tenant list.");
}

QString fullName(const QString& firstName, const QString& middleName, const QString& lastName) {
    // Example: first "A", empty middle and last "B" give "A B"; with middle "M" they give "A M B".
    QString name = firstName;
    if (!middleName.isEmpty())
        name += QLatin1Char(' ') + middleName;
    return name + QLatin1Char(' ') + lastName;
}

QString permanentDeleteQuestion(const QString& fullName) {
    return QStringLiteral("Are you sure you want to permanently delete ") + fullName +
           QStringLiteral("?  This action cannot be reversed.");
}

QString permanentlyDeletedMessage(const QString& fullName) {
    return fullName + QStringLiteral(" has been permanently deleted.");
}

void deletePermanently(qint64 tenantId, const QSqlDatabase& db) {
    // Deletes by key with no check that the tenant is in the recycle bin or passes binRefusal.
    Sql::remove(db, QStringLiteral("Tenant"), QStringLiteral("TenantID"), tenantId);
}

} // namespace TenantRecords
