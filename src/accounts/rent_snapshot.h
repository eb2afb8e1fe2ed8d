#pragma once

#include "accounts/rent_contract.h"
#include "accounts/rent_period.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>
#include <vector>

// The rent records of many tenants read in three statements: the contracts
// with their property, unit and owner season months, the complex schedule rows
// and the payments summed per tenant, contract and month. Reports that compute
// rent for many tenants or months load one snapshot and let TContractMonth and
// the late fee read from it instead of querying once per tenant and month.
// A snapshot holds what was read when it was loaded; load it again after
// contracts, schedules or payments change.
class RentSnapshot {
public:
    // A span of rent months, both ends included.
    struct Months {
        int firstYear = 0;
        int firstMonth = 1;
        int lastYear = 0;
        int lastMonth = 12;
        static Months single(int year, int month) { return {year, month, year, month}; }
    };

    // Reads the records of every tenant, for the given months or for all time.
    void loadAll(const std::optional<Months>& months = std::nullopt);
    // Reads the records of these tenants, for the given months or for all time.
    void loadTenants(const QList<qint64>& tenantIds, const std::optional<Months>& months = std::nullopt);

    // The snapshot holds everything the tenant's rent month needs.
    bool covers(qint64 tenantId, int year, int month) const;

    // What TContractMonth needs for the tenant and period: the tenant's
    // contracts whose dates overlap the period or whose schedule has a row due
    // in it, ordered by begin date (then contract).
    std::vector<ContractMonthInput> monthInputs(qint64 tenantId, const RentPeriod& period) const;
    // Every contract of the tenant in ContractID order.
    std::vector<const RentContract*> contractsOf(qint64 tenantId) const;
    const RentContract* contract(qint64 contractId) const;
    // The earliest schedule due date of the contract between two days, both included.
    std::optional<double> earliestDueDate(qint64 contractId, int firstDay, int lastDay) const;

    int contractCount() const { return int(m_contracts.size()); }
    int scheduleRowCount() const { return int(m_schedule.size()); }
    int paymentMonthCount() const { return int(m_payments.size()); }

private:
    struct ScheduledRent {
        qint64 contractId;
        double dueDate;
        Money amount;
    };
    struct PaymentKey {
        qint64 tenantId;
        qint64 contractId;
        int monthIndex;
        bool operator==(const PaymentKey&) const = default;
        friend size_t qHash(const PaymentKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.tenantId, key.contractId, key.monthIndex);
        }
    };
    struct Range {
        int first = 0;
        int count = 0;
    };

    void clear();
    void load(const QString& contractTenantFilter, const QString& paymentTenantFilter,
              const std::optional<Months>& months, bool everyTenant);
    void readContracts(const QString& tenantFilter, const QString& windowFilter);
    void readSchedule(const QString& tenantFilter, const QString& windowFilter);
    void readPayments(const QString& tenantFilter, const QString& windowFilter);
    Money scheduledRent(qint64 contractId, int firstDay, int lastDay, bool* found) const;
    MonthPayments payments(qint64 tenantId, qint64 contractId, int monthIndex) const;

    std::vector<RentContract> m_contracts; // by tenant, then contract
    QHash<qint64, int> m_contractIndex;
    QHash<qint64, Range> m_tenantContracts;
    std::vector<ScheduledRent> m_schedule; // by contract, then due date
    QHash<qint64, Range> m_contractSchedule;
    QHash<PaymentKey, MonthPayments> m_payments;

    bool m_allTenants = false;
    QSet<qint64> m_tenants;
    int m_firstMonthIndex = 0;
    int m_lastMonthIndex = -1;
};
