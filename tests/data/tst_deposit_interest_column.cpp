/*
 * Checks the Contract table's DepositInterestRate column in new and upgraded main databases. Each
 * test makes its own TestEnvironment. The two tests that pass false first write an older-version
 * file with writeMainDatabaseOfVersion, so opening that file runs the upgrade. The data-driven
 * test opens an upgraded file and a newly created one under separate connection names, then
 * compares their definitions() dumps of sqlite_master.
 */
#include "data/connections.h"
#include "data/schema.h"
#include "data/sql.h"
#include "support/old_database.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The contract's optional deposit interest rate: a new database has the
// column, and a database of the previous version gets it, empty, on opening,
// with its contracts untouched; upgraded from any earlier version, the
// database's tables, indexes and triggers are those of a new one.
class TestDepositInterestColumn : public QObject {
    Q_OBJECT
private slots:
    void newDatabaseHasTheColumn();
    void previousVersionGetsTheColumnEmpty();
    void upgradedDatabaseEqualsANewOne_data();
    void upgradedDatabaseEqualsANewOne();

private:
    static QStringList definitions(const QSqlDatabase& db);
};

// Joins each sqlite_master row as type|name|sql. The ORDER BY makes the list independent of the
// order in which objects were created, so an upgraded and a new database compare equal when they
// hold the same objects with the same SQL text.
QStringList TestDepositInterestColumn::definitions(const QSqlDatabase& db) {
    QSqlQuery query =
        Sql::exec(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() + QLatin1Char('|') +
                    query.value(2).toString();
    return rows;
}

void TestDepositInterestColumn::newDatabaseHasTheColumn() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    QVERIFY(db.record(QStringLiteral("Contract")).contains(QStringLiteral("DepositInterestRate")));
    QCOMPARE(Schema::fieldType(QStringLiteral("Contract"), QStringLiteral("DepositInterestRate")),
             Schema::FieldType::Real);
    // Only TenantID is given, so the new column is left to its default, which must read back as
    // NULL rather than a number.
    const qint64 contract = Sql::insert(db, QStringLiteral("Contract"), {{QStringLiteral("TenantID"), 1}});
    QVERIFY(Sql::scalar(db, QStringLiteral("SELECT DepositInterestRate FROM Contract WHERE ContractID = ?"),
                        {contract})
                .isNull());
}

void TestDepositInterestColumn::previousVersionGetsTheColumnEmpty() {
    TestEnvironment env(false);
    const QString path = Connections::GetDBName(Connections::MainAlias);
    const int previous = Schema::latestVersion(Schema::DatabaseKind::Main) - 1;
    bool lacked = false;
    // The callback runs on the old file before it is closed and records whether the column was
    // missing there, so the test fails if the previous version already had it.
    QVERIFY(writeMainDatabaseOfVersion(path, previous, [&lacked](QSqlDatabase& old) {
        Sql::exec(old, QStringLiteral("INSERT INTO Contract (TenantID, DepositPaid) VALUES (1, 5000000)"));
        lacked = !old.record(QStringLiteral("Contract")).contains(QStringLiteral("DepositInterestRate"));
    }));
    QVERIFY(lacked);

    // Opening now upgrades the file; the user_version check shows it reached the latest version
    // and the contract row written before is still there with its deposit.
    env.openDatabases();
    const QSqlDatabase db = Connections::main();
    QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA user_version")).toInt(),
             Schema::latestVersion(Schema::DatabaseKind::Main));
    QSqlQuery query = Sql::exec(db, QStringLiteral("SELECT DepositPaid, DepositInterestRate FROM Contract"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toLongLong(), 5000000);
    QVERIFY(query.value(1).isNull());
}

void TestDepositInterestColumn::upgradedDatabaseEqualsANewOne_data() {
    QTest::addColumn<int>("version");
    // One row per version from 1 up to latest − 1; the latest itself is left out because a file
    // already at that version needs no upgrade.
    for (int version = 1; version < Schema::latestVersion(Schema::DatabaseKind::Main); ++version)
        QTest::addRow("from version %d", version) << version;
}

void TestDepositInterestColumn::upgradedDatabaseEqualsANewOne() {
    QFETCH(int, version);
    TestEnvironment env(false);
    const QString upgradedPath = env.path(QStringLiteral("upgraded.sdb"));
    const QString newPath = env.path(QStringLiteral("new.sdb"));
    QVERIFY(writeMainDatabaseOfVersion(upgradedPath, version));
    QStringList upgraded;
    QStringList fresh;
    {
        // The handle lives in its own scope so it is gone before its connection is closed below.
        const QSqlDatabase db =
            Connections::openDatabase(Schema::DatabaseKind::Main, QStringLiteral("upgraded"), upgradedPath);
        upgraded = definitions(db);
    }
    Connections::closeDatabase(QStringLiteral("upgraded"));
    {
        const QSqlDatabase db =
            Connections::openDatabase(Schema::DatabaseKind::Main, QStringLiteral("new"), newPath);
        fresh = definitions(db);
    }
    Connections::closeDatabase(QStringLiteral("new"));
    // Requiring more than 40 definitions rules out both lists being empty or near empty and so
    // matching trivially.
    QVERIFY(fresh.size() > 40);
    QCOMPARE(upgraded, fresh);
}

MARVANE_TEST_MAIN(TestDepositInterestColumn)
#include "tst_deposit_interest_column.moc"
