/*
 * Builds one computed cash flow from a selection and formats the captions the window shows for it.
 * compute loads the scope first, because every later step reads it: the potential income, the day
 * sums read for the scope's property list, the expected rent, the counts and the agreement terms.
 * It then hands all of these, with the two settings it reads, to CashFlowFigures::compute, which
 * works out the lines of both columns. The caption methods only read the stored selection and
 * scope, so they need a report that compute has filled.
 */
#include "reports/cash_flow_report.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/program_settings.h"
#include "reports/cash_flow_day_sums.h"
#include "reports/cash_flow_month_rent.h"

CashFlowReport CashFlowReport::compute(const CashFlowSelection& selection) {
    const ProgramSettings& settings = programSettings();
    CashFlowReport report;
    report.m_selection = selection;
    report.m_remitRentAsReceived = settings.RemitRentAsReceived;
    report.m_scope = CashFlowScope::load(selection);
    report.m_potential = PotentialIncomeDetail::compute(report.m_scope, selection.month);

    const int from = SerialDate::fromDate(selection.windowStart());
    const int to = SerialDate::fromDate(selection.windowEnd());
    const int month = selection.monthIndex();
    // The window bounds become serial day numbers and the month a month index; for April 2000 that
    // index is 2000 * 12 + 4 - 1 = 24003, and the same index is passed for both month arguments.
    const CashFlowDaySums sums = CashFlowDaySums::read(report.m_scope.propertyList(), from, to, month, month);

    CashFlowFigures::Inputs inputs;
    // The totals are asked for the same month and window that were read, so they cannot cover days
    // the read left out.
    inputs.totals = sums.totals(month, from, to, settings.RemitRentAsReceived);
    inputs.expectedRent = CashFlowMonthRent::expectedRent(report.m_scope, selection.month, selection.year);
    inputs.potentialIncome = report.m_potential.seasonTotal();
    inputs.counts = countsOf(report.m_scope);
    inputs.terms = report.m_scope.terms();
    inputs.showPotentialIncome = settings.ShowPotentialIncome;
    report.m_figures = CashFlowFigures::compute(inputs);
    return report;
}

CashFlowFigures::Counts CashFlowReport::countsOf(const CashFlowScope& scope) {
    // The order is properties, units, rooms, spaces; the rooms and spaces count only units of
    // active properties that have units.
    return {scope.propertyCount(), scope.unitCount(), scope.roomCount(), scope.spaceCount()};
}

QString CashFlowReport::monthName() const {
    return Regional::monthName(m_selection.month);
}

QString CashFlowReport::windowCaption() const {
    return monthName() + QStringLiteral("  (") + Regional::formatShortDate(m_selection.windowStart()) +
           QStringLiteral(" - ") + Regional::formatShortDate(m_selection.windowEnd()) + QLatin1Char(')');
}

QString CashFlowReport::incomeCaption(const QDate& today) const {
    QString caption;
    switch (m_selection.filter) {
    case CashFlowSelection::Filter::ByProperty:
        caption = QStringLiteral("Income from ") + m_scope.propertyName();
        break;
    case CashFlowSelection::Filter::ByOwner:
        caption = QStringLiteral("Income for ") + m_scope.owner().listName();
        break;
    case CashFlowSelection::Filter::AllProperties:
        caption = QStringLiteral("Income from All Properties");
        break;
    }
    // By property this gives "Income from " + the property's name + " for March " + the year + "
    // (as of " + today's short date + ")".
    return caption + QStringLiteral(" for ") + monthName() + QLatin1Char(' ') +
           QString::number(m_selection.year) + QStringLiteral(" (as of ") + Regional::formatShortDate(today) +
           QLatin1Char(')');
}
