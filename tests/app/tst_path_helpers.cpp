/*
 * Checks two path helpers with data-driven rows: capitalizeCaseInsensitivePath, which gives each
 * word of a path a capital first letter and lower case for the rest, and capitalizedPath, which on
 * this system returns the path unchanged because fileNamesKeepCase reports that file names keep
 * their case.
 */
#include "common/path_helpers.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

class TestPathHelpers : public QObject {
    Q_OBJECT
private slots:
    void caseInsensitiveForm_data();
    void caseInsensitiveForm();
    void pathsKeepTheirCaseOnThisSystem_data();
    void pathsKeepTheirCaseOnThisSystem();
};

void TestPathHelpers::caseInsensitiveForm_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The rows cover a trailing separator, both slash kinds, a share path with no drive letter and
    // the empty string; words after blanks are capitalised too, as in My Files.
    QTest::newRow("separator at the end stays") << "d:\\data\\my files\\"
                                                << "D:\\Data\\My Files\\";
    QTest::newRow("upper case folders") << "c:\\PROGRAM FILES\\x"
                                        << "C:\\Program Files\\X";
    QTest::newRow("forward slashes") << "c:/hestrum digital/MARVANE/"
                                     << "C:/Hestrum Digital/Marvane/";
    QTest::newRow("no drive") << "\\\\SERVER\\share"
                              << "\\\\Server\\Share";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPathHelpers::caseInsensitiveForm() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // Each row compares the whole result, so separators and blanks must come back exactly as they
    // went in.
    QCOMPARE(PathHelpers::capitalizeCaseInsensitivePath(path), expected);
}

void TestPathHelpers::pathsKeepTheirCaseOnThisSystem_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("home folder") << "/home/ann";
    QTest::newRow("mixed case with blanks") << "/home/ann/My Rentals/data FOLDER/";
}

void TestPathHelpers::pathsKeepTheirCaseOnThisSystem() {
    QFETCH(QString, path);
    // Checked first, so that a failure points at the system assumption rather than at a changed
    // path.
    QVERIFY(PathHelpers::fileNamesKeepCase());
    QCOMPARE(PathHelpers::capitalizedPath(path), path);
}

MARVANE_TEST_MAIN(TestPathHelpers)
#include "tst_path_helpers.moc"
