/*
 * Checks DataRoot::prepare against a data root whose lib folder has been tampered with. User files
 * are overwritten and shipped files are made stale or deleted, then prepare runs, and each file is
 * compared with the shipped copy or with the user's text.
 */
#include "data/data_root.h"
#include "support/test_environment.h"

#include <QFile>
#include <QTest>

// Each start brings the data root's lib/ up to the shipped one without
// touching what the user made their own.
class TestDataRoot : public QObject {
    Q_OBJECT
private slots:
    void startKeepsUserFilesAndRenewsHelp();

private:
    static QByteArray read(const QString& path);
    static void write(const QString& path, const QByteArray& content);
};

QByteArray TestDataRoot::read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing file fails the comparisons
    // instead of aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDataRoot::write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestDataRoot::startKeepsUserFilesAndRenewsHelp() {
    TestEnvironment env(false);
    const QString lib = DataRoot::libDir();
    const QString shipped = DataRoot::shippedLibDir() + QLatin1Char('/');
    const QByteArray edited("user's own\r\n");
    // Files the user may edit must keep their edited contents, CRLF included.
    write(lib + QStringLiteral("templates/Header.stf"), edited);
    write(lib + QStringLiteral("Hestrum.ini"), edited);
    // A help page that differs from the shipped one must be overwritten.
    write(lib + QStringLiteral("help/contents.html"), QByteArray("an old help page"));
    // Deleted shipped files must be restored by the start.
    QVERIFY(QFile::remove(lib + QStringLiteral("help/index.html")));
    QVERIFY(QFile::remove(lib + QStringLiteral("Post.wav")));

    QString error;
    // The error text from prepare is shown if it fails.
    QVERIFY2(DataRoot::prepare(&error), qPrintable(error));

    QCOMPARE(read(lib + QStringLiteral("templates/Header.stf")), edited);
    QCOMPARE(read(lib + QStringLiteral("Hestrum.ini")), edited);
    QCOMPARE(read(lib + QStringLiteral("help/contents.html")),
             read(shipped + QStringLiteral("help/contents.html")));
    QCOMPARE(read(lib + QStringLiteral("help/index.html")),
             read(shipped + QStringLiteral("help/index.html")));
    QCOMPARE(read(lib + QStringLiteral("Post.wav")), read(shipped + QStringLiteral("Post.wav")));
}

MARVANE_TEST_MAIN(TestDataRoot)
#include "tst_data_root.moc"
