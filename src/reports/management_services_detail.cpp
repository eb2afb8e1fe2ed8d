/*
 * Turns a cash flow report's agreement terms and computed figures into text rows for the
 * management services detail table. Fee rows come from a fixed table that pairs each agreement fee
 * with the figure component it produced and the count it is charged on. The two percentage rows
 * always follow, then a blank separator row, then the recorded expenses, each shown with its
 * amount as both fee and total.
 */
#include "reports/management_services_detail.h"

#include "reports/cash_flow_report.h"
#include "reports/report_values.h"

namespace {
// Goes in the months column of the percentage rows and of the recorded expenses, where a month
// count does not apply.
const QString NotApplicable = QStringLiteral("NA");
} // namespace

QList<ManagementServicesDetail::Row>
ManagementServicesDetail::rows(const CashFlowReport& report,
                               const QList<CashFlowDetails::LedgerItem>& recorded) {
    const CashFlowFigures& figures = report.figures();
    const ManagementAgreementTerms& terms = report.scope().terms();
    const CashFlowFigures::Counts& counts = figures.counts();
    const QString month = report.monthName();
    // Each fee row covers the single report month, so the months column is always "1".
    const QString months = QStringLiteral("1");
    // Links an agreement fee slot to the figure component holding what that fee produced, the row
    // caption, and the quantity the fee was charged on.
    struct Fee {
        ManagementAgreementTerms::Fee fee;
        CashFlowFigures::Component component;
        const char* description;
        int quantity;
    };
    const Fee fees[] = {
        {ManagementAgreementTerms::PerMonth, CashFlowFigures::Monthly, "Monthly Management", 1},
        {ManagementAgreementTerms::PerProperty, CashFlowFigures::PerProperty, "Per Property",
         counts.properties},
        {ManagementAgreementTerms::PerUnit, CashFlowFigures::PerUnit, "Per Unit", counts.units},
        {ManagementAgreementTerms::PerBedroom, CashFlowFigures::PerBedroom, "Per Bedroom", counts.rooms},
        {ManagementAgreementTerms::PerRental, CashFlowFigures::PerRental, "Per Rental", counts.spaces}};
    QList<Row> rows;
    for (const Fee& fee : fees) {
        // Fees at or below zero are skipped. For example, a per-unit fee of 0 with 8 units gives
        // no row, while 25 per bedroom with 4 rooms gives fee 25, quantity 4, months 1, and the
        // amount from the PerBedroom component.
        if (terms.fees[fee.fee] <= Money())
            continue;
        rows.append({month, QLatin1String(fee.description), ReportValues::money(terms.fees[fee.fee]),
                     QString::number(fee.quantity), months,
                     ReportValues::money(figures.component(fee.component))});
    }
    const CashFlowTotals& totals = figures.totals();
    // Both percentage rows are always added, even at 0%. The fee column holds the rate, the
    // quantity column holds the remitted amount the rate applies to, and the amount comes from the
    // matching component.
    rows.append({month, QStringLiteral("Rent Collected"),
                 ReportValues::percent(terms.feePerRentPercent.toDouble()),
                 ReportValues::money(totals.rentRemitted), NotApplicable,
                 ReportValues::money(figures.component(CashFlowFigures::PerRent))});
    rows.append({month, QStringLiteral("Other Amounts Collected"),
                 ReportValues::percent(terms.feePerOtherPercent.toDouble()),
                 ReportValues::money(totals.otherRemitted), NotApplicable,
                 ReportValues::money(figures.component(CashFlowFigures::PerOther))});
    // A default Row has every field empty, which makes a blank line between the agreement fees and
    // the recorded expenses.
    rows.append(Row());
    // Each recorded expense counts once, so its fee and amount columns both show the expense
    // amount.
    for (const CashFlowDetails::LedgerItem& expense : recorded)
        rows.append({ReportValues::shortDate(expense.date), expense.description,
                     ReportValues::money(expense.amount), QStringLiteral("1"), NotApplicable,
                     ReportValues::money(expense.amount)});
    return rows;
}
