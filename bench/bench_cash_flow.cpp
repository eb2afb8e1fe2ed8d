// Benchmarks of the cash flow window's recompute on a synthetic portfolio of a
// large student-housing manager: "All Properties" for the month before today
// (the totals of both columns, the expected and potential rent, the fees'
// counts), the twelve months of its chart, and the month's rent receipt cache.
// Each case prints its floor (a plain pass reading the same rows) and its
// multiple of the floor.
//
//   bench_cash_flow [--portfolio=large|small] [--seed=N] [Google Benchmark options]

#include "accounts/rent_period.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "reports/cash_flow_details.h"
#include "reports/cash_flow_history.h"
#include "reports/cash_flow_report.h"
#include "reports/rent_receipt_cache.h"
#include "support/floor_timer.h"
#include "support/portfolio_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

CashFlowSelection g_selection;

// Reads every row a month's cash flow of all properties is made of: the
// payments written in the window or booked to the month, the account
// entries, deposits and expenses and income of the window, the contracts that
// owe rent in the month with their schedules, and the units.
void monthFloorPass() {
    const QSqlDatabase db = Connections::main();
    const QString from = SerialDate::sqlText(g_selection.windowStart());
    const QString to = SerialDate::sqlText(g_selection.windowEnd());
    const RentPeriod period =
        RentPeriod::of(g_selection.year, g_selection.month, programSettings().RentBeginDay);
    const QString start = QString::number(period.startSerial);
    const QString end = QString::number(period.endSerial);
    FloorTimer::readAll(db,
                        QStringLiteral("SELECT CheckDate, Year, MonthID, RentAmount, UtilitiesAmount FROM "
                                       "Payment WHERE (CheckDate >= %1 AND CheckDate <= %2) OR (Year = %3 "
                                       "AND MonthID = %4)")
                            .arg(from, to)
                            .arg(g_selection.year)
                            .arg(g_selection.month));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Date, Retain, PaidAmount FROM Fee WHERE Date >= %1 AND Date <= %2")
                .arg(from, to));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Date, Amount FROM Income WHERE Date >= %1 AND Date <= %2").arg(from, to));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT Date, ExpenseCategoryID, Amount FROM Expense WHERE Date >= %1 AND "
                           "Date <= %2")
                .arg(from, to));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT DepositPaidDate, DepositPaid FROM Contract WHERE DepositPaidDate "
                           ">= %1 AND DepositPaidDate <= %2")
                .arg(from, to));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT DepositReturnedDate, DepositPaid, DepositReturned FROM Contract "
                           "WHERE DepositReturnedDate >= %1 AND DepositReturnedDate <= %2")
                .arg(from, to));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT * FROM Contract WHERE BeginDate <= %1 AND EndDate >= %2").arg(end, start));
    FloorTimer::readAll(
        db, QStringLiteral("SELECT * FROM ContractComplexRent WHERE DueDate >= %1 AND DueDate <= %2")
                .arg(start, end));
    FloorTimer::readAll(db, QStringLiteral("SELECT * FROM Unit"));
}

void allPropertiesForAMonth(benchmark::State& state) {
    const double floor = FloorTimer::milliseconds(monthFloorPass);
    const FloorTimer::CaseClock clock;
    Money net;
    for (auto _ : state) {
        const CashFlowReport report = CashFlowReport::compute(g_selection);
        net = report.figures().total(CashFlowFigures::NetReceipts);
        benchmark::ClobberMemory();
    }
    clock.report(state, floor);
    state.SetLabel(("net " + net.toDecimalString()).toStdString());
}

// The chart's year: one read of the year's movements, summed month by month.
void twelveMonthsOfAllProperties(benchmark::State& state) {
    const CashFlowReport report = CashFlowReport::compute(g_selection);
    const double floor = FloorTimer::milliseconds([] {
        const QDate last = g_selection.monthStart();
        const QString from = SerialDate::sqlText(last.addMonths(-11));
        const QString to = SerialDate::sqlText(last.addDays(last.daysInMonth() - 1));
        const QSqlDatabase db = Connections::main();
        FloorTimer::readAll(
            db, QStringLiteral("SELECT CheckDate, Year, MonthID, RentAmount, UtilitiesAmount FROM "
                               "Payment WHERE CheckDate >= %1 AND CheckDate <= %2")
                    .arg(from, to));
        FloorTimer::readAll(db,
                            QStringLiteral("SELECT Date, Retain, PaidAmount FROM Fee WHERE Date >= %1 AND "
                                           "Date <= %2")
                                .arg(from, to));
    });
    const FloorTimer::CaseClock clock;
    for (auto _ : state) {
        const QList<CashFlowHistory::Month> months =
            CashFlowHistory::twelveMonthsTo(report.scope(), g_selection.month, g_selection.year);
        benchmark::DoNotOptimize(months.size());
    }
    clock.report(state, floor);
}

// The owner column's rent, tenant by tenant, written to the cache.
void rentReceiptCacheOfAllProperties(benchmark::State& state) {
    const CashFlowReport report = CashFlowReport::compute(g_selection);
    const double floor = FloorTimer::milliseconds(monthFloorPass);
    const FloorTimer::CaseClock clock;
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = RentReceiptCache::fill(report, CashFlowDetails(report).rentRemitted()).size();
        benchmark::DoNotOptimize(rows);
    }
    clock.report(state, floor);
    state.counters["rows"] = double(rows);
}

// The month's remitted rent must agree with the rows behind it: a benchmark
// of wrong figures is worthless.
bool figuresAgree() {
    const CashFlowReport report = CashFlowReport::compute(g_selection);
    Money listed;
    for (const CashFlowDetails::RentPayment& payment : CashFlowDetails(report).rentRemitted())
        listed += payment.rent;
    if (listed != report.figures().remitted(CashFlowFigures::RentCollected)) {
        std::fprintf(stderr, "The remitted rent %s differs from its payments %s.\n",
                     qPrintable(report.figures().remitted(CashFlowFigures::RentCollected).toDecimalString()),
                     qPrintable(listed.toDecimalString()));
        return false;
    }
    return true;
}

void registerCases() {
    benchmark::RegisterBenchmark("CashFlowReport/all properties, one month", allPropertiesForAMonth)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CashFlowHistory/all properties, twelve months", twelveMonthsOfAllProperties)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RentReceiptCache/all properties, one month",
                                 rentReceiptCacheOfAllProperties)
        ->Unit(benchmark::kMillisecond);
}

bool prepare(const SyntheticPortfolio& portfolio) {
    const QDate lastMonth = portfolio.today().addMonths(-1);
    g_selection = CashFlowSelection::ofMonth(CashFlowSelection::Filter::AllProperties, 0, lastMonth.month(),
                                             lastMonth.year());
    return figuresAgree();
}

} // namespace

int main(int argc, char** argv) {
    PortfolioBench bench;
    bench.program = "bench_cash_flow";
    bench.openCache = true;
    bench.prepare = prepare;
    bench.registerCases = registerCases;
    return bench.run(argc, argv);
}
