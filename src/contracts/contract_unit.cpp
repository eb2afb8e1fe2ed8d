/*
 * Reads one unit row, joined with its building, into a ContractUnit, and maps bedroom types 1, 2
 * and 3 to the unit's room counts, rents and drop-down texts. load fills every field from a single
 * query. bedrooms, capacity, ssRent and fwRent only read those fields, so on a unit that load did
 * not find they give an empty list, zero beds and zero rents. Any type outside 1 to 3 falls to
 * each switch's default.
 */
#include "contracts/contract_unit.h"

#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>

QString bedroomTypeText(int bedroomType) {
    switch (bedroomType) {
    case 1:
        return QStringLiteral("Private Room (1 bed)");
    case 2:
        return QStringLiteral("Double Room (2 beds)");
    case 3:
        return QStringLiteral("Triple Room (3 beds)");
    default:
        return QString();
    }
}

// Type 0 gets its own name here, while bedroomTypeText leaves it empty for the editor's drop-down;
// other unknown types give an empty string from both.
QString bedroomTypeName(int bedroomType) {
    return bedroomType == 0 ? QStringLiteral("No Bedrooms") : bedroomTypeText(bedroomType);
}

ContractUnit ContractUnit::load(qint64 unitId) {
    ContractUnit unit;
    // The LEFT JOIN keeps a unit whose BuildingID matches no building; its BuildingName and
    // BuildingFamilyContract then come back null, which reads as an empty name and false.
    QSqlQuery row =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT Unit.*, Building.Name AS BuildingName, "
                                 "Building.FamilyContract AS BuildingFamilyContract "
                                 "FROM Unit LEFT JOIN Building ON Unit.BuildingID = Building.BuildingID "
                                 "WHERE Unit.UnitID = ?"),
                  {unitId});
    // With no row, the default unit with unitId 0 is returned, which callers take as no unit.
    if (!row.next())
        return unit;
    auto integer = [&](const char* field) { return row.value(QLatin1String(field)).toInt(); };
    // Any nonzero integer in a flag column reads as true.
    auto flag = [&](const char* field) { return row.value(QLatin1String(field)).toInt() != 0; };
    auto money = [&](const char* field) { return Money::fromDb(row.value(QLatin1String(field))); };
    unit.unitId = unitId;
    unit.buildingId = row.value(QStringLiteral("BuildingID")).toLongLong();
    unit.buildingName = row.value(QStringLiteral("BuildingName")).toString();
    unit.unitName = row.value(QStringLiteral("Name")).toString();
    unit.singleRooms = integer("SingleRooms");
    unit.doubleRooms = integer("DoubleRooms");
    unit.tripleRooms = integer("TripleRooms");
    unit.numberOfSpaces = integer("NumberOfSpaces");
    unit.ssRentSingle = money("SSRentSingle");
    unit.ssRentDouble = money("SSRentDouble");
    unit.ssRentTriple = money("SSRentTriple");
    unit.fwRentSingle = money("FWRentSingle");
    unit.fwRentDouble = money("FWRentDouble");
    unit.fwRentTriple = money("FWRentTriple");
    unit.gas = flag("Gas");
    unit.electricity = flag("Electricity");
    unit.water = flag("Water");
    unit.garbage = flag("Garbage");
    unit.sewer = flag("Sewer");
    unit.telephone = flag("Telephone");
    unit.internet = flag("Internet");
    unit.cable = flag("Cable");
    unit.utilitiesTenant = flag("UtilitiesTenant");
    unit.familyContract = flag("BuildingFamilyContract");
    return unit;
}

QList<ContractUnit::Bedroom> ContractUnit::bedrooms() const {
    QList<Bedroom> list;
    if (singleRooms > 0)
        list.append({bedroomTypeText(1), 1});
    if (doubleRooms > 0)
        list.append({bedroomTypeText(2), 2});
    if (tripleRooms > 0)
        list.append({bedroomTypeText(3), 3});
    return list;
}

int ContractUnit::capacity(int bedroomType) const {
    switch (bedroomType) {
    case 1:
        return singleRooms;
    case 2:
        // Counts beds, not rooms: 2 double rooms give 4 beds, and 2 triple rooms give 6.
        return 2 * doubleRooms;
    case 3:
        return 3 * tripleRooms;
    default:
        return 99;
    }
}

Money ContractUnit::ssRent(int bedroomType) const {
    switch (bedroomType) {
    case 1:
        return ssRentSingle;
    case 2:
        return ssRentDouble;
    case 3:
        return ssRentTriple;
    default:
        return Money();
    }
}

Money ContractUnit::fwRent(int bedroomType) const {
    switch (bedroomType) {
    case 1:
        return fwRentSingle;
    case 2:
        return fwRentDouble;
    case 3:
        return fwRentTriple;
    default:
        return Money();
    }
}
