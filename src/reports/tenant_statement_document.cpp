/*
 * Builds the tenant statement as an RTF report document. Its build closure writes, in a fixed
 * order, the header, the opener, the rent history table, the account history, and the summary with
 * the closer. Each snippet is preceded by Clear so it sees only its own keys. The rent table reads
 * the rent-due cache, which write refills first when asked. Its due total is added to the account
 * balance from writeAccountHistory, and that sum decides whether the balance-due snippet appears.
 */
#include "reports/tenant_statement_document.h"

#include "platform/platform.h"
#include "reports/rent_history_table.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

using ReportValues::money;

TenantStatementDocument::TenantStatementDocument(const TenantDocumentSubject& subject, bool refillCache)
    : m_subject(subject), m_refillCache(refillCache) {}

QString TenantStatementDocument::documentName(const TenantDocumentSubject& subject, const QDate& today) {
    return QStringLiteral("Tenant Statement for ") + subject.fileName() + QStringLiteral(" as of ") +
           ReportOutput::datePart(today);
}

ReportDocument TenantStatementDocument::document() const {
    ReportDocument document;
    // CurrentDate gives the name the date on which document() is called, not the date on which the
    // build runs.
    document.name = documentName(m_subject, CurrentDate());
    document.kind = ReportDocument::Kind::RtfReport;
    document.busyWhileBuilding = true;
    // The closure holds its own copy of the document, so it can run after this object is gone.
    const TenantStatementDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

void TenantStatementDocument::write(QIODevice& output) const {
    TVornReport report(&output);
    m_subject.emitHeader(report);
    report.Clear();
    m_subject.addOpenerKeys(report);
    report.EmitSnippet(QStringLiteral("TenantStatementOpener.stf"));
    report.Clear();
    report.EmitSnippet(QStringLiteral("TenantStatementRentHistoryTableHeader.stf"));

    // The refill must come before RentHistoryTable::read, which reads the cache; with refillCache
    // false the table reads the cache as it stands.
    if (m_refillCache)
        m_subject.refillCache(true);
    const RentHistoryTable rent = RentHistoryTable::read(m_subject, true);
    rent.write(report, QStringLiteral("TenantStatementRentHistoryTable.stf"),
               QStringLiteral("TenantStatementRentHistoryTableFooter.stf"));
    report.Clear();
    report.EmitSnippet(QStringLiteral("TenantStatementRentHistoryCloser.stf"));

    Money accountDue;
    writeAccountHistory(report, &accountDue);

    const Money rentDue = rent.totals().due;
    // Example: rent due of $500.00, plus account entries with $100.00 charged, $20.00 credited and
    // $30.00 paid, give an account due of $50.00 and a total of $550.00.
    const Money amountDue = rentDue + accountDue;
    report.Clear();
    report.Add(QStringLiteral("[$TotalRentDue$]"), money(rentDue));
    report.Add(QStringLiteral("[$TotalAccountDue$]"), money(accountDue));
    report.Add(QStringLiteral("[$TotalAmountDue$]"), money(amountDue));
    ReportValues::addManagerBlock(report, m_subject.manager);
    report.EmitSnippet(QStringLiteral("TenantStatementSummary.stf"));
    // Only a positive total adds the balance-due snippet; a zero or credit balance skips it.
    if (amountDue > Money()) {
        report.Clear();
        report.EmitSnippet(QStringLiteral("TenantStatementAccountBalanceDue.stf"));
    }
    report.Clear();
    // The manager keys are added again because Clear dropped them after the summary.
    ReportValues::addManagerBlock(report, m_subject.manager);
    report.EmitSnippet(QStringLiteral("TenantStatementCloser.stf"));
}

// Every account entry of the covered contracts (none is hidden here) with
// the totals; accountDue is what the entries leave the tenant owing.
void TenantStatementDocument::writeAccountHistory(TVornReport& report, Money* accountDue) const {
    report.Clear();
    report.EmitSnippet(QStringLiteral("TenantStatementAccountHistoryTableHeader.stf"));
    const std::vector<AccountEntry> entries = m_subject.accountEntries();
    Money charges;
    Money credits;
    Money paid;
    auto addRow = [&report](const QString& date, const QString& charge, const QString& credit,
                            const QString& payment, const QString& description) {
        report.Add(QStringLiteral("[$Date$]"), date);
        report.Add(QStringLiteral("[$Charge$]"), charge);
        report.Add(QStringLiteral("[$Credit$]"), credit);
        report.Add(QStringLiteral("[$Paid$]"), payment);
        report.Add(QStringLiteral("[$Description$]"), description);
    };
    report.EmitTable(
        QStringLiteral("TenantStatementAccountHistoryTable.stf"), int(entries.size()),
        [&](int row) {
            // The totals grow inside the row callback, so they rely on EmitTable calling it once
            // per row, in order; the spacer row does not call it.
            const AccountEntry& entry = entries.at(std::size_t(row));
            charges += entry.charge;
            credits += entry.credit;
            paid += entry.paid;
            addRow(ReportValues::shortDate(entry.date), money(entry.charge), money(entry.credit),
                   money(entry.paid), entry.description);
        },
        TVornReport::Spacer::AfterLastRow);
    report.Clear();
    // The Total row reuses the row keys for the footer snippet. Its balance is credits plus
    // payments minus charges, so the example above prints ($50.00), while accountDue below takes
    // the opposite sign and is positive when the tenant owes.
    addRow(QStringLiteral("Total"), money(charges), money(credits), money(paid),
           QStringLiteral("Total Balance - ") + money(credits + paid - charges));
    report.EmitSnippet(QStringLiteral("TenantStatementAccountHistoryTableFooter.stf"));
    *accountDue = charges - (credits + paid);
}
