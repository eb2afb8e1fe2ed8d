/*
 * Runs the save checks on a ContractProposal in a fixed order and builds the text shown for each
 * failure. of first refuses out-of-range dates by throwing. It then asks the database whether the
 * unit lies in the property, whether the tenant has an overlapping contract, and how many other
 * contracts SpaceAvailable finds for the bed type. It records the first failing outcome with its
 * message. The message builders only format the proposal and clash fields, with dates in the
 * regional short form.
 */
#include "contracts/contract_validation.h"

#include "common/regional.h"
#include "contracts/contract_unit.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace {

QString shortDate(const QDate& date) {
    return Regional::formatShortDate(date);
}

// True when a Unit row has both ids; a unit id that belongs to another property finds no row.
bool unitBelongsToProperty(qint64 buildingId, qint64 unitId) {
    QSqlQuery rows =
        Sql::exec(Connections::main(),
                  Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Unit"),
                              QStringLiteral("WHERE (Unit.BuildingID = ") + QString::number(buildingId) +
                                  QStringLiteral(") AND (Unit.UnitID = ") + QString::number(unitId) +
                                  QStringLiteral(");")}));
    return rows.next();
}

} // namespace

const QDate ContractCheck::EarliestDate = QDate(1900, 1, 1);
const QDate ContractCheck::LatestDate = QDate(2200, 12, 31);

bool ContractCheck::datesInRange(const QDate& begin, const QDate& end) {
    // An invalid date, such as one never set, fails as well, so an empty begin or end date is
    // refused with the range message.
    auto inRange = [](const QDate& date) {
        return date.isValid() && date >= EarliestDate && date <= LatestDate;
    };
    return inRange(begin) && inRange(end);
}

QString ContractCheck::datesOutOfRangeMessage() {
    return QStringLiteral("Contract dates must lie between ") + shortDate(EarliestDate) +
           QStringLiteral(" and ") + shortDate(LatestDate) +
           QStringLiteral(".  Please check the begin and end dates of the contract.");
}

QString ContractCheck::missingPlaceMessage() {
    return QStringLiteral(
        "Please select the property, the unit, and the bedroom before writing the contract");
}

QString ContractCheck::tenantClashMessage(const ContractProposal& proposal,
                                          const ContractQueries::Clash& clash) {
    QString text =
        proposal.tenantName +
        QStringLiteral(" already has a contract during part of the time frame specified:\r\r") +
        QStringLiteral("Existing Contract Begin Date: ") + shortDate(clash.begin) + QStringLiteral("\r") +
        QStringLiteral("Existing Contract End Date: ") + shortDate(clash.end) + QStringLiteral("\r\r") +
        QStringLiteral("New Contract Begin Date: ") + shortDate(proposal.begin) + QStringLiteral("\r") +
        QStringLiteral("New Contract End Date: ") + shortDate(proposal.end) + QStringLiteral("\r\r");
    // When the two periods only touch on a single day, this extra line tells the user why that
    // still counts as a clash.
    if (proposal.begin == clash.end || proposal.end == clash.begin)
        text += QStringLiteral("The new contract cannot begin on the same day the old contract expires.\r\r");
    text += QStringLiteral(
                "Please adjust the contract you are writing to avoid two concurrent contracts with this "
                "tenant.\r\r") +
            QStringLiteral("Would you like to see more detail concerning the conflicting contracts?");
    return text;
}

QString ContractCheck::unitFullMessage(const ContractProposal& proposal) {
    return QStringLiteral("All bedrooms of type \"") + proposal.bedroomText + QStringLiteral("\" in ") +
           proposal.propertyName + QStringLiteral(": ") + proposal.unitName + QStringLiteral(" are fully\r") +
           QStringLiteral("occupied for at least part of the time period you specified.\r\r") +
           QStringLiteral("New Contract Begin Date: ") + shortDate(proposal.begin) + QStringLiteral("\r") +
           QStringLiteral("New Contract End Date: ") + shortDate(proposal.end) + QStringLiteral("\r\r") +
           QStringLiteral("Note that new contracts cannot begin on the same day old contracts expire.\r\r") +
           QStringLiteral("Would you like to see more detail concerning the conflicting contracts?");
}

ContractCheck ContractCheck::of(const ContractProposal& proposal) {
    // Refused like a value the database does not take: the editor shows the
    // message and saves nothing.
    if (!datesInRange(proposal.begin, proposal.end))
        throw DbError(datesOutOfRangeMessage());
    ContractCheck check;
    // A unit of 0, a bedroom not chosen, and a unit outside the chosen property all give the same
    // message; the lookups after this need a real place.
    if (proposal.unitId == 0 || !proposal.bedroomChosen ||
        !unitBelongsToProperty(proposal.buildingId, proposal.unitId)) {
        check.outcome = MissingPlace;
        check.message = missingPlaceMessage();
        return check;
    }

    // excludedContract keeps the contract being edited from clashing with itself.
    check.clash = ContractQueries::TenantHasCurrentContract(proposal.tenantId, proposal.begin, proposal.end,
                                                            proposal.excludedContract);
    if (check.clash.found) {
        check.outcome = TenantClash;
        check.message = tenantClashMessage(proposal, check.clash);
        return check;
    }

    // The capacity comes from a fresh load of the unit, so it reflects the database at this
    // moment; type 0, a unit without bedrooms, gets 99.
    check.capacity = ContractUnit::load(proposal.unitId).capacity(proposal.bedroomType);
    check.occupied = ContractQueries::SpaceAvailable(
        proposal.unitId, proposal.bedroomType, proposal.excludedContract, proposal.begin, proposal.end, true);
    // The unit is full when the other contracts at least fill its beds: 2 double rooms give
    // capacity 4, so 4 contracts found refuse a fifth. When the outcome stays Accepted, occupied
    // and capacity still carry the figures.
    if (check.occupied >= check.capacity) {
        check.outcome = UnitFull;
        check.message = unitFullMessage(proposal);
    }
    return check;
}
