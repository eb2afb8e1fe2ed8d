#pragma once

#include <QSqlDatabase>
#include <QString>

// All of a multi-row write or nothing: commits when commit() is called,
// rolls back when it goes out of scope before that. Guards nest (savepoints).
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_done = false;
};
