#pragma once

#include "support/synthetic_portfolio.h"

#include <functional>

// The frame of a benchmark program on the synthetic portfolio: its command
// line (--portfolio, --seed and Google Benchmark's own options), a data root of
// its own, the headless platform with the clock on the portfolio's today,
// default settings, the portfolio's main database (written the first time,
// its rows counted on the screen) and the line that says how the floors are
// made; then the cases, once `prepare` has read its inputs and found that the
// ways of computing agree.
struct PortfolioBench {
    const char* program = "bench";
    // How a floor is made, after "floor_ms: ".
    const char* floorNote = "one plain pass reading the same rows";
    // Opens the cache database of the data root too.
    bool openCache = false;
    // Reads the inputs of the cases; false when two ways of computing disagree.
    std::function<bool(const SyntheticPortfolio& portfolio)> prepare;
    std::function<void()> registerCases;

    // The exit status: 0, 1 when the figures disagree or a database fails, 2
    // for an option Google Benchmark does not know.
    int run(int argc, char** argv) const;

private:
    int runCases(const SyntheticPortfolio& portfolio) const;
};
