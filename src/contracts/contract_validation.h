#pragma once

#include "contracts/contract_queries.h"

#include <QDate>
#include <QString>

// A contract as it is about to be saved, with what the checks need to know of
// the tenant and the place.
struct ContractProposal {
    qint64 tenantId = 0;
    QString tenantName;          // first name, blank, last name
    qint64 excludedContract = 0; // the contract being edited; 0 for a new one
    qint64 buildingId = 0;
    qint64 unitId = 0;
    // A bedroom is chosen, or the unit has no bedrooms (type 0).
    bool bedroomChosen = true;
    int bedroomType = 0;
    QString bedroomText; // the drop-down entry, e.g. "Double Room (2 beds)"
    QString propertyName;
    QString unitName;
    QDate begin;
    QDate end;
};

// The outcome of the checks made before a contract is saved: the dates must
// lie within the years the program keeps, the place must exist, the tenant must have no other contract on any
// day of the period, and the unit must have a free bed of the type on every sample date. The message is the
// text shown to the user when a check fails.
struct ContractCheck {
    enum Outcome { Accepted, MissingPlace, TenantClash, UnitFull };
    Outcome outcome = Accepted;
    QString message;
    ContractQueries::Clash clash;
    int occupied = 0; // most other contracts found on a sample date
    int capacity = 0; // beds of the type in the unit

    bool accepted() const { return outcome == Accepted; }

    // Runs the checks in order and stops at the first that fails. Raises
    // DbError, with datesOutOfRangeMessage(), when a date lies outside
    // EarliestDate ... LatestDate, before anything is looked up.
    static ContractCheck of(const ContractProposal& proposal);

    // The dates a contract may have: a typing slip such as 1800 or 9999 would
    // otherwise make a period of many centuries.
    static const QDate EarliestDate;
    static const QDate LatestDate;
    static bool datesInRange(const QDate& begin, const QDate& end);
    static QString datesOutOfRangeMessage();

    static QString missingPlaceMessage();
    static QString tenantClashMessage(const ContractProposal& proposal, const ContractQueries::Clash& clash);
    static QString unitFullMessage(const ContractProposal& proposal);
};
