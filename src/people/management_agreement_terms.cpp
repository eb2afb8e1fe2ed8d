/*
 * Reads and writes management agreement terms on a Landlord row. ofOwnerRecord fills the struct
 * from a row, turning stored fractions into two-place percentages and months of 0 into program
 * defaults. writeFlagsAndFees puts the flags, fees and rates back into a cursor buffer for the
 * caller to post. The static name arrays are index-parallel to the Item and Fee enums, so every
 * loop pairs entry n of a name array with entry n of the struct's arrays.
 */
#include "people/management_agreement_terms.h"

#include "data/dataset.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "people/management_agreement_seasons.h"

#include <QSqlRecord>

const std::array<QString, ManagementAgreementTerms::ItemCount> ManagementAgreementTerms::ItemCaptions = {
    QStringLiteral("Rent"),     QStringLiteral("Utilities"),       QStringLiteral("Other Receipts"),
    QStringLiteral("Deposits"), QStringLiteral("Management Fees"), QStringLiteral("Property Expenses")};

// RetainsFields[n] is the field behind ItemCaptions[n]; both follow the Item enum order.
const std::array<QString, ManagementAgreementTerms::ItemCount> ManagementAgreementTerms::RetainsFields = {
    QStringLiteral("ManagerRetainsRent"),           QStringLiteral("ManagerRetainsUtilities"),
    QStringLiteral("ManagerRetainsFees"),           QStringLiteral("ManagerRetainsDeposits"),
    QStringLiteral("ManagerRetainsManagementFees"), QStringLiteral("ManagerRetainsExpenses")};

const std::array<QString, ManagementAgreementTerms::FeeCount> ManagementAgreementTerms::FeeFields = {
    QStringLiteral("FeePerMonth"), QStringLiteral("FeePerProperty"), QStringLiteral("FeePerUnit"),
    QStringLiteral("FeePerBedroom"), QStringLiteral("FeePerRental")};

namespace {
const QString FeePerRentField = QStringLiteral("FeePerRent");
const QString FeePerOtherField = QStringLiteral("FeePerOther");
} // namespace

ManagementAgreementTerms ManagementAgreementTerms::ofCurrentOwner(const Dataset& owners) {
    // An empty dataset passes an empty record, which yields the default months and no fees.
    return ofOwnerRecord(owners.isEmpty() ? QSqlRecord() : owners.record(owners.currentRow()));
}

ManagementAgreementTerms ManagementAgreementTerms::ofOwnerRecord(const QSqlRecord& owner) {
    ManagementAgreementTerms terms;
    const bool hasOwner = !owner.isEmpty();
    terms.ssBeginMonth = ManagementAgreementSeasons::effectiveMonth(
        hasOwner ? owner.value(QStringLiteral("SSBeginMonth")).toInt() : 0,
        programSettings().DefaultSSBeginMonth);
    terms.fwBeginMonth = ManagementAgreementSeasons::effectiveMonth(
        hasOwner ? owner.value(QStringLiteral("FWBeginMonth")).toInt() : 0,
        programSettings().DefaultFWBeginMonth);
    // Without a row, the flags stay false, the fees keep their default values and both rates stay
    // 0.
    if (!hasOwner)
        return terms;
    for (int item = 0; item < ItemCount; ++item)
        terms.retainedByManager[item] = owner.value(RetainsFields[item]).toInt() != 0;
    for (int fee = 0; fee < FeeCount; ++fee)
        terms.fees[fee] = Money::fromDb(owner.value(FeeFields[fee]));
    terms.feePerRentPercent = percentOf(owner.value(FeePerRentField).toDouble());
    terms.feePerOtherPercent = percentOf(owner.value(FeePerOtherField).toDouble());
    return terms;
}

void ManagementAgreementTerms::writeFlagsAndFees(TableCursor& owners) const {
    for (int item = 0; item < ItemCount; ++item)
        owners.setField(RetainsFields[item], retainedByManager[item] ? 1 : 0);
    for (int fee = 0; fee < FeeCount; ++fee)
        owners.setField(FeeFields[fee], fees[fee].toDb());
    // Rates go to the row as fractions: 8.50 % is stored as 0.085.
    owners.setField(FeePerRentField, fractionOf(feePerRentPercent));
    owners.setField(FeePerOtherField, fractionOf(feePerOtherPercent));
}

bool ManagementAgreementTerms::chargesAnyFee() const {
    for (const Money& fee : fees)
        if (fee > Money())
            return true;
    return feePerRentPercent.units() > 0 || feePerOtherPercent.units() > 0;
}

double ManagementAgreementTerms::fractionOf(const ScaledDecimal& percent) {
    // Whole units over a power of ten: one correctly rounded division, so
    // 8.5 % becomes the same double as the literal 0.085.
    double divisor = 100.0;
    // Each decimal place multiplies the divisor by ten. For example, 8.50 with two places has 850
    // units, the divisor becomes 10000, and 850 / 10000 gives 0.085.
    for (int place = 0; place < percent.places(); ++place)
        divisor *= 10.0;
    return double(percent.units()) / divisor;
}

ScaledDecimal ManagementAgreementTerms::percentOf(double fraction) {
    // For example, 0.085 times 100 gives 8.5, kept as 8.50 at two places.
    return ScaledDecimal::fromDouble(fraction * 100.0, PercentPlaces);
}
