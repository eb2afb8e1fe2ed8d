/*
 * Runs the contract assignment inside one transaction on the main connection. run reads every
 * contract once into TenantContracts and every row of the chosen table into Row values, then walks
 * the rows. A row whose ContractID belongs to its tenant is skipped. For any other row,
 * bestContractOf picks a contract and ContractWriter updates the row with it, or else the tenant
 * is noted as having none. A failed update throws DbError out of ContractWriter and leaves run
 * before the commit.
 */
#include "contracts/contract_assignment.h"

#include "accounts/rent_period.h"
#include "contracts/best_contract.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

namespace {

// Every contract of every tenant, read once: the keys (for the membership
// test) and the spans with both dates (for the best-contract rule).
struct TenantContracts {
    // Contracts that lack a date still count as keys, so a row naming one of them is left alone.
    // They never enter spans, though, so they are never chosen.
    QHash<qint64, QSet<qint64>> keys;
    QHash<qint64, std::vector<ContractSpan>> spans;

    static TenantContracts read() {
        TenantContracts contracts;
        QSqlQuery query =
            Sql::exec(Connections::main(),
                      QStringLiteral("SELECT TenantID, ContractID, BeginDate, EndDate FROM Contract "
                                     "ORDER BY TenantID, ContractID"));
        while (query.next()) {
            const qint64 tenantId = query.value(0).toLongLong();
            const qint64 contractId = query.value(1).toLongLong();
            contracts.keys[tenantId].insert(contractId);
            if (!query.value(2).isNull() && !query.value(3).isNull())
                contracts.spans[tenantId].push_back(
                    {contractId, query.value(2).toDouble(), query.value(3).toDouble()});
        }
        return contracts;
    }
};

// One row of the table as the assignment reads it: for payments `when` is
// the month and `year` the year, for account entries `when` is the date.
struct Row {
    qint64 key = 0;
    qint64 tenantId = 0;
    qint64 contractId = 0;
    // Held as a double so that a payment's month and an entry's serial date can share one field.
    double when = 0;
    int year = 0;
};

// The rows in tenant order, read before any is changed.
std::vector<Row> readRows(const QSqlDatabase& db, ContractAssignment::Table table) {
    const bool payments = table == ContractAssignment::Table::Payment;
    const QString name = ContractAssignment::tableName(table);
    // Example: for payments the statement is SELECT PaymentID, TenantID, ContractID, MonthID, Year
    // FROM Payment ORDER BY TenantID, PaymentID. For account entries the fourth column is Date and
    // the fifth is the constant 0.
    QSqlQuery query =
        Sql::exec(db, QStringLiteral("SELECT %1ID, TenantID, ContractID, %2 FROM %1 "
                                     "ORDER BY TenantID, %1ID")
                          .arg(name, payments ? QStringLiteral("MonthID, Year") : QStringLiteral("Date, 0")));
    std::vector<Row> rows;
    while (query.next())
        rows.push_back({query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                        query.value(3).toDouble(), query.value(4).toInt()});
    return rows;
}

qint64 bestContractOf(ContractAssignment::Table table, const std::vector<ContractSpan>& spans, const Row& row,
                      int rentBeginDay) {
    // Account entries go by their date, and forDay needs no year, so the constant 0 read for them
    // is unused.
    if (table == ContractAssignment::Table::Fee)
        return BestContractRule::forDay(spans, row.when, rentBeginDay);
    // A payment's month and year name its rent period; a payment whose period RentPeriod finds
    // invalid gets no contract.
    const RentPeriod period = RentPeriod::of(row.year, int(row.when), rentBeginDay);
    if (!period.isValid())
        return 0;
    return BestContractRule::forPeriod(spans, period.startSerial, period.endSerial);
}

// The one statement that writes a row's contract, prepared once for all rows.
class ContractWriter {
public:
    // A failing prepare throws during construction, before any row is written.
    ContractWriter(const QSqlDatabase& db, ContractAssignment::Table table) : m_query(db) {
        if (!m_query.prepare(QStringLiteral("UPDATE %1 SET ContractID = ? WHERE %1ID = ?")
                                 .arg(ContractAssignment::tableName(table))))
            fail();
    }
    void write(qint64 key, qint64 contractId) {
        // The values are bound by position and rebound on each call, so the one prepared statement
        // serves every row.
        m_query.bindValue(0, contractId);
        m_query.bindValue(1, key);
        if (!m_query.exec())
            fail();
    }

private:
    [[noreturn]] void fail() const {
        throw DbError(Sql::errorMessage(m_query.lastError(), Connections::main()));
    }
    QSqlQuery m_query;
};

} // namespace

QString ContractAssignment::tableName(Table table) {
    return table == Table::Payment ? QStringLiteral("Payment") : QStringLiteral("Fee");
}

QString ContractAssignment::dateFieldName(Table table) {
    return table == Table::Payment ? QString() : QStringLiteral("Date");
}

ContractAssignment::Result ContractAssignment::run(Table table) {
    const QSqlDatabase db = Connections::main();
    const int rentBeginDay = programSettings().RentBeginDay;
    // All reading and writing below happens inside the transaction, and commit is reached only
    // after every row has been handled.
    Transaction transaction(db);
    const TenantContracts contracts = TenantContracts::read();
    const std::vector<Row> rows = readRows(db, table);
    ContractWriter writer(db, table);

    Result result;
    QList<qint64> unassigned;
    for (const Row& row : rows) {
        ++result.examined;
        // A tenant without contracts gets an empty set here, so every row of that tenant goes to
        // the best-contract rule.
        if (contracts.keys.value(row.tenantId).contains(row.contractId))
            continue;
        // A tenant with no usable spans gets an empty vector, for which both rules return 0.
        const qint64 best = bestContractOf(table, contracts.spans.value(row.tenantId), row, rentBeginDay);
        if (best > 0) {
            writer.write(row.key, best);
            ++result.assigned;
        } else if (unassigned.isEmpty() || unassigned.back() != row.tenantId) {
            // Rows arrive in tenant order, so comparing with the last listed tenant lists each
            // tenant once. Unassigned rows of tenants 7, 7 and 9 give [7, 9].
            unassigned.append(row.tenantId);
        }
    }
    result.noContract = NoContractList::describe(unassigned);
    transaction.commit();
    return result;
}
