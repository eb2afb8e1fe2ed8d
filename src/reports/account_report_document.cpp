/*
 * Builds the account report of one tenant. lines() collects credits from the account entries and a
 * positive retained deposit, and debits from the charges, the rent-due cache and a negative
 * retained deposit. write() emits snippets through TVornReport in a fixed order: header, opener,
 * credits table, debits table, balance, then the due or refund paragraph, the manager block and
 * the closer. document() wraps a copy of the object in a ReportDocument whose build callback
 * writes the report later.
 */
#include "reports/account_report_document.h"

#include "accounts/rent_due_cache_reader.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

#include <QStringList>

#include <cmath>

using ReportValues::money;

namespace {

const QString RetainedDeposit = QStringLiteral("Retained Deposit");
// A balance closer to zero than a tenth of a cent is neither due nor refunded.
constexpr Money BalanceTolerance = Money::fromRaw(10);

Money sum(const QList<AccountReportDocument::Line>& lines) {
    Money total;
    for (const AccountReportDocument::Line& line : lines)
        total += line.amount;
    return total;
}

// An entry whose charge is settled by its own credit and payment, which
// "Hide Net Zero Fees" keeps out of the report.
bool isNetZero(const AccountEntry& entry) {
    // For example, a charge of 50.00 with a 20.00 credit and 30.00 paid counts as net zero.
    return entry.charge == entry.credit + entry.paid;
}

// The day number of now rounded to the nearest whole day.
qint64 roundedToday() {
    const QDateTime now = platform().now();
    // The serial day plus the fraction of the day gone. At 18:00 the fraction is 0.75 and rounds
    // up to tomorrow's number, while before noon it stays today's. So from noon on, a contract
    // ending today counts as ended for the retained deposit.
    const double day = SerialDate::fromDate(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
    return qint64(std::llround(day));
}

} // namespace

Money AccountReportDocument::Lines::creditTotal() const {
    return sum(credits);
}

Money AccountReportDocument::Lines::debitTotal() const {
    return sum(debits);
}

AccountReportDocument::AccountReportDocument(const TenantDocumentSubject& subject, bool refillCache)
    : m_subject(subject), m_refillCache(refillCache) {}

QString AccountReportDocument::documentName(const TenantDocumentSubject& subject, const QDate& today) {
    return QStringLiteral("Account Report for ") + subject.fileName() + QStringLiteral(" as of ") +
           ReportOutput::datePart(today);
}

ReportDocument AccountReportDocument::document() const {
    ReportDocument document;
    document.name = documentName(m_subject, CurrentDate());
    document.kind = ReportDocument::Kind::RtfReport;
    document.busyWhileBuilding = true;
    // The lambda captures a copy, so the build callback does not depend on this object still
    // existing when it runs.
    const AccountReportDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

Money AccountReportDocument::depositRetained(const QList<qint64>& contracts, qint64 endedBeforeDay) {
    QStringList numbers;
    for (qint64 id : contracts)
        numbers << QString::number(id);
    // The contract IDs are joined into the SQL text as "1, 2, 3". Only the end day is bound as a
    // parameter.
    return Money::fromDb(Sql::scalar(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT SUM(DepositPaid - DepositReturned) AS DepositRetained"),
                    QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE (ContractID IN (") + numbers.join(QStringLiteral(", ")) +
                        QStringLiteral(")) AND (Contract.EndDate < ?)")}),
        {endedBeforeDay}));
}

AccountReportDocument::Lines AccountReportDocument::lines() const {
    Lines lines;
    // The retained deposit is negative when more was returned than paid. It then becomes a debit
    // of its negated amount further down. At zero it appears in neither table.
    const Money retained = depositRetained(m_subject.contracts, roundedToday());
    const bool hideNetZero = programSettings().HideNetZeroFees;
    std::vector<AccountEntry> shown;
    for (const AccountEntry& entry : m_subject.accountEntries())
        if (!(hideNetZero && isNetZero(entry)))
            shown.push_back(entry);

    for (const AccountEntry& entry : shown) {
        const QString date = ReportValues::shortDate(entry.date);
        // An entry with both a credit and a payment gives two credit lines with the same date and
        // description.
        if (entry.credit > Money())
            lines.credits.append({date, entry.description, entry.credit});
        if (entry.paid > Money())
            lines.credits.append({date, entry.description, entry.paid});
    }
    if (retained > Money())
        lines.credits.append({QString(), RetainedDeposit, retained});

    for (const AccountEntry& entry : shown)
        if (entry.charge > Money())
            lines.debits.append({ReportValues::shortDate(entry.date), entry.description, entry.charge});
    // Each unpaid rent month is dated the first of its month. It is read from the cache, which
    // write() may refill just before calling lines().
    for (const RentDueItem& item : RentDueCacheReader::ofContracts(m_subject.contracts))
        lines.debits.append({ReportValues::shortDate(QDate(item.year, item.month, 1)),
                             QStringLiteral("Unpaid rent for ") + RentDueCacheReader::period(item),
                             item.due});
    if (retained < Money())
        lines.debits.append({QString(), RetainedDeposit, -retained});
    return lines;
}

void AccountReportDocument::write(QIODevice& output) const {
    TVornReport report(&output);
    m_subject.emitHeader(report);
    report.Clear();
    m_subject.addOpenerKeys(report);
    report.EmitSnippet(QStringLiteral("AccountOpener.stf"));

    // The refill has to come before lines(), because lines() reads the rent-due cache.
    if (m_refillCache)
        m_subject.refillCache(false);
    const Lines tables = lines();
    writeTable(report, QStringLiteral("AccountCredits.stf"), QStringLiteral("AccountCreditsTable.stf"),
               QStringLiteral("AccountCreditsTotal.stf"), QStringLiteral("Credit"), tables.credits,
               tables.creditTotal());
    writeTable(report, QStringLiteral("AccountDebits.stf"), QStringLiteral("AccountDebitsTable.stf"),
               QStringLiteral("AccountDebitsTotal.stf"), QStringLiteral("Debit"), tables.debits,
               tables.debitTotal());

    // Credits minus debits: a negative balance means the tenant owes money.
    const Money balance = tables.balance();
    report.Clear();
    report.Add(QStringLiteral("[$Balance$]"), money(balance));
    report.EmitSnippet(QStringLiteral("AccountBalance.stf"));
    report.Clear();
    // A balance within BalanceTolerance of zero on either side emits neither paragraph. Only the
    // plain balance snippet appears.
    if (balance < -BalanceTolerance)
        report.EmitSnippet(QStringLiteral("AccountBalanceDue.stf"));
    else if (balance > BalanceTolerance)
        report.EmitSnippet(QStringLiteral("AccountBalanceRefund.stf"));
    ReportValues::addManagerBlock(report, m_subject.manager);
    report.EmitSnippet(QStringLiteral("AccountCloser.stf"));
}

// The title, one row per line (keys "[$<prefix>Date$]", "[$<prefix>Description$]",
// "[$<prefix>Amount$]") and the total ("[$<prefix>Total$]").
void AccountReportDocument::writeTable(TVornReport& report, const QString& title, const QString& rowSnippet,
                                       const QString& totalSnippet, const QString& prefix,
                                       const QList<Line>& lines, Money total) {
    // With prefix "Credit", key("Date") gives "[$CreditDate$]".
    auto key = [&prefix](const char* name) {
        return QStringLiteral("[$") + prefix + QLatin1String(name) + QStringLiteral("$]");
    };
    report.Clear();
    report.EmitSnippet(title);
    // The callback runs once per row index and adds that line's three keys before the row snippet
    // is emitted.
    report.EmitTable(rowSnippet, int(lines.size()), [&](int row) {
        report.Add(key("Date"), lines.at(row).date);
        report.Add(key("Description"), lines.at(row).description);
        report.Add(key("Amount"), money(lines.at(row).amount));
    });
    report.Clear();
    report.Add(key("Total"), money(total));
    report.EmitSnippet(totalSnippet);
}
