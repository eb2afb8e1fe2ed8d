/*
 * Turns a window's totals, the expected and potential rent, the fee counts and the owner's
 * agreement into the cash flow lines of two columns. compute fills the arrays in a fixed order:
 * the seven fee components first. Then comes the Total column, whose Management Services line adds
 * those components to the recorded management expenses. Last comes the owner's column, which
 * starts as a copy of Total. Alongside, it keeps a flag per line telling whether the owner's
 * column shows it.
 */
#include "reports/cash_flow_figures.h"

using Item = ManagementAgreementTerms;

// Captions and Keys are indexed by Line, so their entries must stay in the enum's order; LineCount
// sizes both.
const std::array<QString, CashFlowFigures::LineCount> CashFlowFigures::Captions = {
    QStringLiteral("Potential Rental Income"),
    QStringLiteral("Opportunity Cost"),
    QStringLiteral("Total Expected Rent"),
    QStringLiteral("Adjustments"),
    QStringLiteral("Rent Collected"),
    QStringLiteral("Utilities Collected"),
    QStringLiteral("Other Receipts"),
    QStringLiteral("Withheld from Deposits"),
    QStringLiteral("Deposits Received"),
    QStringLiteral("Miscellaneous Income"),
    QStringLiteral("Total Inflows"),
    QStringLiteral("Management Services"),
    QStringLiteral("Utilities Paid"),
    QStringLiteral("Property Expenses"),
    QStringLiteral("Deposits Refunded"),
    QStringLiteral("Total Outflows"),
    QStringLiteral("Net Receipts")};

const std::array<QString, CashFlowFigures::LineCount> CashFlowFigures::Keys = {
    QStringLiteral("potentialIncome"),  QStringLiteral("opportunityCost"),
    QStringLiteral("expectedRent"),     QStringLiteral("adjustments"),
    QStringLiteral("rentCollected"),    QStringLiteral("utilitiesCollected"),
    QStringLiteral("otherReceipts"),    QStringLiteral("withheldFromDeposits"),
    QStringLiteral("depositsReceived"), QStringLiteral("miscellaneousIncome"),
    QStringLiteral("totalInflows"),     QStringLiteral("managementServices"),
    QStringLiteral("utilitiesPaid"),    QStringLiteral("propertyExpenses"),
    QStringLiteral("depositsRefunded"), QStringLiteral("totalOutflows"),
    QStringLiteral("netReceipts")};

// The order matters: computeTotalColumn sums m_components and computeRemittedColumn copies
// m_total, so each step needs the one before it.
CashFlowFigures CashFlowFigures::compute(const Inputs& inputs) {
    CashFlowFigures figures;
    figures.m_totals = inputs.totals;
    figures.m_counts = inputs.counts;
    figures.computeComponents(inputs);
    figures.computeTotalColumn(inputs);
    figures.computeRemittedColumn(inputs);
    return figures;
}

// The fees by count, and the rates on what is remitted: the rent remitted
// (charged even when the manager keeps the rent) and the other receipts
// remitted with the withheld deposits.
void CashFlowFigures::computeComponents(const Inputs& inputs) {
    const Item& terms = inputs.terms;
    const CashFlowTotals& t = inputs.totals;
    m_components[Monthly] = terms.fees[Item::PerMonth];
    // The fixed fees multiply by their counts, e.g. 15.00 per unit over 12 units gives 180.00; a
    // count of zero charges nothing.
    m_components[PerProperty] = terms.fees[Item::PerProperty] * inputs.counts.properties;
    m_components[PerUnit] = terms.fees[Item::PerUnit] * inputs.counts.units;
    m_components[PerBedroom] = terms.fees[Item::PerBedroom] * inputs.counts.rooms;
    m_components[PerRental] = terms.fees[Item::PerRental] * inputs.counts.spaces;
    // The rates are exact hundredths of a percent: amount x units / 10,000.
    auto rateOf = [](Money amount, const ScaledDecimal& percent) {
        const ScaledDecimal hundredths = percent.withPlaces(2);
        // For a rate of 5.5%, the hundredths are 550, so 1,000.00 remitted gives 1,000.00 × 550 /
        // 10,000 = 55.00.
        return amount.multipliedByRatio(hundredths.units(), 10000);
    };
    m_components[PerRent] = rateOf(t.rentRemitted, terms.feePerRentPercent);
    // The other-receipts rate is charged on the deposits withheld as well as on the other receipts
    // remitted.
    m_components[PerOther] = rateOf(t.otherRemitted + t.depositsWithheld, terms.feePerOtherPercent);
}

void CashFlowFigures::computeTotalColumn(const Inputs& inputs) {
    const CashFlowTotals& t = inputs.totals;
    std::array<Money, LineCount>& c = m_total;
    c[PotentialIncome] = inputs.potentialIncome;
    c[ExpectedRent] = inputs.expectedRent;
    // With 10,000.00 potential and 9,200.00 expected, the opportunity cost is 800.00; with
    // 9,000.00 received, the adjustments are -200.00.
    c[OpportunityCost] = inputs.potentialIncome - inputs.expectedRent;
    c[Adjustments] = t.rentReceived - inputs.expectedRent;
    c[RentCollected] = t.rentReceived;
    c[UtilitiesCollected] = t.utilitiesReceived;
    c[OtherReceipts] = t.otherReceived;
    c[WithheldFromDeposits] = t.depositsWithheld;
    c[DepositsReceived] = t.depositsReceived;
    c[MiscellaneousIncome] = t.propertyIncome;
    c[TotalInflows] = c[RentCollected] + c[UtilitiesCollected] + c[OtherReceipts] + c[WithheldFromDeposits] +
                      c[DepositsReceived] + c[MiscellaneousIncome];
    c[ManagementServices] = t.managementRecorded;
    // All seven components are added, whether the agreement sets them or leaves them at zero.
    for (Money component : m_components)
        c[ManagementServices] += component;
    c[UtilitiesPaid] = t.utilitiesPaid;
    c[PropertyExpenses] = t.propertyExpenses;
    c[DepositsRefunded] = t.depositsReturned;
    // Potential income, opportunity cost, expected rent and adjustments are informational and
    // enter neither total.
    c[TotalOutflows] = c[UtilitiesPaid] + c[ManagementServices] + c[PropertyExpenses] + c[DepositsRefunded];
    c[NetReceipts] = c[TotalInflows] - c[TotalOutflows];
}

// The owner's column: the same lines, but rent as remitted for the month, and
// only what the agreement leaves with the owner counts in the owner's totals.
void CashFlowFigures::computeRemittedColumn(const Inputs& inputs) {
    const CashFlowTotals& t = inputs.totals;
    const auto& retains = inputs.terms.retainedByManager;
    std::array<Money, LineCount>& c = m_remitted;
    // Copying first keeps the Total values on every line not overwritten below, such as the
    // deposits and expenses.
    c = m_total;
    c[Adjustments] = t.rentRemitted - inputs.expectedRent;
    c[RentCollected] = t.rentRemitted;
    c[UtilitiesCollected] = t.utilitiesRemitted;
    c[OtherReceipts] = t.otherRemitted;
    m_remittedShown.fill(true);
    // keep records the flag and returns zero for a hidden line. The value stays in c, so
    // remitted(line) still returns it, and a reader must check remittedShown.
    auto keep = [&](Line line, bool shown) {
        m_remittedShown[line] = shown;
        return shown ? c[line] : Money();
    };
    const bool potential = inputs.showPotentialIncome;
    // These two lines depend only on the setting and never enter a total; every other line not
    // passed to keep stays shown.
    m_remittedShown[PotentialIncome] = potential;
    m_remittedShown[OpportunityCost] = potential;
    // Miscellaneous income always counts for the owner, and withheld deposits follow the
    // other-receipts flag. When the manager retains rent, a 9,000.00 rent line stays in the column
    // but adds nothing to the owner's inflows.
    c[TotalInflows] = keep(RentCollected, !retains[Item::Rent]) +
                      keep(UtilitiesCollected, !retains[Item::Utilities]) +
                      keep(OtherReceipts, !retains[Item::OtherReceipts]) +
                      keep(WithheldFromDeposits, !retains[Item::OtherReceipts]) +
                      keep(DepositsReceived, !retains[Item::Deposits]) + c[MiscellaneousIncome];
    c[TotalOutflows] = keep(ManagementServices, !retains[Item::ManagementFees]) +
                       keep(UtilitiesPaid, !retains[Item::Utilities]) +
                       keep(PropertyExpenses, !retains[Item::PropertyExpenses]) +
                       keep(DepositsRefunded, !retains[Item::Deposits]);
    c[NetReceipts] = c[TotalInflows] - c[TotalOutflows];
}
