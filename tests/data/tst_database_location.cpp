#include "data/connections.h"
#include "data/database_location.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// Where a database lives, as the connections file and the command line write it.
class TestDatabaseLocation : public QObject {
    Q_OBJECT
private slots:
    void readsServerAddresses_data();
    void readsServerAddresses();
    void refusesAddresses_data();
    void refusesAddresses();
    void connectionsFileKeepsTheKindOfEachAlias();
};

void TestDatabaseLocation::readsServerAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("written"); // the address as the program writes it again

    QTest::newRow("host, port, user") << "postgresql://ann@books.example:5433/marvane"
                                      << "books.example" << 5433 << "marvane"
                                      << "ann"
                                      << ""
                                      << "postgresql://ann@books.example:5433/marvane";
    QTest::newRow("default port") << "postgres://ann@books.example/marvane"
                                  << "books.example" << 5432 << "marvane"
                                  << "ann"
                                  << ""
                                  << "postgresql://ann@books.example/marvane";
    QTest::newRow("socket folder") << "postgresql://ann@/marvane?host=/run/postgresql"
                                   << "/run/postgresql" << 5432 << "marvane"
                                   << "ann"
                                   << ""
                                   << "postgresql://ann@/marvane?host=/run/postgresql";
    QTest::newRow("service") << "postgresql:///marvane?service=office"
                             << "" << 5432 << "marvane"
                             << ""
                             << "office"
                             << "postgresql:///marvane?service=office";
}

void TestDatabaseLocation::readsServerAddresses() {
    QFETCH(QString, address);
    QString problem;
    const DatabaseLocation location = DatabaseLocation::fromUrl(address, &problem);
    QCOMPARE(problem, QString());
    QVERIFY(location.isServer());
    QTEST(location.host, "host");
    QTEST(location.port, "port");
    QTEST(location.database, "database");
    QTEST(location.user, "user");
    QTEST(location.service, "service");
    QTEST(location.url(), "written");
    QString again;
    const DatabaseLocation reread = DatabaseLocation::fromUrl(location.url(), &again);
    QCOMPARE(again, QString());
    QCOMPARE(reread.url(), location.url());
}

void TestDatabaseLocation::refusesAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a file") << "/home/ann/Marvane.sdb"
                            << "is not a PostgreSQL address";
    QTest::newRow("no database") << "postgresql://ann@books.example"
                                 << "names no database";
    QTest::newRow("a password") << "postgresql://ann:secret@books.example/marvane"
                                << "Marvane never stores one";
}

void TestDatabaseLocation::refusesAddresses() {
    QFETCH(QString, address);
    QFETCH(QString, problem);
    QString why;
    DatabaseLocation::fromUrl(address, &why);
    QVERIFY2(why.contains(problem), qPrintable(why));
    QVERIFY(!why.contains(QStringLiteral("secret")));
}

void TestDatabaseLocation::connectionsFileKeepsTheKindOfEachAlias() {
    TestEnvironment env(false);
    QVERIFY(!Connections::isServerAlias(Connections::MainAlias));
    QString problem;
    const DatabaseLocation server =
        DatabaseLocation::fromUrl(QStringLiteral("postgresql://ann@books.example:5433/marvane"), &problem);
    QVERIFY(Connections::setAliasLocation(Connections::MainAlias, server));
    QVERIFY(Connections::isServerAlias(Connections::MainAlias));
    QVERIFY(!Connections::isServerAlias(Connections::InfoAlias));
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), server.url());
    QVERIFY(!Connections::namesDatabaseFile(Connections::MainAlias));

    // Choosing a file again makes the alias a file alias, with no server lines left.
    const QString file = env.dataRoot() + QStringLiteral("Books.sdb");
    QVERIFY(Connections::setDatabaseFile(Connections::MainAlias, file));
    QVERIFY(!Connections::isServerAlias(Connections::MainAlias));
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), file);
    QFile ini(Connections::aliasFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    QVERIFY2(!text.contains(QStringLiteral("books.example")), qPrintable(text));
}

MARVANE_TEST_MAIN(TestDatabaseLocation)
#include "tst_database_location.moc"
