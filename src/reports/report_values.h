#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

class TVornReport;
class TableCursor;

// The values that read the same in every document: money, dates, today's
// date line, person names, the manager block and the tenant address block.
namespace ReportValues {

// "$1,234.50" / "($1,234.50)": the system's currency format, two decimals.
QString money(Money amount);
// The system's short date ("3/5/2004"); empty for an invalid date.
QString shortDate(const QDate& date);
// "March 5, 2004".
QString longDate(const QDate& date);
// "8.00%": a percentage in fixed notation with two decimals and the system's
// decimal separator.
QString percent(double percentage);

// The day the program started: set at start-up, or else taken from the
// platform clock when a document first asks for it. Setting an invalid date
// forgets it, so the next request takes the clock again (tests).
QDate programStartDate();
void setProgramStartDate(const QDate& date);
// "[$TodaysDate$]": the long date of the day the program started.
QString todaysDate();

// FirstName, then MiddleName when not empty, then LastName, joined by blanks.
QString personName(const QString& first, const QString& middle, const QString& last);
// Line 1, followed by a blank and line 2 when line 2 is not empty.
QString addressLine(const QString& line1, const QString& line2);
// City + ", " + State + " " + Zip.
QString cityStateZip(const QString& city, const QString& state, const QString& zip);

// The manager as documents print it: the current row of the managers
// (the data module's sqlManager); every field empty when there is no manager.
struct ManagerBlock {
    QString name;
    QString phoneNumber;
    QString address;
    QString cityStateZip;
    QString email; // the contract form prints it
};
ManagerBlock managerBlock(const TableCursor& managers);
// The first manager (Landlord rows with TypeCode 1 or 3, by key): the row the
// managers query stands on unless a window moved it.
ManagerBlock firstManager();
// Adds "[$ManagerName$]", "[$ManagerPhoneNumber$]", "[$ManagerAddress$]" and
// "[$ManagerCityStateZip$]".
void addManagerBlock(TVornReport& report, const ManagerBlock& manager);

// Where a tenant's mail goes: the unit of a contract of the tenant that
// covers today, otherwise the tenant's own (permanent) address.
struct AddressBlock {
    QString address;
    QString cityStateZip;
};
AddressBlock tenantAddressBlock(qint64 tenantId);
// Adds "[$TenantAddress$]" and "[$TenantCityStateZip$]".
void addTenantAddressBlock(TVornReport& report, const AddressBlock& address);

} // namespace ReportValues
