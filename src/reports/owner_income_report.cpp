/*
 * Writes the owner's monthly income report as an RTF document by filling snippet templates through
 * TVornReport, in this order: header, opener with the owner's address, a summary of remitted
 * lines, the net cash flow with the manager block, the detail tables, and the closer. What the
 * agreement lets the manager retain decides which summary lines and detail sections appear. Each
 * detail section is a Section that emits a title snippet, one table row per record, and a total
 * row. document() captures a copy of the object so the build can run later.
 */
#include "reports/owner_income_report.h"

#include "reports/cash_flow_details.h"
#include "reports/management_services_detail.h"
#include "reports/rent_receipt_cache.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

#include <QMap>

namespace {

using Line = CashFlowFigures;
using Item = ManagementAgreementTerms;

// One detail section: its title, a row per record (and a spacer row where the
// section has one), then the total row. A key the total row does not name is
// empty there.
struct Section {
    // Base name of the section's templates: adding "Detail.stf" gives the title snippet and
    // "DetailTable.stf" gives the row table, e.g. "IncomeReportRentDetail.stf".
    QString name; // "IncomeReportRent"
    // Column placeholders in order. The n-th key takes the n-th text of each row; a row shorter
    // than keys leaves the remaining columns empty, because QStringList::value returns an empty
    // string past the end.
    QStringList keys;
    QList<QStringList> rows;
    QMap<QString, QString> total;
    // Whether the record table ends with a spacer row before the total row. Only the management
    // section turns it off.
    bool spacer = true;

    void write(TVornReport& report) const {
        // Clearing first drops values left from the previous snippet, so they cannot fill
        // placeholders in this title.
        report.Clear();
        report.EmitSnippet(name + QStringLiteral("Detail.stf"));
        const QString table = name + QStringLiteral("DetailTable.stf");
        // Emits one table row per record, with the callback filling the placeholders for each row
        // index. With no records this table has zero rows, but the separate total call below still
        // writes the total row.
        report.EmitTable(
            table, int(rows.size()),
            [&](int row) {
                for (int column = 0; column < keys.size(); ++column)
                    report.Add(TVornReport::placeholder(keys[column]), rows[row].value(column));
            },
            spacer ? TVornReport::Spacer::AfterLastRow : TVornReport::Spacer::None);
        // The total row reuses the same table template with a single row, so it lines up with the
        // record columns.
        report.EmitTable(table, 1, [&](int) {
            for (const QString& name : keys)
                report.Add(TVornReport::placeholder(name), total.value(name));
        });
    }
};

QString money(Money amount) {
    return ReportValues::money(amount);
}

QString date(const QDate& day) {
    return ReportValues::shortDate(day);
}

// With the ByProperty filter the report names the selected property. Otherwise it covers every
// managed property, and the property placeholders show a generic text or nothing.
bool byProperty(const CashFlowReport& report) {
    return report.selection().filter == CashFlowSelection::Filter::ByProperty;
}

} // namespace

OwnerIncomeReport::OwnerIncomeReport(const CashFlowReport& report, const QString& listedName,
                                     const ReportValues::ManagerBlock& manager)
    : m_report(report), m_listedName(listedName), m_manager(manager) {}

// Maps the scope's owner lookup to a message: nothing when the owner was found, an error when the
// property itself is missing, and a warning when only the property's owner record is missing.
OwnerIncomeReport::LookupMessage OwnerIncomeReport::lookupMessage(const CashFlowScope& scope) {
    switch (scope.ownerLookup()) {
    case CashFlowScope::OwnerLookup::Found:
        return {};
    case CashFlowScope::OwnerLookup::PropertyNotFound:
        return {Platform::Icon::Error,
                QStringLiteral("The selected property was not found. (Property ID#%1 not found.)")
                    .arg(scope.firstBuildingId())};
    case CashFlowScope::OwnerLookup::OwnerNotFound:
        return {Platform::Icon::Warning,
                QStringLiteral("This property does not have an owner assigned. (Owner ID#%1 not found.)\r\r"
                               "Owner information will not be included in this report.")
                    .arg(scope.lookedUpOwnerId())};
    }
    return {};
}

QString OwnerIncomeReport::documentName() const {
    // Built from the listed name passed through ReportOutput::namePart, then the month name and
    // the selected year, separated by single spaces.
    return QStringLiteral("Income Report for ") + ReportOutput::namePart(m_listedName) + QLatin1Char(' ') +
           m_report.monthName() + QLatin1Char(' ') + QString::number(m_report.selection().year);
}

ReportDocument OwnerIncomeReport::document() const {
    ReportDocument document;
    document.name = documentName();
    document.kind = ReportDocument::Kind::RtfReport;
    // The build callback may run after this object is gone, so it captures a copy rather than
    // this.
    const OwnerIncomeReport copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

// Gives the amount remitted to the owner for a line. totalText gives the line's overall total
// instead: the summary uses remitted amounts, while the income, management and expense detail
// totals use overall totals.
QString OwnerIncomeReport::ownerText(CashFlowFigures::Line line) const {
    return money(m_report.figures().remitted(line));
}

QString OwnerIncomeReport::totalText(CashFlowFigures::Line line) const {
    return money(m_report.figures().total(line));
}

bool OwnerIncomeReport::retains(ManagementAgreementTerms::Item item) const {
    return m_report.scope().retains(item);
}

bool OwnerIncomeReport::remitsUtilities() const {
    // Utilities count as passed to the owner only when the manager does not retain them and some
    // utilities were actually remitted. With zero remitted, both the utility summary line and its
    // detail table are left out.
    return !retains(Item::Utilities) && m_report.figures().totals().utilitiesRemitted > Money();
}

// Each emit step clears and fills its own placeholders before emitting its snippet, so the
// sections are written in exactly this order.
void OwnerIncomeReport::write(QIODevice& output) const {
    TVornReport report(&output);
    emitHeader(report);
    emitOpener(report);
    emitSummary(report);
    emitNet(report);
    emitDetails(report);
    report.Clear();
    report.EmitSnippet(QStringLiteral("IncomeReportCloser.stf"));
}

void OwnerIncomeReport::emitHeader(TVornReport& report) const {
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("ManagerName")), m_manager.name);
    // The header's property is empty when the report covers all properties.
    report.Add(TVornReport::placeholder(QStringLiteral("Property")),
               byProperty(m_report) ? m_report.scope().propertyName() : QString());
    report.EmitSnippet(QStringLiteral("Header.stf"));
}

void OwnerIncomeReport::emitOpener(TVornReport& report) const {
    const CashFlowScope& scope = m_report.scope();
    const CashFlowScope::Owner& owner = scope.owner();
    // When no owner was found, the name and address placeholders are blanked rather than filled
    // from the owner fields.
    const bool found = scope.ownerFound();
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("TodaysDate")), ReportValues::todaysDate());
    report.Add(TVornReport::placeholder(QStringLiteral("OwnerName")),
               found ? ReportValues::personName(owner.firstName, owner.middleName, owner.lastName)
                     : QString());
    report.Add(TVornReport::placeholder(QStringLiteral("OwnerAddress")),
               found ? ReportValues::addressLine(owner.address1, owner.address2) : QString());
    report.Add(TVornReport::placeholder(QStringLiteral("OwnerCityStateZip")),
               found ? ReportValues::cityStateZip(owner.city, owner.state, owner.zip) : QString());
    report.Add(TVornReport::placeholder(QStringLiteral("Property")),
               byProperty(m_report) ? scope.propertyName() : QStringLiteral("properties under management"));
    report.Add(TVornReport::placeholder(QStringLiteral("ReportMonth")), m_report.monthName());
    report.Add(TVornReport::placeholder(QStringLiteral("ReportYear")),
               QString::number(m_report.selection().year));
    report.EmitSnippet(QStringLiteral("IncomeReportOpener.stf"));
}

void OwnerIncomeReport::emitItem(TVornReport& report, CashFlowFigures::Line line) const {
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("ItemDescription")), CashFlowFigures::Captions[line]);
    report.Add(TVornReport::placeholder(QStringLiteral("ItemAmount")), ownerText(line));
    report.EmitSnippet(QStringLiteral("IncomeReportItemSummary.stf"));
}

void OwnerIncomeReport::emitTotal(TVornReport& report, CashFlowFigures::Line line) const {
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("TotalDescription")), CashFlowFigures::Captions[line]);
    report.Add(TVornReport::placeholder(QStringLiteral("TotalAmount")), ownerText(line));
    report.EmitSnippet(QStringLiteral("IncomeReportTotalSummary.stf"));
}

void OwnerIncomeReport::emitSummary(TVornReport& report) const {
    // The potential income block, with potential income and opportunity cost, appears only when
    // the figures mark the potential-income line as shown.
    if (m_report.figures().remittedShown(Line::PotentialIncome)) {
        report.Clear();
        report.Add(TVornReport::placeholder(QStringLiteral("PotentialIncome")),
                   ownerText(Line::PotentialIncome));
        report.Add(TVornReport::placeholder(QStringLiteral("OpportunityCost")),
                   ownerText(Line::OpportunityCost));
        report.EmitSnippet(QStringLiteral("IncomeReportPotentialIncomeSummary.stf"));
    }
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("TotalExpectedRent")), ownerText(Line::ExpectedRent));
    report.Add(TVornReport::placeholder(QStringLiteral("Adjustments")), ownerText(Line::Adjustments));
    report.EmitSnippet(QStringLiteral("IncomeReportExpectedRentSummary.stf"));

    // Each inflow line appears only when the manager does not retain that kind of money. Other
    // receipts and deposit withholdings are both governed by OtherReceipts. Miscellaneous income
    // and the inflow total always appear.
    if (!retains(Item::Rent))
        emitItem(report, Line::RentCollected);
    if (remitsUtilities())
        emitItem(report, Line::UtilitiesCollected);
    if (!retains(Item::OtherReceipts)) {
        emitItem(report, Line::OtherReceipts);
        emitItem(report, Line::WithheldFromDeposits);
    }
    if (!retains(Item::Deposits))
        emitItem(report, Line::DepositsReceived);
    emitItem(report, Line::MiscellaneousIncome);
    emitTotal(report, Line::TotalInflows);

    // Outflow lines follow the same rule by item. Deposit refunds are hidden together with deposit
    // receipts when deposits are retained.
    if (!retains(Item::ManagementFees))
        emitItem(report, Line::ManagementServices);
    if (!retains(Item::Utilities))
        emitItem(report, Line::UtilitiesPaid);
    if (!retains(Item::PropertyExpenses))
        emitItem(report, Line::PropertyExpenses);
    if (!retains(Item::Deposits))
        emitItem(report, Line::DepositsRefunded);
    emitTotal(report, Line::TotalOutflows);
}

void OwnerIncomeReport::emitNet(TVornReport& report) const {
    report.Clear();
    report.Add(TVornReport::placeholder(QStringLiteral("NetCashFlow")), ownerText(Line::NetReceipts));
    ReportValues::addManagerBlock(report, m_manager);
    report.EmitSnippet(QStringLiteral("IncomeReportNetSummary.stf"));
}

void OwnerIncomeReport::emitDetails(TVornReport& report) const {
    // The rent and utility tables share one cache fill, so a single call handles them whenever
    // either one applies.
    if (!retains(Item::Rent) || remitsUtilities())
        emitRentDetails(report);
    if (!retains(Item::OtherReceipts))
        emitOtherReceiptDetails(report);
    if (!retains(Item::Deposits))
        emitDepositDetails(report);
    emitIncomeDetails(report);
    if (!retains(Item::ManagementFees))
        emitManagementDetails(report);
    // This one CashFlowDetails serves both expense sections below.
    const CashFlowDetails details(m_report);
    if (!retains(Item::Utilities))
        emitExpenseDetails(report, QStringLiteral("IncomeReportUtilitiesPaid"), details.utilitiesPaid(),
                           Line::UtilitiesPaid);
    if (!retains(Item::PropertyExpenses))
        emitExpenseDetails(report, QStringLiteral("IncomeReportExpenses"), details.propertyExpenses(),
                           Line::PropertyExpenses);
    // The refund table shows paid, refunded and withheld amounts. It is skipped only when deposits
    // and other receipts, the item that governs withholdings, are both retained.
    if (!(retains(Item::Deposits) && retains(Item::OtherReceipts)))
        emitRefundDetails(report);
}

// The rent and the utilities of the month from the rent receipt cache, which
// is filled again for it.
void OwnerIncomeReport::emitRentDetails(TVornReport& report) const {
    // The returned rows are read by both tables below, even when only one of the two is written.
    const QList<RentReceiptCache::Row> cache =
        RentReceiptCache::fill(m_report, CashFlowDetails(m_report).rentRemitted());
    // The total row takes expected rent, adjustments and collected rent from the remitted figures.
    // It therefore matches the summary lines rather than summing the listed rows.
    if (!retains(Item::Rent)) {
        Section rent{QStringLiteral("IncomeReportRent"),
                     {QStringLiteral("TenantName"), QStringLiteral("UnitName"), QStringLiteral("Date"),
                      QStringLiteral("Period"), QStringLiteral("Expected"), QStringLiteral("Adjustments"),
                      QStringLiteral("Rent"), QStringLiteral("CheckNum")},
                     {},
                     {{QStringLiteral("TenantName"), QStringLiteral("Total")},
                      {QStringLiteral("Expected"), ownerText(Line::ExpectedRent)},
                      {QStringLiteral("Adjustments"), ownerText(Line::Adjustments)},
                      {QStringLiteral("Rent"), ownerText(Line::RentCollected)}}};
        for (const RentReceiptCache::Row& row : cache)
            rent.rows.append({row.tenantName(), row.unit, date(row.checkDate), row.period,
                              money(row.rentExpected), money(row.adjustment), money(row.rentPaid),
                              row.checkNumber});
        rent.write(report);
    }
    if (!remitsUtilities())
        return;
    Section utilities{QStringLiteral("IncomeReportUtilities"),
                      {QStringLiteral("TenantName"), QStringLiteral("UnitName"), QStringLiteral("Date"),
                       QStringLiteral("Utilities"), QStringLiteral("CheckNum")},
                      {},
                      {{QStringLiteral("TenantName"), QStringLiteral("Total")},
                       {QStringLiteral("Utilities"), ownerText(Line::UtilitiesCollected)}}};
    // Only receipts that paid some utilities are listed. For example, a receipt with utilities 0
    // and rent 500 appears in the rent table only.
    for (const RentReceiptCache::Row& row : cache)
        if (row.utilitiesPaid > Money())
            utilities.rows.append(
                {row.tenantName(), row.unit, date(row.checkDate), money(row.utilitiesPaid), row.checkNumber});
    utilities.write(report);
}

void OwnerIncomeReport::emitOtherReceiptDetails(TVornReport& report) const {
    Section section{QStringLiteral("IncomeReportOtherReceipts"),
                    {QStringLiteral("UnitName"), QStringLiteral("TenantName"), QStringLiteral("Date"),
                     QStringLiteral("Paid"), QStringLiteral("Description")},
                    {},
                    {{QStringLiteral("TenantName"), QStringLiteral("Total")},
                     {QStringLiteral("Paid"), ownerText(Line::OtherReceipts)}}};
    // Each remitted payment becomes one row, with unit before tenant to follow the order of the
    // keys above.
    for (const CashFlowDetails::AccountPayment& payment : CashFlowDetails(m_report).otherRemitted())
        section.rows.append({payment.unit, payment.tenantName(), date(payment.date), money(payment.paid),
                             payment.description});
    section.write(report);
}

void OwnerIncomeReport::emitDepositDetails(TVornReport& report) const {
    Section section{QStringLiteral("IncomeReportDeposits"),
                    {QStringLiteral("UnitName"), QStringLiteral("TenantName"), QStringLiteral("Date"),
                     QStringLiteral("Deposit")},
                    {},
                    {{QStringLiteral("TenantName"), QStringLiteral("Total")},
                     {QStringLiteral("Deposit"), ownerText(Line::DepositsReceived)}}};
    for (const CashFlowDetails::DepositReceived& deposit : CashFlowDetails(m_report).depositsReceived())
        section.rows.append({deposit.unit, deposit.tenantName(), date(deposit.date), money(deposit.paid)});
    section.write(report);
}

void OwnerIncomeReport::emitIncomeDetails(TVornReport& report) const {
    // Miscellaneous income is always detailed. Its total row shows the line's overall total, not
    // the amount remitted.
    Section section{QStringLiteral("IncomeReportIncome"),
                    {QStringLiteral("Date"), QStringLiteral("From"), QStringLiteral("Description"),
                     QStringLiteral("Category"), QStringLiteral("Amount")},
                    {},
                    {{QStringLiteral("Description"), QStringLiteral("Total")},
                     {QStringLiteral("Amount"), totalText(Line::MiscellaneousIncome)}}};
    for (const CashFlowDetails::LedgerItem& income : CashFlowDetails(m_report).miscellaneousIncome())
        section.rows.append({date(income.date), income.counterparty, income.description, income.category,
                             money(income.amount)});
    section.write(report);
}

void OwnerIncomeReport::emitManagementDetails(TVornReport& report) const {
    // The trailing false drops the spacer row, so the total follows the last management row
    // directly.
    Section section{QStringLiteral("IncomeReportManagementFees"),
                    {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Fee"),
                     QStringLiteral("Quantity"), QStringLiteral("NumMonths"), QStringLiteral("Amount")},
                    {},
                    {{QStringLiteral("Description"), QStringLiteral("Total")},
                     {QStringLiteral("Amount"), totalText(Line::ManagementServices)}},
                    false};
    const auto rows =
        ManagementServicesDetail::rows(m_report, CashFlowDetails(m_report).managementServices());
    for (const ManagementServicesDetail::Row& row : rows)
        section.rows.append(
            {row.date.trimmed(), row.description, row.fee, row.quantity, row.months, row.amount});
    section.write(report);
}

// Shared by the utilities-paid and property-expenses sections, which differ only in template name,
// records, and the line whose overall total fills the total row.
void OwnerIncomeReport::emitExpenseDetails(TVornReport& report, const QString& name,
                                           const QList<CashFlowDetails::LedgerItem>& expenses,
                                           CashFlowFigures::Line line) const {
    Section section{name,
                    {QStringLiteral("Date"), QStringLiteral("PaidTo"), QStringLiteral("Description"),
                     QStringLiteral("Category"), QStringLiteral("Amount")},
                    {},
                    {{QStringLiteral("Description"), QStringLiteral("Total")},
                     {QStringLiteral("Amount"), totalText(line)}}};
    for (const CashFlowDetails::LedgerItem& expense : expenses)
        section.rows.append({date(expense.date), expense.counterparty, expense.description, expense.category,
                             money(expense.amount)});
    section.write(report);
}

void OwnerIncomeReport::emitRefundDetails(TVornReport& report) const {
    // The refund totals come straight from the cash flow totals: deposits returned, refunded and
    // withheld fill the three money columns. The date column stays empty in the total row.
    const CashFlowTotals& totals = m_report.figures().totals();
    Section section{QStringLiteral("IncomeReportDepositsReturned"),
                    {QStringLiteral("TenantName"), QStringLiteral("UnitName"), QStringLiteral("Paid"),
                     QStringLiteral("Refunded"), QStringLiteral("Withheld"), QStringLiteral("Date")},
                    {},
                    {{QStringLiteral("TenantName"), QStringLiteral("Total")},
                     {QStringLiteral("Paid"), money(totals.depositsReturned)},
                     {QStringLiteral("Refunded"), money(totals.depositsRefunded)},
                     {QStringLiteral("Withheld"), money(totals.depositsWithheld)}}};
    for (const CashFlowDetails::DepositRefund& refund : CashFlowDetails(m_report).depositsRefunded())
        section.rows.append({refund.tenantName(), refund.unit, money(refund.paid), money(refund.refunded),
                             money(refund.withheld), date(refund.date)});
    section.write(report);
}
