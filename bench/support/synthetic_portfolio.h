#pragma once

#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QString>

// How big a synthetic portfolio is.
struct PortfolioShape {
    int owners = 60;
    int buildings = 250;
    int unitsPerBuilding = 10;
    int bedsPerUnit = 4; // 250 x 10 x 4 = 10,000 beds
    int firstYear = 2001;
    int years = 10; // academic years from August of firstYear
    // The manager takes on its properties one after another over the years
    // (the same number each year) instead of letting them all from the start.
    bool acquiredOverYears = true;
    int summerPercent = 20; // beds let again for the summer, of those free

    // A large student-housing manager: 250 properties, 2,500 units, 10,000
    // beds, ten academic years: about 33,600 tenants, 59,000 contracts and
    // 590,000 payments.
    static PortfolioShape large() { return PortfolioShape(); }
    // A small one for quick runs and tests: 20 properties, 400 beds, three years.
    static PortfolioShape small() { return {6, 20, 5, 4, 2003, 3, false, 35}; }
    // A text naming the shape in file names.
    QString key() const;
};

// A seeded synthetic portfolio written into a Marvane main database: owners
// (some with their own season months), properties (a few inactive) with units
// of single, double and triple rooms, tenants (a few in the recycle bin),
// academic-year and summer contracts bed by bed (renewed by the same tenant or
// let to a new one, some with a complex rent schedule), monthly rent payments
// (full, in parts, short, missing, late with IgnoreLateFee) and account
// entries (late fees, charges, credits and payments on the account). The same
// seed and shape always give the same rows. Its "today" lies in the last
// academic year, so that the portfolio has past, current and future contracts.
class SyntheticPortfolio {
public:
    SyntheticPortfolio(quint32 seed, const PortfolioShape& shape);
    // The portfolio a benchmark's command line asks for: --portfolio=large|small
    // (large by default) and --seed=N (2008 by default). Both options are taken
    // out of argv, so that Google Benchmark sees only its own.
    static SyntheticPortfolio fromArguments(int* argc, char** argv);
    // "large" or "small" after the shapes above, else the shape's key.
    QString shapeName() const;

    quint32 seed() const { return m_seed; }
    const PortfolioShape& shape() const { return m_shape; }
    // 15 October of the last academic year.
    QDate today() const;

    // Writes a new main database at the path (an existing file is replaced).
    void write(const QString& path) const;
    // The database of this seed and shape in the folder, written the first
    // time and reused afterwards; *built tells whether it was written now.
    QString cachedDatabase(const QString& folder = QDir::tempPath(), bool* built = nullptr) const;
    // The same, saying on standard output which file it is, whether it was
    // written now and how long that took.
    QString announcedDatabase(const QString& folder = QDir::tempPath()) const;

    struct Counts {
        qint64 owners = 0;
        qint64 buildings = 0;
        qint64 units = 0;
        qint64 tenants = 0;
        qint64 contracts = 0;
        qint64 scheduleRows = 0;
        qint64 payments = 0;
        qint64 accountEntries = 0;
    };
    // The rows of a database's main tables.
    static Counts count(const QSqlDatabase& db);
    // Prints the rows of the portfolio's main tables in a database and its today.
    void printCounts(const QSqlDatabase& db) const;

private:
    quint32 m_seed;
    PortfolioShape m_shape;
};
