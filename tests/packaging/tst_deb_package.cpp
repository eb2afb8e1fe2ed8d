/*
 * Builds the Debian package with CPack once, in initTestCase, and extracts its files into a
 * temporary folder that the later tests read. Control fields go through fieldList, which reduces a
 * field to bare package names. The file checks use the dpkg-deb listing and the extracted tree,
 * and the link check runs readelf over the extracted binaries. initTestCase must succeed first,
 * since it sets m_package and fills the tree; without dpkg-deb the whole case is skipped. The last
 * test installs the package with apt-get and removes it again, but only when run as root.
 */
#include "installed_program.h"
#include "support/test_environment.h"

#include <QDirIterator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace InstalledProgram;

// The .deb that CPack builds (as scripts/package.sh does): its run-time
// dependencies and no build tools, its files, its programs run from the
// unpacked package and, on a machine where the test may install packages
// (run as root), from the package installed with apt-get.
class TestDebPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void declaresRunTimeDependencies_data();
    void declaresRunTimeDependencies();
    void dependsOnEveryLinkedQtLibrary_data();
    void dependsOnEveryLinkedQtLibrary();
    void leavesOutBuildTools();
    void holdsTheProgramsAndTheirFiles();
    void unpackedProgramsRun();
    void installedPackageRuns();

private:
    QStringList fieldList(const QString& field) const;

    QString unpacked(const QString& relative) const {
        return m_dir.filePath(QStringLiteral("unpacked/") + relative);
    }

    QTemporaryDir m_dir;
    // Full path of the single .deb that CPack wrote; it stays empty until initTestCase gets that
    // far.
    QString m_package;
};

namespace {

// A package that dpkg only remembers, such as one removed with its configuration left, reports
// another status. So both a zero exit and the exact "install ok installed" text are required, and
// an unknown name exits non-zero.
bool installedPackage(const QString& name) {
    const Run query =
        runTool(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), name});
    return query.exitCode == 0 && query.out.contains(QStringLiteral("install ok installed"));
}

} // namespace

void TestDebPackage::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        QSKIP("dpkg-deb is missing: this machine does not build Debian packages");
    QVERIFY(m_dir.isValid());
    // The tool path and the build folder are compiled in through macros; CPack writes its output
    // into package/ under the temporary folder.
    const Run built = runTool(QStringLiteral(MARVANE_CPACK_COMMAND),
                              {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                               QStringLiteral(MARVANE_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                               m_dir.filePath(QStringLiteral("package"))});
    QVERIFY2(built.exitCode == 0, qPrintable(built.out + built.err));
    const QStringList packages = QDir(m_dir.filePath(QStringLiteral("package")))
                                     .entryList({QStringLiteral("marvane_*.deb")}, QDir::Files);
    // Exactly one match is required, so m_package names the one package under test.
    QCOMPARE(packages.size(), 1);
    m_package = m_dir.filePath(QStringLiteral("package/") + packages.first());
    // Only the files are extracted; fieldList reads the control data from the .deb itself.
    QCOMPARE(
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, unpacked(QString())}).exitCode,
        0);
}

// The packages named in a field, without versions and alternatives apart.
QStringList TestDebPackage::fieldList(const QString& field) const {
    const Run shown = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_package, field});
    QStringList names;
    // Splitting on both commas and bars makes each alternative a name of its own. Each entry then
    // keeps its first word without an architecture suffix, so "libfoo1:amd64 (>= 1.0)" becomes
    // "libfoo1". Empty output from a failed command yields an empty list.
    static const QRegularExpression separator(QStringLiteral("\\s*[,|]\\s*"));
    for (const QString& entry : shown.out.trimmed().split(separator, Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    return names;
}

void TestDebPackage::declaresRunTimeDependencies_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("package");
    // The database drivers are plug-ins: no program links them.
    for (const char* library : {"libqt6sql6-sqlite", "libqt6sql6-psql", "libqt6widgets6", "libstdc++6"})
        QTest::newRow(library) << QStringLiteral("Depends") << QString::fromLatin1(library);
    for (const char* program : {"libreoffice-writer", "libreoffice-calc", "xdg-utils"})
        QTest::newRow(program) << QStringLiteral("Recommends") << QString::fromLatin1(program);
}

void TestDebPackage::declaresRunTimeDependencies() {
    QFETCH(QString, field);
    QFETCH(QString, package);
    const QStringList names = fieldList(field);
    QVERIFY2(names.contains(package), qPrintable(names.join(QStringLiteral(", "))));
}

void TestDebPackage::dependsOnEveryLinkedQtLibrary_data() {
    QTest::addColumn<QString>("program");
    for (const char* program : {"marvane", "marvane-cli", "marvane-dbconfig"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

// Debian names a library's package after its soname: libQt6Charts.so.6 is in
// libqt6charts6. A program links Qt itself and through the program's own
// libraries in usr/lib/marvane; the libraries those link in turn come with
// their packages.
void TestDebPackage::dependsOnEveryLinkedQtLibrary() {
    QFETCH(QString, program);
    QStringList files{unpacked(QStringLiteral("usr/bin/") + program)};
    for (const QString& library :
         QDir(unpacked(QStringLiteral("usr/lib/marvane"))).entryList({QStringLiteral("*.so")}, QDir::Files))
        files << unpacked(QStringLiteral("usr/lib/marvane/") + library);
    // The program plus at least two private libraries; with fewer files the scan would prove
    // little.
    QVERIFY(files.size() >= 3);
    // Captures "libQt6Sql" from a readelf -d line ending in "(NEEDED) Shared library:
    // [libQt6Sql.so.6]".
    static const QRegularExpression qtLibrary(QStringLiteral("\\(NEEDED\\).*\\[(libQt6\\w+)\\.so\\.6\\]"));
    const QStringList depends = fieldList(QStringLiteral("Depends"));
    QSet<QString> libraries;
    for (const QString& file : files) {
        const Run linked = runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
        QCOMPARE(linked.exitCode, 0);
        // Each name is lower-cased and gets the major version appended, so libQt6Sql becomes
        // libqt6sql6; the set keeps one entry per library.
        for (auto match = qtLibrary.globalMatch(linked.out); match.hasNext();)
            libraries.insert(match.next().captured(1).toLower() + QLatin1Char('6'));
    }
    for (const QString& package : libraries)
        QVERIFY2(depends.contains(package), qPrintable(package));
    // Checked after the loop so that a scan finding fewer than three Qt libraries also fails,
    // printing what it found.
    QVERIFY2(libraries.size() >= 3, qPrintable(QStringList(libraries.begin(), libraries.end()).join(' ')));
}

void TestDebPackage::leavesOutBuildTools() {
    // Matches names ending in -dev, names starting with cmake, g++, gcc or qt6-base-dev, and names
    // equal to make, ccache or pkg-config. Because fieldList returns bare names, $ anchors at the
    // end of the name.
    static const QRegularExpression buildTool(
        QStringLiteral("-dev$|^cmake|^g\\+\\+|^gcc|^make$|^ccache$|^pkg-config$|^qt6-base-dev"));
    for (const QString& field : {QStringLiteral("Depends"), QStringLiteral("Recommends")}) {
        for (const QString& name : fieldList(field))
            QVERIFY2(!buildTool.match(name).hasMatch(), qPrintable(field + QStringLiteral(": ") + name));
    }
}

void TestDebPackage::holdsTheProgramsAndTheirFiles() {
    const Run listed = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package});
    QCOMPARE(listed.exitCode, 0);
    // dpkg-deb --contents puts the path last on each line, so requiring the newline matches whole
    // paths: "./usr/bin/marvane" is not satisfied by the "./usr/bin/marvane-cli" line.
    for (const char* file :
         {"./usr/bin/marvane", "./usr/bin/marvane-cli", "./usr/bin/marvane-dbconfig",
          "./usr/lib/marvane/libmarvane_core.so", "./usr/lib/marvane/libmarvane_ui.so",
          "./usr/share/marvane/lib/templates/Header.stf", "./usr/share/marvane/lib/help/contents.html",
          "./usr/share/applications/" MARVANE_DESKTOP_ID ".desktop",
          "./usr/share/metainfo/" MARVANE_DESKTOP_ID ".metainfo.xml",
          "./usr/share/icons/hicolor/48x48/apps/marvane.png"})
        QVERIFY2(listed.out.contains(QLatin1String(file) + QLatin1Char('\n')), file);
}

void TestDebPackage::unpackedProgramsRun() {
    const QString root = unpacked(QString());
    // The user's home is a new folder under the temporary directory.
    const User fresh{m_dir.filePath(QStringLiteral("unpacked-user"))};
    const Run answered =
        run(root + QStringLiteral("/usr/bin/marvane-cli"), {QStringLiteral("--help")}, fresh);
    QVERIFY2(answered.exitCode == 0 && answered.out.startsWith(QStringLiteral("Usage: marvane-cli")),
             qPrintable(answered.out + answered.err));
    verifyStartCheck(root + QStringLiteral("/usr/bin"), root + QStringLiteral("/usr/share/marvane/lib"),
                     fresh);
}

void TestDebPackage::installedPackageRuns() {
    if (geteuid() != 0)
        QSKIP("installing the package needs root");
    // The test removes the package at its end, which would take an existing installation off the
    // machine.
    if (installedPackage(QStringLiteral("marvane")))
        QSKIP("a marvane package is installed already; the test leaves it alone");
    // apt-get installs the .deb by its path together with its Depends. --no-install-recommends
    // leaves the Recommends out, and the lock timeout lets apt-get wait up to 600 seconds for
    // another package run.
    const Run installed = runTool(QStringLiteral("apt-get"),
                                  {QStringLiteral("install"), QStringLiteral("-y"), QStringLiteral("-q"),
                                   QStringLiteral("--no-install-recommends"), QStringLiteral("-o"),
                                   QStringLiteral("DPkg::Lock::Timeout=600"), m_package});
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.out + installed.err));

    const User fresh{m_dir.filePath(QStringLiteral("installed-user"))};
    // The results are kept here and checked later: a failing check returns from the test, and the
    // package must be removed first.
    const Run answered = run(QStringLiteral("/usr/bin/marvane-cli"), {QStringLiteral("--help")}, fresh);
    verifyStartCheck(QStringLiteral("/usr/bin"), QStringLiteral("/usr/share/marvane/lib"), fresh);
    // verifyStartCheck reports failure by marking the test as failed, so its outcome is read from
    // the test state.
    const bool started = !QTest::currentTestFailed();

    const Run removed =
        runTool(QStringLiteral("apt-get"),
                {QStringLiteral("remove"), QStringLiteral("-y"), QStringLiteral("-q"), QStringLiteral("-o"),
                 QStringLiteral("DPkg::Lock::Timeout=600"), QStringLiteral("marvane")});
    QVERIFY(started);
    QVERIFY2(answered.exitCode == 0 && answered.out.startsWith(QStringLiteral("Usage: marvane-cli")),
             qPrintable(answered.out + answered.err));
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.out + removed.err));
}

MARVANE_TEST_MAIN(TestDebPackage)
#include "tst_deb_package.moc"
