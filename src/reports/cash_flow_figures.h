#pragma once

#include "common/money.h"
#include "people/management_agreement_terms.h"
#include "reports/cash_flow_totals.h"

#include <QString>

#include <array>

// The lines of a month's cash flow in two columns: "Total" (everything
// received or paid in the window) and "Remitted to Owner" (what belongs in
// the owner's statement under the management agreement), from the window's
// totals, the expected and potential rent, the counts the management fees are
// charged on and the owner's agreement. The management services are the
// recorded category-11 expenses plus seven fee components. Inflows less
// outflows is the net in each column.
class CashFlowFigures {
public:
    enum Line {
        PotentialIncome,
        OpportunityCost,
        ExpectedRent,
        Adjustments,
        RentCollected,
        UtilitiesCollected,
        OtherReceipts,
        WithheldFromDeposits,
        DepositsReceived,
        MiscellaneousIncome,
        TotalInflows,
        ManagementServices,
        UtilitiesPaid,
        PropertyExpenses,
        DepositsRefunded,
        TotalOutflows,
        NetReceipts,
        LineCount
    };
    // The captions of the lines, top to bottom.
    static const std::array<QString, LineCount> Captions;
    // The lines' names in machine output ("rentCollected").
    static const std::array<QString, LineCount> Keys;

    // The parts of the management services charged by the agreement.
    enum Component {
        Monthly,
        PerProperty,
        PerUnit,
        PerBedroom,
        PerRental,
        PerRent,
        PerOther,
        ComponentCount
    };

    // What the management fees are counted on.
    struct Counts {
        int properties = 0;
        int units = 0;
        int rooms = 0;
        int spaces = 0;
    };

    struct Inputs {
        CashFlowTotals totals;
        Money expectedRent;
        Money potentialIncome;
        Counts counts;
        ManagementAgreementTerms terms;
        bool showPotentialIncome = false;
    };

    static CashFlowFigures compute(const Inputs& inputs);

    Money total(Line line) const { return m_total[line]; }
    Money remitted(Line line) const { return m_remitted[line]; }
    // The owner column shows the line (the agreement leaves it with the
    // owner, and potential income only when the setting shows it).
    bool remittedShown(Line line) const { return m_remittedShown[line]; }
    Money component(Component component) const { return m_components[component]; }
    const CashFlowTotals& totals() const { return m_totals; }
    const Counts& counts() const { return m_counts; }

private:
    void computeTotalColumn(const Inputs& inputs);
    void computeComponents(const Inputs& inputs);
    void computeRemittedColumn(const Inputs& inputs);

    CashFlowTotals m_totals;
    Counts m_counts;
    std::array<Money, LineCount> m_total{};
    std::array<Money, LineCount> m_remitted{};
    std::array<bool, LineCount> m_remittedShown{};
    std::array<Money, ComponentCount> m_components{};
};
