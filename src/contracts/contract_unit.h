#pragma once

#include "common/money.h"

#include <QList>
#include <QString>

// A unit as a contract sees it: its bedrooms with the rents per bedroom type,
// the beds of each type and the utilities it lets the tenant pay. A contract
// written on it takes the rents and utility flags of the chosen bedroom type
// as its defaults.
struct ContractUnit {
    // One entry of the editor's bedroom drop-down.
    struct Bedroom {
        QString text;
        int type = 0;
    };

    qint64 unitId = 0;
    qint64 buildingId = 0;
    QString buildingName;
    QString unitName;
    int singleRooms = 0;
    int doubleRooms = 0;
    int tripleRooms = 0;
    int numberOfSpaces = 0;
    Money ssRentSingle, ssRentDouble, ssRentTriple;
    Money fwRentSingle, fwRentDouble, fwRentTriple;
    bool gas = false, electricity = false, water = false, garbage = false;
    bool sewer = false, telephone = false, internet = false, cable = false;
    bool utilitiesTenant = false;
    bool familyContract = false; // of its property

    // The unit with its property's name and FamilyContract flag; unitId 0 when
    // there is no such unit. Raises DbError.
    static ContractUnit load(qint64 unitId);

    // "Private Room (1 bed)", "Double Room (2 beds)", "Triple Room (3 beds)"
    // for the types the unit has, in that order; empty for a unit without bedrooms.
    QList<Bedroom> bedrooms() const;
    // Beds of the type: private SingleRooms, double 2 x DoubleRooms, triple
    // 3 x TripleRooms; 99 for type 0 (a unit without bedrooms).
    int capacity(int bedroomType) const;
    // The unit's rents for the type; 0 for type 0.
    Money ssRent(int bedroomType) const;
    Money fwRent(int bedroomType) const;
};

// The text of a bedroom type in the editor's drop-down; empty for type 0.
QString bedroomTypeText(int bedroomType);
// The bed a contract lets, named as the editor names it, on the Contract page,
// the chart and wherever a contract is shown: "Private Room (1 bed)" ...;
// "No Bedrooms" for type 0.
QString bedroomTypeName(int bedroomType);
