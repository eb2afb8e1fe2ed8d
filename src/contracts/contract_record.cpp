#include "contracts/contract_record.h"

#include "common/serial_date.h"
#include "data/dataset.h"

ContractRecord ContractRecord::fromRow(const Dataset& contracts) {
    ContractRecord record;
    auto flag = [&](const char* field) { return contracts.flag(QLatin1String(field)); };
    record.contractDate = contracts.date(QStringLiteral("ContractDate"));
    record.forSale = flag("ForSale");
    record.forSaleComment = contracts.text(QStringLiteral("ForSaleComment"));
    record.buildingId = contracts.value(QStringLiteral("BuildingID")).toLongLong();
    record.unitId = contracts.value(QStringLiteral("UnitID")).toLongLong();
    record.bedroomType = contracts.integer(QStringLiteral("BedroomType"));
    record.provideOffStreetParking = flag("ProvideOffStreetParking");
    record.beginDate = contracts.date(QStringLiteral("BeginDate"));
    record.endDate = contracts.date(QStringLiteral("EndDate"));
    record.ssRent = contracts.money(QStringLiteral("SSRent"));
    record.fwRent = contracts.money(QStringLiteral("FWRent"));
    record.complex = flag("Complex");
    record.rentDueDay = contracts.integer(QStringLiteral("RentDueDay"));
    record.gracePeriodDays = contracts.integer(QStringLiteral("GracePeriodDays"));
    record.lateFee = contracts.money(QStringLiteral("LateFee"));
    record.dailyLateFee = contracts.money(QStringLiteral("DailyLateFee"));
    record.gas = flag("Gas");
    record.electricity = flag("Electricity");
    record.water = flag("Water");
    record.garbage = flag("Garbage");
    record.sewer = flag("Sewer");
    record.telephone = flag("Telephone");
    record.internet = flag("Internet");
    record.cable = flag("Cable");
    record.utilitiesTenant = flag("UtilitiesTenant");
    record.depositPaid = contracts.money(QStringLiteral("DepositPaid"));
    // An empty or zero deposit date stays empty: the editor shows the begin date.
    const QVariant depositDate = contracts.value(QStringLiteral("DepositPaidDate"));
    if (!depositDate.isNull() && depositDate.toDouble() != 0)
        record.depositPaidDate = SerialDate::fromDb(depositDate);
    record.depositCheckNumber = contracts.text(QStringLiteral("DepositCheckNumber"));
    return record;
}
