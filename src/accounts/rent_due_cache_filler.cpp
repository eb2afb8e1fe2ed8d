/*
 * Computes rent-due rows for a list of tenants and writes them into the RentDueCache table of the
 * cache database. items loads one RentSnapshot for all the tenants. For each contract of each
 * tenant it then steps month by month through a TContractMonth fed from that snapshot, keeping the
 * contract's row when it passes the listing rule and adding a late fee. append computes all rows
 * and writes them in one transaction. clear empties the table separately, and PopulateRentDueCache
 * is a one-tenant call that only appends.
 */
#include "accounts/rent_due_cache_filler.h"

#include "accounts/contract_month.h"
#include "accounts/late_fee.h"
#include "accounts/rent_snapshot.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/transaction.h"
#include "platform/platform.h"

#include <QSqlError>
#include <QSqlQuery>

// Today is taken once at construction; setToday can replace it, and both the month range and the
// late fees use that single value.
RentDueCacheFiller::RentDueCacheFiller() : m_today(CurrentDate()) {}

QList<RentDueItem> RentDueCacheFiller::items(const QList<Tenant>& tenants) const {
    QList<qint64> ids;
    ids.reserve(tenants.size());
    for (const Tenant& tenant : tenants)
        ids << tenant.tenantId;
    RentSnapshot snapshot;
    // All tenants are loaded in one snapshot before any month is calculated, so the per-contract
    // calculations read the snapshot instead of querying per tenant.
    snapshot.loadTenants(ids);

    QList<RentDueItem> items;
    for (int done = 0; done < tenants.size(); ++done) {
        addTenantItems(snapshot, tenants[done], &items);
        // Progress is reported after each tenant, e.g. three tenants report (1, 3), (2, 3), (3,
        // 3).
        if (m_progress)
            m_progress(done + 1, int(tenants.size()));
    }
    return items;
}

void RentDueCacheFiller::addTenantItems(const RentSnapshot& snapshot, const Tenant& tenant,
                                        QList<RentDueItem>* items) const {
    for (const RentContract* contract : snapshot.contractsOf(tenant.tenantId))
        addContractItems(snapshot, tenant, *contract, items);
}

void RentDueCacheFiller::addContractItems(const RentSnapshot& snapshot, const Tenant& tenant,
                                          const RentContract& contract, QList<RentDueItem>* items) const {
    // One calculator per contract, reused for every month by changing month and year before
    // Calculate.
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.usePreloaded(&snapshot);
    rentMonth.setTenantID(tenant.tenantId);
    // The late fee's schedule lookups are answered from the snapshot's earliest due dates.
    const LateFee::ScheduleLookup schedule = [&snapshot](qint64 contractId, int firstDay, int lastDay) {
        return snapshot.earliestDueDate(contractId, firstDay, lastDay);
    };
    const Money maxLateFee = programSettings().MaxLateFee;
    const int today = SerialDate::fromDate(m_today);
    const QDate begin = SerialDate::toDate(contract.beginDate);
    // Every month whose first day is neither after the contract's end nor after today.
    for (QDate month(begin.year(), begin.month(), 1);
         SerialDate::fromDate(month) <= contract.endDate && SerialDate::fromDate(month) <= today;
         month = month.addMonths(1)) {
        rentMonth.setMonth(month.month());
        rentMonth.setYear(month.year());
        rentMonth.Calculate();
        const TContractMonth::Row* row = rentMonth.rowOfContract(contract.contractId);
        if (!row)
            continue; // no rent, no payment: nothing to write
        // Normally only a positive amount due is listed; with include-all-months, positive rent or
        // positive payments also list, e.g. rent 500, paid 500, due 0 is listed only then.
        const bool listed = row->rentDue > Money() ||
                            (m_includeAllMonths && (row->rentAmount > Money() || row->rentPaid > Money()));
        if (!listed)
            continue;
        RentDueItem item;
        item.tenantId = tenant.tenantId;
        item.contractId = contract.contractId;
        item.lastName = tenant.lastName;
        item.firstName = tenant.firstName;
        item.month = month.month();
        item.year = month.year();
        item.monthName =
            m_shortMonthNames ? Regional::monthAbbreviation(item.month) : Regional::monthName(item.month);
        item.rent = row->rentAmount;
        item.paid = row->rentPaid;
        item.due = row->rentDue;
        // The fee is computed from the calculator's month-wide TotalRentDue and LateFeeHandled,
        // not from this row's due, as of m_today and with Max Late Fee passed in.
        item.lateFee = LateFee::compute(contract, rentMonth.period(), rentMonth.TotalRentDue(),
                                        rentMonth.LateFeeHandled(), schedule, m_today, maxLateFee);
        items->append(item);
    }
}

int RentDueCacheFiller::append(const QList<Tenant>& tenants) const {
    const QList<RentDueItem> rows = items(tenants);
    write(rows);
    return int(rows.size());
}

// An empty list writes nothing and starts no transaction.
void RentDueCacheFiller::write(const QList<RentDueItem>& items) {
    if (items.isEmpty())
        return;
    const QSqlDatabase cache = Connections::cache();
    // Commit is reached only when every insert succeeds; a failed prepare or insert throws DbError
    // first.
    Transaction transaction(cache);
    QSqlQuery insert(cache);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO RentDueCache (TenantID, ContractID, LastName, FirstName, MonthName, "
            "Month, Year, Rent, Paid, Due, LateFee) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        throw DbError(insert.lastError().databaseText());
    for (const RentDueItem& item : items) {
        const QVariantList values = {item.tenantId,    item.contractId, item.lastName,      item.firstName,
                                     item.monthName,   item.month,      item.year,          item.rent.toDb(),
                                     item.paid.toDb(), item.due.toDb(), item.lateFee.toDb()};
        // Values are bound by position in the same order as the INSERT's column list.
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values[i]);
        if (!insert.exec())
            throw DbError(insert.lastError().databaseText());
    }
    transaction.commit();
}

void RentDueCacheFiller::clear(TableCursor* cacheCursor) {
    // Deletes every row; the given cursor is refreshed afterwards so it shows the emptied table.
    Sql::exec(Connections::cache(), QStringLiteral("DELETE FROM RentDueCache"));
    if (cacheCursor)
        cacheCursor->refresh();
}

void PopulateRentDueCache(qint64 tenantId, const QString& lastName, const QString& firstName,
                          bool includeAllMonths, bool shortMonthNames) {
    RentDueCacheFiller filler;
    filler.setIncludeAllMonths(includeAllMonths);
    filler.setShortMonthNames(shortMonthNames);
    // The Tenant is built from id, last name, first name, in that field order.
    filler.append({{tenantId, lastName, firstName}});
}
