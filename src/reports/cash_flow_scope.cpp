/*
 * Loads the properties, units and owner that a cash flow covers. load runs readProperties,
 * readUnits and findOwner in that order, and the order matters: the property keys gathered first
 * become the IN list of the unit query through propertyList. The set of active properties with
 * units, filled at the end of readProperties, decides both which units' rooms count and whether an
 * owner is looked up by property. readOwner stores the owner's name, address and agreement terms
 * and sets the lookup result that ownerFound and ownerLookup report.
 */
#include "reports/cash_flow_scope.h"

#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// An empty list gives "0", so "IN (0)" stays valid SQL and matches only a row whose key is 0; keys
// 3 and 7 give "3,7".
QString idList(const QList<qint64>& ids) {
    if (ids.isEmpty())
        return QStringLiteral("0");
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}

// These are indexed by room kind 1 to 3 like Unit's arrays; index 0 is never read, because
// readUnits loops from kind 1.
const char* const SSRentFields[] = {"", "SSRentSingle", "SSRentDouble", "SSRentTriple"};
const char* const FWRentFields[] = {"", "FWRentSingle", "FWRentDouble", "FWRentTriple"};
const char* const RoomFields[] = {"", "SingleRooms", "DoubleRooms", "TripleRooms"};

} // namespace

QString CashFlowScope::Owner::listName() const {
    return firstName + QLatin1Char(' ') + lastName;
}

CashFlowScope CashFlowScope::load(const CashFlowSelection& selection) {
    CashFlowScope scope;
    scope.m_filter = selection.filter;
    scope.readProperties(selection);
    scope.readUnits();
    scope.findOwner(selection);
    return scope;
}

QString CashFlowScope::propertyList() const {
    return idList(m_buildingIds);
}

void CashFlowScope::readProperties(const CashFlowSelection& selection) {
    const QSqlDatabase db = Connections::main();
    QSqlQuery rows;
    switch (selection.filter) {
    case CashFlowSelection::Filter::ByProperty:
        rows = Sql::exec(
            db, QStringLiteral("SELECT BuildingID, Name, LandlordID FROM Building WHERE BuildingID = ?"),
            {selection.buildingId});
        break;
    case CashFlowSelection::Filter::ByOwner:
        rows =
            Sql::exec(db,
                      QStringLiteral("SELECT BuildingID, Name, LandlordID FROM Building WHERE LandlordID = ? "
                                     "ORDER BY BuildingID"),
                      {selection.ownerId});
        break;
    case CashFlowSelection::Filter::AllProperties:
        rows = Sql::exec(
            db, QStringLiteral("SELECT BuildingID, Name, LandlordID FROM Building ORDER BY BuildingID"));
        break;
    }
    // Only the first row sets the first building, its owner key and, by property, the name. By
    // owner and for all properties the rows come in key order, so that first row holds the lowest
    // key.
    while (rows.next()) {
        if (m_buildingIds.isEmpty()) {
            m_firstBuildingId = rows.value(0).toLongLong();
            m_lookedUpOwnerId = rows.value(2).toLongLong();
            if (selection.filter == CashFlowSelection::Filter::ByProperty)
                m_propertyName = rows.value(1).toString();
        }
        m_buildingIds << rows.value(0).toLongLong();
    }
    // Only properties that are not marked inactive and have at least one unit are kept; DISTINCT
    // collapses the one row per unit that the join gives.
    QSqlQuery listed = Sql::exec(
        db,
        Sql::lines({QStringLiteral("SELECT DISTINCT Building.BuildingID"),
                    QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID"),
                    QStringLiteral("WHERE (Building.Unactive = 0) AND (Building.BuildingID IN (%1))")
                        .arg(propertyList())}));
    while (listed.next())
        m_activeWithUnits.insert(listed.value(0).toLongLong());
}

void CashFlowScope::readUnits() {
    QSqlQuery rows = Sql::exec(
        Connections::main(), Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Unit"),
                                         QStringLiteral("WHERE Unit.BuildingID IN (%1)").arg(propertyList()),
                                         QStringLiteral("ORDER BY Unit.Name, Unit.UnitID;")}));
    const QSqlRecord columns = rows.record();
    // Each column is found by name in the record, so SELECT * works whatever the column order of
    // the Unit table.
    while (rows.next()) {
        Unit unit;
        unit.unitId = rows.value(columns.indexOf(QStringLiteral("UnitID"))).toLongLong();
        unit.buildingId = rows.value(columns.indexOf(QStringLiteral("BuildingID"))).toLongLong();
        unit.name = rows.value(columns.indexOf(QStringLiteral("Name"))).toString();
        // Units of inactive properties, or of properties the second query left out, still appear
        // in units() and unitCount but add nothing to roomCount or spaceCount.
        unit.roomsCount = m_activeWithUnits.contains(unit.buildingId);
        for (int kind = 1; kind <= RoomKinds; ++kind) {
            unit.rooms[kind] = rows.value(columns.indexOf(QLatin1String(RoomFields[kind]))).toInt();
            unit.ssRent[kind] = Money::fromDb(rows.value(columns.indexOf(QLatin1String(SSRentFields[kind]))));
            unit.fwRent[kind] = Money::fromDb(rows.value(columns.indexOf(QLatin1String(FWRentFields[kind]))));
        }
        m_units.append(unit);
    }
}

int CashFlowScope::roomCount() const {
    // With 2 singles, 1 double and 1 triple on a counted unit, this gives 4 rooms, and spaceCount
    // gives 2 + 2 + 3 = 7 spaces.
    int rooms = 0;
    for (const Unit& unit : m_units)
        if (unit.roomsCount)
            rooms += unit.roomCount();
    return rooms;
}

int CashFlowScope::spaceCount() const {
    int spaces = 0;
    for (const Unit& unit : m_units)
        if (unit.roomsCount)
            spaces += unit.spaceCount();
    return spaces;
}

// By owner the agreement is the selected owner's own, whichever of the
// owner's properties comes first; otherwise the first property's owner.
void CashFlowScope::findOwner(const CashFlowSelection& selection) {
    // The terms start from an empty record, so every path that ends without an owner keeps them,
    // and a later readOwner replaces them only on a match.
    m_terms = ManagementAgreementTerms::ofOwnerRecord(QSqlRecord());
    // By owner the selected key is looked up directly, even when that owner has no properties or
    // none of them is active with units.
    if (selection.filter == CashFlowSelection::Filter::ByOwner) {
        m_lookedUpOwnerId = selection.ownerId;
        readOwner(selection.ownerId);
        return;
    }
    // Otherwise no owner is looked up when there are no properties or when the first property is
    // inactive or has no units, even if a later property would qualify.
    if (m_buildingIds.isEmpty() || !m_activeWithUnits.contains(m_firstBuildingId)) {
        m_lookup = OwnerLookup::PropertyNotFound;
        return;
    }
    readOwner(m_lookedUpOwnerId);
}

void CashFlowScope::readOwner(qint64 landlordId) {
    // Only landlord rows with TypeCode 2 or 3 match. Any other key, or one with no row, ends as
    // OwnerNotFound with m_owner and the terms left as they were.
    QSqlQuery row =
        Sql::exec(Connections::main(),
                  QStringLiteral(
                      "SELECT * FROM Landlord WHERE (LandlordID = ?) AND ((TypeCode = 2) OR (TypeCode = 3))"),
                  {landlordId});
    if (!row.next()) {
        m_lookup = OwnerLookup::OwnerNotFound;
        return;
    }
    const QSqlRecord record = row.record();
    auto text = [&record](const char* field) { return record.value(QLatin1String(field)).toString(); };
    m_owner = {landlordId,       text("FirstName"), text("MiddleName"), text("LastName"), text("Address1"),
               text("Address2"), text("City"),      text("State"),      text("Zip")};
    m_terms = ManagementAgreementTerms::ofOwnerRecord(record);
    m_lookup = OwnerLookup::Found;
}

// With ssBeginMonth 5 and fwBeginMonth 10, months 1 to 4 and 10 to 12 are fall/winter and months 5
// to 9 are not.
bool CashFlowScope::isFallWinter(int month) const {
    return month < m_terms.ssBeginMonth || month >= m_terms.fwBeginMonth;
}
