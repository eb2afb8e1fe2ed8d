/*
 * Measures benchmark floors and case times as CPU time of the calling thread. cpuMilliseconds
 * reads that clock, and milliseconds keeps the fastest of several runs of a plain pass such as
 * readAll or writeRows. CaseClock starts counting when it is built and subtracts each pause/resume
 * span. It can be stopped once, before the floor is measured, and report divides the remaining
 * time by the iteration count.
 */
#include "support/floor_timer.h"

#include "data/db_error.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include <time.h>

namespace FloorTimer {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500000 ns give 2000.5 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double milliseconds(const std::function<void()>& pass, int runs) {
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMilliseconds();
        pass();
        const double elapsed = cpuMilliseconds() - start;
        // The first run sets the minimum, so the starting 0 never wins; with runs of 0 or less the
        // result is 0.
        best = run == 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

qint64 readAll(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query = Sql::exec(db, statement);
    const int columns = query.record().count();
    qint64 rows = 0;
    // Each value is fetched and passed to DoNotOptimize, so that the conversion work is really
    // done inside the timed pass.
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(query.value(column));
        ++rows;
    }
    return rows;
}

void writeRows(const QSqlDatabase& db, qint64 rows) {
    // The ten columns match the ten values bound per row below; a throw skips the DROP, and IF NOT
    // EXISTS then lets the next call reuse the leftover table.
    Sql::exec(db,
              QStringLiteral(
                  "CREATE TABLE IF NOT EXISTS FloorScratch (A INTEGER, B INTEGER, C TEXT, D TEXT, E TEXT, "
                  "F INTEGER, G INTEGER, H INTEGER, I INTEGER, J INTEGER)"));
    {
        // Every insert shares one transaction, which is committed only after the last row.
        Transaction transaction(db);
        QSqlQuery insert(db);
        if (!insert.prepare(QStringLiteral("INSERT INTO FloorScratch VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            throw DbError(insert.lastError().text());
        for (qint64 row = 0; row < rows; ++row) {
            const QVariantList values = {row,
                                         row,
                                         QStringLiteral("Lindqvist"),
                                         QStringLiteral("Talia"),
                                         QStringLiteral("October"),
                                         10,
                                         2008,
                                         5000000,
                                         2500000,
                                         2500000};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                throw DbError(insert.lastError().text());
        }
        transaction.commit();
    }
    Sql::exec(db, QStringLiteral("DROP TABLE FloorScratch"));
}

CaseClock::CaseClock() : m_startMs(cpuMilliseconds()) {}

void CaseClock::pause(benchmark::State& state) {
    state.PauseTiming();
    m_pausedAtMs = cpuMilliseconds();
}

void CaseClock::resume(benchmark::State& state) {
    // Pause must come first: the span is measured from the time that pause recorded.
    m_pausedMs += cpuMilliseconds() - m_pausedAtMs;
    state.ResumeTiming();
}

void CaseClock::stop() {
    // Only the first stop counts; later calls keep the earlier end time.
    if (m_stoppedAtMs < 0)
        m_stoppedAtMs = cpuMilliseconds();
}

void CaseClock::report(benchmark::State& state, double floorMs) const {
    const double end = m_stoppedAtMs < 0 ? cpuMilliseconds() : m_stoppedAtMs;
    // Example: 500 ms elapsed with 100 ms paused over 4 iterations gives 100 ms; the max with 1
    // keeps a zero iteration count from dividing by zero.
    const double perIteration =
        (end - m_startMs - m_pausedMs) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_ms"] = perIteration;
    state.counters["floor_ms"] = floorMs;
    // With no positive floor the multiple is 0 instead of a division by it.
    state.counters["x_floor"] = floorMs > 0 ? perIteration / floorMs : 0;
}

} // namespace FloorTimer
