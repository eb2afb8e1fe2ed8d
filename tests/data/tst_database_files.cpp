#include "data/connections.h"
#include "data/data_module.h"
#include "data/data_root.h"
#include "data/schema.h"
#include "data/sql.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

// The database files as they are found on disk: what a first start killed
// while creating its database leaves, a folder in place of a database, a
// damaged page, a damaged cache and a folder that cannot be written.
class TestDatabaseFiles : public QObject {
    Q_OBJECT
private slots:
    void killedFirstStartLeavesNoBrokenDatabase();
    void unfinishedNewDatabaseIsMadeAgain();
    void folderInPlaceOfTheDatabaseIsNamed();
    void damagedPageNamesTheFile();
    void damagedCacheIsMadeAnew_data();
    void damagedCacheIsMadeAnew();
    void readOnlyFolderIsNamed();

private:
    static void writeFile(const QString& path, const QByteArray& content);
    static void damagePage(const QString& path, const QString& table);
};

void TestDatabaseFiles::writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Overwrites the first page of a table's rows with garbage.
void TestDatabaseFiles::damagePage(const QString& path, const QString& table) {
    int rootPage = 0;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        Sql::exec(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
        rootPage =
            Sql::scalar(db, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table})
                .toInt();
        pageSize = Sql::scalar(db, QStringLiteral("PRAGMA page_size")).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QVERIFY(rootPage > 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(qint64(rootPage - 1) * pageSize));
    file.write(QByteArray(pageSize, '\xA5'));
}

void TestDatabaseFiles::killedFirstStartLeavesNoBrokenDatabase() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/marvane");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir folder;
        const QString main = folder.path() + QStringLiteral("/Marvane.sdb");
        QProcess marvane;
        marvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        marvane.start(program, {QStringLiteral("--data-dir"), folder.path(), QStringLiteral("-platform"),
                                QStringLiteral("offscreen")});
        QVERIFY(marvane.waitForStarted());
        // Killed the moment the main database is begun, under either name.
        while (!QFile::exists(main) && !QFile::exists(main + QStringLiteral(".new")) &&
               marvane.state() == QProcess::Running)
            QThread::usleep(200);
        marvane.kill();
        marvane.waitForFinished();

        // The next start finds no database, or a whole one.
        TestEnvironment env(false);
        DataRoot::configure(folder.path(), folder.path() + QStringLiteral("/config"));
        QString why;
        QVERIFY2(!QFile::exists(main) ||
                     Connections::isMarvaneDatabase(Schema::DatabaseKind::Main, main, &why),
                 qPrintable(why));
        env.openDatabases();
        QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Month")).toInt(), 12);
        env.closeDatabases();
    }
}

void TestDatabaseFiles::unfinishedNewDatabaseIsMadeAgain() {
    TestEnvironment env(false);
    const QString path = Connections::GetDBName(Connections::MainAlias);
    // A creation stopped half-way leaves its work under the temporary name only.
    writeFile(path + QStringLiteral(".new"), QByteArray("SQLite format 3\0 half a database", 32));

    env.openDatabases();
    QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Month")).toInt(), 12);
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("PRAGMA user_version")).toInt(),
             Schema::latestVersion(Schema::DatabaseKind::Main));
}

void TestDatabaseFiles::folderInPlaceOfTheDatabaseIsNamed() {
    TestEnvironment env(false);
    const QString path = Connections::GetDBName(Connections::MainAlias);
    QVERIFY(QDir().mkpath(path));
    QString message;
    try {
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, path);
    } catch (const DbError& error) {
        message = error.message();
    }
    QVERIFY2(
        message.startsWith(QLatin1Char('"') + path + QStringLiteral("\" is a folder, not a database file.")),
        qPrintable(message));
    QVERIFY(QFileInfo(path).isDir());
}

void TestDatabaseFiles::damagedPageNamesTheFile() {
    TestEnvironment env;
    for (int i = 0; i < 200; ++i)
        Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                    {{QStringLiteral("LastName"), QStringLiteral("Tenant %1").arg(i)}});
    const QString path = Connections::GetDBName(Connections::MainAlias);
    env.closeDatabases();
    damagePage(path, QStringLiteral("Tenant"));

    env.openDatabases();
    QString message;
    try {
        Sql::exec(Connections::main(), QStringLiteral("SELECT * FROM Tenant ORDER BY LastName"));
    } catch (const DbError& error) {
        message = error.message();
    }
    QVERIFY2(message.startsWith(QStringLiteral("The database \"") + path + QStringLiteral("\" is damaged (")),
             qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("Please restore it from a backup copy.")), qPrintable(message));
}

void TestDatabaseFiles::damagedCacheIsMadeAnew_data() {
    QTest::addColumn<bool>("garbage"); // else a damaged page
    QTest::newRow("not a database at all") << true;
    QTest::newRow("a damaged page") << false;
}

void TestDatabaseFiles::damagedCacheIsMadeAnew() {
    QFETCH(bool, garbage);
    TestEnvironment env;
    for (int i = 0; i < 200; ++i)
        Sql::insert(Connections::cache(), QStringLiteral("RentDueCache"),
                    {{QStringLiteral("TenantID"), i},
                     {QStringLiteral("LastName"), QStringLiteral("Name %1").arg(i)}});
    env.closeDatabases();
    if (garbage)
        writeFile(Connections::cacheFile(), QByteArray(4096, 'x'));
    else
        damagePage(Connections::cacheFile(), QStringLiteral("RentDueCache"));

    env.openDatabases();
    QVERIFY(env.data());
    QCOMPARE(Sql::scalar(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentDueCache")).toInt(),
             0);
    Sql::insert(Connections::cache(), QStringLiteral("RentDueCache"), {{QStringLiteral("TenantID"), 1}});
    QCOMPARE(env.platform.messages.size(), 0);
}

void TestDatabaseFiles::readOnlyFolderIsNamed() {
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    TestEnvironment env;
    const QString path = Connections::GetDBName(Connections::MainAlias);
    const QString folder = QFileInfo(path).absolutePath();
    env.closeDatabases();
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString message;
    try {
        Connections::openDatabase(Schema::DatabaseKind::Main, Connections::MainConnection, path);
    } catch (const DbError& error) {
        message = error.message();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(message.startsWith(QStringLiteral("Marvane cannot write to the folder \"") + folder +
                                QStringLiteral("\" that holds the database \"") + path),
             qPrintable(message));
}

MARVANE_TEST_MAIN(TestDatabaseFiles)
#include "tst_database_files.moc"
