#pragma once

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The floor of a benchmark case: the time of one plain pass over the same rows
// (reading every value, writing the same number of rows), which no
// computation can beat. Each case prints its floor and its multiple of it.
namespace FloorTimer {

// Milliseconds of the fastest of several runs of the pass.
double milliseconds(const std::function<void()>& pass, int runs = 3);
// Reads every value of every row of the statement; returns the number of rows.
qint64 readAll(const QSqlDatabase& db, const QString& statement);
// Inserts that many rows of ten columns into a scratch table of the database
// in one transaction (the table is dropped afterwards).
void writeRows(const QSqlDatabase& db, qint64 rows);

// Measures the wall time of a case's iterations.
class CaseClock {
public:
    CaseClock();
    // Sets the counters floor_ms (the floor) and x_floor (time per iteration / floor).
    void report(benchmark::State& state, double floorMs) const;

private:
    qint64 m_startNs;
};

} // namespace FloorTimer
