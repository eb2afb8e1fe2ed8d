/*
 * read is the only way to fill the table. It turns the rent-due items into Month entries in the
 * order the cache reader returns them, then attaches each of the tenant's payments to one entry.
 * rows, totals and write only read that state: rows flattens it into the seven text values of the
 * snippet, totals adds up from the Month entries, and write emits both.
 */
#include "reports/rent_history_table.h"

#include "accounts/rent_due_cache_reader.h"
#include "accounts/rent_payments.h"
#include "reports/report_values.h"
#include "reports/tenant_document_subject.h"
#include "reports/vorn_report.h"

#include <QHash>
#include <QSet>

namespace {

using ReportValues::money;

// Gives consecutive months consecutive indexes, across years too. Example: March 2005 gives 2005 x
// 12 + 3 - 1 = 24062.
int monthIndex(int year, int month) {
    return year * 12 + month - 1;
}

} // namespace

RentHistoryTable RentHistoryTable::read(const TenantDocumentSubject& subject, bool lateFeeRows) {
    RentHistoryTable table;
    table.m_lateFeeRows = lateFeeRows;
    const QList<RentDueItem> items = RentDueCacheReader::ofContracts(subject.contracts);
    // The first row of each month, and the row of each contract in each month.
    QHash<int, int> firstRowOfMonth;
    // Keyed by month index and contract. When a contract has two items in the same month, insert
    // replaces the entry, so the later row wins; firstRowOfMonth keeps only the first row of the
    // month.
    QHash<QPair<int, qint64>, int> rowOfContractMonth;
    for (const RentDueItem& item : items) {
        const int index = monthIndex(item.year, item.month);
        const int row = int(table.m_months.size());
        if (!firstRowOfMonth.contains(index))
            firstRowOfMonth.insert(index, row);
        rowOfContractMonth.insert({index, item.contractId}, row);
        table.m_months.append({item, {}});
    }

    const QList<qint64> tenantContracts = TenantDocumentSubject::contractsOf(subject.tenantId);
    const QSet<qint64> covered(subject.contracts.begin(), subject.contracts.end());
    // Only the tenant's contracts that the document does not cover are excluded. A payment whose
    // contract is in neither list is still attached.
    const QSet<qint64> others = QSet<qint64>(tenantContracts.begin(), tenantContracts.end()) - covered;
    for (const PaymentRecord& payment : RentPayments::ofTenant(subject.tenantId)) {
        if (others.contains(payment.contractId))
            continue; // it belongs to a contract this document does not cover
        const int index = monthIndex(payment.year, payment.month);
        // Falls back to the month's first row. When the month has no cache row at all, the value
        // is -1 and the payment is not listed.
        const int row =
            rowOfContractMonth.value({index, payment.contractId}, firstRowOfMonth.value(index, -1));
        if (row >= 0)
            table.m_months[row].payments.append(payment);
    }
    return table;
}

QList<RentHistoryTable::Row> RentHistoryTable::rows() const {
    QList<Row> rows;
    for (const Month& month : m_months) {
        const RentDueItem& item = month.item;
        const QString period = RentDueCacheReader::period(item);
        const Row monthValues{period, money(item.rent), money(item.paid), money(item.due), {}, {}, {}};
        // A month without payments still gets one row with its figures.
        if (month.payments.isEmpty())
            rows.append(monthValues);
        for (int at = 0; at < month.payments.size(); ++at) {
            const PaymentRecord& payment = month.payments.at(at);
            // Only the month's first payment repeats the month's figures.
            Row row = at == 0 ? monthValues : Row{};
            row.date = ReportValues::shortDate(payment.checkDate);
            row.paid = money(payment.rentAmount);
            row.check = payment.checkNumber;
            rows.append(row);
        }
        // In this row "Late Fee" fills the Rent column and the fee goes under Due, matching
        // totals(), which adds the fee to the due total.
        if (m_lateFeeRows && item.lateFee > Money())
            rows.append({period, QStringLiteral("Late Fee"), {}, money(item.lateFee), {}, {}, {}});
    }
    return rows;
}

RentHistoryTable::Totals RentHistoryTable::totals() const {
    Totals totals;
    for (const Month& month : m_months) {
        // The figures are summed from the months, not from the text rows; the payments total
        // counts only the payments that read attached.
        totals.rent += month.item.rent;
        totals.duePaid += month.item.paid;
        totals.due += month.item.due;
        if (m_lateFeeRows && month.item.lateFee > Money())
            totals.due += month.item.lateFee;
        for (const PaymentRecord& payment : month.payments)
            totals.payments += payment.rentAmount;
    }
    return totals;
}

void RentHistoryTable::write(TVornReport& report, const QString& rowSnippet,
                             const QString& footerSnippet) const {
    const QList<Row> all = rows();
    // Sets all seven keys for one row; it is used both for the table rows and for the totals row.
    auto addRow = [&report](const Row& row) {
        report.Add(QStringLiteral("[$Period$]"), row.period);
        report.Add(QStringLiteral("[$Rent$]"), row.rent);
        report.Add(QStringLiteral("[$DuePaid$]"), row.duePaid);
        report.Add(QStringLiteral("[$Due$]"), row.due);
        report.Add(QStringLiteral("[$Date$]"), row.date);
        report.Add(QStringLiteral("[$Paid$]"), row.paid);
        report.Add(QStringLiteral("[$Check$]"), row.check);
    };
    report.EmitTable(
        rowSnippet, int(all.size()), [&](int row) { addRow(all.at(row)); },
        TVornReport::Spacer::AfterLastRow);
    const Totals sums = totals();
    report.Clear();
    // The totals row has no date and no check number.
    addRow({QStringLiteral("Total"),
            money(sums.rent),
            money(sums.duePaid),
            money(sums.due),
            {},
            money(sums.payments),
            {}});
    report.EmitSnippet(footerSnippet);
}
