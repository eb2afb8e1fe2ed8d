#include "data/connections.h"
#include "data/schema.h"
#include "data/sql.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

// The contract's optional deposit interest rate: a new database has the
// column, and a database of the previous version gets it, empty, on opening,
// with its contracts untouched.
class TestDepositInterestColumn : public QObject {
    Q_OBJECT
private slots:
    void newDatabaseHasTheColumn();
    void previousVersionGetsTheColumnEmpty();
};

void TestDepositInterestColumn::newDatabaseHasTheColumn() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    QVERIFY(db.record(QStringLiteral("Contract")).contains(QStringLiteral("DepositInterestRate")));
    QCOMPARE(Schema::fieldType(QStringLiteral("Contract"), QStringLiteral("DepositInterestRate")),
             Schema::FieldType::Real);
    const qint64 contract = Sql::insert(db, QStringLiteral("Contract"), {{QStringLiteral("TenantID"), 1}});
    QVERIFY(Sql::scalar(db, QStringLiteral("SELECT DepositInterestRate FROM Contract WHERE ContractID = ?"),
                        {contract})
                .isNull());
}

void TestDepositInterestColumn::previousVersionGetsTheColumnEmpty() {
    TestEnvironment env(false);
    const QString path = Connections::GetDBName(Connections::MainAlias);
    const int previous = Schema::latestVersion(Schema::DatabaseKind::Main) - 1;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        old.setDatabaseName(path);
        QVERIFY(old.open());
        for (int step = 1; step <= previous; ++step)
            for (const QString& statement : Schema::upgradeStatements(Schema::DatabaseKind::Main, step))
                Sql::exec(old, statement);
        Sql::exec(old, QStringLiteral("PRAGMA user_version = %1").arg(previous));
        Sql::exec(old, QStringLiteral("PRAGMA application_id = %1")
                           .arg(Schema::applicationId(Schema::DatabaseKind::Main)));
        Sql::exec(old, QStringLiteral("INSERT INTO Contract (TenantID, DepositPaid) VALUES (1, 5000000)"));
        QVERIFY(!old.record(QStringLiteral("Contract")).contains(QStringLiteral("DepositInterestRate")));
        old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    env.openDatabases();
    const QSqlDatabase db = Connections::main();
    QCOMPARE(Sql::scalar(db, QStringLiteral("PRAGMA user_version")).toInt(),
             Schema::latestVersion(Schema::DatabaseKind::Main));
    QSqlQuery query = Sql::exec(db, QStringLiteral("SELECT DepositPaid, DepositInterestRate FROM Contract"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toLongLong(), 5000000);
    QVERIFY(query.value(1).isNull());
}

MARVANE_TEST_MAIN(TestDepositInterestColumn)
#include "tst_deposit_interest_column.moc"
