/*
 * Turns contract rows from a SQL query into RentContract values and converts their serial day
 * numbers back into dates. RentContractReader finds each column's position once from the
 * statement's record, and read then fetches values by those positions. A reader therefore belongs
 * to queries whose column layout matches that record. A column that is absent keeps index -1,
 * which valueAt turns into a null QVariant, so that field gets whatever a null value converts to.
 */
#include "accounts/rent_contract.h"

#include "common/serial_date.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

QDate RentContract::beginDay() const {
    // An empty begin date gives an invalid QDate rather than converting serial 0.
    return hasBeginDate ? SerialDate::toDate(beginDate) : QDate();
}

QDate RentContract::endDay() const {
    return hasEndDate ? SerialDate::toDate(endDate) : QDate();
}

// QSqlRecord::indexOf returns -1 for a name the statement lacks, and read treats -1 as an absent
// column.
RentContractReader::RentContractReader(const QSqlRecord& record)
    : m_contractId(record.indexOf(QStringLiteral("ContractID"))),
      m_tenantId(record.indexOf(QStringLiteral("TenantID"))),
      m_buildingId(record.indexOf(QStringLiteral("BuildingID"))),
      m_unitId(record.indexOf(QStringLiteral("UnitID"))),
      m_buildingName(record.indexOf(QStringLiteral("BuildingName"))),
      m_unitName(record.indexOf(QStringLiteral("UnitName"))),
      m_beginDate(record.indexOf(QStringLiteral("BeginDate"))),
      m_endDate(record.indexOf(QStringLiteral("EndDate"))),
      m_ssRent(record.indexOf(QStringLiteral("SSRent"))), m_fwRent(record.indexOf(QStringLiteral("FWRent"))),
      m_complex(record.indexOf(QStringLiteral("Complex"))),
      m_ownerSS(record.indexOf(QStringLiteral("OwnerSSBeginMonth"))),
      m_ownerFW(record.indexOf(QStringLiteral("OwnerFWBeginMonth"))),
      m_rentDueDay(record.indexOf(QStringLiteral("RentDueDay"))),
      m_gracePeriodDays(record.indexOf(QStringLiteral("GracePeriodDays"))),
      m_lateFee(record.indexOf(QStringLiteral("LateFee"))),
      m_dailyLateFee(record.indexOf(QStringLiteral("DailyLateFee"))),
      m_listed(record.indexOf(QStringLiteral("ListedInRentMonth"))) {}

namespace {

QVariant valueAt(const QSqlQuery& query, int index) {
    return index < 0 ? QVariant() : query.value(index);
}

// Returns whether the column held a number. A null value, an absent column or a value that does
// not convert all store 0 and return false, and read keeps that result as hasBeginDate or
// hasEndDate.
bool readDate(const QSqlQuery& query, int index, double* serial) {
    const QVariant value = valueAt(query, index);
    bool ok = false;
    // A null value skips conversion, so ok stays false even though 0 is the stored number.
    const double number = value.isNull() ? 0 : value.toDouble(&ok);
    *serial = ok ? number : 0;
    return ok;
}

} // namespace

RentContract RentContractReader::read(const QSqlQuery& query) const {
    RentContract contract;
    contract.contractId = valueAt(query, m_contractId).toLongLong();
    contract.tenantId = valueAt(query, m_tenantId).toLongLong();
    contract.buildingId = valueAt(query, m_buildingId).toLongLong();
    contract.unitId = valueAt(query, m_unitId).toLongLong();
    contract.buildingName = valueAt(query, m_buildingName).toString();
    contract.unitName = valueAt(query, m_unitName).toString();
    contract.hasBeginDate = readDate(query, m_beginDate, &contract.beginDate);
    contract.hasEndDate = readDate(query, m_endDate, &contract.endDate);
    contract.ssRent = Money::fromDb(valueAt(query, m_ssRent));
    contract.fwRent = Money::fromDb(valueAt(query, m_fwRent));
    // Any nonzero integer counts as a complex schedule.
    contract.complex = valueAt(query, m_complex).toInt() != 0;
    contract.ownerSSBeginMonth = valueAt(query, m_ownerSS).toInt();
    contract.ownerFWBeginMonth = valueAt(query, m_ownerFW).toInt();
    contract.rentDueDay = valueAt(query, m_rentDueDay).toInt();
    contract.gracePeriodDays = valueAt(query, m_gracePeriodDays).toInt();
    contract.lateFee = Money::fromDb(valueAt(query, m_lateFee));
    contract.dailyLateFee = Money::fromDb(valueAt(query, m_dailyLateFee));
    // When the ListedInRentMonth column is absent the contract counts as listed, matching the
    // struct default; when present, only 0 means not listed.
    contract.listedInRentMonth = m_listed < 0 || query.value(m_listed).toInt() != 0;
    return contract;
}
