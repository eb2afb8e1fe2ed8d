/*
 * Checks what CommandLine::parse makes of a program name followed by arguments. Each argument that
 * starts with "@" is first mapped to a path inside a temporary folder. initTestCase points
 * XDG_DATA_HOME into that folder and creates the database files the rows refer to, so it must run
 * before any row. openedPath compares the parsed data folder or error with the row's expectation.
 * checkBelongsToTheProgram shows --check accepted when parse gets true and the name "marvane", and
 * refused with the default second argument and the name "marvane-dbconfig".
 */
#include "common/command_line.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the program makes of a data folder or a database file given on its
// command line, as a desktop passes a file dropped on the program's icon, and
// which programs take --check.
class TestStartArguments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openedPath_data();
    void openedPath();
    void checkBelongsToTheProgram();

private:
    // "@name" stands for the file or folder "name" of the temporary folder.
    QString resolved(const QString& argument) const;
    // Creates the parent folders of path and then an empty file there. A failing QVERIFY returns
    // from this helper only: the test is marked failed, but the caller goes on.
    static void touch(const QString& path);

    // Holds every file the rows name; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestStartArguments::touch(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QString TestStartArguments::resolved(const QString& argument) const {
    // For example, "@books" becomes m_dir.filePath("books"). Arguments without "@", such as
    // "-platform" or "--data-dir", pass through unchanged.
    return argument.startsWith(QLatin1Char('@')) ? m_dir.filePath(argument.mid(1)) : argument;
}

void TestStartArguments::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The default data root lives under XDG_DATA_HOME.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
    // "books" becomes a data folder holding Marvane.sdb, "xdg/…/Marvane" mirrors the default root,
    // and Other.sdb is a database file under another name.
    touch(m_dir.filePath(QStringLiteral("books/Marvane.sdb")));
    touch(m_dir.filePath(QStringLiteral("xdg/Hestrum Digital/Marvane/Marvane.sdb")));
    touch(m_dir.filePath(QStringLiteral("books/Other.sdb")));
}

void TestStartArguments::openedPath_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("error");

    // Naming the default root, or its Marvane.sdb, yields an empty dataDir, the same as giving no
    // argument.
    const QString defaultRoot = QStringLiteral("@xdg/Hestrum Digital/Marvane");
    // An empty expected dataDir stays empty through resolved(), so these rows compare with an
    // empty QString.
    QTest::newRow("no arguments") << QStringList() << QString() << QString();
    QTest::newRow("a data folder") << QStringList{QStringLiteral("@books")} << QStringLiteral("@books")
                                   << QString();
    QTest::newRow("its main database")
        << QStringList{QStringLiteral("@books/Marvane.sdb")} << QStringLiteral("@books") << QString();
    // The default root is accepted without an error but leaves dataDir empty.
    QTest::newRow("the default data root") << QStringList{defaultRoot} << QString() << QString();
    QTest::newRow("the default main database")
        << QStringList{defaultRoot + QStringLiteral("/Marvane.sdb")} << QString() << QString();
    // The value "offscreen" belongs to -platform and is not taken as a data folder; the next row
    // shows a folder after it still counts.
    QTest::newRow("Qt's platform option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << QString() << QString();
    QTest::newRow("Qt's platform option and a folder")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("@books")}
        << QStringLiteral("@books") << QString();
    // Only a file named Marvane.sdb stands for its folder; another .sdb file is refused.
    QTest::newRow("another database file")
        << QStringList{QStringLiteral("@books/Other.sdb")} << QString()
        << QStringLiteral("@books/Other.sdb is neither a data folder nor a Marvane.sdb database file");
    // "@missing" was never created by initTestCase, so the path does not exist.
    QTest::newRow("a folder that does not exist")
        << QStringList{QStringLiteral("@missing")} << QString()
        << QStringLiteral("@missing is neither a data folder nor a Marvane.sdb database file");
    // "@elsewhere" never has to exist: the clash between the two ways of naming a folder is
    // reported instead.
    QTest::newRow("a folder and --data-dir")
        << QStringList{QStringLiteral("--data-dir"), QStringLiteral("@elsewhere"), QStringLiteral("@books")}
        << QString() << QStringLiteral("give either --data-dir or a data folder, not both");
    // The second folder is reported; its "@" is replaced by the temporary path before the
    // comparison.
    QTest::newRow("two folders") << QStringList{QStringLiteral("@books"), QStringLiteral("@xdg")} << QString()
                                 << QStringLiteral("unexpected argument \"@xdg\"");
}

void TestStartArguments::openedPath() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataDir);
    QFETCH(QString, error);

    // parse gets the program name as its first element, as in a real argv; the test arguments
    // follow it.
    QStringList commandLine{QStringLiteral("marvane")};
    for (const QString& argument : arguments)
        commandLine << resolved(argument);
    // Each row calls parse with true as its second argument.
    const CommandLine options = CommandLine::parse(commandLine, true);

    if (error.isEmpty()) {
        QCOMPARE(options.error, QString());
        // Both sides go through resolved(), so "@books" is compared as the full path
        // m_dir.filePath("books").
        QCOMPARE(options.dataDir, resolved(dataDir));
    } else {
        // QString::replace changes error in place; for example "@missing is …" becomes
        // m_dir.path() + "/missing is …".
        QCOMPARE(options.error, error.replace(QLatin1Char('@'), m_dir.path() + QLatin1Char('/')));
    }
    // No row passes --check, so checkOnly must stay false whether or not parsing failed.
    QVERIFY(!options.checkOnly);
}

void TestStartArguments::checkBelongsToTheProgram() {
    const QStringList program{QStringLiteral("marvane"), QStringLiteral("--check")};
    // With true as the second argument, "--check" after "marvane" parses without an error and sets
    // checkOnly.
    const CommandLine started = CommandLine::parse(program, true);
    QCOMPARE(started.error, QString());
    QVERIFY(started.checkOnly);

    const QStringList utility{QStringLiteral("marvane-dbconfig"), QStringLiteral("--check")};
    // parse is called here without the second argument; "--check" is then reported as an unknown
    // option and checkOnly stays false.
    const CommandLine refused = CommandLine::parse(utility);
    QCOMPARE(refused.error, QStringLiteral("unknown option --check"));
    QVERIFY(!refused.checkOnly);
}

MARVANE_TEST_MAIN(TestStartArguments)
#include "tst_start_arguments.moc"
