/*
 * Computes one unit's occupancy from the database: the unit's beds and the contracts covering
 * today, the same for the whole property, and the unit's counts on twelve monthly sample days.
 * load reads the unit and its building, sums the property's beds and counts its current contracts.
 * It then reads the unit's contracts once over the range spanning today and every sample day, and
 * counts coverage in memory for each day. OccupancyCount derives the vacancy and the rate from the
 * two numbers it holds.
 */
#include "contracts/occupancy_figures.h"

#include "accounts/rent_period.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "common/text_helpers.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

// Rounds to the nearest whole percent, with halves rounded away from zero. For example, 1 of 8
// beds is 12.5, which gives 13; 5 contracts on 4 beds give 125.
int OccupancyCount::ratePercent() const {
    if (!hasRate())
        return 0;
    return int(std::lround(double(occupied) * 100.0 / double(available)));
}

QString OccupancyCount::rateText() const {
    if (!hasRate())
        return QStringLiteral("NA");
    return QString::number(ratePercent()) + QLatin1Char('%');
}

QString ProjectedMonth::label() const {
    return Regional::monthName(month) + QLatin1Char(' ') + QString::number(year);
}

// Starts from the unit's beds and raises the value to the largest projected count. A unit with 0
// beds and no occupants still gets an axis end of 1.
int OccupancyFigures::projectedAxisMaximum() const {
    int most = unit.available;
    for (const ProjectedMonth& month : projected)
        most = std::max(most, month.occupants);
    return std::max(most, 1);
}

// The loop steps from the first of today's month, so addMonths never has to clamp a day such as
// the 31st. Each sample is the start that RentPeriod::of returns for that month and rentBeginDay.
// Today therefore falls in or after the first sample's month.
QList<QDate> OccupancyFigures::projectedSampleDates(const QDate& today, int rentBeginDay) {
    QList<QDate> dates;
    const QDate first(today.year(), today.month(), 1);
    for (int k = 0; k < ProjectedMonths; ++k) {
        const QDate month = first.addMonths(k);
        dates << RentPeriod::of(month.year(), month.month(), rentBeginDay).start;
    }
    return dates;
}

// The ordinal ending comes from TextHelpers::ordinalSuffix, for example 1 gives "1st".
QString OccupancyFigures::projectedNote(int rentBeginDay) {
    return QStringLiteral("(as of the ") + QString::number(rentBeginDay) +
           TextHelpers::ordinalSuffix(rentBeginDay) + QStringLiteral(" of each month)");
}

namespace {

struct UnitRow {
    qint64 buildingId = 0;
    QString unitName;
    QString propertyName;
    int beds = 0;
};

// Returns a default UnitRow, with buildingId 0, when the unit has no row or its building is
// missing from the join. load treats buildingId 0 as "no such unit".
UnitRow readUnit(qint64 unitId) {
    QSqlQuery row = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Unit.BuildingID, Unit.Name, Building.Name, Unit.NumberOfSpaces"),
                    QStringLiteral("FROM Unit INNER JOIN Building ON Unit.BuildingID = Building.BuildingID"),
                    QStringLiteral("WHERE (Unit.UnitID=:UnitID);")}),
        {{QStringLiteral("UnitID"), unitId}});
    UnitRow unit;
    if (row.next())
        unit = {row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString(),
                row.value(3).toInt()};
    return unit;
}

// Reads the first column of the first row, or 0 when there is no row. A NULL value, such as Sum
// over no units, also converts to 0.
int scalarInt(const QString& statement, const QVariantMap& values) {
    QSqlQuery query = Sql::execNamed(Connections::main(), statement, values);
    return query.next() ? query.value(0).toInt() : 0;
}

struct Period {
    QDate begin;
    QDate end;
    // Both ends are inclusive, so a contract ending on the sample day still covers it.
    bool covers(const QDate& day) const { return begin <= day && day <= end; }
};

// The unit's contracts of tenants not in the recycle bin that cover any day
// from `from` to `to`.
QList<Period> unitContracts(qint64 unitId, const QDate& from, const QDate& to) {
    // The overlap test (begin ≤ last day, end ≥ first day) keeps every contract that touches the
    // range, not only those lying wholly inside it.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.BeginDate, Contract.EndDate"),
                    QStringLiteral("FROM Tenant INNER JOIN Contract ON Tenant.TenantID = Contract.TenantID"),
                    QStringLiteral("WHERE (Contract.UnitID=:UnitID) AND (Contract.BeginDate <= :LastDay) AND "
                                   "(Contract.EndDate >= :FirstDay) AND (Tenant.Deleted=0);")}),
        {{QStringLiteral("UnitID"), unitId},
         {QStringLiteral("FirstDay"), SerialDate::fromDate(from)},
         {QStringLiteral("LastDay"), SerialDate::fromDate(to)}});
    QList<Period> periods;
    while (rows.next())
        periods.append({SerialDate::fromDb(rows.value(0)), SerialDate::fromDb(rows.value(1))});
    return periods;
}

// Each covering contract counts once, so overlapping contracts on the same unit can count more
// than its beds.
int coveringCount(const QList<Period>& periods, const QDate& day) {
    return int(std::count_if(periods.begin(), periods.end(),
                             [&day](const Period& period) { return period.covers(day); }));
}

} // namespace

// The sample days are computed before anything else because their first and last values bound the
// single contract read below.
OccupancyFigures OccupancyFigures::load(qint64 unitId, const QDate& today, int rentBeginDay) {
    OccupancyFigures figures;
    const QList<QDate> samples = projectedSampleDates(today, rentBeginDay);
    const UnitRow unit = readUnit(unitId);
    // When the unit is missing, unitId, the names and every count stay at their defaults, so the
    // window shows zeros.
    if (unit.buildingId != 0) {
        figures.unitId = unitId;
        figures.buildingId = unit.buildingId;
        figures.unitName = unit.unitName;
        figures.propertyName = unit.propertyName;
        figures.unit.available = unit.beds;
        // The property's beds are the sum of NumberOfSpaces over all units of the unit's building.
        figures.property.available =
            scalarInt(Sql::lines({QStringLiteral("SELECT Sum(NumberOfSpaces) AS TotalBuildingSpaces"),
                                  QStringLiteral("FROM (Unit INNER JOIN Building ON (Unit.BuildingID = "
                                                 "Building.BuildingID))"),
                                  QStringLiteral("WHERE (Building.BuildingID=:BuildingID);")}),
                      {{QStringLiteral("BuildingID"), unit.buildingId}});
        // The property's contracts are found through its units, whose
        // contracts are indexed, rather than by reading every contract.
        figures.property.occupied = scalarInt(
            Sql::lines(
                {QStringLiteral("SELECT Count(Contract.ContractID)"),
                 QStringLiteral("FROM Tenant INNER JOIN Contract ON Tenant.TenantID = Contract.TenantID"),
                 QStringLiteral("WHERE ((Contract.BuildingID=:BuildingID) AND (Contract.BeginDate <= "
                                ":Today) AND (Contract.EndDate >= :Today)) AND Tenant.Deleted=0"),
                 QStringLiteral("AND Contract.UnitID IN (SELECT Unit.UnitID FROM Unit WHERE "
                                "Unit.BuildingID=:BuildingID);")}),
            {{QStringLiteral("BuildingID"), unit.buildingId},
             {QStringLiteral("Today"), SerialDate::fromDate(today)}});
    }

    // One read of the unit's contracts answers today and every projected month.
    const QDate from = std::min(today, samples.first());
    const QDate to = std::max(today, samples.last());
    // Contracts are read only when the unit was found. Otherwise the list is empty, today's count
    // is 0, and every projected month is still listed with its date and 0 occupants.
    const QList<Period> contracts = figures.unitId != 0 ? unitContracts(unitId, from, to) : QList<Period>();
    figures.unit.occupied = coveringCount(contracts, today);
    for (const QDate& sample : samples)
        figures.projected.append({sample.year(), sample.month(), sample, coveringCount(contracts, sample)});
    return figures;
}
