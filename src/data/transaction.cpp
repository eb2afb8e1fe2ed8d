#include "data/transaction.h"

#include "data/sql.h"
#include "data/sql_dialect.h"

#include <QHash>
#include <QSqlQuery>

#include <atomic>

namespace {
std::atomic<int> g_savepointCounter{0};

// The guards open on each server connection: the outermost one begins and
// ends the transaction, the inner ones are savepoints inside it (a server,
// unlike SQLite, takes savepoints only inside a transaction).
QHash<QString, int>& serverDepths() {
    static QHash<QString, int> depths;
    return depths;
}

bool outermostOnServer(const QSqlDatabase& db) {
    return SqlDialect::isServer(db) && serverDepths().value(db.connectionName()) == 0;
}

void leave(const QSqlDatabase& db) {
    if (!SqlDialect::isServer(db))
        return;
    int& depth = serverDepths()[db.connectionName()];
    if (--depth <= 0)
        serverDepths().remove(db.connectionName());
}
} // namespace

Transaction::Transaction(const QSqlDatabase& db)
    : m_db(db), m_name(QStringLiteral("marvane_%1").arg(++g_savepointCounter)) {
    if (outermostOnServer(m_db))
        m_name.clear();
    Sql::exec(m_db, m_name.isEmpty() ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT %1").arg(m_name));
    if (SqlDialect::isServer(m_db))
        ++serverDepths()[m_db.connectionName()];
}

Transaction::~Transaction() {
    if (m_done)
        return;
    QSqlQuery rollback(m_db);
    if (m_name.isEmpty()) {
        rollback.exec(QStringLiteral("ROLLBACK"));
    } else {
        rollback.exec(QStringLiteral("ROLLBACK TO %1").arg(m_name));
        rollback.exec(QStringLiteral("RELEASE %1").arg(m_name));
    }
    leave(m_db);
}

void Transaction::commit() {
    Sql::exec(m_db, m_name.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE %1").arg(m_name));
    m_done = true;
    leave(m_db);
}
