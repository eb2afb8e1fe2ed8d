#include "contracts/contract_posting.h"

#include "common/serial_date.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/transaction.h"

namespace ContractPosting {

namespace {

QVariant yesNo(bool value) {
    return value ? 1 : 0;
}

void markVacancyStale() {
    if (TfrmData* data = TfrmData::instance())
        data->SetVacancyUpdateNeeded(true);
}

} // namespace

qint64 PostContract(TableCursor& contracts, const ContractRecord& r) {
    Transaction transaction(contracts.database());
    auto set = [&](const char* field, const QVariant& value) {
        contracts.setField(QLatin1String(field), value);
    };
    set("HasBeenViewed", yesNo(false));
    set("ForSaleComment", r.forSaleComment);
    set("ContractDate", SerialDate::toDb(r.contractDate));
    set("ForSale", yesNo(r.forSale));
    set("BuildingID", r.buildingId);
    set("UnitID", r.unitId);
    set("BedroomType", r.bedroomType);
    set("ProvideOffStreetParking", yesNo(r.provideOffStreetParking));
    set("BeginDate", SerialDate::toDb(r.beginDate));
    set("EndDate", SerialDate::toDb(r.endDate));
    set("SSRent", r.ssRent.toDb());
    set("FWRent", r.fwRent.toDb());
    set("RentDueDay", r.rentDueDay);
    set("GracePeriodDays", r.gracePeriodDays);
    set("LateFee", r.lateFee.toDb());
    set("DailyLateFee", r.dailyLateFee.toDb());
    set("Gas", yesNo(r.gas));
    set("Electricity", yesNo(r.electricity));
    set("Water", yesNo(r.water));
    set("Garbage", yesNo(r.garbage));
    set("Sewer", yesNo(r.sewer));
    set("Telephone", yesNo(r.telephone));
    set("Internet", yesNo(r.internet));
    set("Cable", yesNo(r.cable));
    set("UtilitiesTenant", yesNo(r.utilitiesTenant));
    set("DepositPaid", r.depositPaid.toDb());
    set("DepositCheckNumber", r.depositCheckNumber);
    set("DepositPaidDate", SerialDate::toDb(r.depositPaidDate));
    set("Complex", yesNo(r.complex));
    const qint64 contractId = contracts.post();
    Sql::exec(contracts.database(),
              QStringLiteral("UPDATE ContractComplexRent SET ContractID = ? WHERE ContractID IS NULL"),
              {contractId});
    markVacancyStale();
    transaction.commit();
    return contractId;
}

bool DeleteContract(TableCursor& contracts, qint64 contractId) {
    if (!contracts.locate(contracts.keyField(), contractId))
        return false;
    Transaction transaction(contracts.database());
    contracts.remove();
    Sql::execNamed(contracts.database(),
                   Sql::lines({QStringLiteral("DELETE"), QStringLiteral("FROM ContractComplexRent"),
                               QStringLiteral("WHERE ContractID=:ContractID")}),
                   {{QStringLiteral("ContractID"), contractId}});
    markVacancyStale();
    transaction.commit();
    return true;
}

} // namespace ContractPosting
