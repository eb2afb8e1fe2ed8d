#pragma once

#include "reports/cash_flow_figures.h"
#include "reports/cash_flow_scope.h"
#include "reports/cash_flow_selection.h"
#include "reports/potential_income_detail.h"

#include <QDate>
#include <QString>

// One computed cash flow: the selection, the properties and owner it covers,
// the potential income of their rooms and the figures of both columns. The
// cash flow window shows it; the owner income report, the QIF export and the
// command line take their figures from it. Computed from a few grouped
// statements whatever the number of properties and tenants.
class CashFlowReport {
public:
    // Computes with the program's settings ("Remit Rent As Received", "Show
    // Potential Income" and the rent settings).
    static CashFlowReport compute(const CashFlowSelection& selection);

    const CashFlowSelection& selection() const { return m_selection; }
    const CashFlowScope& scope() const { return m_scope; }
    const CashFlowFigures& figures() const { return m_figures; }
    const PotentialIncomeDetail& potentialIncome() const { return m_potential; }
    bool remitsRentAsReceived() const { return m_remitRentAsReceived; }

    // The counts the management fees are charged on.
    static CashFlowFigures::Counts countsOf(const CashFlowScope& scope);

    // "March": the report month's name.
    QString monthName() const;
    // The month name + "  (" + the window's first and last day + ")".
    QString windowCaption() const;
    // "Income from All Properties", "Income from " + property or "Income for "
    // + owner, then " for " + month and year + " (as of " + today + ")".
    QString incomeCaption(const QDate& today) const;

private:
    CashFlowSelection m_selection;
    CashFlowScope m_scope;
    PotentialIncomeDetail m_potential;
    CashFlowFigures m_figures;
    bool m_remitRentAsReceived = false;
};
