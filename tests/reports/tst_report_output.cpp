/*
 * Drives OutputReport through the platform double in TestEnvironment. The double answers scripted
 * questions and modal dialogs, and records messages, program launches and the busy depth. document
 * makes a ReportDocument whose build writes fixed bytes, and chooseProgramsAndFolder sets both
 * programs and creates the report folder. Each test sets programSettings, calls OutputReport once,
 * then checks the ReportOutcome, the file on disk, the recorded messages and the launches.
 * scriptDone confirms that every scripted answer was used.
 */
#include "app/preferences_window.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "reports/file_exists_dialog.h"
#include "reports/report_output.h"
#include "reports/report_output_ui.h"
#include "reports/vorn_report.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Registered so QTest::addColumn and QFETCH can carry these enum values in data rows.
Q_DECLARE_METATYPE(ReportDocument::Kind)
Q_DECLARE_METATYPE(ReportOutcome)

// The report output procedure: program check, report folder, file name,
// existing file, build and launch.
class TestReportOutput : public QObject {
    Q_OBJECT
private slots:
    void programNotChosen_data();
    void programNotChosen();
    void newFileIsBuiltAndOpened_data();
    void newFileIsBuiltAndOpened();
    void existingFile_data();
    void existingFile();
    void overwriteWhileTheFileIsInUse();
    void fileThatCannotBeCreated_data();
    void fileThatCannotBeCreated();
    void programDoesNotRespond_data();
    void programDoesNotRespond();
    void fileNameWithoutUnsafeCharacters_data();
    void fileNameWithoutUnsafeCharacters();
    void missingSnippetStopsTheBuild();
    void folderSettings();

private:
    static ReportDocument document(const QString& name,
                                   ReportDocument::Kind kind = ReportDocument::Kind::RtfReport,
                                   const QByteArray& content = "{\\rtf1 New}\r\n");
    static void chooseProgramsAndFolder();
    static QByteArray contentOf(const QString& path);
    static void writeFile(const QString& path, const QByteArray& content);
};

namespace {
// Stored as the chosen programs and compared with the program recorded for each launch.
const QString Editor = QStringLiteral("/usr/bin/lowriter");
const QString Spreadsheet = QStringLiteral("/usr/bin/localc");
// Differs from the default document bytes, so a test can tell whether the file was rewritten.
const QByteArray OldContent = "{\\rtf1 Old}\r\n";
} // namespace

ReportDocument TestReportOutput::document(const QString& name, ReportDocument::Kind kind,
                                          const QByteArray& content) {
    ReportDocument document;
    document.name = name;
    document.kind = kind;
    // content is captured by value because the lambda outlives this call inside the returned
    // document.
    document.build = [content](QIODevice& output) { output.write(content); };
    return document;
}

void TestReportOutput::chooseProgramsAndFolder() {
    programSettings().RTFEditor = Editor;
    programSettings().Spreadsheet = Spreadsheet;
    // Creates the folder in advance. newFileIsBuiltAndOpened instead checks that OutputReport
    // creates it.
    QDir().mkpath(programSettings().ReportDirectory);
}

QByteArray TestReportOutput::contentOf(const QString& path) {
    QFile file(path);
    // Returns an empty array when the file cannot be opened, which also covers a missing file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestReportOutput::writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestReportOutput::programNotChosen_data() {
    QTest::addColumn<ReportDocument::Kind>("kind");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("question");
    using Kind = ReportDocument::Kind;
    // The question depends only on the document kind. An empty path and a folder path such as
    // "C:\" both count as no program chosen.
    const QString report = QStringLiteral("You must select an RTF Editor before you can print a report.  "
                                          "Would you like to select an RTF Editor now?");
    QTest::newRow("report, empty, No") << Kind::RtfReport << "" << false << report;
    QTest::newRow("report, C:\\, Yes") << Kind::RtfReport << "C:\\" << true << report;
    QTest::newRow("rent receipt, C:\\, No")
        << Kind::RtfRentReceipt << "C:\\" << false
        << "You must select an RTF Editor before you can print a rent receipt.  "
           "Would you like to select an RTF Editor now?";
    QTest::newRow("contract, empty, Yes")
        << Kind::RtfContract << "" << true
        << "You must select an RTF Editor before you can print the contract.  "
           "Would you like to select an RTF Editor now?";
    QTest::newRow("delimited, C:\\, Yes")
        << Kind::DelimitedReport << "C:\\" << true
        << "You must select a spreadsheet program before printing.  Would you like to select one now?";
}

void TestReportOutput::programNotChosen() {
    QFETCH(ReportDocument::Kind, kind);
    QFETCH(QString, program);
    QFETCH(bool, answerYes);
    QFETCH(QString, question);
    TestEnvironment env(false);
    TfrmPreferences preferences;
    // Only the program that the document's kind needs is left unchosen; the other gets a valid
    // path.
    programSettings().RTFEditor = kind == ReportDocument::Kind::DelimitedReport ? Editor : program;
    programSettings().Spreadsheet = kind == ReportDocument::Kind::DelimitedReport ? program : Spreadsheet;
    env.platform.expectQuestion(question, answerYes ? Platform::Yes : Platform::No);
    bool preferencesShown = false;
    if (answerYes) {
        // On Yes, preferences open modally. The handler records whether the dialog is this
        // TfrmPreferences and rejects it, and the outcome is ProgramNotChosen either way.
        env.platform.expectModal([&](QDialog* dialog) {
            preferencesShown = dialog == &preferences;
            return int(QDialog::Rejected);
        });
    }

    QCOMPARE(OutputReport(document(QStringLiteral("Rent Due"), kind)), ReportOutcome::ProgramNotChosen);
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(preferencesShown, answerYes);
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.first().text, question);
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    QCOMPARE(env.platform.messages.first().buttons, Platform::Yes | Platform::No);
    QVERIFY(env.platform.launches.isEmpty());
    // The check stops the procedure before the report folder is created.
    QVERIFY(!QDir(programSettings().ReportDirectory).exists());
}

void TestReportOutput::newFileIsBuiltAndOpened_data() {
    QTest::addColumn<ReportDocument::Kind>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("program");
    QTest::newRow("RTF document") << ReportDocument::Kind::RtfReport << "Income Statement.rtf" << Editor;
    QTest::newRow("contract") << ReportDocument::Kind::RtfContract << "Income Statement.rtf" << Editor;
    QTest::newRow("delimited report")
        << ReportDocument::Kind::DelimitedReport << "Income Statement.txt" << Spreadsheet;
}

void TestReportOutput::newFileIsBuiltAndOpened() {
    QFETCH(ReportDocument::Kind, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, program);
    TestEnvironment env(false);
    programSettings().RTFEditor = Editor;
    programSettings().Spreadsheet = Spreadsheet;
    const QString folder = programSettings().ReportDirectory;
    // ReportDirectory ends with a slash, so appending a file name gives the full path.
    QVERIFY(folder.endsWith(QLatin1Char('/')));
    QVERIFY(!QDir(folder).exists());

    // The extension follows the kind: .rtf for both RTF kinds and .txt for a delimited report. The
    // kind also chooses the program launched.
    QCOMPARE(OutputReport(document(QStringLiteral("Income Statement"), kind, "line one\r\nline two\r\n")),
             ReportOutcome::Opened);
    const QString path = folder + fileName;
    QCOMPARE(contentOf(path), QByteArray("line one\r\nline two\r\n"));
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches.first().program, program);
    // The path is passed quoted, so a name with spaces reaches the program as one argument.
    QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QVERIFY(env.platform.messages.isEmpty());
}

void TestReportOutput::existingFile_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<ReportOutcome>("outcome");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<bool>("opened");
    // An empty button means the dialog is closed with Escape. Only Overwrite rewrites the file;
    // both Open and Overwrite launch the program.
    QTest::newRow("Cancel") << "btnCancel" << ReportOutcome::Cancelled << false << false;
    QTest::newRow("Escape") << "" << ReportOutcome::Cancelled << false << false;
    QTest::newRow("Open It") << "btnOpen" << ReportOutcome::Opened << false << true;
    QTest::newRow("Overwrite It") << "btnOverwrite" << ReportOutcome::Opened << true << true;
}

void TestReportOutput::existingFile() {
    QFETCH(QString, button);
    QFETCH(ReportOutcome, outcome);
    QFETCH(bool, rewritten);
    QFETCH(bool, opened);
    TestEnvironment env(false);
    chooseProgramsAndFolder();
    const QString path = programSettings().ReportDirectory + QStringLiteral("Vacancy Report.rtf");
    writeFile(path, OldContent);
    bool asked = false;
    env.platform.expectModal([&](QDialog* dialog) {
        asked = true;
        auto* window = qobject_cast<TfrmFileExists*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        // Invoked at once because QCOMPARE and QVERIFY return from the enclosing function when
        // they fail. Inside this void lambda, a failure ends only the checks, and the
        // int-returning handler still closes the dialog.
        [&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Information"));
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
                     QStringLiteral("Marvane found an existing version of this file on your hard drive:"));
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblFileName"))->text(), path);
            QVERIFY(!window->findChild<QLabel*>(QStringLiteral("imgInformation"))->pixmap().isNull());
            auto* overwrite = window->findChild<QPushButton*>(QStringLiteral("btnOverwrite"));
            QCOMPARE(overwrite->text(), QStringLiteral("Over&write It"));
            QVERIFY(overwrite->isDefault());
            QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("btnOpen"))->text(),
                     QStringLiteral("&Open It"));
            QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
                     QStringLiteral("&Cancel"));
        }();
        if (button.isEmpty())
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
        // The dialog's result code becomes the return value of the modal call.
        return window->result();
    });

    QCOMPARE(OutputReport(document(QStringLiteral("Vacancy Report"))), outcome);
    QVERIFY(asked);
    QCOMPARE(contentOf(path), rewritten ? QByteArray("{\\rtf1 New}\r\n") : OldContent);
    QCOMPARE(env.platform.launches.size(), opened ? 1 : 0);
    QVERIFY(env.platform.messages.isEmpty());
}

void TestReportOutput::overwriteWhileTheFileIsInUse() {
    TestEnvironment env(false);
    chooseProgramsAndFolder();
    // A running program's file cannot be written, not even by root: the
    // report file is held the way an editor holds an open document.
    const QString path = programSettings().ReportDirectory + QStringLiteral("Rent Due.rtf");
    // A copy of sleep is made executable and started for 60 seconds. Writing to a file that is
    // running as a program then fails with the "Text file busy" error checked below.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!sleep.isEmpty());
    QVERIFY(QFile::copy(sleep, path));
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
    const QByteArray oldContent = contentOf(path);
    QProcess holder;
    holder.start(path, {QStringLiteral("60")});
    if (!holder.waitForStarted())
        QSKIP("The report folder does not allow running a program to hold the file.");

    env.platform.expectModal([](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnOverwrite"))->click();
        return dialog->result();
    });
    const ReportOutcome outcome = OutputReport(document(QStringLiteral("Rent Due")));
    holder.kill();
    holder.waitForFinished();

    // The overwrite fails, yet the outcome is Opened: the old file stays unchanged and is still
    // launched, after one error message with an Ok button.
    QCOMPARE(outcome, ReportOutcome::Opened);
    QCOMPARE(env.platform.messages.size(), 1);
    const auto message = env.platform.messages.first();
    QCOMPARE(message.icon, Platform::Icon::Error);
    QCOMPARE(message.buttons, int(Platform::Ok));
    QCOMPARE(message.text,
             QStringLiteral("Text file busy\r\rPlease make sure the report file is not already open."));
    QCOMPARE(contentOf(path), oldContent);
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
}

void TestReportOutput::fileThatCannotBeCreated_data() {
    QTest::addColumn<ReportDocument::Kind>("kind");
    QTest::addColumn<ReportOutcome>("outcome");
    // No program is started on a file that could not be written.
    QTest::newRow("document") << ReportDocument::Kind::RtfReport << ReportOutcome::NotOpened;
    QTest::newRow("contract") << ReportDocument::Kind::RtfContract << ReportOutcome::NotOpened;
}

void TestReportOutput::fileThatCannotBeCreated() {
    QFETCH(ReportDocument::Kind, kind);
    QFETCH(ReportOutcome, outcome);
    TestEnvironment env(false);
    programSettings().RTFEditor = Editor;
    // Only one level of the report folder is created.
    programSettings().ReportDirectory = env.path(QStringLiteral("missing/reports/"));

    // Neither folder level exists, so the file cannot be created. Both kinds end in NotOpened,
    // with the open error followed by the fixed hint.
    QCOMPARE(OutputReport(document(QStringLiteral("Contract"), kind)), outcome);
    QVERIFY(!QDir(env.path(QStringLiteral("missing"))).exists());
    QCOMPARE(env.platform.messageTexts(),
             QStringList{QStringLiteral(
                 "No such file or directory\r\rPlease make sure the report file is not already open.")});
    QCOMPARE(env.platform.launches.size(), outcome == ReportOutcome::Opened ? 1 : 0);
}

void TestReportOutput::programDoesNotRespond_data() {
    QTest::addColumn<ReportDocument::Kind>("kind");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("question");
    QTest::newRow("RTF editor, Yes") << ReportDocument::Kind::RtfRentReceipt << true
                                     << "Your RTF Editor will not respond.  "
                                        "Would you like to review your RTF Editor settings now?";
    QTest::newRow("spreadsheet, No") << ReportDocument::Kind::DelimitedReport << false
                                     << "Your spreadsheet program will not respond.  "
                                        "Would you like to review your file settings now?";
}

void TestReportOutput::programDoesNotRespond() {
    QFETCH(ReportDocument::Kind, kind);
    QFETCH(bool, answerYes);
    QFETCH(QString, question);
    TestEnvironment env(false);
    TfrmPreferences preferences;
    chooseProgramsAndFolder();
    // A failed launch is still recorded once, then the kind-specific question offers the settings.
    env.platform.launchSucceeds = false;
    env.platform.expectQuestion(question, answerYes ? Platform::Yes : Platform::No);
    bool preferencesShown = false;
    if (answerYes) {
        env.platform.expectModal([&](QDialog* dialog) {
            preferencesShown = dialog == &preferences;
            return int(QDialog::Rejected);
        });
    }
    QCOMPARE(OutputReport(document(QStringLiteral("Receipt"), kind)), ReportOutcome::OpenFailed);
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(preferencesShown, answerYes);
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.messageTexts(), QStringList{question});
}

void TestReportOutput::fileNameWithoutUnsafeCharacters_data() {
    QTest::addColumn<QString>("tenant");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("slash") << "Ann/Marie Lee"
                           << "Rent History for AnnMarie Lee 6.15.2005.rtf";
    QTest::newRow("number sign") << "Lee #2"
                                 << "Rent History for Lee 2 6.15.2005.rtf";
    QTest::newRow("every unsafe character") << "A\\/:*?\"<>|#B"
                                            << "Rent History for AB 6.15.2005.rtf";
    QTest::newRow("accents and apostrophe stay") << "Zoë O'Neil"
                                                 << "Rent History for Zoë O'Neil 6.15.2005.rtf";
}

void TestReportOutput::fileNameWithoutUnsafeCharacters() {
    QFETCH(QString, tenant);
    QFETCH(QString, fileName);
    TestEnvironment env(false);
    chooseProgramsAndFolder();
    const QString name = QStringLiteral("Rent History for ") + ReportOutput::namePart(tenant) +
                         QLatin1Char(' ') + ReportOutput::datePart(CurrentDate());
    const ReportDocument history = document(name);
    const QString path = programSettings().ReportDirectory + fileName;
    QCOMPARE(ReportOutput::filePath(history), path);
    QCOMPARE(OutputReport(history), ReportOutcome::Opened);
    QVERIFY(QFile::exists(path));
    // Exactly one file is left in the folder, with the cleaned name.
    QCOMPARE(QDir(programSettings().ReportDirectory).entryList(QDir::Files), QStringList{fileName});
}

void TestReportOutput::missingSnippetStopsTheBuild() {
    TestEnvironment env(false);
    chooseProgramsAndFolder();
    ReportDocument statement;
    statement.name = QStringLiteral("Tenant Statement");
    // busyWhileBuilding asks for busy state during the build. The build records depth 1, and the
    // depth is back to 0 once OutputReport returns.
    statement.busyWhileBuilding = true;
    int busyWhileBuilding = 0;
    statement.build = [&](QIODevice& output) {
        busyWhileBuilding = env.platform.busyDepth;
        TVornReport report(&output);
        report.Add(QStringLiteral("[$ManagerName$]"), QStringLiteral("Manager"));
        // Snippet names may omit ".stf". The error below shows the missing snippet resolved to
        // TemplateDirectory plus the name with ".stf" added.
        report.EmitSnippet(QStringLiteral("Header"));
        report.EmitSnippet(QStringLiteral("NoSuchSnippet"));
        report.EmitSnippet(QStringLiteral("ManagementAgreementCloser"));
    };
    QCOMPARE(OutputReport(statement), ReportOutcome::BuildStopped);
    QCOMPARE(busyWhileBuilding, 1);
    QCOMPARE(env.platform.busyDepth, 0);
    const QString snippet = programSettings().TemplateDirectory + QStringLiteral("NoSuchSnippet.stf");
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    QCOMPARE(env.platform.messages.first().text,
             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(snippet));
    QVERIFY(env.platform.launches.isEmpty());
    // A stopped build leaves no report file behind.
    QVERIFY(!QFile::exists(ReportOutput::filePath(statement)));
}

void TestReportOutput::folderSettings() {
    TestEnvironment env(false);
    const ReportDocument list = document(QStringLiteral("Owner List"), ReportDocument::Kind::DelimitedReport);
    // A delimited report takes TabDelimitedFileExtension. A folder given without a trailing slash
    // still gets one before the file name.
    programSettings().TabDelimitedFileExtension = QStringLiteral("tsv");
    programSettings().ReportDirectory = env.path(QStringLiteral("out"));
    QCOMPARE(ReportOutput::filePath(list), env.path(QStringLiteral("out/Owner List.tsv")));
    // An empty report folder falls back to "reports/" under DataRoot::root().
    programSettings().ReportDirectory.clear();
    QCOMPARE(ReportOutput::filePath(list), DataRoot::root() + QStringLiteral("reports/Owner List.tsv"));

    programSettings().TemplateDirectory = env.path(QStringLiteral("mine"));
    // Snippet paths follow TemplateDirectory. An empty TemplateDirectory falls back to
    // "templates/" under DataRoot::libDir(), and a name that already ends in ".stf" keeps a single
    // extension.
    QCOMPARE(TVornReport().snippetPath(QStringLiteral("Header")),
             env.path(QStringLiteral("mine/Header.stf")));
    programSettings().TemplateDirectory.clear();
    QCOMPARE(TVornReport().snippetPath(QStringLiteral("Header.stf")),
             DataRoot::libDir() + QStringLiteral("templates/Header.stf"));
    QVERIFY(QFile::exists(TVornReport().snippetPath(QStringLiteral("Header"))));
}

MARVANE_TEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
