/*
 * Tests the backup and restore code against a TestEnvironment database in a temporary data root.
 * addTenants fills the database with tenant and payment rows inside a transaction. makeBackup
 * copies it with DatabaseCopy. BookRows turns a database or a file into a list of row texts, so
 * whole contents are compared list to list. Tests that replace or reopen the database first close
 * the environment's connections with closeDatabases and open them again afterwards, because the
 * restore refuses to work while a connection is open.
 */
#include "data/automatic_backup.h"
#include "data/connections.h"
#include "data/database_copy.h"
#include "data/database_file_check.h"
#include "data/database_restore.h"
#include "data/schema.h"
#include "data/scoped_connection.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "support/book_rows.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// The copies behind backup and restore: a backup of a database in use holds
// exactly its committed rows; a file must be a sound Marvane database of a
// schema this program can open before it may replace the database; the
// replacement happens only when nothing else has the database open; archive
// names; the daily automatic backups and how many are kept.
class TestDatabaseBackup : public QObject {
    Q_OBJECT
private slots:
    void backupHoldsEveryCommittedRowAndNoUncommittedOne();
    void backupReplacesATargetOnlyWhenAllowed();
    void sameFolder_data();
    void sameFolder();
    void archiveName_data();
    void archiveName();
    void fileCheck_data();
    void fileCheck();
    void replaceWaitsUntilNoOtherConnectionHasTheDatabase();
    void stagedOlderSchemaIsBroughtUpToDate();
    void automaticBackupTakesOneADayAndKeepsTheNewest_data();
    void automaticBackupTakesOneADayAndKeepsTheNewest();
    void automaticBackupLeavesOtherFilesAlone();

private:
    // The path of the main database file in the test data root.
    static QString databaseFile() { return Connections::GetDBName(Connections::MainAlias); }
    // Adds count tenants with the given last name, each with one payment, in one transaction, so
    // either all the rows land or none do.
    static void addTenants(int count, const QString& lastName);
    // A backup of the test database with some rows, in the temporary folder.
    static QString makeBackup(const TestEnvironment& env, const QString& name);
    static void writeFile(const QString& path, const QByteArray& bytes);
};

void TestDatabaseBackup::addTenants(int count, const QString& lastName) {
    Transaction transaction(Connections::main());
    for (int i = 0; i < count; ++i) {
        const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                                          {{QStringLiteral("FirstName"), QStringLiteral("T%1").arg(i)},
                                           {QStringLiteral("LastName"), lastName}});
        Sql::insert(Connections::main(), QStringLiteral("Payment"),
                    {{QStringLiteral("TenantID"), tenant},
                     {QStringLiteral("MonthID"), 1 + i % 12},
                     {QStringLiteral("Year"), 2005},
                     {QStringLiteral("RentAmount"), qint64(4500000 + i)}});
    }
    transaction.commit();
}

QString TestDatabaseBackup::makeBackup(const TestEnvironment& env, const QString& name) {
    const QString target = env.path(QStringLiteral("elsewhere/") + name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString why;
    // Overwrite is allowed. A failed copy only logs a warning, so the checks that follow in the
    // test are what fail.
    if (!DatabaseCopy::copy(databaseFile(), target, true, &why))
        qWarning("%s", qPrintable(why));
    return target;
}

void TestDatabaseBackup::writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void TestDatabaseBackup::backupHoldsEveryCommittedRowAndNoUncommittedOne() {
    TestEnvironment env;
    {
        Transaction committed(Connections::main());
        // addTenants commits its own Transaction inside this one; the outer commit closes the
        // block.
        addTenants(300, QStringLiteral("Committed"));
        committed.commit();
    }
    // The committed rows still sit in the write-ahead log, which a copy of
    // the database file alone would lose.
    QVERIFY(QFileInfo(databaseFile() + QStringLiteral("-wal")).size() > 0);
    const QStringList committedBooks = BookRows::ofFile(databaseFile());
    // Row texts are pipe-separated, so the filter matches the last name as a whole field.
    QVERIFY(committedBooks.filter(QStringLiteral("|Committed|")).size() == 300);

    const QString target = env.path(QStringLiteral("elsewhere/Marvane.sdb"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        Transaction pending(Connections::main());
        // These rows must stay out of the copy although addTenants commits its inner Transaction,
        // so the test relies on that commit leaving the outer pending transaction open.
        addTenants(40, QStringLiteral("Uncommitted"));
        QString why;
        // Overwrite is false, and the target does not exist yet.
        QVERIFY2(DatabaseCopy::copy(databaseFile(), target, false, &why), qPrintable(why));
        // rolled back here
    }

    QCOMPARE(BookRows::ofFile(target), committedBooks);
    // After the rollback the live database also holds just the committed rows.
    QCOMPARE(BookRows::of(Connections::main()), committedBooks);
    // The copy must pass the same check that a restore applies.
    QVERIFY(DatabaseFileCheck::checkFile(target));
    // The program opens the backup as its database.
    env.closeDatabases();
    QVERIFY(Connections::setDatabaseFile(Connections::MainAlias, target));
    env.openDatabases();
    QCOMPARE(BookRows::of(Connections::main()), committedBooks);
    // Nothing but the backup is left in its folder.
    env.closeDatabases();
    // No -wal, -shm or temporary file may remain beside the copy once its connection is closed.
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Marvane.sdb")});
}

void TestDatabaseBackup::backupReplacesATargetOnlyWhenAllowed() {
    TestEnvironment env;
    addTenants(3, QStringLiteral("Kept"));
    const QString target = env.path(QStringLiteral("elsewhere/Marvane.sdb"));
    writeFile(target, "an earlier file");
    QString why;
    // Without permission to overwrite, an existing target is refused and left byte for byte as it
    // was.
    QVERIFY(!DatabaseCopy::copy(databaseFile(), target, false, &why));
    QCOMPARE(why, QStringLiteral("The file \"%1\" already exists.").arg(target));
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier file"));
    earlier.close();

    // With permission the same target is replaced by a full copy.
    QVERIFY2(DatabaseCopy::copy(databaseFile(), target, true, &why), qPrintable(why));
    QCOMPARE(BookRows::ofFile(target), BookRows::of(Connections::main()));
    // The database itself is never a target.
    QVERIFY(!DatabaseCopy::copy(databaseFile(), databaseFile(), true, &why));
    // The refused self-copy must not have disturbed the database.
    QCOMPARE(BookRows::ofFile(databaseFile()), BookRows::of(Connections::main()));
    // A folder that does not exist.
    QVERIFY(!DatabaseCopy::copy(databaseFile(), env.path(QStringLiteral("missing/Marvane.sdb")), true, &why));
    // The message for a folder that does not exist is checked only for its reason, since it may
    // carry more text.
    QVERIFY(why.contains(QStringLiteral("the folder does not exist")));
}

void TestDatabaseBackup::sameFolder_data() {
    QTest::addColumn<QString>("first");  // relative to the data root
    QTest::addColumn<QString>("second"); // relative to the data root
    QTest::addColumn<bool>("same");
    // Paths are joined to the data root. The link, the .. and case rows depend on folders made in
    // sameFolder, and folder names are compared without regard to letter case.
    QTest::newRow("the same text") << "books"
                                   << "books" << true;
    QTest::newRow("another letter case") << "books"
                                         << "BOOKS" << true;
    QTest::newRow("mixed case, with a trailing separator") << "Books/Year"
                                                           << "books/yEAR/" << true;
    QTest::newRow("through ..") << "books"
                                << "books/sub/.." << true;
    QTest::newRow("through a link") << "books"
                                    << "link-to-books" << true;
    QTest::newRow("a folder inside") << "books"
                                     << "books/Backup" << false;
    QTest::newRow("a sibling") << "books"
                               << "books2" << false;
}

void TestDatabaseBackup::sameFolder() {
    TestEnvironment env(false);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const QString root = env.dataRoot();
    QDir().mkpath(root + QStringLiteral("books/sub"));
    QDir().mkpath(root + QStringLiteral("books/Backup"));
    QDir().mkpath(root + QStringLiteral("books2"));
    QDir().mkpath(root + QStringLiteral("Books/Year"));
    // A symbolic link to books, so the link row must resolve to the real folder.
    QFile::link(root + QStringLiteral("books"), root + QStringLiteral("link-to-books"));
    QCOMPARE(DatabaseCopy::sameFolder(root + first, root + second), same);
    // Both argument orders are checked, so sameFolder must be symmetric.
    QCOMPARE(DatabaseCopy::sameFolder(root + second, root + first), same);
}

void TestDatabaseBackup::archiveName_data() {
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The expected name is the file name without its extension, a dot, the date and time in the
    // locale's order with dots in place of separators, and then the extension.
    QTest::newRow("United States, morning")
        << "/srv/books/Marvane.sdb" << QDateTime(QDate(2004, 3, 14), QTime(10, 22, 5)) << us
        << "Marvane.3.14.2004 10.22.05 AM.sdb";
    QTest::newRow("United States, noon")
        << "/srv/books/Marvane.sdb" << QDateTime(QDate(2005, 6, 15), QTime(12, 0)) << us
        << "Marvane.6.15.2005 12.00.00 PM.sdb";
    // Only the last extension is dropped, so Rentals.2005 stays whole before the date.
    QTest::newRow("a name with dots keeps all but its extension")
        << "/srv/books/Rentals.2005.sdb" << QDateTime(QDate(2005, 12, 31), QTime(23, 59, 59)) << us
        << "Rentals.2005.12.31.2005 11.59.59 PM.sdb";
    // A 24-hour locale has no AM or PM, and day and month are swapped and padded.
    QTest::newRow("Germany") << "/srv/books/Marvane.sdb" << QDateTime(QDate(2004, 3, 14), QTime(10, 22, 5))
                             << QLocale(QLocale::German, QLocale::Germany)
                             << "Marvane.14.03.2004 10.22.05.sdb";
}

void TestDatabaseBackup::archiveName() {
    QFETCH(QString, databaseFile);
    QFETCH(QDateTime, when);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const QString name = DatabaseRestore::archiveName(databaseFile, when, locale);
    QCOMPARE(name, expected);
    // No slash or colon may appear, so the name is a single file name that common file systems
    // accept.
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(!name.contains(QLatin1Char(':')));
}

void TestDatabaseBackup::fileCheck_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // %1: the file; empty: the file passes
    // Several distinct broken kinds share this one message.
    const QString notMarvane = QStringLiteral("The file \"%1\" is not a Marvane database.");
    QTest::newRow("a good backup") << "good" << QString();
    QTest::newRow("a random file") << "random" << notMarvane;
    QTest::newRow("an empty file") << "empty" << notMarvane;
    // The damaged message is followed by detail, so only this beginning is compared.
    QTest::newRow("a truncated database") << "truncated" << QStringLiteral("The file \"%1\" is damaged: ");
    QTest::newRow("a newer schema") << "newer"
                                    << QStringLiteral(
                                           "The file \"%1\" was made by a newer version of Marvane "
                                           "and cannot be restored by this one.");
    QTest::newRow("the information database") << "info" << notMarvane;
    QTest::newRow("another program's database") << "foreign" << notMarvane;
}

// Builds a good backup and then, according to kind, overwrites or alters it in place before
// checking it.
void TestDatabaseBackup::fileCheck() {
    TestEnvironment env;
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Four hundred tenants make the file larger than 16384 bytes, so cutting it in half leaves a
    // file that is cut short but not empty.
    addTenants(400, QStringLiteral("Many"));
    const QString file = makeBackup(env, QStringLiteral("Marvane.sdb"));
    if (kind == QLatin1String("random")) {
        QByteArray noise;
        for (int i = 0; i < 8192; ++i)
            noise.append(char((i * 7919 + 13) % 251));
        writeFile(file, noise);
    } else if (kind == QLatin1String("empty")) {
        writeFile(file, QByteArray());
    } else if (kind == QLatin1String("truncated")) {
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        whole.close();
        QVERIFY(bytes.size() > 16384);
        writeFile(file, bytes.left(bytes.size() / 2));
    } else if (kind == QLatin1String("newer")) {
        ScopedConnection connection(file, ScopedConnection::Mode::ReadWrite);
        QVERIFY(connection.open());
        // Sets user_version one above the newest main schema this build knows, which marks the
        // file as newer.
        Sql::exec(connection.database(), QStringLiteral("PRAGMA user_version = %1")
                                             .arg(Schema::latestVersion(Schema::DatabaseKind::Main) + 1));
    } else if (kind == QLatin1String("info")) {
        QVERIFY(QFile::remove(file));
        // A real database of the program, but of the other kind, must still be rejected.
        QVERIFY(QFile::copy(Connections::GetDBName(Connections::InfoAlias), file));
    } else if (kind == QLatin1String("foreign")) {
        QVERIFY(QFile::remove(file));
        // A sound SQLite file with a Tenant table of its own layout, so the check cannot rest on
        // table names alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        Sql::exec(db, QStringLiteral("CREATE TABLE Tenant (TenantID INTEGER PRIMARY KEY, Name TEXT)"));
        db.close();
        // The handle is cleared before removeDatabase, as Qt requires no live QSqlDatabase copy of
        // a connection that is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    }
    QString why;
    const bool passes = DatabaseFileCheck::checkFile(file, &why);
    // A file passes exactly when its row expects no reason.
    QCOMPARE(passes, reason.isEmpty());
    if (!reason.isEmpty())
        QVERIFY2(why.startsWith(reason.arg(file)), qPrintable(why));
}

void TestDatabaseBackup::replaceWaitsUntilNoOtherConnectionHasTheDatabase() {
    TestEnvironment env;
    addTenants(5, QStringLiteral("Backed"));
    const QString backup = makeBackup(env, QStringLiteral("Marvane.sdb"));
    // The backup holds only the Backed rows; the Later rows added next exist only in the live
    // database.
    const QStringList backedUp = BookRows::ofFile(backup);
    addTenants(5, QStringLiteral("Later"));
    const QStringList current = BookRows::of(Connections::main());
    const QString archive = env.path(QStringLiteral("Backup/Marvane.archive.sdb"));
    QDir().mkpath(QFileInfo(archive).absolutePath());

    DatabaseRestore restore(databaseFile(), backup);
    QString why;
    // stage prepares the restore and archive copies the current database to the archive path;
    // neither may touch the database file.
    QVERIFY2(restore.stage(&why), qPrintable(why));
    QVERIFY2(restore.archive(archive, &why), qPrintable(why));
    // The program's own connection is still open: nothing is replaced.
    QVERIFY(!restore.replace(&why));
    QCOMPARE(why, QStringLiteral("The database \"%1\" is open in another program, so it was not replaced.")
                      .arg(databaseFile()));
    // The refused replace left the live rows untouched.
    QCOMPARE(BookRows::of(Connections::main()), current);

    env.closeDatabases();
    // With every connection closed, the replace succeeds and leaves no write-ahead log behind.
    QVERIFY2(restore.replace(&why), qPrintable(why));
    QVERIFY(!QFile::exists(databaseFile() + QStringLiteral("-wal")));
    QCOMPARE(BookRows::ofFile(databaseFile()), backedUp);
    // The archive holds the database as it was before the restore, Later rows included.
    QCOMPARE(BookRows::ofFile(archive), current);
    // No staged copy is left beside the database.
    QCOMPARE(QDir(env.dataRoot()).entryList({QStringLiteral(".Marvane*")}, QDir::Files | QDir::Hidden),
             QStringList());
    env.openDatabases();
    // Reopened, the program sees the backed-up rows.
    QCOMPARE(BookRows::of(Connections::main()), backedUp);
}

void TestDatabaseBackup::stagedOlderSchemaIsBroughtUpToDate() {
    TestEnvironment env;
    addTenants(2, QStringLiteral("Old"));
    const QString backup = makeBackup(env, QStringLiteral("Marvane.sdb"));
    {
        // A backup whose tables were changed by hand lacks one of them.
        ScopedConnection connection(backup, ScopedConnection::Mode::ReadWrite);
        QVERIFY(connection.open());
        // The backup is still sound SQLite with a valid schema version, but it lacks one table.
        Sql::exec(connection.database(), QStringLiteral("DROP TABLE TenantNote"));
    }
    // The file check alone passes; the missing table is caught only when the file is staged.
    QVERIFY(DatabaseFileCheck::checkFile(backup));
    {
        DatabaseRestore restore(databaseFile(), backup);
        QString why;
        // Staging is refused with the missing table named, and no staged copy is left beside the
        // database.
        QVERIFY(!restore.stage(&why));
        QCOMPARE(
            why,
            QStringLiteral("The file \"%1\" lacks the tables TenantNote of a Marvane database.").arg(backup));
    }
    QCOMPARE(QDir(env.dataRoot()).entryList({QStringLiteral(".Marvane*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestDatabaseBackup::automaticBackupTakesOneADayAndKeepsTheNewest_data() {
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("days");
    // Thirteen daily backups with ten kept leaves June 4 to June 13 of 2005; the three oldest are
    // removed.
    QTest::newRow("ten kept of thirteen days") << 10 << 13;
    QTest::newRow("fewer days than kept") << 10 << 4;
    QTest::newRow("one kept") << 1 << 3;
    // Keeping zero means no backup is taken and the folder gets no dated files.
    QTest::newRow("none") << 0 << 3;
}

void TestDatabaseBackup::automaticBackupTakesOneADayAndKeepsTheNewest() {
    TestEnvironment env;
    QFETCH(int, keep);
    QFETCH(int, days);
    const QString folder = AutomaticBackup::folder();
    const QDate first(2005, 6, 1);
    for (int day = 0; day < days; ++day) {
        // A new row each day, so each backup can be told apart by its Day rows.
        addTenants(1, QStringLiteral("Day%1").arg(day));
        const AutomaticBackup::Result result =
            AutomaticBackup::run(databaseFile(), folder, first.addDays(day), keep);
        QCOMPARE(result.error, QString());
        // A backup is taken on each new day exactly when keep is above zero.
        QCOMPARE(result.taken, keep > 0);
        // A second close on the same day takes no second backup.
        addTenants(1, QStringLiteral("Again%1").arg(day));
        const AutomaticBackup::Result again =
            AutomaticBackup::run(databaseFile(), folder, first.addDays(day), keep);
        QVERIFY(!again.taken);
        // The second run on the same day neither takes a backup nor removes an older one.
        QVERIFY(again.removed.isEmpty());
    }
    QStringList expected;
    // The expected list runs newest first, down to keep entries.
    for (int day = days - 1; day >= 0 && expected.size() < keep; --day)
        expected << first.addDays(day).toString(Qt::ISODate) + QStringLiteral("/Marvane.sdb");
    QStringList found;
    // ISO dates sort by name in date order, so a reversed name sort gives newest first, matching
    // expected.
    for (const QString& day :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
        for (const QString& file : QDir(folder + day).entryList(QDir::Files | QDir::Hidden))
            found << day + QLatin1Char('/') + file;
    QCOMPARE(found, expected);
    if (keep > 0) {
        // The newest backup holds the rows of its day's first close.
        const QStringList newest = BookRows::ofFile(folder + expected.first());
        // The newest backup has the Day row of its first close, and the Again row added after it
        // is absent, because the second run took no backup.
        QCOMPARE(newest.filter(QStringLiteral("|Day%1|").arg(days - 1)).size(), 1);
        QCOMPARE(newest.filter(QStringLiteral("|Again%1|").arg(days - 1)).size(), 0);
    }
}

void TestDatabaseBackup::automaticBackupLeavesOtherFilesAlone() {
    TestEnvironment env;
    const QString folder = AutomaticBackup::folder();
    // A folder that is not a dated backup and holds the user's own file.
    writeFile(folder + QStringLiteral("notes/read me.txt"), "mine");
    writeFile(folder + QStringLiteral("2005-05-01/Marvane.sdb"), "old");
    writeFile(folder + QStringLiteral("2005-05-02/Marvane.sdb"), "old");
    // A user file inside a dated folder must survive the pruning of that folder's backup.
    writeFile(folder + QStringLiteral("2005-05-02/my notes.txt"), "mine");
    const AutomaticBackup::Result result =
        AutomaticBackup::run(databaseFile(), folder, QDate(2005, 6, 15), 1);
    QVERIFY(result.taken);
    // With keep 1, both older backups are removed and listed newest first.
    QCOMPARE(result.removed, (QStringList{folder + QStringLiteral("2005-05-02/Marvane.sdb"),
                                          folder + QStringLiteral("2005-05-01/Marvane.sdb")}));
    QVERIFY(QFile::exists(folder + QStringLiteral("notes/read me.txt")));
    QVERIFY(QFile::exists(folder + QStringLiteral("2005-05-02/my notes.txt")));
    // The emptied 2005-05-01 folder is removed, while 2005-05-02 keeps the user's notes.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("2005-05-01")));
    QVERIFY(QFile::exists(folder + QStringLiteral("2005-06-15/Marvane.sdb")));
}

MARVANE_TEST_MAIN(TestDatabaseBackup)
#include "tst_database_backup.moc"
