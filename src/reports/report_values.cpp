/*
 * Formats the values that reports place into their templates: money, dates, percentages, person
 * names and addresses. It also gathers manager and tenant address blocks from the database or from
 * a landlord cursor. The program start date is cached on first use and stands in for today's date
 * on every document, so documents printed in one session share that date unless
 * setProgramStartDate changes it. The add functions put these values into a TVornReport under
 * fixed placeholders.
 */
#include "reports/report_values.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "reports/vorn_report.h"

#include <QLocale>
#include <QSqlRecord>

namespace ReportValues {

namespace {
// Invalid until first requested or set; programStartDate fills it lazily.
QDate g_programStartDate;

QString field(const QSqlRecord& record, const char* name) {
    return record.value(QLatin1String(name)).toString();
}

AddressBlock addressOf(const QSqlRecord& record) {
    return {addressLine(field(record, "AddressLine1"), field(record, "AddressLine2")),
            cityStateZip(field(record, "City"), field(record, "State"), field(record, "Zip"))};
}
} // namespace

QString money(Money amount) {
    return amount.toCurrencyString();
}

QString shortDate(const QDate& date) {
    return Regional::formatShortDate(date);
}

QString longDate(const QDate& date) {
    // An invalid date prints as empty text.
    if (!date.isValid())
        return QString();
    // Regional month name, then the day without a leading zero, a comma and the year; day 5 prints
    // as "5", not "05".
    return QStringLiteral("%1 %2, %3")
        .arg(Regional::monthName(date.month()))
        .arg(date.day())
        .arg(date.year());
}

QString percent(double percentage) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Two decimals with the system decimal mark and no grouping; in a locale using a point, 1234.5
    // gives "1234.50%".
    return locale.toString(percentage, 'f', 2) + QLatin1Char('%');
}

QDate programStartDate() {
    // The first call fixes the date, so a session running past midnight keeps its starting day.
    if (!g_programStartDate.isValid())
        g_programStartDate = CurrentDate();
    return g_programStartDate;
}

void setProgramStartDate(const QDate& date) {
    g_programStartDate = date;
}

QString todaysDate() {
    return longDate(programStartDate());
}

QString personName(const QString& first, const QString& middle, const QString& last) {
    QString name = first;
    // An empty middle name adds no extra space, but an empty first or last name still leaves its
    // separating space.
    if (!middle.isEmpty())
        name += QLatin1Char(' ') + middle;
    return name + QLatin1Char(' ') + last;
}

QString addressLine(const QString& line1, const QString& line2) {
    return line2.isEmpty() ? line1 : line1 + QLatin1Char(' ') + line2;
}

QString cityStateZip(const QString& city, const QString& state, const QString& zip) {
    // No part is skipped, so empty fields still leave the ", " and the space.
    return city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
}

ManagerBlock managerBlock(const TableCursor& manager) {
    // A cursor that is not on a row gives an empty block, so the manager placeholders print blank.
    if (manager.currentRow() < 0)
        return {};
    auto text = [&manager](const char* name) { return manager.text(QLatin1String(name)); };
    return {personName(text("FirstName"), text("MiddleName"), text("LastName")), text("PhoneNumber"),
            addressLine(text("Address1"), text("Address2")),
            cityStateZip(text("City"), text("State"), text("Zip")), text("EMail")};
}

ManagerBlock firstManager() {
    // Only landlords with TypeCode 1 or 3 are considered, and the one with the lowest LandlordID
    // is used.
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT FirstName, MiddleName, LastName, PhoneNumber, Address1, Address2, "
                                   "City, State, Zip, EMail"),
                    QStringLiteral("FROM Landlord"), QStringLiteral("WHERE TypeCode = 1 OR TypeCode = 3"),
                    QStringLiteral("ORDER BY LandlordID")}));
    // With no such landlord the block is empty.
    if (!query.next())
        return {};
    auto text = [&query](int column) { return query.value(column).toString(); };
    return {personName(text(0), text(1), text(2)), text(3), addressLine(text(4), text(5)),
            cityStateZip(text(6), text(7), text(8)), text(9)};
}

void addManagerBlock(TVornReport& report, const ManagerBlock& manager) {
    report.Add(QStringLiteral("[$ManagerName$]"), manager.name);
    report.Add(QStringLiteral("[$ManagerPhoneNumber$]"), manager.phoneNumber);
    report.Add(QStringLiteral("[$ManagerAddress$]"), manager.address);
    report.Add(QStringLiteral("[$ManagerCityStateZip$]"), manager.cityStateZip);
}

AddressBlock tenantAddressBlock(qint64 tenantId) {
    // Uses the current date, not the cached program start date. It is written into the SQL text as
    // a serial value rather than bound as a parameter.
    const QString today = SerialDate::sqlText(CurrentDate());
    QSqlQuery rental = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Unit.AddressLine1, Unit.AddressLine2, Unit.City, "
                                   "Unit.State, Unit.Zip"),
                    QStringLiteral("FROM Contract INNER JOIN Unit ON Contract.UnitID = Unit.UnitID"),
                    QStringLiteral("WHERE (Contract.TenantID = ?) AND (Contract.BeginDate <= ") + today +
                        QStringLiteral(") AND (Contract.EndDate >= ") + today + QStringLiteral(")"),
                    QStringLiteral("ORDER BY Contract.BeginDate, Contract.ContractID;")}),
        {tenantId});
    // The address of the tenant's current rental, earliest contract first, takes precedence over
    // the address on the tenant record.
    if (rental.next())
        return addressOf(rental.record());
    QSqlQuery tenant =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT AddressLine1, AddressLine2, City, State, Zip FROM Tenant "
                                 "WHERE TenantID = ?"),
                  {tenantId});
    if (tenant.next())
        return addressOf(tenant.record());
    // A tenant with neither a current contract nor a tenant row gives an empty block.
    return {};
}

void addTenantAddressBlock(TVornReport& report, const AddressBlock& address) {
    report.Add(QStringLiteral("[$TenantAddress$]"), address.address);
    report.Add(QStringLiteral("[$TenantCityStateZip$]"), address.cityStateZip);
}

} // namespace ReportValues
