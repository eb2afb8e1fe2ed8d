/*
 * Sets up a benchmark's files and platform. The constructor installs the bench platform with the
 * portfolio's today, places the data and config folders in a temporary directory, and copies the
 * cached portfolio there as the main database. Any failure ends the process through qFatal; the
 * destructor uninstalls the platform.
 */
#include "support/portfolio_root.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"

#include <QFile>

PortfolioRoot::PortfolioRoot(const SyntheticPortfolio& portfolio) : m_portfolio(portfolio) {
    setPlatform(&m_platform);
    m_platform.setToday(portfolio.today());
    DataRoot::configure(m_dir.path() + QStringLiteral("/data"), m_dir.path() + QStringLiteral("/config"));
    QString error;
    if (!DataRoot::prepare(&error))
        qFatal("%s", qPrintable(error));
    try {
        const QString cached = portfolio.announcedDatabase();
        const QString copy = m_dir.path() + QStringLiteral("/data/Portfolio.sdb");
        if (!QFile::copy(cached, copy))
            qFatal("Unable to copy \"%s\" to \"%s\".", qPrintable(cached), qPrintable(copy));
        if (!Connections::setDatabaseFile(Connections::MainAlias, copy, &error))
            qFatal("%s", qPrintable(error));
    } catch (const DbError& failure) {
        qFatal("%s", qPrintable(failure.message()));
    }
}

PortfolioRoot::~PortfolioRoot() {
    setPlatform(nullptr);
}
