#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The analysis of the Database Utilities: rows of the main database that the
// main views cannot show because their joins lose them. Each check counts the
// rows of a table and the rows that survive the join the views use; when the
// counts differ, the check's repair utility should be run:
//   contracts        whose property, unit (in that property) or bedroom type is missing: Clean Contracts
//   rent payments    without their tenant's contract: Assign Contract to Rent Payments
//   account entries  without their tenant's contract: Assign Contract to Account Entries
class DatabaseAnalysis {
public:
    enum class Utility { CleanContracts, AssignPayments, AssignFees };

    struct Check {
        Utility utility;
        QString name; // "contracts", "rent payments", "account entries"
        qint64 rows = 0;
        qint64 joined = 0;
        bool needed() const { return rows != joined; }
    };

    // Counts on the main database; raises DbError.
    static DatabaseAnalysis run(const QSqlDatabase& db);

    const QList<Check>& checks() const { return m_checks; }
    bool needed(Utility utility) const;
    bool anyNeeded() const;
    // The names of the utilities to run, in the order of the checks.
    QStringList neededUtilities() const;
    // The report of "Analyze": the utilities to run, or "No database
    // utilities are needed at this time.".
    QString report() const;

    // "Clean Contracts", "Assign Contract to Rent Payments", "Assign Contract to Account Entries".
    static QString utilityName(Utility utility);

private:
    QList<Check> m_checks;
};
