/*
 * Tests TExternalProgram's lookup of the program that opens a kind of file. programOfCommand
 * extracts an executable from a command line, the constructor resolves one extension, and
 * firstFound walks a list of extensions. Each test builds a fresh AssociationFixture in a
 * temporary folder and passes its sources() to the lookup. Expected values use "@" for the fixture
 * folder and are rewritten to real paths before comparison. TExternalProgram::NotFound is compared
 * as an ordinary string.
 */
#include "data/program_settings.h"
#include "platform/association_fixture.h"
#include "platform/program_lookup.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The lookup of the program that opens a kind of file, through the desktop's
// file associations, against a fixture folder.
class TestProgramLookup : public QObject {
    Q_OBJECT
private slots:
    void programOfCommand_data();
    void programOfCommand();
    void extensionLookup_data();
    void extensionLookup();
    void extensionListStopsAtFirstRegistered_data();
    void extensionListStopsAtFirstRegistered();

private:
    // A desktop with one registration of each kind the lookup knows.
    static void registerPrograms(const AssociationFixture& fixture);
};

// Each row gives a command, whether the fixture's search path is passed, and the expected program.
// Quoted paths may contain spaces, and a bare name can only resolve when a search path is given.
void TestProgramLookup::programOfCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("useSearchPath");
    QTest::addColumn<QString>("expected"); // "@" is the fixture folder

    QTest::newRow("quoted path then quoted %1")
        << "\"@/bin/Rich Writer\" \"%1\"" << false << "@/bin/Rich Writer";
    QTest::newRow("path alone") << "@/bin/sheet" << false << "@/bin/sheet";
    QTest::newRow("path with arguments") << "@/bin/sheet --calc %U" << false << "@/bin/sheet";
    QTest::newRow("name found on the search path") << "sheet %U" << true << "@/bin/sheet";
    // env and its NAME=value settings must be skipped to reach sheet.
    QTest::newRow("env and its settings skipped") << "env LANG=C LC_ALL=C sheet %f" << true << "@/bin/sheet";
    // Without a search path a bare name cannot resolve, even when it is quoted.
    QTest::newRow("quoted name without a folder") << "\"sheet\" \"%1\"" << false << "Not Found";
    QTest::newRow("name not on the search path") << "nosuchprogram %U" << true << "Not Found";
    // readme.txt exists in bin/ but was written without an execute bit.
    QTest::newRow("file that is not executable") << "\"@/bin/readme.txt\" \"%1\"" << false << "Not Found";
    QTest::newRow("missing file") << "@/bin/gone" << false << "Not Found";
    // The bin folder exists but is not a program.
    QTest::newRow("folder") << "@/bin" << false << "Not Found";
    QTest::newRow("empty command") << "" << true << "Not Found";
}

void TestProgramLookup::programOfCommand() {
    QFETCH(QString, command);
    QFETCH(bool, useSearchPath);
    QFETCH(QString, expected);
    TestEnvironment env(false);
    AssociationFixture fixture;
    fixture.program(QStringLiteral("Rich Writer"));
    fixture.program(QStringLiteral("sheet"));
    fixture.write(QStringLiteral("bin/readme.txt"), QStringLiteral("not a program"));
    // An empty list leaves only absolute paths resolvable.
    const QStringList searchPath = useSearchPath ? fixture.sources().searchPath : QStringList();

    // QString::replace changes command in place, so the fixture path is spliced in just before the
    // call. The expected value is rewritten the same way below.
    const QString program =
        TExternalProgram::programOfCommand(command.replace(QLatin1Char('@'), fixture.root()), searchPath);

    QCOMPARE(program, expected.replace(QLatin1Char('@'), fixture.root()));
}

// Every program named by an entry is installed in bin/, so a Not Found result comes from the
// association rules rather than from a missing file. uninstalled.desktop has no entry at all.
void TestProgramLookup::registerPrograms(const AssociationFixture& fixture) {
    for (const char* name : {"writer", "oldwriter", "quattro", "lotus", "browser", "htmleditor", "pager",
                             "vi", "csvtool", "presenter"})
        fixture.program(QLatin1String(name));

    // Rich text: a default in mimeapps.list beats an entry that only declares the
    // type; a default that is not installed is passed over.
    fixture.desktopEntry(QStringLiteral("writer.desktop"), QStringLiteral("\"@/bin/writer\" %U"),
                         QStringLiteral("application/rtf;"));
    // oldwriter is listed first for rtf in mimeinfo.cache, yet the rtf rows expect writer, the
    // default in mimeapps.list.
    fixture.desktopEntry(QStringLiteral("oldwriter.desktop"), QStringLiteral("oldwriter %f"),
                         QStringLiteral("application/rtf;"));
    // Quattro Pro files: declared by an entry, found through mimeinfo.cache.
    fixture.desktopEntry(QStringLiteral("quattro.desktop"), QStringLiteral("quattro %F"),
                         QStringLiteral("application/x-quattropro;"));
    // Web pages: the default browser beats the default HTML editor.
    fixture.desktopEntry(QStringLiteral("browser.desktop"), QStringLiteral("env MOZ_X=1 browser %u"),
                         QStringLiteral("x-scheme-handler/http;text/html;"));
    // htmleditor is the text/html default in mimeapps.list, yet the html rows expect browser, the
    // http scheme handler.
    fixture.desktopEntry(QStringLiteral("htmleditor.desktop"), QStringLiteral("htmleditor %f"),
                         QStringLiteral("text/html;"));
    fixture.write(QStringLiteral("data/applications/mimeinfo.cache"),
                  QStringLiteral("[MIME Cache]\napplication/rtf=oldwriter.desktop;writer.desktop;\n"
                                 "application/x-quattropro=quattro.desktop;\n"
                                 "text/html=htmleditor.desktop;browser.desktop;\n"));
    // The lookup must pass over uninstalled.desktop and reach writer.desktop. The Removed
    // Associations section cancels csvtool's text/csv claim made in data2.
    fixture.write(
        QStringLiteral("config/mimeapps.list"),
        QStringLiteral("[Default Applications]\napplication/rtf=uninstalled.desktop;writer.desktop;\n"
                       "text/html=htmleditor.desktop;\nx-scheme-handler/http=browser.desktop;\n"
                       "[Removed Associations]\ntext/csv=csvtool.desktop;\n"));

    // A second data folder without mimeinfo.cache: its desktop entries are read.
    fixture.desktopEntry(QStringLiteral("vi.desktop"), QStringLiteral("vi %F"), QStringLiteral("text/plain;"),
                         QStringLiteral("Terminal=true\n"), QStringLiteral("data2"));
    // With its association removed, csv must come out Not Found even though csvtool is installed.
    fixture.desktopEntry(QStringLiteral("csvtool.desktop"), QStringLiteral("csvtool %F"),
                         QStringLiteral("text/csv;"), QString(), QStringLiteral("data2"));
    // Hidden=true marks the entry as deleted, so odp must find nothing.
    fixture.desktopEntry(QStringLiteral("kde-presenter.desktop"), QStringLiteral("presenter %F"),
                         QStringLiteral("application/vnd.oasis.opendocument.presentation;"),
                         QStringLiteral("Hidden=true\n"), QStringLiteral("data2"));

    // Lotus files only in mailcap, under an alias of their type, on a continued
    // line; the pager entry for plain text is for viewing only.
    fixture.write(QStringLiteral("mailcap"), QStringLiteral("text/plain; pager %s; copiousoutput\n"
                                                            "application/x-123; lotus \\\n  %s\n"));
}

// The expected names are programs in bin/, and the test turns them into full fixture paths.
void TestProgramLookup::extensionLookup_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected"); // program name in bin/, or "Not Found"

    QTest::newRow("default application of the type") << "rtf"
                                                     << "writer";
    QTest::newRow("extension given with its dot") << ".rtf"
                                                  << "writer";
    QTest::newRow("declared in mimeinfo.cache") << "wb3"
                                                << "quattro";
    QTest::newRow("default browser for web pages") << "html"
                                                   << "browser";
    QTest::newRow("short web page extension") << "htm"
                                              << "browser";
    // 123 resolves only through the mailcap line for application/x-123, whose command continues
    // onto a second line.
    QTest::newRow("mailcap entry under an alias") << "123"
                                                  << "lotus";
    QTest::newRow("terminal program and pager are passed over") << "txt"
                                                                << "Not Found";
    QTest::newRow("removed association") << "csv"
                                         << "Not Found";
    QTest::newRow("hidden entry") << "odp"
                                  << "Not Found";
    QTest::newRow("type without any program") << "xls"
                                              << "Not Found";
    QTest::newRow("unknown extension") << "zzqq"
                                       << "Not Found";
    QTest::newRow("empty extension") << ""
                                     << "Not Found";
}

// found() must agree with whether programPath holds a real path.
void TestProgramLookup::extensionLookup() {
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    TestEnvironment env(false);
    AssociationFixture fixture;
    registerPrograms(fixture);

    const TExternalProgram program(extension, fixture.sources());

    const QString expectedPath =
        expected == TExternalProgram::NotFound ? expected : fixture.path(QStringLiteral("bin/") + expected);
    QCOMPARE(program.programPath(), expectedPath);
    QCOMPARE(program.found(), expected != TExternalProgram::NotFound);
}

// Lists are in priority order. The first extension with a program decides, even when a later one
// also has a program, as in the lotus row.
void TestProgramLookup::extensionListStopsAtFirstRegistered_data() {
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("expected");

    QTest::newRow("only the second registered") << "xls, wb3"
                                                << "quattro";
    // xls has no program, so wb3 decides before 123 is reached.
    QTest::newRow("the program's default list") << "xls, wb3, 123, wb2, wb1"
                                                << "quattro";
    QTest::newRow("first registered wins") << "xls, 123, wb3"
                                           << "lotus";
    QTest::newRow("none registered") << "xls, ods"
                                     << "Not Found";
    QTest::newRow("empty list") << ""
                                << "Not Found";
}

// The list reaches firstFound through ProgramSettings, as the setting stores it, rather than as a
// hand-built list. An empty setting must yield NotFound.
void TestProgramLookup::extensionListStopsAtFirstRegistered() {
    QFETCH(QString, extensions);
    QFETCH(QString, expected);
    TestEnvironment env(false);
    AssociationFixture fixture;
    registerPrograms(fixture);
    ProgramSettings settings;
    settings.setSpreadsheetExtensions(extensions);

    const QString program = TExternalProgram::firstFound(settings.SpreadsheetExtensions, fixture.sources());

    QCOMPARE(program, expected == TExternalProgram::NotFound
                          ? expected
                          : fixture.path(QStringLiteral("bin/") + expected));
}

MARVANE_TEST_MAIN(TestProgramLookup)
#include "tst_program_lookup.moc"
