#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

class QSqlQuery;
class QSqlRecord;

// A contract as the rent rules read it: its dates as serial day numbers, the
// seasonal rents, the complex-schedule flag, the season months of the owner of
// its property (0 when the owner sets none or there is no owner), the
// late-fee terms and the property and unit names shown beside its figures.
struct RentContract {
    qint64 contractId = 0;
    qint64 tenantId = 0;
    qint64 buildingId = 0;
    qint64 unitId = 0;
    QString buildingName;
    QString unitName;
    double beginDate = 0; // serial day; 0 when empty
    double endDate = 0;
    bool hasBeginDate = false;
    bool hasEndDate = false;
    Money ssRent;
    Money fwRent;
    bool complex = false;
    int ownerSSBeginMonth = 0;
    int ownerFWBeginMonth = 0;
    int rentDueDay = 0;
    int gracePeriodDays = 0;
    Money lateFee;
    Money dailyLateFee;
    // The contract's unit belongs to its property, so the rent month lists it
    // (a contract whose unit and property disagree is left out of them).
    bool listedInRentMonth = true;

    // Overlaps the days first ... last (an empty date overlaps nothing).
    bool overlaps(int first, int last) const {
        return hasBeginDate && hasEndDate && beginDate <= last && endDate >= first;
    }
    QDate beginDay() const;
    QDate endDay() const;
};

// The payments of one contract for one rent month, summed.
struct MonthPayments {
    Money paid;
    // At least one payment is not marked partial: the month is settled.
    bool closed = false;
    // At least one payment carries IgnoreLateFee.
    bool lateFeeHandled = false;
};

// What the rent month needs about one of its contracts.
struct ContractMonthInput {
    RentContract contract;
    Money scheduledRent; // complex-schedule rows due in the period
    MonthPayments payments;
};

// Reads RentContract values from query rows. The columns are found by name
// once; a column the statement lacks keeps its default. Names: ContractID,
// TenantID, BuildingID, UnitID, BuildingName, UnitName, BeginDate, EndDate,
// SSRent, FWRent, Complex, OwnerSSBeginMonth, OwnerFWBeginMonth, RentDueDay,
// GracePeriodDays, LateFee, DailyLateFee, ListedInRentMonth.
class RentContractReader {
public:
    explicit RentContractReader(const QSqlRecord& record);
    RentContract read(const QSqlQuery& query) const;

private:
    int m_contractId, m_tenantId, m_buildingId, m_unitId, m_buildingName, m_unitName;
    int m_beginDate, m_endDate, m_ssRent, m_fwRent, m_complex, m_ownerSS, m_ownerFW;
    int m_rentDueDay, m_gracePeriodDays, m_lateFee, m_dailyLateFee, m_listed;
};
