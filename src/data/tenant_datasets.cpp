/*
 * Builds every dataset and table cursor the main window uses for the selected tenant, all on the
 * main connection and all owned by this object, so they are freed with it. sqlTenant gets a key
 * and a calculated FullName here, but no statement. The other datasets are tied to it through
 * setMaster, and the detail cursors through setMasterLink, so moving its current row moves them
 * too. tblContractComplexRent follows tblContract rather than the tenant, and tblMonth and a few
 * queries stand alone.
 */
#include "data/tenant_datasets.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

namespace {

// The inner joins keep only contracts whose building, unit and bedroom type rows all exist; a
// contract missing any of them is left out of both contract queries that use this clause.
const QString ContractJoin = QStringLiteral(
    "FROM BedroomType INNER JOIN ((Contract INNER JOIN Building ON Contract.BuildingID = "
    "Building.BuildingID) "
    "INNER JOIN Unit ON (Building.BuildingID = Unit.BuildingID) AND (Contract.UnitID = Unit.UnitID)) "
    "ON BedroomType.BedroomTypeID = Contract.BedroomType");

// Serves sqlPayment and sqlFee, whose statements rename the contract's dates to ContractBeginDate
// and ContractEndDate for this to read.
QVariant contractRange(const QSqlRecord& record) {
    return TenantDatasets::dateRangeText(record.value(QStringLiteral("ContractBeginDate")),
                                         record.value(QStringLiteral("ContractEndDate")));
}

} // namespace

QString TenantDatasets::dateRangeText(const QVariant& beginDate, const QVariant& endDate) {
    // A payment or fee with no contract gets null dates from its LEFT JOIN, so both are null here
    // and the range shows as an empty string rather than a pair of blank dates.
    if (beginDate.isNull() && endDate.isNull())
        return QString();
    return Regional::formatShortDate(SerialDate::fromDb(beginDate)) + QStringLiteral(" - ") +
           Regional::formatShortDate(SerialDate::fromDb(endDate));
}

TenantDatasets::TenantDatasets(QObject* parent) : QObject(parent) {
    const QString main = Connections::MainConnection;

    sqlTenant = new Dataset(main, this);
    sqlTenant->setKeyField(QStringLiteral("TenantID"));
    // First name, a space, then last name; null parts turn into empty strings, so a tenant with no
    // first name gets a leading space.
    sqlTenant->addCalculatedField(QStringLiteral("FullName"), [](const QSqlRecord& record) {
        return QVariant(record.value(QStringLiteral("FirstName")).toString() + QLatin1Char(' ') +
                        record.value(QStringLiteral("LastName")).toString());
    });

    sqlSelectedTenant = new Dataset(main, this);
    sqlSelectedTenant->setSql(Sql::lines(
        {QStringLiteral("SELECT TenantID, PhoneNumber, AddressLine1, AddressLine2, City, State, Zip, "
                        "EMail, WorkPhone, OtherPhone, CellPhone, School"),
         QStringLiteral("FROM Tenant"), QStringLiteral("WHERE TenantID=:TenantID;")}));
    // Follows the list's current row by its TenantID, so :TenantID always names the selected
    // tenant and the query yields at most that one row.
    sqlSelectedTenant->setMaster(sqlTenant, {QStringLiteral("TenantID")});

    tblTenant = new TableCursor(main, QStringLiteral("Tenant"), QStringLiteral("TenantID"), this);

    // Each of these cursors keeps only the rows whose TenantID equals the current row of
    // sqlTenant, and a new row gets that TenantID filled in.
    auto detail = [&](const QString& table, const QString& key) {
        auto* cursor = new TableCursor(main, table, key, this);
        cursor->setMasterLink(sqlTenant, QStringLiteral("TenantID"));
        return cursor;
    };
    tblContract = detail(QStringLiteral("Contract"), QStringLiteral("ContractID"));
    tblPayment = detail(QStringLiteral("Payment"), QStringLiteral("PaymentID"));
    tblFee = detail(QStringLiteral("Fee"), QStringLiteral("FeeID"));
    tblTenantNote = detail(QStringLiteral("TenantNote"), QStringLiteral("TenantNoteID"));

    tblContractComplexRent =
        new TableCursor(main, QStringLiteral("ContractComplexRent"), QStringLiteral("rowid"), this);
    // Rows with the same due date are ordered by rowid, which is also the key here, so their order
    // stays the same from one read to the next.
    tblContractComplexRent->setOrderBy(QStringLiteral("DueDate, rowid"));
    // Links on ContractID to the contract cursor's current row, so the complex rent rows change
    // whenever another contract becomes current.
    tblContractComplexRent->setMasterLink(tblContract, QStringLiteral("ContractID"));

    tblMonth = new TableCursor(main, QStringLiteral("Month"), QStringLiteral("MonthID"), this);

    sqlTenantNote = new Dataset(main, this);
    sqlTenantNote->setSql(
        Sql::lines({QStringLiteral("SELECT TenantNoteID, TenantID, Date, Notes, Summary"),
                    QStringLiteral("FROM TenantNote"), QStringLiteral("WHERE TenantID=:TenantID"),
                    QStringLiteral("ORDER By Date, TenantNoteID;")}));
    sqlTenantNote->setKeyField(QStringLiteral("TenantNoteID"));
    sqlTenantNote->setDisplay(QStringLiteral("Date"), Dataset::Display::ShortDate);
    // With no fields named, unlike sqlSelectedTenant, the :TenantID parameter is left to the
    // master link's own matching.
    sqlTenantNote->setMaster(sqlTenant);

    sqlPayment = new Dataset(main, this);
    // The LEFT JOIN keeps payments that have no contract, and the INNER JOIN on Month drops any
    // payment whose MonthID has no Month row. Period is the month's abbreviation, a space, then
    // the year. TenantID is qualified because Contract has a column of that name too.
    sqlPayment->setSql(Sql::lines(
        {QStringLiteral(
             "SELECT Payment.PaymentID, Payment.ContractID, Payment.Year, Month.Abbreviation, "
             "(Month.Abbreviation || ' ' || Payment.Year) AS Period, Payment.MonthID, "
             "Payment.CheckNumber, Payment.PaymentTypeString, Payment.CheckDate, Payment.ReceivedDate, "
             "Payment.RentAmount, Payment.UtilitiesAmount, Contract.BeginDate AS ContractBeginDate, "
             "Contract.EndDate AS ContractEndDate, Payment.Comments"),
         QStringLiteral("FROM (Payment LEFT JOIN Contract ON Payment.ContractID = Contract.ContractID) "
                        "INNER JOIN Month ON Payment.MonthID = Month.MonthID"),
         QStringLiteral("WHERE (Payment.TenantID=:TenantID)"),
         QStringLiteral("ORDER BY Payment.Year, Payment.MonthID, Payment.CheckDate;")}));
    sqlPayment->setKeyField(QStringLiteral("PaymentID"));
    sqlPayment->addCalculatedField(QStringLiteral("ContractDateRange"), contractRange);
    // Dates show in the short regional format and amounts as currency; the stored values stay as
    // they are.
    for (const char* field : {"CheckDate", "ReceivedDate"})
        sqlPayment->setDisplay(QLatin1String(field), Dataset::Display::ShortDate);
    for (const char* field : {"RentAmount", "UtilitiesAmount"})
        sqlPayment->setDisplay(QLatin1String(field), Dataset::Display::Currency);
    sqlPayment->setMaster(sqlTenant);

    sqlFee = new Dataset(main, this);
    // Fee.TenantID is qualified for the same reason as in the payment query, because the joined
    // Contract also holds a TenantID.
    sqlFee->setSql(Sql::lines(
        {QStringLiteral(
             "SELECT FeeID, Fee.TenantID, DeferredAmount, CreditAmount, PaidAmount, Date, Description, "
             "Contract.BeginDate AS ContractBeginDate, Contract.EndDate AS ContractEndDate"),
         QStringLiteral("FROM Fee LEFT JOIN Contract ON Fee.ContractID = Contract.ContractID"),
         QStringLiteral("WHERE Fee.TenantID=:TenantID"), QStringLiteral("ORDER BY Date, FeeID;")}));
    sqlFee->setKeyField(QStringLiteral("FeeID"));
    sqlFee->addCalculatedField(QStringLiteral("ContractDateRange"), contractRange);
    sqlFee->setDisplay(QStringLiteral("Date"), Dataset::Display::ShortDate);
    for (const char* field : {"DeferredAmount", "CreditAmount", "PaidAmount"})
        sqlFee->setDisplay(QLatin1String(field), Dataset::Display::Currency);
    sqlFee->setMaster(sqlTenant);

    sqlContract = new Dataset(main, this);
    // COALESCE keeps a null building or unit name from making the whole PropertyName null; a
    // building named Oak with a null unit name gives "Oak: ".
    sqlContract->setSql(Sql::lines(
        {QStringLiteral(
             "SELECT Contract.*, Building.Name AS BuildingName, Building.Unactive, Building.LandlordID, "
             "Unit.Name AS UnitName, BedroomType.Name AS BedroomTypeName, "
             "(COALESCE(Building.Name, '') || ': ' || COALESCE(Unit.Name, '')) AS PropertyName"),
         ContractJoin, QStringLiteral("WHERE TenantID=:TenantID"),
         QStringLiteral("ORDER BY BeginDate, EndDate, Building.Name, Unit.Name;")}));
    sqlContract->setKeyField(QStringLiteral("ContractID"));
    sqlContract->setMaster(sqlTenant);

    sqlContractLookup = new Dataset(main, this);
    sqlContractLookup->setSql(
        Sql::lines({QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate, "
                                   "Building.Name AS BuildingName"),
                    ContractJoin, QStringLiteral("WHERE TenantID=:TenantID"),
                    QStringLiteral("ORDER BY BeginDate, EndDate, Building.Name, Unit.Name;")}));
    sqlContractLookup->setKeyField(QStringLiteral("ContractID"));
    // The reference text is the date range, " in ", then the building's name, for picking a
    // contract in a list.
    sqlContractLookup->addCalculatedField(QStringLiteral("ReferenceInfo"), [](const QSqlRecord& record) {
        return QVariant(TenantDatasets::dateRangeText(record.value(QStringLiteral("BeginDate")),
                                                      record.value(QStringLiteral("EndDate"))) +
                        QStringLiteral(" in ") + record.value(QStringLiteral("BuildingName")).toString());
    });
    sqlContractLookup->setMaster(sqlTenant);

    sqlCurrentAddress = new Dataset(main, this);
    sqlFutureAddress = new Dataset(main, this);

    sqlAllUnDeletedTenants = new Dataset(main, this);
    sqlAllUnDeletedTenants->setSql(
        Sql::lines({QStringLiteral("SELECT Tenant.FirstName"), QStringLiteral("FROM Tenant"),
                    QStringLiteral("WHERE Tenant.Deleted=0;")}));

    sqlRent = new Dataset(main, this);
    // Selects the tenant's contracts that overlap a month: each one begins on or before the
    // month's last day and ends on or after its first day. A contract from the 15th of one month
    // to the 10th of the month after next is picked for all three months. No master is set here,
    // so the statement does not follow the tenant list.
    sqlRent->setSql(Sql::lines(
        {QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate, Contract.SSRent, "
                        "Contract.FWRent"),
         QStringLiteral("FROM Contract"),
         QStringLiteral("WHERE (Contract.TenantID =:TenantID) AND (Contract.BeginDate <=:EndOfMonth) AND "
                        "(Contract.EndDate >=:BeginningOfMonth);")}));
}

qint64 TenantDatasets::selectedTenantId() const {
    // The open and empty checks come first so no field is read from a closed list or a list with
    // no rows, and both cases give 0.
    if (!sqlTenant->isOpen() || sqlTenant->isEmpty())
        return 0;
    return sqlTenant->value(QStringLiteral("TenantID")).toLongLong();
}
