#pragma once

#include "accounts/rent_contract.h"
#include "accounts/rent_period.h"
#include "common/money.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

class RentSnapshot;
struct ProgramSettings;
class MonthStatement;

// The rent of one tenant for one rent month: the tenant's contracts in the
// period with their occupied days, rent, payments and rent still due, the
// total due and whether the month's late fee has been dealt with. Set the
// inputs (all of them from the settings: applySettings), call Calculate and
// read the results; Calculate again after changing an input. By default one
// statement reads the month from the database; a loop over many tenants or
// months can hand it a loaded RentSnapshot instead (usePreloaded).
class TContractMonth {
public:
    // One contract of the period with its figures.
    struct Row {
        qint64 contractId = 0;
        qint64 buildingId = 0;
        int occupancyDays = 0;
        double occupancyRate = 0;
        Money rentAmount;
        Money rentPaid;
        Money rentDue;
        QString buildingName;
        QString unitName;
        QDate beginDate;
        QDate endDate;
        // The begin date, " - " and the end date in the short date format.
        QString dateRange() const;
    };

    TContractMonth();
    ~TContractMonth();
    TContractMonth(const TContractMonth&) = delete;
    TContractMonth& operator=(const TContractMonth&) = delete;

    // Inputs.
    qint64 TenantID() const { return m_tenantId; }
    void setTenantID(qint64 tenantId) { m_tenantId = tenantId; }
    int Month() const { return m_month; }
    void setMonth(int month) { m_month = month; }
    int Year() const { return m_year; }
    void setYear(int year) { m_year = year; }
    bool RoundRent() const { return m_roundRent; }
    void setRoundRent(bool roundRent) { m_roundRent = roundRent; }
    int FWBeginMonth() const { return m_fwBeginMonth; }
    void setFWBeginMonth(int month) { m_fwBeginMonth = month; }
    int SSBeginMonth() const { return m_ssBeginMonth; }
    void setSSBeginMonth(int month) { m_ssBeginMonth = month; }
    // After Calculate: the day limited to the days of the month.
    int RentBeginDay() const { return m_rentBeginDay; }
    void setRentBeginDay(int day) { m_rentBeginDay = day; }
    // Round Rent, Default FW/SS Begin Month and Rent Begin Day from the settings.
    void applySettings(const ProgramSettings& settings);
    void applySettings();

    // Reads from the snapshot whenever it covers the tenant and month, else
    // from the database. Not owned; nullptr reads from the database always.
    void usePreloaded(const RentSnapshot* snapshot) { m_snapshot = snapshot; }

    // Computes the period and its contracts; replaces every earlier result.
    void Calculate();
    // Empties the per-contract lists.
    void ClearResults();

    // Results.
    QDate PeriodStart() const { return m_period.start; }
    QDate PeriodEnd() const { return m_period.end; }
    int ContractCount() const { return m_contractCount; }
    qint64 SingleContractID() const { return m_singleContractId; }
    Money TotalRentDue() const { return m_totalRentDue; }
    bool LateFeeHandled() const { return m_lateFeeHandled; }
    const RentPeriod& period() const { return m_period; }
    // The per-contract results in the order of the contract query (begin date).
    const std::vector<Row>& rows() const { return m_rows; }
    // The row of a contract, or nullptr when it is not among the period's contracts.
    const Row* rowOfContract(qint64 contractId) const;

    // Lookups by row order (0-based); 0 or empty text beyond the last row.
    int OccupancyDaysByOrder(int index) const;
    double OccupancyRateByOrder(int index) const;
    Money RentAmountByOrder(int index) const;
    Money RentPaidByOrder(int index) const;
    Money RentDueByOrder(int index) const;
    QString BuildingNameByOrder(int index) const;
    QString UnitNameByOrder(int index) const;
    QString DateRangeByOrder(int index) const;

    // Lookups by contract; 0 or empty text for a contract not in the period.
    int OccupancyDaysByContract(qint64 contractId) const;
    double OccupancyRateByContract(qint64 contractId) const;
    Money RentAmountByContract(qint64 contractId) const;
    Money RentPaidByContract(qint64 contractId) const;
    Money RentDueByContract(qint64 contractId) const;
    QString BuildingNameByContract(qint64 contractId) const;
    QString UnitNameByContract(qint64 contractId) const;

    // The rent amounts of all rows on the property.
    Money RentAmountByBuilding(qint64 buildingId) const;

private:
    std::vector<ContractMonthInput> readMonth();
    Row computeRow(const ContractMonthInput& input) const;
    const Row* rowAt(int index) const;

    qint64 m_tenantId = 0;
    int m_month = 1;
    int m_year = 2001;
    bool m_roundRent = false;
    int m_fwBeginMonth = 9;
    int m_ssBeginMonth = 4;
    int m_rentBeginDay = 1;

    const RentSnapshot* m_snapshot = nullptr;
    std::unique_ptr<MonthStatement> m_statement; // prepared at the first Calculate

    RentPeriod m_period;
    int m_contractCount = 0;
    qint64 m_singleContractId = 0;
    Money m_totalRentDue;
    bool m_lateFeeHandled = false;
    std::vector<Row> m_rows;
};
