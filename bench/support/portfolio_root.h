#pragma once

#include "support/bench_platform.h"
#include "support/synthetic_portfolio.h"

#include <QTemporaryDir>

// The program's files on the synthetic portfolio: a temporary data root and
// config folder whose main database is a copy of the portfolio's cached file
// (so that what a benchmark writes never reaches the cache), and the bench
// platform with the clock on the portfolio's today. Ends the process when
// that cannot be set up.
class PortfolioRoot {
public:
    explicit PortfolioRoot(const SyntheticPortfolio& portfolio);
    ~PortfolioRoot();

    const SyntheticPortfolio& portfolio() const { return m_portfolio; }
    BenchPlatform& platform() { return m_platform; }

private:
    SyntheticPortfolio m_portfolio;
    QTemporaryDir m_dir;
    BenchPlatform m_platform;
};
