// Benchmarks of occupancy and vacancy on a synthetic portfolio of a large
// student-housing manager: the occupancy window's figures (today and the
// twelve projected months) for a sample of units, against the months counted
// one statement each, the vacancy of every active property for a year, and the
// stored vacancy report of 24 months. Each case prints its
// floor (a plain pass reading the same rows, and for the stored report writing
// as many) and its multiple of the floor.
//
//   bench_occupancy [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "accounts/rent_period.h"
#include "common/serial_date.h"
#include "contracts/occupancy_figures.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "property/vacancy_calculator.h"
#include "property/vacancy_table.h"
#include "support/floor_timer.h"
#include "support/portfolio_bench.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include <cstdio>

namespace {

struct OccupancyBench {
    QDate today;
    int rentBeginDay = 1;
    QList<qint64> units; // every unit of an active property
};

OccupancyBench g_bench;

QList<qint64> activeUnits() {
    QList<qint64> ids;
    QSqlQuery query =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT Unit.UnitID FROM Unit INNER JOIN Building ON Unit.BuildingID = "
                                 "Building.BuildingID WHERE Building.Unactive = 0 ORDER BY UnitID"));
    while (query.next())
        ids << query.value(0).toLongLong();
    return ids;
}

// The unit's occupants on each projected sample day, one statement per month,
// the way the monthly-occupants query was once run: the contrast to the one
// read of OccupancyFigures.
QList<int> projectedOneStatementPerMonth(qint64 unit) {
    QList<int> counts;
    for (const QDate& day : OccupancyFigures::projectedSampleDates(g_bench.today, g_bench.rentBeginDay)) {
        QSqlQuery rows = Sql::execNamed(
            Connections::main(),
            Sql::lines(
                {QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate"),
                 QStringLiteral("FROM Tenant INNER JOIN (Unit INNER JOIN Contract ON Unit.UnitID = "
                                "Contract.UnitID) ON Tenant.TenantID = Contract.TenantID"),
                 QStringLiteral("WHERE ((Unit.UnitID =:UnitID) AND (Contract.BeginDate <=:tempDate) AND "),
                 QStringLiteral("(Contract.EndDate >=:tempDate) AND (Tenant.Deleted=0));")}),
            {{QStringLiteral("UnitID"), unit}, {QStringLiteral("tempDate"), SerialDate::fromDate(day)}});
        int count = 0;
        while (rows.next())
            ++count;
        counts << count;
    }
    return counts;
}

QList<int> projectedOf(qint64 unit) {
    QList<int> counts;
    for (const ProjectedMonth& month :
         OccupancyFigures::load(unit, g_bench.today, g_bench.rentBeginDay).projected)
        counts << month.occupants;
    return counts;
}

// Reads, in plain statements, the rows the figures of one unit read: the unit
// with its property, the property's units, the contracts on the property that
// cover today and the unit's contracts that cover any day from today's month
// to the last projected month.
void occupancyFloorPass(const QList<qint64>& units) {
    const QList<QDate> days = OccupancyFigures::projectedSampleDates(g_bench.today, g_bench.rentBeginDay);
    const QString from = SerialDate::sqlText(std::min(g_bench.today, days.first()));
    const QString to = SerialDate::sqlText(std::max(g_bench.today, days.last()));
    const QString today = SerialDate::sqlText(g_bench.today);
    const QSqlDatabase db = Connections::main();
    for (qint64 unit : units) {
        const QString id = QString::number(unit);
        FloorTimer::readAll(
            db, QStringLiteral("SELECT Unit.BuildingID, Unit.Name, Building.Name, Unit.NumberOfSpaces "
                               "FROM Unit INNER JOIN Building ON Unit.BuildingID = "
                               "Building.BuildingID WHERE Unit.UnitID = %1")
                    .arg(id));
        FloorTimer::readAll(
            db, QStringLiteral("SELECT Other.NumberOfSpaces FROM Unit INNER JOIN Unit AS Other ON "
                               "Other.BuildingID = Unit.BuildingID WHERE Unit.UnitID = %1")
                    .arg(id));
        FloorTimer::readAll(db,
                            QStringLiteral("SELECT Contract.ContractID FROM Unit INNER JOIN Unit AS Other ON "
                                           "Other.BuildingID = Unit.BuildingID INNER JOIN Contract ON "
                                           "Contract.UnitID = Other.UnitID WHERE Unit.UnitID = %1 AND "
                                           "Contract.BeginDate <= %2 AND Contract.EndDate >= %2")
                                .arg(id, today));
        FloorTimer::readAll(db,
                            QStringLiteral("SELECT BeginDate, EndDate FROM Contract WHERE UnitID = %1 AND "
                                           "BeginDate <= %2 AND EndDate >= %3")
                                .arg(id, to, from));
    }
}

// Every twelfth unit: a sample of the units a user might open the window on.
QList<qint64> sampleUnits() {
    QList<qint64> units;
    for (qsizetype i = 0; i < g_bench.units.size(); i += 12)
        units << g_bench.units[i];
    return units;
}

void occupancyOfSampleUnits(benchmark::State& state, bool oneStatementPerMonth) {
    const QList<qint64> units = sampleUnits();
    const double floor = FloorTimer::milliseconds([&] { occupancyFloorPass(units); });
    const FloorTimer::CaseClock clock;
    qint64 occupants = 0;
    for (auto _ : state) {
        occupants = 0;
        for (qint64 unit : units) {
            const QList<int> counts =
                oneStatementPerMonth ? projectedOneStatementPerMonth(unit) : projectedOf(unit);
            for (int count : counts)
                occupants += count;
        }
        benchmark::DoNotOptimize(occupants);
    }
    clock.report(state, floor);
    state.counters["units"] = double(units.size());
    state.SetLabel(("occupant-months " + QString::number(occupants)).toStdString());
}

// Reads the rows a vacancy computation reads: the active units with every
// field it lists, and their contracts that end on or after the history start.
void vacancyFloorReadPass(const QDate& historyStart) {
    const QSqlDatabase db = Connections::main();
    FloorTimer::readAll(db,
                        QStringLiteral("SELECT Unit.*, Building.Name FROM Unit INNER JOIN Building ON "
                                       "Unit.BuildingID = Building.BuildingID WHERE Building.Unactive = 0"));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Contract.UnitID, Contract.BedroomType, Contract.BeginDate, "
                           "Contract.EndDate FROM ((Contract INNER JOIN Tenant ON Tenant.TenantID = "
                           "Contract.TenantID) INNER JOIN Unit ON Unit.UnitID = Contract.UnitID) "
                           "INNER JOIN Building ON Building.BuildingID = Unit.BuildingID WHERE "
                           "Building.Unactive = 0 AND Tenant.Deleted = 0 AND Contract.EndDate >= %1")
                .arg(SerialDate::sqlText(historyStart)));
}

void vacancyOfAYear(benchmark::State& state) {
    const QList<VacancyMonth> months = VacancyMonths::year(g_bench.today.year(), g_bench.rentBeginDay);
    const QDate historyStart = VacancyMonths::historyStart(months, g_bench.rentBeginDay);
    const double floor = FloorTimer::milliseconds([&] { vacancyFloorReadPass(historyStart); });
    const FloorTimer::CaseClock clock;
    qint64 vacant = 0;
    for (auto _ : state) {
        const VacancyCalculator vacancies(months, historyStart);
        vacant = 0;
        for (int month = 0; month < months.size(); ++month)
            vacant += vacancies.vacantBeds(month);
        benchmark::DoNotOptimize(vacant);
    }
    clock.report(state, floor);
    state.SetLabel(("vacant bed-months " + QString::number(vacant)).toStdString());
}

qint64 storedRows() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT (SELECT COUNT(*) FROM VacantUnit) + "
                                                           "(SELECT COUNT(*) FROM VacantSpace)"))
        .toLongLong();
}

void storeTheReport(benchmark::State& state) {
    const QList<VacancyMonth> months = VacancyMonths::report(g_bench.today, g_bench.rentBeginDay);
    const QDate historyStart = VacancyMonths::historyStart(months, g_bench.rentBeginDay);
    VacancyTable::store(VacancyCalculator(months, historyStart));
    const qint64 rows = storedRows();
    const double floor = FloorTimer::milliseconds([&] {
        vacancyFloorReadPass(historyStart);
        FloorTimer::writeRows(Connections::main(), rows);
    });
    const FloorTimer::CaseClock clock;
    for (auto _ : state)
        VacancyTable::store(VacancyCalculator(months, historyStart));
    clock.report(state, floor);
    state.counters["rows"] = double(rows);
}

// Fails loudly when the two ways of counting disagree: a benchmark of wrong
// figures is worthless.
bool pathsAgree() {
    for (qsizetype i = 0; i < g_bench.units.size(); i += 25) {
        const qint64 unit = g_bench.units[i];
        if (projectedOf(unit) != projectedOneStatementPerMonth(unit)) {
            std::fprintf(stderr, "The projected occupancy of unit %lld differs between the two ways.\n",
                         unit);
            return false;
        }
    }
    const QList<VacancyMonth> months = VacancyMonths::report(g_bench.today, g_bench.rentBeginDay);
    const VacancyCalculator vacancies(months, VacancyMonths::historyStart(months, g_bench.rentBeginDay));
    VacancyTable::store(vacancies);
    const QList<int> stored = VacancyTable::monthTotals(months);
    for (int month = 0; month < months.size(); ++month) {
        if (stored[month] != vacancies.vacantBeds(month)) {
            std::fprintf(stderr, "The stored vacancy of %s differs from the computed one.\n",
                         qPrintable(months[month].title()));
            return false;
        }
    }
    return true;
}

void registerCases() {
    benchmark::RegisterBenchmark("OccupancyFigures/one unit at a time, four statements each",
                                 [](benchmark::State& state) { occupancyOfSampleUnits(state, false); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OccupancyFigures/one unit at a time, a statement per month",
                                 [](benchmark::State& state) { occupancyOfSampleUnits(state, true); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("VacancyCalculator/every active property, one year", vacancyOfAYear)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("VacancyTable/store 24 months", storeTheReport)
        ->Unit(benchmark::kMillisecond);
}

// The inputs of the cases.
bool prepare(const SyntheticPortfolio& portfolio) {
    g_bench.today = portfolio.today();
    g_bench.rentBeginDay = programSettings().RentBeginDay;
    g_bench.units = activeUnits();
    return pathsAgree();
}

} // namespace

int main(int argc, char** argv) {
    PortfolioBench bench;
    bench.program = "bench_occupancy";
    bench.floorNote =
        "one plain pass reading the same rows (and, for the stored report, writing as many rows)";
    bench.prepare = prepare;
    bench.registerCases = registerCases;
    return bench.run(argc, argv);
}
