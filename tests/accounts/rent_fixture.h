/*
 * Inserts landlords, buildings, units, tenants, contracts, complex-rent schedule rows and payments
 * through Sql::insert on the main connection. Each helper returns the new row's id so later
 * helpers can link to it. A Property carries the owner, building and unit ids that addContract
 * needs, and the id from addTenant goes into addContract and addPayment. ContractTerms gathers a
 * contract's columns with defaults, so a test sets only what it checks. difference and
 * preloadedDifference compare TContractMonth results field by field and return the first mismatch
 * as text, where an empty string means they agree.
 */
#pragma once

// Rows for the rent tests, written straight into the main database of the
// test environment, and a check that the preloaded path of TContractMonth
// gives exactly what its database path gives.

#include "accounts/contract_month.h"
#include "accounts/rent_snapshot.h"
#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QDate>
#include <QString>

namespace RentFixture {

// Callers pass only well-formed decimal literals such as "450.5" or "12.5", because the parsed
// result is dereferenced without a check.
inline Money money(const QString& decimal) {
    return *Money::fromDecimalString(decimal);
}

// A property with one unit, owned by a landlord with the given season months.
struct Property {
    // Ids that addProperty fills from its three inserts; they stay zero on a Property built by
    // hand.
    qint64 ownerId = 0;
    qint64 buildingId = 0;
    qint64 unitId = 0;
};

// The landlord goes in first, then the building that points at it, then the unit that points at
// the building, since each insert needs the id before it. The season begin months are written as
// given, 0 by default, and the landlord's last name is derived from the building, e.g. "Owner of
// Birch Hall".
inline Property addProperty(const QString& buildingName = QStringLiteral("Birch Hall"),
                            const QString& unitName = QStringLiteral("1A"), int ownerSSBegin = 0,
                            int ownerFWBegin = 0) {
    Property property;
    const QSqlDatabase db = Connections::main();
    property.ownerId = Sql::insert(db, QStringLiteral("Landlord"),
                                   {{QStringLiteral("TypeCode"), 2},
                                    {QStringLiteral("LastName"), QStringLiteral("Owner of ") + buildingName},
                                    {QStringLiteral("SSBeginMonth"), ownerSSBegin},
                                    {QStringLiteral("FWBeginMonth"), ownerFWBegin}});
    property.buildingId = Sql::insert(
        db, QStringLiteral("Building"),
        {{QStringLiteral("Name"), buildingName}, {QStringLiteral("LandlordID"), property.ownerId}});
    property.unitId = Sql::insert(
        db, QStringLiteral("Unit"),
        {{QStringLiteral("BuildingID"), property.buildingId}, {QStringLiteral("Name"), unitName}});
    return property;
}

// Writes only the two name columns, so every other Tenant column takes what the table gives it.
inline qint64 addTenant(const QString& firstName = QStringLiteral("Ann"),
                        const QString& lastName = QStringLiteral("Archer")) {
    return Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                       {{QStringLiteral("FirstName"), firstName}, {QStringLiteral("LastName"), lastName}});
}

// Column values for one Contract row. Both season rents default to Money::fromUnits(500), the
// contract is not complex, rent is due on day 1 with 5 days' grace, and both late fees are
// default-constructed Money. begin and end stay null QDates unless the caller sets them.
struct ContractTerms {
    QDate begin;
    QDate end;
    Money ssRent = Money::fromUnits(500);
    Money fwRent = Money::fromUnits(500);
    bool complex = false;
    int rentDueDay = 1;
    int gracePeriodDays = 5;
    Money lateFee;
    Money dailyLateFee;
};

// Writes every field of terms into a new Contract row for the tenant and for the property's
// building and unit. Dates go through SerialDate::toDb, amounts through Money::toDb, and complex
// is stored as 1 or 0. Returns the id that Sql::insert gives back.
inline qint64 addContract(qint64 tenantId, const Property& property, const ContractTerms& terms) {
    return Sql::insert(Connections::main(), QStringLiteral("Contract"),
                       {{QStringLiteral("TenantID"), tenantId},
                        {QStringLiteral("BuildingID"), property.buildingId},
                        {QStringLiteral("UnitID"), property.unitId},
                        {QStringLiteral("BedroomType"), 1},
                        {QStringLiteral("BeginDate"), SerialDate::toDb(terms.begin)},
                        {QStringLiteral("EndDate"), SerialDate::toDb(terms.end)},
                        {QStringLiteral("SSRent"), terms.ssRent.toDb()},
                        {QStringLiteral("FWRent"), terms.fwRent.toDb()},
                        {QStringLiteral("Complex"), terms.complex ? 1 : 0},
                        {QStringLiteral("RentDueDay"), terms.rentDueDay},
                        {QStringLiteral("GracePeriodDays"), terms.gracePeriodDays},
                        {QStringLiteral("LateFee"), terms.lateFee.toDb()},
                        {QStringLiteral("DailyLateFee"), terms.dailyLateFee.toDb()}});
}

// Shorthand for a contract that needs only its dates and season rents; every other term keeps its
// ContractTerms default.
inline qint64 addContract(qint64 tenantId, const Property& property, const QDate& begin, const QDate& end,
                          Money ssRent = Money::fromUnits(500), Money fwRent = Money::fromUnits(500)) {
    ContractTerms terms;
    terms.begin = begin;
    terms.end = end;
    terms.ssRent = ssRent;
    terms.fwRent = fwRent;
    return addContract(tenantId, property, terms);
}

// Adds one dated amount to a contract's ContractComplexRent schedule. It writes only the schedule
// row, so the contract's Complex flag has to be set through ContractTerms.
inline void addScheduleRow(qint64 contractId, const QDate& dueDate, Money amount) {
    Sql::insert(Connections::main(), QStringLiteral("ContractComplexRent"),
                {{QStringLiteral("ContractID"), contractId},
                 {QStringLiteral("DueDate"), SerialDate::toDb(dueDate)},
                 {QStringLiteral("RentAmount"), amount.toDb()}});
}

// month and year name the rent month being paid, not a payment date. partial and ignoreLateFee are
// stored as 1 or 0, and the late fee is counted unless the caller asks otherwise.
inline qint64 addPayment(qint64 tenantId, qint64 contractId, int month, int year, Money amount, bool partial,
                         bool ignoreLateFee = false) {
    return Sql::insert(Connections::main(), QStringLiteral("Payment"),
                       {{QStringLiteral("TenantID"), tenantId},
                        {QStringLiteral("ContractID"), contractId},
                        {QStringLiteral("MonthID"), month},
                        {QStringLiteral("Year"), year},
                        {QStringLiteral("RentAmount"), amount.toDb()},
                        {QStringLiteral("PartialPayment"), partial ? 1 : 0},
                        {QStringLiteral("IgnoreLateFee"), ignoreLateFee ? 1 : 0}});
}

// Every result of two computations that must agree; empty when they do.
inline QString difference(const TContractMonth& expected, const TContractMonth& actual) {
    auto mismatch = [](const char* what) {
        return QStringLiteral("results differ in ") + QLatin1String(what);
    };
    // The summary values are checked before the rows, so the first one that differs is the one
    // reported. The row-count check must stop before the loop, because the loop indexes both row
    // lists with the same i.
    if (expected.ContractCount() != actual.ContractCount())
        return mismatch("ContractCount");
    if (expected.SingleContractID() != actual.SingleContractID())
        return mismatch("SingleContractID");
    if (expected.TotalRentDue() != actual.TotalRentDue())
        return mismatch("TotalRentDue");
    if (expected.LateFeeHandled() != actual.LateFeeHandled())
        return mismatch("LateFeeHandled");
    if (expected.PeriodStart() != actual.PeriodStart() || expected.PeriodEnd() != actual.PeriodEnd())
        return mismatch("the period");
    if (expected.rows().size() != actual.rows().size())
        return mismatch("the number of rows");
    for (std::size_t i = 0; i < expected.rows().size(); ++i) {
        const TContractMonth::Row& a = expected.rows()[i];
        const TContractMonth::Row& b = actual.rows()[i];
        // Rows are compared in order, field by field, including the formatted date range. The
        // report names the row index and the expected side's contract id, e.g. "row 2 (contract
        // 17) differs".
        if (a.contractId != b.contractId || a.buildingId != b.buildingId ||
            a.occupancyDays != b.occupancyDays || a.occupancyRate != b.occupancyRate ||
            a.rentAmount != b.rentAmount || a.rentPaid != b.rentPaid || a.rentDue != b.rentDue ||
            a.buildingName != b.buildingName || a.unitName != b.unitName || a.dateRange() != b.dateRange())
            return QStringLiteral("row %1 (contract %2) differs").arg(i).arg(a.contractId);
    }
    return QString();
}

// Computes the month from the database, then again from a snapshot of every
// tenant for that month and from a snapshot of the tenant for all time, and
// returns the first difference (empty when all three agree).
inline QString preloadedDifference(const TContractMonth& fromDatabase) {
    // The month snapshot loads every tenant, but only for the database result's year and month.
    // The tenant snapshot loads just this tenant, with no month limit.
    RentSnapshot monthSnapshot;
    monthSnapshot.loadAll(RentSnapshot::Months::single(fromDatabase.Year(), fromDatabase.Month()));
    RentSnapshot tenantSnapshot;
    tenantSnapshot.loadTenants({fromDatabase.TenantID()});
    for (const RentSnapshot* snapshot : {&monthSnapshot, &tenantSnapshot}) {
        // A fresh TContractMonth for each snapshot, given the same inputs as the database
        // computation so that only the data source differs. usePreloaded comes before Calculate so
        // that the calculation reads the snapshot.
        TContractMonth preloaded;
        preloaded.setTenantID(fromDatabase.TenantID());
        preloaded.setMonth(fromDatabase.Month());
        preloaded.setYear(fromDatabase.Year());
        preloaded.setRoundRent(fromDatabase.RoundRent());
        preloaded.setSSBeginMonth(fromDatabase.SSBeginMonth());
        preloaded.setFWBeginMonth(fromDatabase.FWBeginMonth());
        preloaded.setRentBeginDay(fromDatabase.RentBeginDay());
        preloaded.usePreloaded(snapshot);
        preloaded.Calculate();
        const QString found = difference(fromDatabase, preloaded);
        // Stops at the first snapshot that disagrees and says which one it was, so a
        // month-snapshot mismatch is reported before the tenant snapshot is tried.
        if (!found.isEmpty())
            return (snapshot == &monthSnapshot ? QStringLiteral("month snapshot: ")
                                               : QStringLiteral("tenant snapshot: ")) +
                   found;
    }
    return QString();
}

} // namespace RentFixture
