/*
 * Installs the build with cmake --install into a prefix inside a temporary folder, once, in
 * initTestCase; the later tests read or run files there through installed(). Files are checked
 * against a table for presence and, under bin/, for the executable bit. Icons are loaded with
 * QImage to check their size. The menu entry is parsed by desktopEntry and passed to
 * desktop-file-validate, and the metainfo is searched as text and passed to appstreamcli.
 * validator looks those tools up on PATH and warns when one is missing, so the check that then
 * fails explains why.
 */
#include "installed_program.h"
#include "support/test_environment.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace InstalledProgram;

// "cmake --install" into a temporary prefix: the programs, the shipped files
// where the installed program finds them, the menu entry, the icons and the
// AppStream metainfo that desktops and software centres accept, and the
// installed program starting on a fresh user's XDG folders.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void iconsHaveTheirThemeSizes();
    void menuEntryStartsTheProgram();
    void metainfoNamesTheMenuEntry();
    void programStartsOnTheUsersFolders_data();
    void programStartsOnTheUsersFolders();
    void companionsAnswer_data();
    void companionsAnswer();

private:
    QString installed(const QString& relative) const {
        return m_dir.filePath(QStringLiteral("prefix/") + relative);
    }
    static QString desktopFile() {
        return QStringLiteral("share/applications/" MARVANE_DESKTOP_ID ".desktop");
    }
    static QString metainfoFile() {
        return QStringLiteral("share/metainfo/" MARVANE_DESKTOP_ID ".metainfo.xml");
    }
    static QString validator(const QString& name);
    static QMap<QString, QString> desktopEntry(const QString& path);

    QTemporaryDir m_dir;
};

namespace {

// The hicolor sizes; each must hold a square PNG of exactly that size.
const QList<int> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

// An empty result means the tool is not on PATH; callers fail on it after the warning has named
// the tool.
QString TestInstall::validator(const QString& name) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        qWarning("%s is missing: scripts/setup.sh installs it", qPrintable(name));
    return program;
}

// Collects keys only inside the [Desktop Entry] group: any other header, such as a desktop
// action's, switches collection off, so that group's Exec cannot replace the main one. The value
// is everything after the first '=', so "Exec=env A=1 prog" keeps "env A=1 prog", and a repeated
// key keeps its last value. An unreadable file gives an empty map, which makes the callers'
// comparisons fail.
QMap<QString, QString> TestInstall::desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

void TestInstall::initTestCase() {
    QVERIFY(m_dir.isValid());
    const Run install = runTool(QStringLiteral(MARVANE_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(MARVANE_BUILD_DIR),
                                 QStringLiteral("--prefix"), m_dir.filePath(QStringLiteral("prefix"))});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
}

void TestInstall::installedFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("expected");
    for (const char* program : {"marvane", "marvane-cli", "marvane-dbconfig"})
        QTest::newRow(program) << QStringLiteral("bin/") + QLatin1String(program) << true;
    for (const char* shipped :
         {"templates/Header.stf", "help/contents.html", "help/index.html", "HelpError.htm", "Hestrum.ini",
          "School.ini", "Post.wav", "images/marvane-logo.png"})
        QTest::newRow(shipped) << QStringLiteral("share/marvane/lib/") + QLatin1String(shipped) << true;
    QTest::newRow("menu entry") << desktopFile() << true;
    QTest::newRow("metainfo") << metainfoFile() << true;
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/marvane.svg") << true;
    // A negative row: this script must not be installed with the images.
    QTest::newRow("no drawing script") << QStringLiteral("share/marvane/lib/images/make-images.sh") << false;
}

void TestInstall::installedFiles() {
    QFETCH(QString, file);
    QFETCH(bool, expected);
    QCOMPARE(QFileInfo::exists(installed(file)), expected);
    // Only the bin/ rows are also checked for the executable bit.
    if (file.startsWith(QLatin1String("bin/")))
        QVERIFY(QFileInfo(installed(file)).isExecutable());
}

void TestInstall::iconsHaveTheirThemeSizes() {
    for (int size : IconSizes) {
        // %1x%1 puts the size in twice, so 48 gives share/icons/hicolor/48x48/apps/marvane.png.
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/marvane.png").arg(size));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void TestInstall::menuEntryStartsTheProgram() {
    const QString path = installed(desktopFile());
    const QMap<QString, QString> entry = desktopEntry(path);
    // %f is the desktop entry field code for a single file argument.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("marvane %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("marvane"));
    // A trailing ';' in the value leaves an empty last item, which the contains checks ignore.
    const QStringList categories = entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    QVERIFY(categories.contains(QStringLiteral("Office")));
    QVERIFY(categories.contains(QStringLiteral("Finance")));

    const QString program = validator(QStringLiteral("desktop-file-validate"));
    QVERIFY(!program.isEmpty());
    // It warns on standard output and still exits with 0.
    const Run validated = runTool(program, {path});
    // So any output, even on a zero exit, fails the test.
    QVERIFY2(validated.exitCode == 0 && validated.out.trimmed().isEmpty() &&
                 validated.err.trimmed().isEmpty(),
             qPrintable(validated.out + validated.err));
}

void TestInstall::metainfoNamesTheMenuEntry() {
    const QString path = installed(metainfoFile());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString metainfo = QString::fromUtf8(file.readAll());
    // The launchable must name the same desktop ID the menu entry is installed under, and the
    // stock icon must carry the same name as the entry's Icon key.
    QVERIFY(metainfo.contains(
        QStringLiteral("<launchable type=\"desktop-id\">" MARVANE_DESKTOP_ID ".desktop</launchable>")));
    QVERIFY(metainfo.contains(QStringLiteral("<icon type=\"stock\">marvane</icon>")));

    const QString program = validator(QStringLiteral("appstreamcli"));
    QVERIFY(!program.isEmpty());
    // --no-net keeps appstreamcli from checking URLs over the network.
    const Run validated = runTool(program, {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    QVERIFY2(validated.exitCode == 0, qPrintable(validated.out + validated.err));
}

void TestInstall::programStartsOnTheUsersFolders_data() {
    QTest::addColumn<bool>("xdgFolders");
    QTest::newRow("XDG folders set") << true;
    QTest::newRow("XDG folders unset") << false;
}

void TestInstall::programStartsOnTheUsersFolders() {
    QFETCH(bool, xdgFolders);
    // The data tag names the user's folder, so the two rows share no files; home, data and config
    // sit side by side under it.
    const QString user = m_dir.filePath(QLatin1String(QTest::currentDataTag()));
    User fresh{user + QStringLiteral("/home")};
    if (xdgFolders) {
        fresh.xdgData = user + QStringLiteral("/data");
        fresh.xdgConfig = user + QStringLiteral("/config");
    }
    verifyStartCheck(installed(QStringLiteral("bin")), installed(QStringLiteral("share/marvane/lib")), fresh);
    // verifyStartCheck marks a failure without returning from here, so this test stops on the
    // failure explicitly.
    if (QTest::currentTestFailed())
        return;
    // With the XDG variables pointing elsewhere, the program's folder must not appear under the
    // home's default data location ~/.local/share.
    if (xdgFolders)
        QVERIFY(!QFileInfo::exists(fresh.home + QStringLiteral("/.local/share/Hestrum Digital")));
    // A second start finds everything in place.
    verifyStartCheck(installed(QStringLiteral("bin")), installed(QStringLiteral("share/marvane/lib")), fresh);
}

void TestInstall::companionsAnswer_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("usage");
    // The trailing space keeps "Usage: marvane " from matching help text that starts with "Usage:
    // marvane-cli".
    QTest::newRow("marvane") << QStringLiteral("marvane") << QStringLiteral("Usage: marvane ");
    QTest::newRow("marvane-cli") << QStringLiteral("marvane-cli") << QStringLiteral("Usage: marvane-cli ");
    QTest::newRow("marvane-dbconfig")
        << QStringLiteral("marvane-dbconfig") << QStringLiteral("Usage: marvane-dbconfig ");
}

void TestInstall::companionsAnswer() {
    QFETCH(QString, program);
    QFETCH(QString, usage);
    // The three rows share one home folder.
    const User fresh{m_dir.filePath(QStringLiteral("help-home"))};
    const Run answered = run(installed(QStringLiteral("bin/") + program), {QStringLiteral("--help")}, fresh);
    QVERIFY2(answered.exitCode == 0, qPrintable(answered.err));
    QVERIFY2(answered.out.startsWith(usage), qPrintable(answered.out));
}

MARVANE_TEST_MAIN(TestInstall)
#include "tst_install.moc"
