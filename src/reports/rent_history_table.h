#pragma once

#include "accounts/payment_record.h"
#include "accounts/rent_due_cache_filler.h"
#include "common/money.h"

#include <QList>
#include <QString>

class TVornReport;
struct TenantDocumentSubject;

// The rent table of the tenant statement and of the rent history: one row
// per month and contract of the rent-due cache with the month's rent, the
// rent paid and the rent due, followed by the payments of that month (the
// first payment on the month's own row, the others on rows of their own),
// in the statement also a "Late Fee" row for a month with a late fee, then a
// spacer row and the totals row.
class RentHistoryTable {
public:
    struct Totals {
        Money rent;
        Money duePaid;  // the rent paid by the cache rows
        Money due;      // the rent due, with the late fees when they are listed
        Money payments; // the payments listed
    };

    // Reads the cache rows of the subject's contracts (by year, month and
    // contract) and the tenant's payments. Each payment is listed once, on the
    // row of its own contract in its month, or on the month's first row when
    // its contract has no row that month; payments of the tenant's other
    // contracts are left out.
    static RentHistoryTable read(const TenantDocumentSubject& subject, bool lateFeeRows);

    // Emits the rows (rowSnippet, with a spacer row after the last) and the
    // totals row (footerSnippet).
    void write(TVornReport& report, const QString& rowSnippet, const QString& footerSnippet) const;

    Totals totals() const;

    // One row of the table: the seven values of the row snippet.
    struct Row {
        QString period;
        QString rent;
        QString duePaid;
        QString due;
        QString date;
        QString paid;
        QString check;
    };
    QList<Row> rows() const;

private:
    struct Month {
        RentDueItem item;
        QList<PaymentRecord> payments;
    };
    QList<Month> m_months;
    bool m_lateFeeRows = false;
};
