#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <random>

class HeadlessPlatform;

// The tenant browser's portfolio: 40 properties of 10 units (every tenth
// property inactive), 2,000 tenants (a few in the recycle bin), each with
// three consecutive one-year contracts placed so that every tenant view lists
// a share of them around TenantBrowserPortfolio::Today, and some payments,
// account entries and notes. The same rows on every run.
class TenantBrowserPortfolio {
public:
    static constexpr int TenantCount = 2000;
    static constexpr int ContractsPerTenant = 3;
    static const QDate Today;

    explicit TenantBrowserPortfolio(const QSqlDatabase& db) : m_db(db) {}
    // Makes `platform` the program's platform with the clock on Today, a new
    // data root in `folder` and the portfolio in its main database, which is
    // left open on the main connection. Ends the process when that fails.
    static void createIn(const QString& folder, HeadlessPlatform& platform);
    // Writes the portfolio in one transaction.
    void generate();

private:
    struct Rental {
        qint64 buildingId;
        qint64 unitId;
    };
    QList<Rental> addProperties();
    void addTenants(const QList<Rental>& units);
    QSqlQuery prepare(const QString& statement);
    static void run(QSqlQuery& query, const QVariantList& values);

    QSqlDatabase m_db;
    std::mt19937 m_random{20050615};
};
