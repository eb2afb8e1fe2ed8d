/*
 * Runs CommandLine::parse on argument lists, each preceded by the program name as it would be in
 * argv, and compares the reported error text and data folder. The rows show that Qt's own options
 * and their values pass through, that --data-dir takes its folder from the next argument or after
 * "=", and that an empty or missing folder, an unknown option or a stray argument produces a named
 * error.
 */
#include "common/command_line.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The options of marvane and marvane-dbconfig: what they take, and that
// anything else is refused instead of ignored.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// An empty error means parsing succeeded; dataDir is still compared when there is an error, so the
// last row must keep /srv/m while it reports the conflict.
void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{} << ""
                             << "";
    QTest::newRow("data folder") << QStringList{"--data-dir", "/srv/m"} << "/srv/m"
                                 << "";
    QTest::newRow("data folder with =") << QStringList{"--data-dir=/srv/m"} << "/srv/m"
                                        << "";
    QTest::newRow("Qt's own options and their values")
        << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "--data-dir", "/srv/m"}
        << "/srv/m"
        << "";
    QTest::newRow("empty data folder with =") << QStringList{"--data-dir="} << ""
                                              << "--data-dir needs a folder";
    QTest::newRow("empty data folder") << QStringList{"--data-dir", ""} << ""
                                       << "--data-dir needs a folder";
    QTest::newRow("data folder missing") << QStringList{"--data-dir"} << ""
                                         << "--data-dir needs a folder";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << ""
                                    << "unknown option --bogus";
    QTest::newRow("unknown short option") << QStringList{"-x"} << ""
                                          << "unknown option -x";
    // A stray argument is named in the message along with the two things it could have been.
    QTest::newRow("stray argument") << QStringList{"/nowhere/Marvane.sdb"} << ""
                                    << "/nowhere/Marvane.sdb is neither a data folder nor a Marvane.sdb database file";
    QTest::newRow("stray argument after the folder")
        << QStringList{"--data-dir", "/srv/m", "extra"} << "/srv/m"
        << "give either --data-dir or a data folder, not both";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataDir);
    QFETCH(QString, error);
    // The program name is placed first, where argv[0] would be.
    const CommandLine options = CommandLine::parse(QStringList{QStringLiteral("marvane")} + arguments);
    QCOMPARE(options.error, error);
    QCOMPARE(options.dataDir, dataDir);
}

MARVANE_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
