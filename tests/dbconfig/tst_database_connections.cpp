/*
 * Tests the database-connections window by compiling its sources in and driving it through the
 * scripted test platform. Each test queues file names, question answers and modal handlers on
 * env.platform before runWindow shows the window, and the act callback clicks its buttons while it
 * is modal. After the window closes, the tests check the platform's recorded messages, whether
 * Connections::aliasFile exists, and what Connections::GetDBName reports. copyMainDatabase and
 * enterServer prepare inputs: a marked copy of the main database, and an answer for the server
 * dialog. The server test needs a reachable PostgreSQL server; it skips without one, or fails when
 * a server is required.
 */
#include "data/connections.h"
#include "data/data_root.h"
#include "data/sql.h"
#include "dbconfig/database_connections_window.h"
#include "support/test_environment.h"

// The utility's sources build into its own program, not into a library: the
// test compiles them in.
#include "dbconfig/database_connections_window.cpp"
#include "dbconfig/database_locations.cpp"
#include "dbconfig/server_connection_dialog.cpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// findChild returns null when no child has that object name, so these lookups depend on the object
// names set in the window.
QLineEdit* field(QDialog* window, const char* name) {
    return window->findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* button(QDialog* window, const char* name) {
    return window->findChild<QPushButton*>(QLatin1String(name));
}

// A copy of the test's main database in another folder, with one tenant
// that only the copy holds.
QString copyMainDatabase(TestEnvironment& env, const QString& folder) {
    // Closes the test's databases first, so the file is copied while the test holds no connection
    // to it.
    env.closeDatabases();
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/Marvane.sdb");
    // QFile::copy does not overwrite an existing target; any failure, such as an existing target,
    // aborts the whole test program through qFatal.
    if (!QFile::copy(Connections::GetDBName(Connections::MainAlias), copy))
        qFatal("cannot copy the main database");
    {
        // The braces end db before closeDatabase, so no handle to the "copy" connection is still
        // alive when that connection is closed.
        QSqlDatabase db = Connections::openDatabase(Schema::DatabaseKind::Main, QStringLiteral("copy"), copy);
        // This tenant exists only in the copy, so finding it later proves that the program opened
        // the copy and not the original.
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Shared")}});
    }
    Connections::closeDatabase(QStringLiteral("copy"));
    return copy;
}

// Runs the utility's window; `act` works inside it and closes it.
int runWindow(TestEnvironment& env, std::function<void(QDialog*)> act) {
    // The handler runs act and then returns Accepted if the window is still visible. Otherwise it
    // returns the result the window set when act closed it.
    env.platform.expectModal([act](QDialog* window) {
        act(window);
        return window->isVisible() ? int(QDialog::Accepted) : window->result();
    });
    // The window is built only after the handler is queued, because showModal answers with that
    // queued handler; its value is runWindow's result.
    TfrmDatabaseConnections window;
    return platform().showModal(&window);
}

} // namespace

// The network configuration utility: it shows the database files, points
// them at other Marvane databases and writes the connections file only when
// the user confirms.
class TestDatabaseConnections : public QObject {
    Q_OBJECT
private slots:
    void pointsMainDatabaseAtCopy();
    void refusesFileThatIsNotMarvaneDatabase_data();
    void refusesFileThatIsNotMarvaneDatabase();
    void writesNothingWithoutConfirmation();
    void pointsBothDatabasesAtAServer();
    void refusesServerThatCannotBeReached();
};

namespace {

// Answers the server window that Se&rver... opens with a server location.
void enterServer(TestEnvironment& env, const DatabaseLocation& server) {
    env.platform.expectModal([server](QDialog* dialog) {
        field(dialog, "txtHost")->setText(server.host);
        field(dialog, "txtDatabase")->setText(server.database);
        field(dialog, "txtUser")->setText(server.user);
        button(dialog, "btnOK")->click();
        return dialog->result();
    });
}

} // namespace

void TestDatabaseConnections::pointsMainDatabaseAtCopy() {
    TestEnvironment env;
    const QString information = Connections::GetDBName(Connections::InfoAlias);
    // The copy goes outside the data root, through a ".." path, so the window has to clean the
    // name it is given.
    const QString copy = copyMainDatabase(env, env.dataRoot() + QStringLiteral("../shared"));
    // The window shows the cleaned path: root/../shared/Marvane.sdb becomes shared/Marvane.sdb
    // beside the root folder.
    const QString cleanCopy = QDir::cleanPath(copy);
    env.platform.queueFileName(copy);
    // Clicking Save asks this question; the Yes answer lets the locations be written.
    env.platform.expectQuestion(QStringLiteral("Do you want to save these locations?"), Platform::Yes);

    runWindow(env, [&](QDialog* window) {
        QCOMPARE(field(window, "txtMainDatabase")->text(), DataRoot::root() + QStringLiteral("Marvane.sdb"));
        QCOMPARE(field(window, "txtInfoDatabase")->text(), information);
        // Save starts disabled because nothing has been changed yet.
        QVERIFY(!button(window, "btnSave")->isEnabled());
        button(window, "btnChangeMain")->click();
        QCOMPARE(field(window, "txtMainDatabase")->text(), cleanCopy);
        // Choosing a file alone writes no connections file; only a confirmed Save does.
        QVERIFY(!QFile::exists(Connections::aliasFile()));
        button(window, "btnSave")->click();
        // After a save, nothing is left unsaved, so Save is disabled again.
        QVERIFY(!button(window, "btnSave")->isEnabled());
        button(window, "btnClose")->click();
    });

    // scriptDone confirms that the queued file name and the question were both used.
    QVERIFY(env.platform.scriptDone());
    QVERIFY(
        env.platform.messageTexts().last().startsWith(QStringLiteral("The database locations were saved.")));
    // The saved main location is the cleaned path; the information database keeps its earlier
    // location.
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), cleanCopy);
    QCOMPARE(Connections::GetDBName(Connections::InfoAlias), information);
    // The program's next start opens the copy.
    env.openDatabases();
    // Reopening reads the written connections file, so the main connection now names the copy.
    QCOMPARE(Connections::main().databaseName(), cleanCopy);
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT LastName FROM Tenant")).toString(),
             QStringLiteral("Shared"));
}

void TestDatabaseConnections::refusesFileThatIsNotMarvaneDatabase_data() {
    QTest::addColumn<QString>("chosen"); // "info" for the information database, else a file to write
    QTest::addColumn<QString>("reason");

    // The three rows cover a text file with the database extension, a real database of the wrong
    // kind, and a path whose file is never created.
    QTest::newRow("text file") << "notes.sdb"
                               << "is not a Marvane main database";
    QTest::newRow("information database") << "info"
                                          << "is not a Marvane main database";
    QTest::newRow("missing file") << ""
                                  << "does not exist";
}

void TestDatabaseConnections::refusesFileThatIsNotMarvaneDatabase() {
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    TestEnvironment env;
    QString path = Connections::GetDBName(Connections::InfoAlias);
    // The "info" row offers the information database's own path. The other rows build a path under
    // elsewhere/, and the empty row uses gone.sdb.
    if (chosen != QLatin1String("info")) {
        path = env.dataRoot() + QStringLiteral("elsewhere/") +
               (chosen.isEmpty() ? QStringLiteral("gone.sdb") : chosen);
        if (!chosen.isEmpty()) {
            QDir().mkpath(env.dataRoot() + QStringLiteral("elsewhere"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file has the expected extension but holds plain text, not a database.
            file.write("tenants: none\n");
        }
    }
    const QString before = Connections::GetDBName(Connections::MainAlias);
    env.platform.queueFileName(path);

    runWindow(env, [&](QDialog* window) {
        button(window, "btnChangeMain")->click();
        // After the refusal, the field still shows the previous main database.
        QCOMPARE(field(window, "txtMainDatabase")->text(), before);
        QVERIFY(!button(window, "btnSave")->isEnabled());
        button(window, "btnClose")->click();
    });

    // Exactly one message is shown: an error that names the reason and ends by saying the main
    // database was kept.
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages[0].icon, Platform::Icon::Error);
    QVERIFY2(env.platform.messages[0].text.contains(reason), qPrintable(env.platform.messages[0].text));
    QVERIFY(env.platform.messages[0].text.endsWith(QStringLiteral("The main database was not changed.")));
    QVERIFY(!QFile::exists(Connections::aliasFile()));
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), before);
}

void TestDatabaseConnections::writesNothingWithoutConfirmation() {
    TestEnvironment env;
    const QString before = Connections::GetDBName(Connections::MainAlias);
    const QString copy = copyMainDatabase(env, env.dataRoot() + QStringLiteral("shared"));
    env.platform.queueFileName(copy);
    // Save is declined here. The first close question is answered No, which keeps the window open;
    // the second, asked on Escape, is answered Yes.
    env.platform.expectQuestion(QStringLiteral("Do you want to save these locations?"), Platform::No);
    env.platform.expectQuestion(QStringLiteral("Do you want to close without saving them?"), Platform::No);
    env.platform.expectQuestion(QStringLiteral("Do you want to close without saving them?"), Platform::Yes);

    bool stayedOpen = false;
    const int result = runWindow(env, [&](QDialog* window) {
        button(window, "btnChangeMain")->click();
        button(window, "btnSave")->click();
        QVERIFY(!QFile::exists(Connections::aliasFile()));
        button(window, "btnClose")->click();
        // Records that the window stayed visible after the declined close.
        stayedOpen = window->isVisible();
        // Escape closes the dialog as rejected once the second question is answered Yes.
        QTest::keyClick(window, Qt::Key_Escape);
    });

    QVERIFY(env.platform.scriptDone());
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!QFile::exists(Connections::aliasFile()));
    QCOMPARE(Connections::GetDBName(Connections::MainAlias), before);
}

// An office moves both databases to its server: the connections file names
// the server (and no password), and the next start makes the tables there.
void TestDatabaseConnections::pointsBothDatabasesAtAServer() {
    QString why;
    // serverReachable puts its reason into why, and that text is then used in the failure or skip
    // message.
    if (!TestEngine::serverReachable(&why)) {
        if (TestEngine::serverRequired())
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(QStringLiteral("no PostgreSQL server for the test: ") + why));
    }
    TestEnvironment env(false);
    // Creates a database on the server for this test alone; the test drops it at the end.
    const DatabaseLocation server = TestEngine::createServerDatabase();
    env.platform.expectQuestion(QStringLiteral("Do you want to save these locations?"), Platform::Yes);
    runWindow(env, [&](QDialog* window) {
        // The handler is queued before each click, because each server button opens the server
        // dialog modally.
        enterServer(env, server);
        button(window, "btnServerMain")->click();
        enterServer(env, server);
        button(window, "btnServerInfo")->click();
        // Both fields show the server location in its url() form, not a file path.
        QCOMPARE(field(window, "txtMainDatabase")->text(), server.url());
        QCOMPARE(field(window, "txtInfoDatabase")->text(), server.url());
        button(window, "btnSave")->click();
        button(window, "btnClose")->click();
    });
    QVERIFY(env.platform.scriptDone());
    QFile file(Connections::aliasFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The connections file must name the engine and the server database, and it must contain no
    // password in any letter case.
    QVERIFY2(text.contains(QStringLiteral("ENGINE=PostgreSQL")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("SERVER DATABASE=") + server.database), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("PASSWORD"), Qt::CaseInsensitive));
    QCOMPARE(Connections::aliasLocation(Connections::InfoAlias).url(), server.url());

    // On the next start the server tables are created: Month holds 12 rows and SystemInfo holds
    // DataVersion 1.
    env.openDatabases();
    QCOMPARE(Connections::main().driverName(), QStringLiteral("QPSQL"));
    QCOMPARE(Connections::info().driverName(), QStringLiteral("QPSQL"));
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Month")).toInt(), 12);
    QCOMPARE(Sql::scalar(Connections::info(), QStringLiteral("SELECT DataVersion FROM SystemInfo")).toInt(),
             1);
    // PostgreSQL refuses to drop a database that still has open connections, so the connections
    // are closed first.
    env.closeDatabases();
    TestEngine::dropServerDatabase(server);
}

void TestDatabaseConnections::refusesServerThatCannotBeReached() {
    TestEnvironment env;
    const QString before = Connections::GetDBName(Connections::MainAlias);
    DatabaseLocation nowhere;
    nowhere.engine = DatabaseLocation::Engine::PostgreSQL;
    // The host names a place under the data root where no server answers, so the connection
    // attempt fails.
    nowhere.host = env.dataRoot() + QStringLiteral("no-server-here");
    nowhere.database = QStringLiteral("marvane");
    nowhere.user = QStringLiteral("ann");
    runWindow(env, [&](QDialog* window) {
        enterServer(env, nowhere);
        button(window, "btnServerMain")->click();
        QCOMPARE(field(window, "txtMainDatabase")->text(), before);
        QVERIFY(!button(window, "btnSave")->isEnabled());
        button(window, "btnClose")->click();
    });
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages[0].icon, Platform::Icon::Error);
    // The error begins with the unreachable location in quotes and ends by saying the main
    // database was not changed.
    QVERIFY2(env.platform.messages[0].text.startsWith(
                 QStringLiteral("Unable to connect to the database \"%1\": ").arg(nowhere.url())),
             qPrintable(env.platform.messages[0].text));
    QVERIFY(env.platform.messages[0].text.endsWith(QStringLiteral("The main database was not changed.")));
    QVERIFY(!QFile::exists(Connections::aliasFile()));
}

MARVANE_TEST_MAIN(TestDatabaseConnections)
#include "tst_database_connections.moc"
