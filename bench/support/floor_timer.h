#pragma once

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The floor of a benchmark case: the time of one plain pass over the same rows
// (reading every value, writing the same number of rows), which no
// computation can beat. Each case prints its floor and its multiple of it.
// Both are CPU times of the calling thread, so that other work on a shared
// machine does not blur the comparison (the program runs on one thread).
namespace FloorTimer {

// CPU milliseconds the calling thread has used so far.
double cpuMilliseconds();
// CPU milliseconds of the fastest of several runs of the pass.
double milliseconds(const std::function<void()>& pass, int runs = 3);
// Reads every value of every row of the statement; returns the number of rows.
qint64 readAll(const QSqlDatabase& db, const QString& statement);
// Inserts that many rows of ten columns into a scratch table of the database
// in one transaction (the table is dropped afterwards).
void writeRows(const QSqlDatabase& db, qint64 rows);

// Measures the CPU time of a case's iterations, less the parts it is paused for.
class CaseClock {
public:
    CaseClock();
    // Stops counting (and Google Benchmark's own timing) for work that is not the case's.
    void pause(benchmark::State& state);
    void resume(benchmark::State& state);
    // Stops counting for good (before the floor is measured after the iterations).
    void stop();
    // Sets the counters cpu_ms (CPU time per iteration), floor_ms (the floor)
    // and x_floor (cpu_ms / floor_ms).
    void report(benchmark::State& state, double floorMs) const;

private:
    double m_startMs;
    double m_pausedMs = 0;
    double m_pausedAtMs = 0;
    double m_stoppedAtMs = -1;
};

} // namespace FloorTimer
