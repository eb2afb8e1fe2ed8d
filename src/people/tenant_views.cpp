/*
 * Builds the SQL text behind the tenant browser and runs the small look-ups around it. The view
 * conditions compare contract dates with today's serial day number, and tenantFromAndWhere picks
 * one of four FROM/WHERE shapes depending on whether a condition and a unit are given;
 * tenantStatement wraps that shape, and openTenantList puts it into sqlTenant. The rental filter
 * keeps its display entries and unit keys in parallel lists, read back by index through
 * rentalUnit. The address statements read the tenant key from a named parameter, which
 * setUpAddressQueries ties to sqlTenant as their master.
 */
#include "people/tenant_views.h"

#include "common/serial_date.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "platform/platform.h"

namespace TenantViews {

namespace {

// Inner joins, so a tenant only appears with a contract whose unit and building both exist.
const QString AddressFromLine = QStringLiteral(
    "FROM Building INNER JOIN (Tenant INNER JOIN (Unit INNER JOIN Contract ON Unit.UnitID = Contract.UnitID) "
    "ON Tenant.TenantID = Contract.TenantID) ON Building.BuildingID = Unit.BuildingID");

// SQLite names the columns of a parenthesised join "City:1" when another
// table of the join has the same field, so every column carries its name.
const QString UnitColumns = QStringLiteral(
    "Building.Name AS BuildingName, Unit.Name AS UnitName, Unit.UnitID AS UnitID, "
    "Unit.NumberOfSpaces AS NumberOfSpaces, Unit.PhoneNumber AS PhoneNumber, Unit.AddressLine1 AS "
    "AddressLine1, "
    "Unit.AddressLine2 AS AddressLine2, Unit.City AS City, Unit.State AS State, Unit.Zip AS Zip, ");
// Has no trailing comma and is always the last part of a column list.
const QString ContractColumns =
    QStringLiteral("Contract.BeginDate AS BeginDate, Contract.EndDate AS EndDate, Contract.SSRent AS SSRent, "
                   "Contract.FWRent AS FWRent, Contract.TransferredFromTenantID AS TransferredFromTenantID");

QString number(qint64 value) {
    return QString::number(value);
}

QString dayCountText(const QString& lead, int displayDays) {
    return lead + QString::number(displayDays) + QStringLiteral(" Days");
}

// A tenant with several matching contracts yields several rows here; the DISTINCT in
// tenantStatement folds them into one. Only the shapes with a view condition join Building and
// drop inactive properties; the unit-only shape does not, and the bare shape lists tenants without
// any contract. Example: unit 12 with a condition C gives "WHERE (Building.Unactive = 0) AND
// (Tenant.Deleted=0) AND (Contract.UnitID = 12) AND C".
QString tenantFromAndWhere(const QString& viewCondition, std::optional<qint64> unitId) {
    if (!viewCondition.isEmpty() && unitId)
        return Sql::lines(
            {QStringLiteral("FROM Tenant INNER JOIN ((Contract INNER JOIN Unit ON Contract.UnitID = "
                            "Unit.UnitID) INNER JOIN Building ON Contract.BuildingID = "
                            "Building.BuildingID) ON Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE (Building.Unactive = 0) AND (Tenant.Deleted=0) AND "
                            "(Contract.UnitID = ") +
                 number(*unitId) + QStringLiteral(") AND ") + viewCondition});
    if (!viewCondition.isEmpty())
        return Sql::lines({QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN Building ON "
                                          "Contract.BuildingID = Building.BuildingID) ON Tenant.TenantID = "
                                          "Contract.TenantID"),
                           QStringLiteral("WHERE ((Building.Unactive = 0) AND (Tenant.Deleted=0) AND ") +
                               viewCondition + QLatin1Char(')')});
    if (unitId)
        return Sql::lines(
            {QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN Unit ON Contract.UnitID = "
                            "Unit.UnitID) ON Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE (Tenant.Deleted=0) AND (Contract.UnitID = ") + number(*unitId) +
                 QLatin1Char(')')});
    return Sql::lines({QStringLiteral("FROM Tenant"), QStringLiteral("WHERE (Tenant.Deleted=0)")});
}

QString todayText() {
    return SerialDate::sqlText(CurrentDate());
}

} // namespace

// ViewCount or any other index outside the enum gives empty text.
QString viewText(int view, int displayDays) {
    switch (view) {
    case AllTenants:
        return QStringLiteral("All Tenants");
    case CurrentContracts:
        return QStringLiteral("Tenants with Current Contracts");
    case FutureContracts:
        return QStringLiteral("Tenants with Future Contracts");
    case PastContracts:
        return QStringLiteral("Tenants with Past Contracts");
    case BeginInNextDays:
        return dayCountText(QStringLiteral("Tenants with Contracts that Begin in the Next "), displayDays);
    case EndInNextDays:
        return dayCountText(QStringLiteral("Tenants with Contracts that End in the Next "), displayDays);
    case BeganInLastDays:
        return dayCountText(QStringLiteral("Tenants with Contracts that Began in the Last "), displayDays);
    case EndedInLastDays:
        return dayCountText(QStringLiteral("Tenants with Contracts that Ended in the Last "), displayDays);
    default:
        return QString();
    }
}

QStringList viewTexts(int displayDays) {
    QStringList texts;
    // Entry i is the text of view i, so the list index matches the View value.
    for (int view = 0; view < ViewCount; ++view)
        texts << viewText(view, displayDays);
    return texts;
}

QStringList viewTexts() {
    return viewTexts(programSettings().DisplayDays);
}

// Dates are compared as serial day numbers. Example with t = 45000 and displayDays = 30:
// BeginInNextDays keeps begin dates 45000 to 45030, both inclusive; EndInNextDays keeps end dates
// 45001 to 45030, so a contract ending today counts only as current; EndedInLastDays keeps 44970
// to 44999. AllTenants reaches the default and gives no condition.
QString viewCondition(int view, const QDate& today, int displayDays) {
    const qint64 t = SerialDate::fromDate(today);
    const QString T = number(t);
    const QString later = number(t + displayDays);
    const QString earlier = number(t - displayDays);
    switch (view) {
    case CurrentContracts:
        return QStringLiteral("((Contract.BeginDate <= ") + T +
               QStringLiteral(") AND (Contract.EndDate >= ") + T + QStringLiteral("))");
    case FutureContracts:
        return QStringLiteral("((Contract.BeginDate > ") + T + QStringLiteral("))");
    case PastContracts:
        return QStringLiteral("((Contract.EndDate < ") + T + QStringLiteral("))");
    case BeginInNextDays:
        return QStringLiteral("((Contract.BeginDate >= ") + T +
               QStringLiteral(") AND (Contract.BeginDate <= ") + later + QStringLiteral("))");
    case EndInNextDays:
        return QStringLiteral("((Contract.EndDate > ") + T + QStringLiteral(") AND (Contract.EndDate <= ") +
               later + QStringLiteral("))");
    case BeganInLastDays:
        return QStringLiteral("((Contract.BeginDate >= ") + earlier +
               QStringLiteral(") AND (Contract.BeginDate < ") + T + QStringLiteral("))");
    case EndedInLastDays:
        return QStringLiteral("((Contract.EndDate >= ") + earlier +
               QStringLiteral(") AND (Contract.EndDate < ") + T + QStringLiteral("))");
    default:
        return QString();
    }
}

QString viewCondition(int view) {
    return viewCondition(view, CurrentDate(), programSettings().DisplayDays);
}

RentalFilter rentalFilter(const QSqlDatabase& db) {
    QSqlQuery units = Sql::exec(
        db, Sql::lines(
                {QStringLiteral("SELECT Building.Name AS BuildingName, Unit.Name AS UnitName, Unit.UnitID"),
                 QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID"),
                 QStringLiteral("WHERE Building.Unactive = 0"),
                 QStringLiteral("ORDER BY Building.Name, Unit.Name;")}));
    RentalFilter filter;
    // Index 0 is always "All Rentals", so entries always holds one more item than unitIds.
    filter.entries << AllRentals;
    while (units.next()) {
        // Ordered by building name and then unit name, as the query sorts them.
        filter.entries << units.value(0).toString() + QStringLiteral(":  ") + units.value(1).toString();
        filter.unitIds << units.value(2).toLongLong();
    }
    return filter;
}

int rentalIndexToSelect(int previousIndex, const RentalFilter& filter) {
    // Example: a previous index of 5 after the list shrinks to 3 entries gives 0.
    if (previousIndex < 0 || previousIndex >= filter.entries.size())
        return 0;
    return previousIndex;
}

std::optional<qint64> rentalUnit(const RentalFilter& filter, int index) {
    // Index 1 maps to unitIds[0]; index 0 ("All Rentals"), negatives and indexes past the end give
    // none.
    if (index < 1 || index > filter.unitIds.size())
        return std::nullopt;
    return filter.unitIds[index - 1];
}

QString tenantStatement(const QString& viewCondition, std::optional<qint64> unitId) {
    return Sql::lines(
        {QStringLiteral(
             "SELECT DISTINCT Tenant.TenantID, Tenant.FirstName, Tenant.MiddleName, Tenant.LastName, "
             "Tenant.StudentID"),
         tenantFromAndWhere(viewCondition, unitId),
         QStringLiteral("ORDER BY Tenant.LastName, Tenant.FirstName, Tenant.MiddleName, Tenant.TenantID")});
}

bool openTenantList(TenantDatasets& tenants, const QString& viewCondition, std::optional<qint64> unitId,
                    const std::function<int(const Dataset&)>& startRow) {
    tenants.sqlTenant->setSql(tenantStatement(viewCondition, unitId));
    tenants.sqlTenant->open(startRow);
    return !tenants.sqlTenant->isEmpty();
}

NoTenantCase noTenantCase(const QSqlDatabase& db) {
    QSqlQuery tenants =
        Sql::exec(db, Sql::lines({QStringLiteral("SELECT Tenant.FirstName"), QStringLiteral("FROM Tenant"),
                                  QStringLiteral("WHERE Tenant.Deleted=0;")}));
    // Any single row not in the recycle bin is enough to choose the criteria case.
    return tenants.next() ? NoTenantCase::CriteriaExcludeAll : NoTenantCase::NoTenantsEntered;
}

QString currentAddressStatement(const QDate& today) {
    const QString T = SerialDate::sqlText(today);
    // The date is written into the text, so the statement stays tied to the day it was built;
    // :TenantID is left as a named parameter. Only this statement adds ParkingSpaces and
    // ContractID.
    return Sql::lines({QStringLiteral("SELECT Tenant.TenantID AS TenantID, ") + UnitColumns +
                           QStringLiteral("Unit.ParkingSpaces AS ParkingSpaces, "),
                       QStringLiteral("Contract.ContractID AS ContractID, ") + ContractColumns,
                       AddressFromLine,
                       QStringLiteral("WHERE ((Tenant.TenantID =:TenantID) AND (Contract.BeginDate <= ") + T +
                           QStringLiteral(") AND (Contract.EndDate >= ") + T + QStringLiteral("));")});
}

QString futureAddressStatement(const QDate& today) {
    return Sql::lines({QStringLiteral("SELECT Tenant.TenantID AS TenantID, ") + UnitColumns, ContractColumns,
                       AddressFromLine,
                       QStringLiteral("WHERE ((Tenant.TenantID =:TenantID) AND (Contract.BeginDate > ") +
                           SerialDate::sqlText(today) + QStringLiteral("));")});
}

void setUpAddressQueries(TenantDatasets& tenants, const QDate& today) {
    tenants.sqlCurrentAddress->setSql(currentAddressStatement(today));
    // Only the current-rental query gets a key field; the future one has no ContractID column.
    tenants.sqlCurrentAddress->setKeyField(QStringLiteral("ContractID"));
    tenants.sqlFutureAddress->setSql(futureAddressStatement(today));
    for (Dataset* query : {tenants.sqlCurrentAddress, tenants.sqlFutureAddress})
        query->setMaster(tenants.sqlTenant, {QStringLiteral("TenantID")});
}

QString tenantName(const Dataset& tenantList) {
    // The middle name is left out.
    return tenantList.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
           tenantList.text(QStringLiteral("LastName"));
}

QString transferNote(const QVariant& transferredFromTenantId, const QSqlDatabase& db) {
    // A null identifier gives empty text without running any query.
    if (transferredFromTenantId.isNull())
        return QString();
    QSqlQuery tenant =
        Sql::exec(db, QStringLiteral("SELECT FirstName, LastName FROM Tenant WHERE TenantID = ?"),
                  {transferredFromTenantId});
    if (!tenant.next())
        return QString();
    return QStringLiteral("This contract was transferred from ") + tenant.value(0).toString() +
           QLatin1Char(' ') + tenant.value(1).toString();
}

QString OwnerName(qint64 buildingId) {
    // Joining Unit means a property without units is reported as not found; DISTINCT folds the one
    // row per unit into a single row.
    QSqlQuery building = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT DISTINCT Building.BuildingID, Building.LandlordID"),
                    QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID=Unit.BuildingID"),
                    QStringLiteral("WHERE Building.Unactive=0 AND Building.BuildingID = ?")}),
        {buildingId});
    if (!building.next()) {
        platform().showError(QStringLiteral("The selected property was not found. (Property ID#") +
                             number(buildingId) + QStringLiteral(" not found.)"));
        return QString();
    }
    const QVariant landlordId = building.value(1);
    QSqlQuery owner =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT FirstName, MiddleName, LastName FROM Landlord WHERE LandlordID = ?"),
                  {landlordId});
    if (!owner.next()) {
        // Also shown when the property's LandlordID is null, because no Landlord row then matches.
        platform().showWarning(QStringLiteral("This property does not have an owner assigned. (Owner ID#") +
                               landlordId.toString() + QStringLiteral(" not found.)") +
                               QStringLiteral("\r\r") +
                               QStringLiteral("Owner information will not be included in this report."));
        return QString();
    }
    QString name = owner.value(0).toString();
    // The middle name gets its separating space only when present, so no double space appears.
    if (!owner.value(1).toString().isEmpty())
        name += QLatin1Char(' ') + owner.value(1).toString();
    return name + QLatin1Char(' ') + owner.value(2).toString();
}

QString GetContactInfo(const QString& kind, qint64 landlordId) {
    QSqlQuery owner =
        Sql::exec(Connections::main(),
                  Sql::lines({QStringLiteral("SELECT UseSpecificContact, ContactName, ContactAddress, "
                                             "ContactPhone"),
                              QStringLiteral("FROM Landlord"),
                              QStringLiteral("WHERE LandlordID = ? AND (TypeCode=2 OR TypeCode=3)")}),
                  {landlordId});
    // Rows outside TypeCode 2 or 3 are treated as not found, as unknown keys are.
    if (!owner.next()) {
        platform().showError(QStringLiteral("Could not find owner ") + number(landlordId));
        return QString();
    }
    const bool specific = owner.value(0).toInt() != 0;
    // The kind is lowered before comparing, so "Phone" and "PHONE" match alike; any other kind
    // gives empty text, but only after the owner query has run.
    const QString wanted = kind.toLower();
    const ProgramSettings& settings = programSettings();
    if (wanted == QLatin1String("name"))
        return specific ? owner.value(1).toString() : settings.ContactName;
    if (wanted == QLatin1String("address"))
        return specific ? owner.value(2).toString() : settings.ContactAddress;
    if (wanted == QLatin1String("phone"))
        return specific ? owner.value(3).toString() : settings.ContactPhone;
    return QString();
}

PostalAddress TenantAddress(const Dataset& tenantList) {
    // With several contracts in force today, the first row the query returns is used; the
    // statement has no ORDER BY.
    QSqlQuery unit = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Unit.AddressLine1, Unit.AddressLine2, Unit.City, Unit.State, Unit.Zip"),
             QStringLiteral("FROM Contract INNER JOIN Unit ON Contract.UnitID = Unit.UnitID"),
             QStringLiteral("WHERE (TenantID =:TenantID) AND (BeginDate <= ") + todayText() +
                 QStringLiteral(") AND (EndDate >= ") + todayText() + QLatin1Char(')')}),
        {{QStringLiteral("TenantID"), tenantList.value(QStringLiteral("TenantID"))}});
    if (unit.next())
        return {unit.value(0).toString(), unit.value(1).toString(), unit.value(2).toString(),
                unit.value(3).toString(), unit.value(4).toString()};
    // No contract in force: fall back to the tenant's permanent address fields; Deleted is not
    // checked here.
    QSqlQuery tenant = Sql::exec(
        Connections::main(),
        QStringLiteral("SELECT AddressLine1, AddressLine2, City, State, Zip FROM Tenant WHERE TenantID = ?"),
        {tenantList.value(QStringLiteral("TenantID"))});
    if (!tenant.next())
        return {};
    return {tenant.value(0).toString(), tenant.value(1).toString(), tenant.value(2).toString(),
            tenant.value(3).toString(), tenant.value(4).toString()};
}

} // namespace TenantViews
