/*
 * Builds the twelve-month history from one CashFlowDaySums read, from the first day of the
 * earliest month to the last day of the report month. It then computes a month's figures from each
 * month's totals, with the scope's fee counts and agreement and the remit setting read once for
 * all twelve.
 */
#include "reports/cash_flow_history.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/program_settings.h"
#include "reports/cash_flow_day_sums.h"
#include "reports/cash_flow_figures.h"
#include "reports/cash_flow_report.h"
#include "reports/cash_flow_scope.h"

#include <QDate>

QString CashFlowHistory::Month::label() const {
    return Regional::monthAbbreviation(month) + QLatin1Char(' ') + QString::number(year);
}

QList<CashFlowHistory::Month> CashFlowHistory::twelveMonthsTo(const CashFlowScope& scope, int month,
                                                              int year) {
    const QDate last(year, month, 1);
    const QDate first = last.addMonths(-11);
    // Months are numbered as year × 12 + month - 1: for March 2004 the first month is April 2003,
    // index 2003 × 12 + 3 = 24039, and the read covers 24039 to 24050.
    const int firstIndex = first.year() * 12 + first.month() - 1;
    const CashFlowDaySums sums = CashFlowDaySums::read(
        scope.propertyList(), SerialDate::fromDate(first),
        SerialDate::fromDate(last.addDays(last.daysInMonth() - 1)), firstIndex, firstIndex + 11);
    // Expected and potential rent are left at their defaults; the inflows, outflows and net read
    // below do not depend on them.
    CashFlowFigures::Inputs inputs;
    inputs.counts = CashFlowReport::countsOf(scope);
    inputs.terms = scope.terms();
    const bool remitAsReceived = programSettings().RemitRentAsReceived;
    QList<Month> months;
    for (QDate start = first; start <= last; start = start.addMonths(1)) {
        const int from = SerialDate::fromDate(start);
        const int to = from + start.daysInMonth() - 1;
        inputs.totals = sums.totals(start.year() * 12 + start.month() - 1, from, to, remitAsReceived);
        const CashFlowFigures figures = CashFlowFigures::compute(inputs);
        months.append({start.year(), start.month(), figures.total(CashFlowFigures::TotalInflows),
                       figures.total(CashFlowFigures::TotalOutflows),
                       figures.total(CashFlowFigures::NetReceipts)});
    }
    return months;
}
