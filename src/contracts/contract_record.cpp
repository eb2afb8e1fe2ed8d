/*
 * Converts a contract between the ContractRecord struct and the column values of table Contract.
 * toFields gives the database form: flags as 1/0, and dates and money via SerialDate::toDb and
 * Money::toDb. fromFields reads that form back, and fromRow feeds it from a Dataset's current row,
 * so the set of field names is defined in toFields alone.
 */
#include "contracts/contract_record.h"

#include "common/serial_date.h"
#include "data/dataset.h"

namespace {

// Flags are stored as the integers 1 and 0, which fromFields reads back with toInt() != 0.
QVariant yesNo(bool value) {
    return value ? 1 : 0;
}

} // namespace

// The field list is taken from the keys of a default record's toFields, so adding a column there
// also makes fromRow read it. The dataset values are then interpreted by fromFields.
ContractRecord ContractRecord::fromRow(const Dataset& contracts) {
    QVariantMap fields;
    const QStringList names = ContractRecord().toFields().keys();
    for (const QString& field : names)
        fields.insert(field, contracts.value(field));
    return fromFields(fields);
}

// The map carries 28 columns. ContractID, TenantID and HasBeenViewed are not among them, so
// writing this map never changes a contract's key, its tenant or its viewed flag.
QVariantMap ContractRecord::toFields() const {
    return {{QStringLiteral("ForSaleComment"), forSaleComment},
            {QStringLiteral("ContractDate"), SerialDate::toDb(contractDate)},
            {QStringLiteral("ForSale"), yesNo(forSale)},
            {QStringLiteral("BuildingID"), buildingId},
            {QStringLiteral("UnitID"), unitId},
            {QStringLiteral("BedroomType"), bedroomType},
            {QStringLiteral("ProvideOffStreetParking"), yesNo(provideOffStreetParking)},
            {QStringLiteral("BeginDate"), SerialDate::toDb(beginDate)},
            {QStringLiteral("EndDate"), SerialDate::toDb(endDate)},
            {QStringLiteral("SSRent"), ssRent.toDb()},
            {QStringLiteral("FWRent"), fwRent.toDb()},
            {QStringLiteral("RentDueDay"), rentDueDay},
            {QStringLiteral("GracePeriodDays"), gracePeriodDays},
            {QStringLiteral("LateFee"), lateFee.toDb()},
            {QStringLiteral("DailyLateFee"), dailyLateFee.toDb()},
            {QStringLiteral("Gas"), yesNo(gas)},
            {QStringLiteral("Electricity"), yesNo(electricity)},
            {QStringLiteral("Water"), yesNo(water)},
            {QStringLiteral("Garbage"), yesNo(garbage)},
            {QStringLiteral("Sewer"), yesNo(sewer)},
            {QStringLiteral("Telephone"), yesNo(telephone)},
            {QStringLiteral("Internet"), yesNo(internet)},
            {QStringLiteral("Cable"), yesNo(cable)},
            {QStringLiteral("UtilitiesTenant"), yesNo(utilitiesTenant)},
            {QStringLiteral("DepositPaid"), depositPaid.toDb()},
            {QStringLiteral("DepositCheckNumber"), depositCheckNumber},
            {QStringLiteral("DepositPaidDate"), SerialDate::toDb(depositPaidDate)},
            {QStringLiteral("Complex"), yesNo(complex)}};
}

// The lambdas convert each column by kind. A missing key gives an empty QVariant, whose toInt() is
// 0, so a map without RentDueDay or GracePeriodDays sets those to 0 rather than to the struct's
// defaults of 1 and 5.
ContractRecord ContractRecord::fromFields(const QVariantMap& fields) {
    ContractRecord record;
    auto flag = [&](const char* field) { return fields.value(QLatin1String(field)).toInt() != 0; };
    auto number = [&](const char* field) { return fields.value(QLatin1String(field)).toInt(); };
    auto money = [&](const char* field) { return Money::fromDb(fields.value(QLatin1String(field))); };
    auto date = [&](const char* field) { return SerialDate::fromDb(fields.value(QLatin1String(field))); };
    record.contractDate = date("ContractDate");
    record.forSale = flag("ForSale");
    record.forSaleComment = fields.value(QStringLiteral("ForSaleComment")).toString();
    record.buildingId = fields.value(QStringLiteral("BuildingID")).toLongLong();
    record.unitId = fields.value(QStringLiteral("UnitID")).toLongLong();
    record.bedroomType = number("BedroomType");
    record.provideOffStreetParking = flag("ProvideOffStreetParking");
    record.beginDate = date("BeginDate");
    record.endDate = date("EndDate");
    record.ssRent = money("SSRent");
    record.fwRent = money("FWRent");
    record.complex = flag("Complex");
    record.rentDueDay = number("RentDueDay");
    record.gracePeriodDays = number("GracePeriodDays");
    record.lateFee = money("LateFee");
    record.dailyLateFee = money("DailyLateFee");
    record.gas = flag("Gas");
    record.electricity = flag("Electricity");
    record.water = flag("Water");
    record.garbage = flag("Garbage");
    record.sewer = flag("Sewer");
    record.telephone = flag("Telephone");
    record.internet = flag("Internet");
    record.cable = flag("Cable");
    record.utilitiesTenant = flag("UtilitiesTenant");
    record.depositPaid = money("DepositPaid");
    // An empty or zero deposit date stays empty: the editor shows the begin date.
    const QVariant depositDate = fields.value(QStringLiteral("DepositPaidDate"));
    // Unlike the other dates, which always go through SerialDate::fromDb, this one is converted
    // only when non-null and non-zero; a null or 0 value leaves depositPaidDate as an invalid
    // QDate.
    if (!depositDate.isNull() && depositDate.toDouble() != 0)
        record.depositPaidDate = SerialDate::fromDb(depositDate);
    record.depositCheckNumber = fields.value(QStringLiteral("DepositCheckNumber")).toString();
    return record;
}
