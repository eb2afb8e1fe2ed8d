/*
 * Loads the contract row that a deposit settlement works from, and converts the deposit interest
 * rate between its stored form and a percent. load joins the contract to its property, unit and
 * tenant and copies each column into a DepositContract. Optional dates and the rate come back as
 * none when nothing usable is stored. rateOfField and fieldOfRate are the two directions of one
 * conversion: the field holds a fraction, the struct holds a percent with RatePlaces decimals.
 */
#include "accounts/deposit_contract.h"

#include "common/serial_date.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A stored date; NULL or 0 (the empty date of old rows) reads as none.
QDate optionalDate(const QVariant& value) {
    // A serial date of 0 or below counts as no date, like NULL, and gives an invalid QDate.
    if (value.isNull() || value.toDouble() <= 0)
        return QDate();
    return SerialDate::fromDb(value);
}

} // namespace

QString DepositContract::windowCaption() const {
    return QStringLiteral("Deposit Report for ") + tenantFirstName + QLatin1Char(' ') + tenantLastName;
}

std::optional<DepositContract> DepositContract::load(qint64 contractId, const QSqlDatabase& db) {
    QSqlQuery query = Sql::exec(
        db,
        Sql::lines({QStringLiteral(
                        "SELECT Contract.ContractID, Contract.TenantID, Contract.BuildingID, "
                        "Building.Name AS BuildingName, Building.Unactive, Unit.Name AS UnitName, "
                        "Tenant.FirstName, Tenant.MiddleName, Tenant.LastName, Contract.BeginDate, "
                        "Contract.EndDate, Contract.DepositPaid, Contract.DepositPaidDate, "
                        "Contract.DepositReturned, Contract.DepositReturnedDate, "
                        "Contract.DepositReturnedCheckNumber, Contract.ReturnedRent, Contract.CheckoutDate, "
                        "Contract.DepositInterestRate"),
                    QStringLiteral(
                        "FROM ((Contract LEFT JOIN Building ON Contract.BuildingID = Building.BuildingID) "
                        "LEFT JOIN Unit ON Contract.UnitID = Unit.UnitID) "
                        "LEFT JOIN Tenant ON Contract.TenantID = Tenant.TenantID"),
                    QStringLiteral("WHERE Contract.ContractID = ?;")}),
        {contractId});
    // Only the first row is read; the ContractID condition picks at most one.
    if (!query.next())
        return std::nullopt;
    const QSqlRecord row = query.record();
    // Values are read by column name from the record, so the order of the SELECT list does not
    // matter.
    auto value = [&row](const char* field) { return row.value(QLatin1String(field)); };
    DepositContract contract;
    contract.contractId = value("ContractID").toLongLong();
    contract.tenantId = value("TenantID").toLongLong();
    contract.buildingId = value("BuildingID").toLongLong();
    contract.buildingName = value("BuildingName").toString();
    contract.unitName = value("UnitName").toString();
    // Unactive is stored as a number; any non-zero value marks the property inactive.
    contract.propertyInactive = value("Unactive").toInt() != 0;
    contract.tenantFirstName = value("FirstName").toString();
    contract.tenantMiddleName = value("MiddleName").toString();
    contract.tenantLastName = value("LastName").toString();
    // The begin and end dates are read as stored, without the zero check used for the optional
    // dates.
    contract.beginDate = SerialDate::fromDb(value("BeginDate"));
    contract.endDate = SerialDate::fromDb(value("EndDate"));
    contract.depositPaid = Money::fromDb(value("DepositPaid"));
    contract.depositPaidDate = optionalDate(value("DepositPaidDate"));
    contract.depositReturned = Money::fromDb(value("DepositReturned"));
    contract.depositReturnedDate = optionalDate(value("DepositReturnedDate"));
    contract.depositReturnedCheckNumber = value("DepositReturnedCheckNumber").toString();
    contract.returnedRent = Money::fromDb(value("ReturnedRent"));
    contract.checkoutDate = optionalDate(value("CheckoutDate"));
    contract.interestRate = rateOfField(value("DepositInterestRate"));
    return contract;
}

std::optional<ScaledDecimal> DepositContract::rateOfField(const QVariant& fraction) {
    if (fraction.isNull())
        return std::nullopt;
    // The fraction becomes a percent with two decimals: a stored 0.0125 gives 1.25 %, held as 125
    // units at two places.
    const ScaledDecimal percent = ScaledDecimal::fromDouble(fraction.toDouble() * 100.0, RatePlaces);
    // A rate of 0 or below counts as no rate, the same as an empty field.
    if (percent.units() <= 0)
        return std::nullopt;
    return percent;
}

QVariant DepositContract::fieldOfRate(const std::optional<ScaledDecimal>& percent) {
    // No rate, or one not above 0, is written as a NULL of type double.
    if (!percent || percent->units() <= 0)
        return QVariant(QMetaType::fromType<double>());
    // Whole units over a power of ten: one correctly rounded division, so
    // 1.5 % is stored as the same double as the literal 0.015.
    double divisor = 100.0;
    // For example, 1.50 % held as 150 units at two places gives a divisor of 100 x 10 x 10 =
    // 10000, and 150 / 10000 = 0.015.
    for (int place = 0; place < percent->places(); ++place)
        divisor *= 10.0;
    return double(percent->units()) / divisor;
}
