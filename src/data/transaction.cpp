#include "data/transaction.h"

#include "data/sql.h"

#include <QSqlQuery>

#include <atomic>

namespace {
std::atomic<int> g_savepointCounter{0};
}

Transaction::Transaction(const QSqlDatabase& db)
    : m_db(db), m_name(QStringLiteral("marvane_%1").arg(++g_savepointCounter)) {
    Sql::exec(m_db, QStringLiteral("SAVEPOINT %1").arg(m_name));
}

Transaction::~Transaction() {
    if (m_done)
        return;
    QSqlQuery rollback(m_db);
    rollback.exec(QStringLiteral("ROLLBACK TO %1").arg(m_name));
    rollback.exec(QStringLiteral("RELEASE %1").arg(m_name));
}

void Transaction::commit() {
    Sql::exec(m_db, QStringLiteral("RELEASE %1").arg(m_name));
    m_done = true;
}
