/*
 * Turns one month of a cash flow report into QIF records held in memory. The constructor derives
 * the names and the month's date range. For the manager it adds the opening deposit and the
 * payments; for both recipients it adds the check to the owner. Every record passes through
 * balance, which adds an uncategorized adjustment split for any difference, and then through
 * appendRecord, which keeps the transaction and split counts. Those counts feed countText and
 * successMessage, and through them the history row.
 */
#include "qif/qif_export.h"

#include "common/regional.h"
#include "data/program_settings.h"
#include "reports/cash_flow_details.h"
#include "reports/cash_flow_report.h"
#include "reports/report_values.h"

namespace {

using Item = ManagementAgreementTerms::Item;
using Line = CashFlowFigures::Line;

// Every count except 1 takes an "s", including 0.
QString plural(const QString& word, int count) {
    return count == 1 ? word : word + QLatin1Char('s');
}

} // namespace

QifExport::Categories QifExport::Categories::fromSettings() {
    const ProgramSettings& settings = programSettings();
    // The brace list is positional and must follow Categories' field order: rent, utilities,
    // otherReceipts, deposits, expense, managementFees.
    return {settings.RentCategory,     settings.UtilitiesCategory, settings.OtherReceiptsCategory,
            settings.DepositsCategory, settings.ExpenseCategory,   settings.ManagementFeesCategory};
}

QifExport::QifExport(const CashFlowReport& report, Recipient recipient, const Categories& categories,
                     const QDate& today)
    : m_recipient(recipient), m_categories(categories), m_today(today) {
    const CashFlowScope& scope = report.scope();
    const CashFlowScope::Owner& owner = scope.owner();
    // Used as the payee of the deposit and the check, and as exportedFor when the report is not
    // filtered by property.
    m_ownerName = ReportValues::personName(owner.firstName, owner.middleName, owner.lastName);
    m_exportedFor = report.selection().filter == CashFlowSelection::Filter::ByProperty ? scope.propertyName()
                                                                                       : m_ownerName;
    m_timePeriod = report.monthName() + QLatin1Char(' ') + QString::number(report.selection().year);
    // Prefixes the memos of the check's splits and of every adjustment split.
    m_shortMonth = Regional::monthAbbreviation(report.selection().month);
    m_begin = report.selection().monthStart();
    // The first day of the month, moved one month on and then one day back, gives the month's last
    // day. A 30-day month gives day 30; February in a leap year gives day 29.
    m_end = m_begin.addMonths(1).addDays(-1);
    // The owner's file holds only the check.
    if (recipient == Recipient::Manager) {
        addOpeningDeposit(report);
        addPayments(report);
    }
    addCheck(report);
}

// Every record is written to the file. Its splits are always added to m_splits, but it adds to
// m_transactions only when counted is true.
void QifExport::appendRecord(const QifFile::Record& record, bool counted) {
    m_file.append(record);
    m_splits += int(record.splits.size());
    if (counted)
        ++m_transactions;
}

// Each split is rounded to cents before summing, so the difference is in whole cents. For an
// amount of 100.00 with splits of 60.00 and 30.00, a 10.00 adjustment is added. If the splits come
// to 60.00 on an amount of 50.00, the adjustment is -10.00. A record with no splits and a nonzero
// amount gets a single adjustment split for its whole amount.
void QifExport::balance(QifFile::Record& record) const {
    Money written;
    for (const QifFile::Split& split : record.splits)
        written += split.amount.roundedToCents();
    const Money rest = record.amount.roundedToCents() - written;
    if (!rest.isZero())
        record.splits.append({QString(), m_shortMonth + QStringLiteral(" Adjustments"), rest});
}

// Everything received in the window as one deposit, split by receipt.
void QifExport::addOpeningDeposit(const CashFlowReport& report) {
    const CashFlowScope& scope = report.scope();
    const CashFlowTotals& totals = report.figures().totals();
    QifFile::Record deposit;
    deposit.date = m_today;
    // The amount comes from the report's totals, while the splits come from the detail records.
    // Any gap between the two is covered by balance.
    deposit.amount = totals.rentReceived + totals.utilitiesReceived + totals.otherReceived +
                     totals.depositsReceived + totals.propertyIncome;
    deposit.hasNumber = true;
    deposit.number = QStringLiteral("DEP");
    deposit.payee = m_ownerName;
    // All properties takes precedence over the property filter; otherwise the memo names the
    // owner.
    if (scope.coversAllProperties())
        deposit.memo = QStringLiteral("Income from All Properties");
    else if (report.selection().filter == CashFlowSelection::Filter::ByProperty)
        deposit.memo = QStringLiteral("Income from ") + scope.propertyName();
    else
        deposit.memo = QStringLiteral("Income for ") + m_ownerName;

    const CashFlowDetails details(report);
    // Rent and utilities come from the same payments but are walked in two loops, so every rent
    // split comes before any utility split.
    const QList<CashFlowDetails::RentPayment> rent = details.rentReceived();
    for (const auto& payment : rent) {
        // Receipts of zero or negative amount get no split; their effect on the total ends up in
        // the adjustment split.
        if (payment.rent > Money())
            deposit.splits.append(
                {m_categories.rent,
                 Regional::monthAbbreviation(payment.month) + QStringLiteral(" Rent-") + payment.tenantName(),
                 payment.rent});
    }
    for (const auto& payment : rent) {
        if (payment.utilities > Money())
            deposit.splits.append({m_categories.utilities,
                                   Regional::monthAbbreviation(payment.month) +
                                       QStringLiteral(" Utilities-") + payment.tenantName(),
                                   payment.utilities});
    }
    for (const auto& payment : details.otherReceived()) {
        if (payment.paid > Money())
            deposit.splits.append({m_categories.otherReceipts,
                                   payment.description + QLatin1Char('-') + payment.tenantName(),
                                   payment.paid});
    }
    for (const auto& received : details.depositsReceived()) {
        if (received.paid > Money())
            deposit.splits.append(
                {m_categories.deposits, QStringLiteral("Deposit-") + received.tenantName(), received.paid});
    }
    // Miscellaneous income is filed under the other-receipts category, with "property-category" as
    // its memo.
    for (const auto& income : details.miscellaneousIncome()) {
        if (income.amount > Money())
            deposit.splits.append({m_categories.otherReceipts,
                                   income.property + QLatin1Char('-') + income.category, income.amount});
    }
    balance(deposit);
    // Counted only if it has splits after balancing. A deposit with a zero amount and no positive
    // receipts is still written but not counted.
    appendRecord(deposit, !deposit.splits.isEmpty());
}

// One payment per utility bill, property expense and deposit refund.
void QifExport::addPayments(const CashFlowReport& report) {
    // Each payment is its own record with no splits, a negated (outgoing) amount, and always
    // counted.
    const CashFlowDetails details(report);
    QList<CashFlowDetails::LedgerItem> paid = details.utilitiesPaid();
    paid += details.propertyExpenses();
    // Utility bills and property expenses are merged into one list and all share the expense
    // category.
    for (const auto& item : paid) {
        if (item.amount <= Money())
            continue;
        QifFile::Record payment;
        payment.date = item.date;
        payment.amount = -item.amount;
        payment.payee = item.counterparty;
        // The memo reads "property:unit-description".
        payment.memo = item.property + QLatin1Char(':') + item.unit + QLatin1Char('-') + item.description;
        payment.category = m_categories.expense;
        appendRecord(payment, true);
    }
    for (const auto& refund : details.depositsRefunded()) {
        if (refund.paid <= Money())
            continue;
        QifFile::Record payment;
        payment.date = refund.date;
        payment.amount = -refund.refunded;
        payment.hasNumber = true;
        // The refund's check number is written on the record.
        payment.number = refund.checkNumber;
        payment.payee = refund.tenantName();
        payment.memo = QStringLiteral("Deposit Refund-") + refund.tenantName();
        payment.category = m_categories.deposits;
        appendRecord(payment, true);
    }
}

// The owner's net: paid out of the manager's account, into the owner's.
void QifExport::addCheck(const CashFlowReport& report) {
    const CashFlowFigures& figures = report.figures();
    const CashFlowTotals& totals = figures.totals();
    const CashFlowScope& scope = report.scope();
    const bool manager = m_recipient == Recipient::Manager;
    // In: money for the owner; out: money taken off the owner's net.
    const qint64 in = manager ? -1 : 1;
    const qint64 out = -in;
    QifFile::Record check;
    check.date = m_today;
    check.amount = figures.remitted(Line::NetReceipts) * in;
    check.hasNumber = true;
    // The owner's record is a deposit numbered "DEP"; the manager's check is flagged as having a
    // number but the number is empty.
    check.number = manager ? QString() : QStringLiteral("DEP");
    check.payee = m_ownerName;
    check.memo = report.selection().filter == CashFlowSelection::Filter::ByProperty
                     ? QStringLiteral("Income from ") + scope.propertyName()
                     : QStringLiteral("Income from rental properties");
    // A split is written only when its condition holds and its value is positive. The sign then
    // sets the direction, and the memo is the short month plus the label.
    auto split = [&](bool written, const char* label, Money value, qint64 sign, const QString& category) {
        if (written && value > Money())
            check.splits.append({category, m_shortMonth + QLatin1String(label), value * sign});
    };
    // A kind the scope retains is left out of the owner's check.
    const auto retains = [&](Item item) { return scope.retains(item); };
    const Money managementServices = figures.total(Line::ManagementServices);
    split(!retains(Item::Rent), " Rent Collected", totals.rentRemitted, in, m_categories.rent);
    split(!retains(Item::Utilities), " Utilities Collected", totals.utilitiesRemitted, in,
          m_categories.utilities);
    split(!retains(Item::OtherReceipts), " Other Receipts", totals.otherRemitted, in,
          m_categories.otherReceipts);
    // When deposits are retained but other receipts are not, withheld deposits are added as an
    // other-receipts split.
    split(!retains(Item::OtherReceipts) && retains(Item::Deposits), " Other Receipts",
          totals.depositsWithheld, in, m_categories.otherReceipts);
    split(!retains(Item::Deposits), " Deposits Collected", totals.depositsReceived, in,
          m_categories.deposits);
    split(!retains(Item::Deposits), " Deposits Refunded", totals.depositsReturned, out,
          m_categories.deposits);
    split(!retains(Item::Deposits), " Deposits Withheld", totals.depositsWithheld, in, m_categories.deposits);
    split(!retains(Item::PropertyExpenses), " Property Expenses", totals.propertyExpenses, out,
          m_categories.expense);
    split(!retains(Item::ManagementFees), " Management Services", managementServices, out,
          m_categories.managementFees);
    // The owner's net also holds the miscellaneous income and, when the
    // owner pays them, the utility bills.
    split(true, " Miscellaneous Income", figures.remitted(Line::MiscellaneousIncome), in,
          m_categories.otherReceipts);
    split(!retains(Item::Utilities), " Utilities Paid", totals.utilitiesPaid, out, m_categories.expense);
    // The splits are checked against the remitted net receipts; any difference becomes the
    // adjustment split.
    balance(check);
    appendRecord(check, !check.splits.isEmpty());
}

// This text is also what the history stores in its TransactionCount column.
QString QifExport::countText() const {
    QString text = QString::number(m_transactions);
    if (m_splits > 0)
        text += QStringLiteral(" (w/%1 %2)").arg(m_splits).arg(plural(QStringLiteral("split"), m_splits));
    return text;
}

QString QifExport::successMessage() const {
    return QStringLiteral("Successfully exported ") + countText() + QLatin1Char(' ') +
           plural(QStringLiteral("transaction"), m_transactions);
}

QString QifExport::proposedFileName() const {
    return QStringLiteral("Marvane Transactions for ") + m_exportedFor + QStringLiteral(" for ") +
           m_timePeriod + QStringLiteral(".qif");
}

QString QifExport::dataIncluded() const {
    // A fixed text per recipient, stored in the history's DataIncluded column.
    if (m_recipient == Recipient::Owner)
        return QStringLiteral("Check To Owner");
    return QStringLiteral("Rent, Utilities, Other, Deposits, Property Expenses, Check To Owner");
}
