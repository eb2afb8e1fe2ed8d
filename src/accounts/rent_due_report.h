#pragma once

#include "accounts/rent_due_cache_filler.h"
#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The rent due report's figures. "Monthly": every tenant whose contracts owe
// rent in one rent month, with the amount due, computed live from the rent
// schedule over a snapshot of the month read in a few statements. "Advanced":
// the rent-due cache filled in one pass for all current tenants, or for the
// tenants whose contracts ended in the last months, and read back grouped by
// tenant.
class RentDueReport {
public:
    // One tenant of the monthly list: the total due over all the tenant's
    // contracts in the period, with the rental of the tenant's first contract
    // found for the month.
    struct MonthlyRow {
        qint64 tenantId = 0;
        qint64 contractId = 0;
        QString lastName;
        QString firstName;
        Money rentDue;
        QString phoneNumber; // the unit's phone
        QString cellPhone;
        QString property;
        QString unit;
        QString bedroom;
        // Last name + ", " + first name.
        QString tenantName() const;
    };

    enum class Scope {
        CurrentTenants, // contracts in force today on active properties
        EndedContracts  // contracts on active properties that ended in the last n months
    };

    // Called after each step (tenant or query row) with the steps done and their count.
    using Progress = std::function<void(int done, int count)>;

    // The tenants who owe rent in the rent month of the year, by last name,
    // first name. A contract counts when it overlaps the period on an active
    // property, or when its complex schedule has a row due in the period.
    static QList<MonthlyRow> monthly(int month, int year, const Progress& progress = {});

    // The tenants of the advanced list, by key: with EndedContracts those
    // whose contract ended after the day n + 1 months before today and before today.
    static QList<RentDueCacheFiller::Tenant> tenantsOf(Scope scope, int months, const QDate& today);
    // The day n + 1 months before today (the same day, or the month's last).
    static QDate endedAfter(int months, const QDate& today);
    // Empties the rent-due cache and fills it for the scope's tenants in one
    // pass: every month with rent still due, long month names. Returns the rows.
    static int fillCache(Scope scope, int months, const QDate& today, const Progress& progress = {});
};
