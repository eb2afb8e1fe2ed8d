/*
 * Reads the active units and their contracts from the main connection and, for every unit and
 * month, counts the spaces free on the first day of the month's rent period and lists each empty
 * bed with its rents and dates. The constructor reads units before contracts, because contracts
 * are grouped by the units' positions. It then fills the rows unit by unit and month by month
 * through unitMonth, which works only from its arguments. vacantBeds and unitsWithVacancies total
 * the stored rows for one month.
 */
#include "property/vacancy_calculator.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace {

// Pairs a unit field name, as readUnits reads it, with the text shown when that field's flag is
// set.
struct Abbreviation {
    const char* field;
    const char* text;
};

const Abbreviation Amenities[] = {{"Microwave", "MW"},
                                  {"Dishwasher", "DW"},
                                  {"Disposal", "DS"},
                                  {"WasherDryer", "W/D"},
                                  {"Laundry", "Laundry (coin-op)"},
                                  {"AirConditioning", "AC"},
                                  {"CoveredParking", "Covered Parking"},
                                  {"Pool", "Pool"},
                                  {"Spa", "Spa"},
                                  {"Storage", "Storage"}};

// Cable is not listed.
const Abbreviation Utilities[] = {{"Gas", "Gas"},          {"Electricity", "Elec"}, {"Water", "Water"},
                                  {"Sewer", "Sewer"},      {"Garbage", "Garbage"},  {"Telephone", "Phone"},
                                  {"Internet", "Internet"}};

// Keeps the table's order and skips unset flags; with no flag set the result is an empty string.
template <std::size_t N>
QString joinedFlags(const Abbreviation (&list)[N], const std::function<bool(const char*)>& flag) {
    QStringList texts;
    for (const Abbreviation& entry : list)
        if (flag(entry.field))
            texts << QString::fromLatin1(entry.text);
    return texts.join(QStringLiteral(", "));
}

// Both ends are inclusive: a contract ending on the day still covers it.
bool covers(const VacancyCalculator::Contract& contract, const QDate& day) {
    return contract.begin <= day && day <= contract.end;
}

// Use this together with propertyValue: the clause names :BuildingID only when an id is given, and
// only then is a value bound for it; 0 gives neither.
QString filterByProperty(qint64 buildingId) {
    return buildingId != 0 ? QStringLiteral(" AND (Building.BuildingID=:BuildingID)") : QString();
}

QVariantMap propertyValue(qint64 buildingId) {
    return buildingId != 0 ? QVariantMap{{QStringLiteral("BuildingID"), buildingId}} : QVariantMap();
}

} // namespace

QString VacancyCalculator::amenitiesList(const std::function<bool(const char*)>& flag) {
    return joinedFlags(Amenities, flag);
}

QString VacancyCalculator::utilitiesList(const std::function<bool(const char*)>& flag) {
    return joinedFlags(Utilities, flag);
}

VacancyCalculator::VacancyCalculator(const QList<VacancyMonth>& months, const QDate& historyStart,
                                     qint64 buildingId)
    : m_months(months), m_historyStart(historyStart) {
    // readUnits must run first, because readContracts builds one list per entry of m_units; so
    // contracts[unit] below is always in range.
    readUnits(buildingId);
    const QList<QList<Contract>> contracts = readContracts(buildingId);
    m_rows.reserve(m_units.size() * m_months.size());
    for (int unit = 0; unit < m_units.size(); ++unit) {
        for (int month = 0; month < m_months.size(); ++month) {
            UnitVacancy row = unitMonth(m_units[unit], contracts[unit], m_months[month], m_historyStart);
            row.unitIndex = unit;
            row.monthIndex = month;
            m_rows.append(std::move(row));
        }
    }
}

void VacancyCalculator::readUnits(qint64 buildingId) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Unit.UnitID, Unit.BuildingID, Building.Name AS PropertyName, "
                            "Unit.Name AS UnitName, Unit.AddressLine1, Unit.City, Unit.PhoneNumber, "
                            "Unit.SingleRooms, Unit.DoubleRooms, Unit.TripleRooms, Unit.NumberOfSpaces, "
                            "Unit.BathroomCount, Unit.SSRentSingle, Unit.SSRentDouble, Unit.SSRentTriple, "
                            "Unit.FWRentSingle, Unit.FWRentDouble, Unit.FWRentTriple, Unit.Microwave, "
                            "Unit.Dishwasher, Unit.Disposal, Unit.WasherDryer, Unit.Laundry, "
                            "Unit.AirConditioning, Unit.CoveredParking, Unit.Pool, Unit.Spa, Unit.Storage, "
                            "Unit.Gas, Unit.Electricity, Unit.Water, Unit.Sewer, Unit.Garbage, "
                            "Unit.Telephone, Unit.Internet"),
             QStringLiteral("FROM Unit INNER JOIN Building ON Unit.BuildingID=Building.BuildingID"),
             QStringLiteral("WHERE (Building.Unactive=0)") + filterByProperty(buildingId),
             QStringLiteral("ORDER BY Building.Name, Unit.Name, Unit.UnitID;")}),
        propertyValue(buildingId));
    // Field positions looked up once, not on every row.
    const QSqlRecord fields = rows.record();
    // Maps lower-case field names to column positions; a name not in the result looks up -1.
    QHash<QByteArray, int> positions;
    for (int i = 0; i < fields.count(); ++i)
        positions.insert(fields.fieldName(i).toLower().toLatin1(), i);
    // Names compared without regard to case: a server gives them in lower case.
    auto value = [&rows, &positions](const char* field) {
        return rows.value(positions.value(QByteArray(field).toLower(), -1));
    };
    while (rows.next()) {
        VacancyUnit unit;
        unit.unitId = value("UnitID").toLongLong();
        unit.buildingId = value("BuildingID").toLongLong();
        unit.propertyName = value("PropertyName").toString();
        unit.unitName = value("UnitName").toString();
        unit.address = value("AddressLine1").toString() + QStringLiteral(", ") + value("City").toString();
        unit.phoneNumber = value("PhoneNumber").toString();
        // Index 0 of rooms and of the rent arrays is unused, so bedroom types 1 to 3 index them
        // directly.
        unit.rooms[1] = value("SingleRooms").toInt();
        unit.rooms[2] = value("DoubleRooms").toInt();
        unit.rooms[3] = value("TripleRooms").toInt();
        unit.numberOfSpaces = value("NumberOfSpaces").toInt();
        unit.bathroomCount = value("BathroomCount").toInt();
        const char* ss[] = {"SSRentSingle", "SSRentDouble", "SSRentTriple"};
        const char* fw[] = {"FWRentSingle", "FWRentDouble", "FWRentTriple"};
        for (int type = 1; type <= 3; ++type) {
            unit.ssRent[type] = Money::fromDb(value(ss[type - 1]));
            unit.fwRent[type] = Money::fromDb(value(fw[type - 1]));
        }
        // A flag field counts as set when its integer value is non-zero.
        auto flag = [&value](const char* field) { return value(field).toInt() != 0; };
        unit.amenities = amenitiesList(flag);
        unit.utilities = utilitiesList(flag);
        m_units.append(unit);
    }
}

QList<QList<VacancyCalculator::Contract>> VacancyCalculator::readContracts(qint64 buildingId) const {
    QHash<qint64, int> unitIndex;
    for (int i = 0; i < m_units.size(); ++i)
        unitIndex.insert(m_units[i].unitId, i);
    // One list per unit, in the units' order; a unit without contracts keeps an empty list.
    QList<QList<Contract>> contracts(m_units.size());
    // Every contract the months need ends on or after the history start.
    QVariantMap values = propertyValue(buildingId);
    values.insert(QStringLiteral("HistoryStart"), SerialDate::fromDate(m_historyStart));
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral(
                 "SELECT Contract.UnitID, Contract.BedroomType, Contract.BeginDate, Contract.EndDate"),
             QStringLiteral("FROM ((Contract INNER JOIN Tenant ON Tenant.TenantID = Contract.TenantID) "
                            "INNER JOIN Unit ON Unit.UnitID = Contract.UnitID) INNER JOIN Building ON "
                            "Building.BuildingID = Unit.BuildingID"),
             QStringLiteral("WHERE (Building.Unactive=0) AND (Tenant.Deleted=0) AND "
                            "(Contract.EndDate >= :HistoryStart)") +
                 filterByProperty(buildingId),
             QStringLiteral("ORDER BY Contract.UnitID, Contract.BeginDate, Contract.ContractID;")}),
        values);
    // Rows come ordered by unit, then begin date, then contract id, so each unit's list is in the
    // begin order unitMonth needs. A contract whose unit was not read, or whose dates are invalid,
    // is dropped.
    while (rows.next()) {
        const auto found = unitIndex.constFind(rows.value(0).toLongLong());
        const Contract contract{rows.value(1).toInt(), SerialDate::fromDb(rows.value(2)),
                                SerialDate::fromDb(rows.value(3))};
        if (found != unitIndex.constEnd() && contract.begin.isValid() && contract.end.isValid())
            contracts[*found].append(contract);
    }
    return contracts;
}

UnitVacancy VacancyCalculator::unitMonth(const VacancyUnit& unit, const QList<Contract>& contractsByBegin,
                                         const VacancyMonth& month, const QDate& historyStart) {
    const QDate start = month.periodStart;
    UnitVacancy row;
    // Covering contracts of every bedroom type count against the unit's spaces; when the result is
    // zero or less, the row lists no beds.
    row.availableSpaces =
        unit.numberOfSpaces -
        int(std::count_if(contractsByBegin.begin(), contractsByBegin.end(),
                          [&](const Contract& contract) { return covers(contract, start); }));
    if (row.availableSpaces <= 0)
        return row;
    for (int type = 1; type <= 3; ++type) {
        const int beds = unit.beds(type);
        if (beds <= 0)
            continue;
        int occupied = 0;
        QList<VacancyBeds::Contract> history;
        QList<VacancyBeds::Contract> future;
        for (const Contract& contract : contractsByBegin) {
            if (contract.bedroomType != type)
                continue;
            if (covers(contract, start))
                ++occupied;
            // History keeps contracts begun by the day that end on or after historyStart; future
            // keeps those beginning on or after the day. A contract beginning on the day lands in
            // both and also counts as occupying.
            if (contract.begin <= start && contract.end >= historyStart)
                history.append({contract.begin, contract.end});
            if (contract.begin >= start)
                future.append({contract.begin, contract.end});
        }
        const int vacant = beds - occupied;
        if (vacant <= 0)
            continue;
        // A bed whose last contract still covers the day is not empty; its
        // contract's end is no vacancy date of the beds that are.
        QList<QDate> since = VacancyBeds::FindLastContracts(history, beds);
        // Example with two beds, A Jan 1–May 31 and B Feb 1–Dec 31, and the day Jun 1: B covers
        // the day, so one bed is vacant. The last ends are May 31 and Dec 31; Dec 31 is removed,
        // and the vacant bed gets May 31.
        since.removeIf([&start](const QDate& end) { return end.isValid() && end >= start; });
        const QList<QDate> until = VacancyBeds::VacantUntil(future, start, beds);
        // QList::value gives an invalid date past a list's end, which reads as Undetermined or
        // Indefinite.
        for (int bed = 0; bed < vacant; ++bed)
            row.beds.append({type, unit.ssRent[type], unit.fwRent[type], since.value(bed), until.value(bed)});
    }
    return row;
}

// Adds every row of the month, negative counts included, so an overbooked unit lowers the total.
int VacancyCalculator::vacantBeds(int monthIndex) const {
    int sum = 0;
    for (const UnitVacancy& row : m_rows)
        if (row.monthIndex == monthIndex)
            sum += row.availableSpaces;
    return sum;
}

// Unlike vacantBeds, this counts only units with more than zero free spaces.
int VacancyCalculator::unitsWithVacancies(int monthIndex) const {
    return int(std::count_if(m_rows.begin(), m_rows.end(), [monthIndex](const UnitVacancy& row) {
        return row.monthIndex == monthIndex && row.availableSpaces > 0;
    }));
}
