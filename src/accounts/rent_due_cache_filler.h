#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class RentSnapshot;
class TableCursor;
struct RentContract;

// One row of the rent-due cache: a tenant's contract in one month.
struct RentDueItem {
    qint64 tenantId = 0;
    qint64 contractId = 0;
    QString lastName;
    QString firstName;
    QString monthName;
    int month = 0;
    int year = 0;
    Money rent;
    Money paid;
    Money due;
    Money lateFee;
};

// Fills the rent-due cache (table RentDueCache of the cache database) for
// tenants: for each of a tenant's contracts (in ContractID order) every month
// from the month it begins up to the month of its end or of today, whichever
// comes first, a row when rent is due that month or, with "include all
// months", when the month has rent or payments. Each row carries the late fee
// due as of today. The rows of many tenants are computed from one snapshot
// read in a few statements and appended in one transaction; the cache is not
// emptied first (clear() does that).
class RentDueCacheFiller {
public:
    struct Tenant {
        qint64 tenantId = 0;
        QString lastName;
        QString firstName;
    };
    using Progress = std::function<void(int tenantsDone, int tenantCount)>;

    // Today's date, the rent settings and Max Late Fee as the program has them.
    RentDueCacheFiller();

    void setIncludeAllMonths(bool includeAll) { m_includeAllMonths = includeAll; }
    void setShortMonthNames(bool shortNames) { m_shortMonthNames = shortNames; }
    void setToday(const QDate& today) { m_today = today; }
    // Called after each tenant's rows are computed.
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The rows of these tenants, in the order they are written.
    QList<RentDueItem> items(const QList<Tenant>& tenants) const;
    // Appends the rows of these tenants to the cache; returns how many.
    int append(const QList<Tenant>& tenants) const;

    // Deletes every row of the cache; the cursor that shows the cache (the
    // data module's tblRentDueCache), when given, follows.
    static void clear(TableCursor* cacheCursor = nullptr);

private:
    void addTenantItems(const RentSnapshot& snapshot, const Tenant& tenant, QList<RentDueItem>* items) const;
    void addContractItems(const RentSnapshot& snapshot, const Tenant& tenant, const RentContract& contract,
                          QList<RentDueItem>* items) const;
    static void write(const QList<RentDueItem>& items);

    bool m_includeAllMonths = false;
    bool m_shortMonthNames = false;
    QDate m_today;
    Progress m_progress;
};

// Appends the tenant's rows to the rent-due cache (callers empty it first with
// RentDueCacheFiller::clear).
void PopulateRentDueCache(qint64 tenantId, const QString& lastName, const QString& firstName,
                          bool includeAllMonths, bool shortMonthNames);
