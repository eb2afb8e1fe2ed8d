#pragma once

#include "common/money.h"
#include "common/scaled_decimal.h"

#include <QString>

#include <array>

class Dataset;
class QSqlRecord;
class TableCursor;

// The terms of a management agreement as the owner's Landlord row holds
// them: the season begin months, which kinds of money the manager keeps,
// and the management fees. The two rates are percentages here (8.5 for
// 8.5 %) and fractions in the row (0.085).
struct ManagementAgreementTerms {
    // The six income and expense rows, in screen and document order.
    enum Item { Rent, Utilities, OtherReceipts, Deposits, ManagementFees, PropertyExpenses, ItemCount };
    // The five fees in money, in screen and document order.
    enum Fee { PerMonth, PerProperty, PerUnit, PerBedroom, PerRental, FeeCount };

    static const std::array<QString, ItemCount> ItemCaptions;
    static const std::array<QString, ItemCount> RetainsFields;
    static const std::array<QString, FeeCount> FeeFields;
    static constexpr int PercentPlaces = 2;

    int ssBeginMonth = 0;
    int fwBeginMonth = 0;
    std::array<bool, ItemCount> retainedByManager{};
    std::array<Money, FeeCount> fees{};
    ScaledDecimal feePerRentPercent{0, PercentPlaces};
    ScaledDecimal feePerOtherPercent{0, PercentPlaces};

    // The terms of the current row of an owner dataset, the season months
    // already replaced by the program defaults where the row holds 0. An
    // empty dataset gives the defaults and no fees.
    static ManagementAgreementTerms ofCurrentOwner(const Dataset& owners);
    // The same from an owner's Landlord row; an empty record gives the defaults.
    static ManagementAgreementTerms ofOwnerRecord(const QSqlRecord& owner);
    // Writes the flags, the fees and the rates (not the months) into the
    // cursor's buffer; the caller posts.
    void writeFlagsAndFees(TableCursor& owners) const;

    // True when any fee or rate is above zero.
    bool chargesAnyFee() const;

    // 8.5 (%) -> 0.085, exact to the last digit a double holds.
    static double fractionOf(const ScaledDecimal& percent);
    // 0.085 -> 8.50 (%), rounded half to even to two decimals.
    static ScaledDecimal percentOf(double fraction);
};
