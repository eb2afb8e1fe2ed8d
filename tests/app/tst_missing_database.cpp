/*
 * Runs the start-up and MissingDatabase::resolveAll against a connections file whose main database
 * path lies under a folder that does not exist. Every platform question and file dialog answer is
 * scripted in advance, and the tests check afterwards that the script was used up. Each test
 * builds its own TestEnvironment and calls nameMissingMainDatabase before anything reads the
 * connections. It then queues expectQuestion and queueFileName in the order the code will ask
 * them. The answers Cancel, Yes with a chosen file, and No lead to closing, locating and creating
 * a new database; the last test covers a first start with no connections file at all.
 */
#include "app/startup.h"
#include "data/connections.h"
#include "data/missing_database.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// A connections file that names a database file that is missing (a drive
// that is not connected): the start says which file is missing and lets the
// user locate it, create a new one, or close; nothing is created unasked.
class TestMissingDatabase : public QObject {
    Q_OBJECT
private slots:
    void closingCreatesNothing();
    void locatedFileIsRemembered();
    void fileThatIsNoDatabaseIsNotTaken();
    void newDatabaseOnlyWhenAsked();
    void firstStartCreatesTheDefaultDatabases();

private:
    // Names a file on a drive that is not there as the main database.
    static QString nameMissingMainDatabase(TestEnvironment& env);
};

QString TestMissingDatabase::nameMissingMainDatabase(TestEnvironment& env) {
    const QString missing = env.path(QStringLiteral("usb-drive/Rentals/Marvane.sdb"));
    // qFatal ends the whole run rather than one test, because without this entry the start would
    // not reach the missing-file path at all.
    if (!Connections::setDatabaseFile(Connections::MainAlias, missing))
        qFatal("cannot write the connections file");
    return missing;
}

void TestMissingDatabase::closingCreatesNothing() {
    TestEnvironment env(false);
    const QString missing = nameMissingMainDatabase(env);
    // The question is built from the missing path, so the exact match also checks that the path is
    // named in it; Cancel is the choice that closes.
    env.platform.expectQuestion(MissingDatabase::question(missing), Platform::Cancel);

    Startup startup(QSize(1280, 1024));
    // Seeded with a non-empty value so that isEmpty below proves run cleared it: closing at the
    // user's request is a failed start that carries no error text.
    QString error = QStringLiteral("unchanged");
    QVERIFY(!startup.run(&error));
    QVERIFY(error.isEmpty());
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages[0].icon, Platform::Icon::Warning);
    QVERIFY(env.platform.messages[0].text.startsWith(QStringLiteral("The database file \"") + missing +
                                                     QStringLiteral("\" cannot be found.")));
    // Neither the file nor its top folder may appear, so declining creates nothing on the way to
    // the missing path.
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!QDir(env.path(QStringLiteral("usb-drive"))).exists());
}

void TestMissingDatabase::locatedFileIsRemembered() {
    TestEnvironment env(false);
    const QString moved = env.path(QStringLiteral("moved/Marvane.sdb"));
    // Creates a real main database at the moved path under a separate alias and closes it again,
    // so the located file passes the check that refuses files that are not databases.
    Connections::openDatabase(Schema::DatabaseKind::Main, QStringLiteral("moved"), moved);
    Connections::closeDatabase(QStringLiteral("moved"));
    const QString missing = nameMissingMainDatabase(env);
    env.platform.expectQuestion(QStringLiteral("cannot be found"), Platform::Yes);
    env.platform.queueFileName(moved);

    // After the user locates the file, the main alias points at the moved path and nothing has
    // been written at the old one.
    QVERIFY(MissingDatabase::resolveAll());
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), moved);
    QVERIFY(!QFile::exists(missing));
}

void TestMissingDatabase::fileThatIsNoDatabaseIsNotTaken() {
    TestEnvironment env(false);
    const QString notes = env.path(QStringLiteral("notes.sdb"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A plain text file with the database extension is the file the user will wrongly pick.
    file.write("shopping list");
    file.close();
    const QString missing = nameMissingMainDatabase(env);
    env.platform.expectQuestion(QStringLiteral("cannot be found"), Platform::Yes);
    env.platform.queueFileName(notes);
    // The chosen file is refused and the same question comes back, which this second answer
    // closes.
    env.platform.expectQuestion(QStringLiteral("cannot be found"), Platform::Cancel);

    QVERIFY(!MissingDatabase::resolveAll());
    QVERIFY(env.platform.scriptDone());
    // Three messages: the first question, the error about the chosen file, and the repeated
    // question; the alias keeps the missing path.
    QCOMPARE(env.platform.messages.size(), 3);
    QCOMPARE(env.platform.messages[1].icon, Platform::Icon::Error);
    QVERIFY(env.platform.messages[1].text.contains(QStringLiteral("is not a Marvane main database")));
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), missing);
}

void TestMissingDatabase::newDatabaseOnlyWhenAsked() {
    TestEnvironment env(false);
    const QString missing = nameMissingMainDatabase(env);
    // No creates a new database at the named path, so start-up succeeds and a valid main database
    // now exists where the file was missing.
    env.platform.expectQuestion(QStringLiteral("cannot be found"), Platform::No);

    Startup startup(QSize(1280, 1024));
    QString error;
    QVERIFY2(startup.run(&error), qPrintable(error));
    QVERIFY(env.platform.scriptDone());
    QString why;
    QVERIFY2(Connections::isMarvaneDatabase(Schema::DatabaseKind::Main, missing, &why), qPrintable(why));
}

void TestMissingDatabase::firstStartCreatesTheDefaultDatabases() {
    TestEnvironment env(false);
    // With no connections file nothing is missing, so no question is asked and both default
    // databases are made in the environment folder.
    QVERIFY(!QFile::exists(Connections::aliasFile()));
    Startup startup(QSize(1280, 1024));
    QString error;
    QVERIFY2(startup.run(&error), qPrintable(error));
    QCOMPARE(env.platform.messages.size(), 0);
    QVERIFY(QFile::exists(env.path(QStringLiteral("Marvane.sdb"))));
    QVERIFY(QFile::exists(env.path(QStringLiteral("MarvaneInfo.sdb"))));
}

MARVANE_TEST_MAIN(TestMissingDatabase)
#include "tst_missing_database.moc"
