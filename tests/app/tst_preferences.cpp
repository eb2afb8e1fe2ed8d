/*
 * Runs the preferences window through scripted sessions. Each test builds a PreferencesFixture,
 * sets program settings, opens the window with openFromMenu, works its widgets from inside the
 * modal callback, and checks settings, signals and platform messages after the window closes. For
 * its lifetime the fixture installs LookupPlatform as the platform, so program lookups come from a
 * fixture folder of desktop entries and every browse dialog records its start folder. Questions
 * and file names are queued before the action that asks for them. Widgets are found by object
 * name, so renaming one in the window stops these tests at qFatal.
 */
#include "app/preferences_window.h"
#include "common/widgets/vorn_mask.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "platform/association_fixture.h"
#include "reports/report_output_ui.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// The scripted platform with the file associations of a fixture folder, and
// a record of the folders the browse dialogs start in.
class LookupPlatform : public ScriptedPlatform {
public:
    explicit LookupPlatform(const AssociationFixture& fixture) : m_fixture(fixture) {}
    // Looks the program up through TExternalProgram over the fixture's sources, so only programs
    // registered by the fixture's desktop entries can be found.
    QString findProgramFor(const QString& extension) override {
        return TExternalProgram(extension, m_fixture.sources()).programPath();
    }
    // Records the start folder, then returns the answer queued with queueFileName.
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override {
        browseFolders << directory;
        return ScriptedPlatform::openFileName(caption, directory, filter);
    }
    QStringList browseFolders;

private:
    // Held by reference, so the fixture must outlive this object; PreferencesFixture declares
    // associations before platform, which builds it first and destroys it last.
    const AssociationFixture& m_fixture;
};

// One test's world: the test environment, a desktop on which rich text opens
// in "writer" and Quattro Pro files in "quattro" (nothing else is
// registered), and the preferences window as the program creates it.
struct PreferencesFixture {
    // Both programs exist as files before the desktop entries name them; rich text maps only to
    // writer and the Quattro Pro type only to quattro.
    PreferencesFixture() {
        writer = associations.program(QStringLiteral("writer"));
        quattro = associations.program(QStringLiteral("quattro"));
        associations.desktopEntry(QStringLiteral("writer.desktop"), QStringLiteral("writer %U"),
                                  QStringLiteral("application/rtf;"));
        associations.desktopEntry(QStringLiteral("quattro.desktop"), QStringLiteral("quattro %F"),
                                  QStringLiteral("application/x-quattropro;"));
        // The platform that was current before is kept so the destructor can put it back and later
        // tests start unchanged.
        previous = setPlatform(&platform);
    }
    ~PreferencesFixture() { setPlatform(previous); }

    // qFatal stops the run on a missing widget instead of letting the test use a null pointer.
    template <typename T> T* find(const char* name) const {
        T* widget = window.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    // PageControl1 is the window's tab widget; its index is compared with the TfrmPreferences page
    // constants.
    int page() const { return find<QTabWidget>("PageControl1")->currentIndex(); }
    // The key goes to the RTF editor field; each press switches the administrative fields between
    // locked and unlocked.
    void pressAdministratorKeys() const {
        QTest::keyClick(find<QLineEdit>("txtRTFEditor"), TfrmPreferences::AdministratorKey,
                        TfrmPreferences::AdministratorModifiers);
    }
    // True only when all six administrative fields are enabled; one locked field makes it false.
    bool administrativeFieldsEnabled() const {
        for (const char* name : {"txtLatestYear", "txtTabDelimitedExtension", "txtReportExtension",
                                 "txtReportDirectory", "txtTemplateDirectory", "txtSpreadsheetExtensions"}) {
            if (!field(name)->isEnabled())
                return false;
        }
        return true;
    }
    // Opens the window as the main window's menu does and acts inside it.
    int openFromMenu(std::function<void()> act) {
        // The callback runs while the window is modal; if its actions left the window open the
        // result counts as rejected, otherwise the window's own result is returned.
        platform.expectModal([act](QDialog* dialog) {
            act();
            // A refused OK keeps the window visible, so a callback that ends there reads as
            // Rejected.
            return dialog->isVisible() ? int(QDialog::Rejected) : dialog->result();
        });
        // showOnPage opens the window on the General page, as the menu does, and returns the value
        // from the modal callback.
        return window.showOnPage(TfrmPreferences::General);
    }

    // Members are built in this order, so the environment and associations exist before the
    // window, and the window is destroyed first.
    TestEnvironment env;
    AssociationFixture associations;
    LookupPlatform platform{associations};
    Platform* previous = nullptr;
    QString writer;
    QString quattro;
    TfrmPreferences window;
};

// Clears the old text, then types key by key so that input masks and length limits act as they
// would for a user; typing 1234 into the three-character display days field leaves 123.
void typeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Waits until the window system reports the window active; the focus changes in
// spreadsheetExtensionsKeptOnCancel need this.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// The preferences window: the fields and the settings they edit, "&OK" and
// "&Cancel", the administrator keys, the pages on opening and closing, the
// find and browse buttons, and the buttons that start other windows.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void displayDaysRebuildOnlyWhenChanged_data();
    void displayDaysRebuildOnlyWhenChanged();
    void rentBeginDayList();
    void optionsShownAndStored();
    void programAndAdministrativeFields();
    void numbersOutOfRangeRefused_data();
    void numbersOutOfRangeRefused();
    void newestContractRefused_data();
    void newestContractRefused();
    void spreadsheetExtensionsKeptOnCancel();
    void pageFromMenuAndFromQuestion();
    void findButtons_data();
    void findButtons();
    void silentSearchFillsEmptySettings();
    void browseStartsInFieldFolder_data();
    void browseStartsInFieldFolder();
    void networkDatabase_data();
    void networkDatabase();
    void restoreWindowAndHelp();
};

void TestPreferences::displayDaysRebuildOnlyWhenChanged_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("rebuilt");

    // The stored column shows the clamping: 999 becomes 365, 0 and an empty field become 1, and
    // 1234 is cut to 123 by the field; rebuilt is false only when the result still equals 60.
    QTest::newRow("60 to 30") << "30" << 30 << true;
    QTest::newRow("60 unchanged") << "60" << 60 << false;
    QTest::newRow("above the bounds") << "999" << 365 << true;
    QTest::newRow("below the bounds") << "0" << 1 << true;
    QTest::newRow("at most three characters") << "1234" << 123 << true;
    QTest::newRow("emptied") << "" << 1 << true;
}

void TestPreferences::displayDaysRebuildOnlyWhenChanged() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, rebuilt);
    PreferencesFixture f;
    programSettings().DisplayDays = 60;
    // displayDaysChanged is the rebuild request; it is counted from before the window opens until
    // after OK.
    QSignalSpy rebuild(&f.window, &TfrmPreferences::displayDaysChanged);

    const int result = f.openFromMenu([&] {
        auto* days = f.find<TVornMask>("ntmskDisplayDays");
        QCOMPARE(days->numericValue(), 60.0);
        typeInto(days, typed);
        f.button("btnOK")->click();
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(programSettings().DisplayDays, stored);
    QCOMPARE(rebuild.count(), rebuilt ? 1 : 0);
}

void TestPreferences::rentBeginDayList() {
    PreferencesFixture f;
    programSettings().RentBeginDay = 5;

    f.openFromMenu([&] {
        auto* days = f.find<QComboBox>("cboRentBeginDay");
        // Twenty-eight days with English ordinal suffixes; 11th and 22nd check the teen and twenty
        // forms.
        QCOMPARE(days->count(), 28);
        QCOMPARE(days->itemText(0), QStringLiteral("1st"));
        QCOMPARE(days->itemText(1), QStringLiteral("2nd"));
        QCOMPARE(days->itemText(2), QStringLiteral("3rd"));
        QCOMPARE(days->itemText(10), QStringLiteral("11th"));
        QCOMPARE(days->itemText(21), QStringLiteral("22nd"));
        QCOMPARE(days->itemText(27), QStringLiteral("28th"));
        QCOMPARE(days->currentText(), QStringLiteral("5th"));
        days->setCurrentIndex(days->findText(QStringLiteral("21st")));
        f.button("btnOK")->click();
    });

    // The stored day is the ordinal of the chosen entry, not its index: 21st is index 20 but
    // stores 21.
    QCOMPARE(programSettings().RentBeginDay, 21);
}

void TestPreferences::optionsShownAndStored() {
    PreferencesFixture f;
    ProgramSettings& settings = programSettings();
    settings.PromptOnLatePayment = true;
    settings.RoundRent = false;
    settings.HideNetZeroFees = true;
    settings.ShowPotentialIncome = false;
    settings.RemitRentAsReceived = false;
    settings.DocumentsAsPdf = false;

    f.openFromMenu([&] {
        QVERIFY(f.find<QCheckBox>("chkPromptOnLatePayment")->isChecked());
        QVERIFY(!f.find<QCheckBox>("chkDocumentsAsPdf")->isChecked());
        f.find<QCheckBox>("chkDocumentsAsPdf")->click();
        QVERIFY(!f.find<QCheckBox>("chkRoundRent")->isChecked());
        QVERIFY(f.find<QCheckBox>("chkHideNetZeroFees")->isChecked());
        // The box hides potential income while the setting shows it, so a false
        // ShowPotentialIncome shows as checked and clicking the box makes the setting true.
        auto* hidePotential = f.find<QCheckBox>("chkHidePotentialIncome");
        QCOMPARE(
            hidePotential->text(),
            QStringLiteral("Do not show Potential Income and Opportunity Cost on the monthly statement"));
        QVERIFY(hidePotential->isChecked());
        // RemitRentAsReceived being false shows as the remit-due button selected.
        QVERIFY(f.find<QRadioButton>("rbRemitDue")->isChecked());
        hidePotential->click();
        f.find<QCheckBox>("chkPromptOnLatePayment")->click();
        f.find<QCheckBox>("chkRoundRent")->click();
        f.find<QCheckBox>("chkHideNetZeroFees")->click();
        f.find<QRadioButton>("rbRemitReceived")->click();
        f.button("btnOK")->click();
    });

    QVERIFY(settings.ShowPotentialIncome);
    QVERIFY(!settings.PromptOnLatePayment);
    QVERIFY(settings.RoundRent);
    QVERIFY(!settings.HideNetZeroFees);
    QVERIFY(settings.RemitRentAsReceived);
    QVERIFY(settings.DocumentsAsPdf);
}

void TestPreferences::programAndAdministrativeFields() {
    PreferencesFixture f;
    ProgramSettings& settings = programSettings();
    settings.RTFEditor = QStringLiteral("/opt/word/bin/word");
    settings.LatestYear = 2004;
    settings.ReportExtension = QStringLiteral("rtf");

    f.openFromMenu([&] {
        QCOMPARE(f.field("txtRTFEditor")->text(), QStringLiteral("/opt/word/bin/word"));
        QCOMPARE(f.field("txtLatestYear")->text(), QStringLiteral("2004"));
        // The field shows this list of five extensions although the test sets none.
        QCOMPARE(f.field("txtSpreadsheetExtensions")->text(), QStringLiteral("xls, wb3, 123, wb2, wb1"));
        // The administrative fields start locked; the three presses below unlock, lock and unlock
        // them again.
        QVERIFY(!f.administrativeFieldsEnabled());
        f.pressAdministratorKeys();
        QVERIFY(f.administrativeFieldsEnabled());
        f.pressAdministratorKeys();
        QVERIFY(!f.administrativeFieldsEnabled());
        f.pressAdministratorKeys();

        typeInto(f.field("txtRTFEditor"), QStringLiteral("/usr/bin/writer"));
        typeInto(f.field("txtSpreadsheet"), QStringLiteral("/usr/bin/calc"));
        typeInto(f.field("txtBrowser"), QStringLiteral("/usr/bin/web"));
        typeInto(f.field("txtLatestYear"), QStringLiteral("2006"));
        typeInto(f.field("txtTabDelimitedExtension"), QStringLiteral("tsv"));
        typeInto(f.field("txtReportExtension"), QStringLiteral("doc"));
        typeInto(f.field("txtReportDirectory"), QStringLiteral("/srv/reports/"));
        typeInto(f.field("txtTemplateDirectory"), QStringLiteral("/srv/templates/"));
        // setText rather than typing keeps the blanks and comma exactly; the setting stores this
        // text as it is, while the parsed list is trimmed to ods and xls.
        f.field("txtSpreadsheetExtensions")->setText(QStringLiteral(" ods ,xls"));
        f.button("btnOK")->click();
    });

    QCOMPARE(settings.RTFEditor, QStringLiteral("/usr/bin/writer"));
    QCOMPARE(settings.Spreadsheet, QStringLiteral("/usr/bin/calc"));
    QCOMPARE(settings.Browser, QStringLiteral("/usr/bin/web"));
    QCOMPARE(settings.LatestYear, 2006);
    QCOMPARE(settings.TabDelimitedFileExtension, QStringLiteral("tsv"));
    QCOMPARE(settings.ReportExtension, QStringLiteral("doc"));
    QCOMPARE(settings.ReportDirectory, QStringLiteral("/srv/reports/"));
    QCOMPARE(settings.TemplateDirectory, QStringLiteral("/srv/templates/"));
    QCOMPARE(settings.SpreadsheetExtensionsText, QStringLiteral(" ods ,xls"));
    QCOMPARE(settings.SpreadsheetExtensions, QStringList({QStringLiteral("ods"), QStringLiteral("xls")}));
    // After OK the administrative fields are locked again.
    QVERIFY(!f.administrativeFieldsEnabled());
}

void TestPreferences::numbersOutOfRangeRefused_data() {
    QTest::addColumn<int>("displayDays");
    QTest::addColumn<int>("backups");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("no display days") << 0 << 10 << "ntmskDisplayDays"
                                     << "Tenant filter display days must be a whole number from 1 to 365.";
    QTest::newRow("too many backups")
        << 60 << 400 << "ntmskAutomaticBackups"
        << "Daily automatic backups to keep must be a whole number from 0 to 365.";
}

// Settings outside their ranges show as they are and "&OK" refuses them,
// on the General page, until they are corrected.
void TestPreferences::numbersOutOfRangeRefused() {
    QFETCH(int, displayDays);
    QFETCH(int, backups);
    QFETCH(QString, field);
    QFETCH(QString, message);
    PreferencesFixture f;
    // Out-of-range values are written straight into the settings to see how the window shows and
    // refuses them.
    programSettings().DisplayDays = displayDays;
    programSettings().AutomaticBackups = backups;

    const int result = f.openFromMenu([&] {
        auto* shown = f.find<TVornMask>(qPrintable(field));
        QCOMPARE(shown->text(),
                 QString::number(field == QLatin1String("ntmskDisplayDays") ? displayDays : backups));
        // Moves to another page first, so the page check below proves that OK switches back to
        // General.
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(TfrmPreferences::ExternalApplications);
        f.button("btnOK")->click();
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.page(), int(TfrmPreferences::General));
        // Only the range message of the refused field is shown, and the window stays open for a
        // correction.
        QCOMPARE(f.platform.messageTexts(), QStringList{message});
        // Typing 30 corrects the field, and the second OK is then accepted and stores it.
        typeInto(shown, QStringLiteral("30"));
        f.button("btnOK")->click();
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(field == QLatin1String("ntmskDisplayDays") ? programSettings().DisplayDays
                                                        : programSettings().AutomaticBackups,
             30);
}

void TestPreferences::newestContractRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("blank") << "";
    QTest::newRow("not a number") << "20x5";
}

// One bad year blocks every change: the other edits are not stored and no rebuild signal is sent
// until the year is valid.
void TestPreferences::newestContractRefused() {
    QFETCH(QString, typed);
    PreferencesFixture f;
    programSettings().DisplayDays = 60;
    QSignalSpy rebuild(&f.window, &TfrmPreferences::displayDaysChanged);

    f.openFromMenu([&] {
        // The year field is administrative, so it has to be unlocked before typing.
        f.pressAdministratorKeys();
        typeInto(f.find<TVornMask>("ntmskDisplayDays"), QStringLiteral("30"));
        f.find<QCheckBox>("chkRoundRent")->click();
        typeInto(f.field("txtLatestYear"), typed);
        f.button("btnOK")->click();

        QVERIFY(f.window.isVisible());
        // Refusing the year switches to the Administrative page, where its field is.
        QCOMPARE(f.page(), int(TfrmPreferences::Administrative));
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Warning);
        QCOMPARE(f.platform.messages[0].text,
                 QStringLiteral("Please enter the newest available contract as a year of four digits, for "
                                "example 2005."));
        QCOMPARE(programSettings().DisplayDays, 60);
        QVERIFY(programSettings().RoundRent);
        QCOMPARE(rebuild.count(), 0);

        typeInto(f.field("txtLatestYear"), QStringLiteral("2005"));
        f.button("btnOK")->click();
    });

    QCOMPARE(programSettings().LatestYear, 2005);
    QCOMPARE(programSettings().DisplayDays, 30);
    // The second OK stores all edits at once, and display days going from 60 to 30 sends one
    // rebuild.
    QCOMPARE(rebuild.count(), 1);
}

void TestPreferences::spreadsheetExtensionsKeptOnCancel() {
    PreferencesFixture f;
    programSettings().setSpreadsheetExtensions(QStringLiteral("xls"));

    f.openFromMenu([&] {
        // Focus changes need an active window; without this check the focus steps below would
        // prove nothing.
        QVERIFY(activate(&f.window));
        f.pressAdministratorKeys();
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(TfrmPreferences::Administrative);
        QLineEdit* extensions = f.field("txtSpreadsheetExtensions");
        extensions->setFocus();
        typeInto(extensions, QStringLiteral("xls, wb3"));
        // Typing alone changes no setting; the list below is rebuilt only when the field loses
        // focus.
        QCOMPARE(programSettings().SpreadsheetExtensionsText, QStringLiteral("xls"));
        f.field("txtLatestYear")->setFocus();
        QCOMPARE(programSettings().SpreadsheetExtensions,
                 QStringList({QStringLiteral("xls"), QStringLiteral("wb3")}));

        // The search uses the new list at once: only wb3 is registered.
        f.platform.expectQuestion(QStringLiteral("Marvane found the following spreadsheet program"),
                                  Platform::No);
        f.button("btnFindSpreadsheet")->click();
        QVERIFY(f.platform.messages.last().text.contains(f.quattro));
        // Cancel keeps the new extensions, and the stored text follows the list; the No answer
        // leaves the spreadsheet path empty.
        f.button("btnCancel")->click();
    });

    QCOMPARE(programSettings().SpreadsheetExtensionsText, QStringLiteral("xls, wb3"));
    QCOMPARE(programSettings().SpreadsheetExtensions,
             QStringList({QStringLiteral("xls"), QStringLiteral("wb3")}));
    QVERIFY(programSettings().Spreadsheet.isEmpty());
}

void TestPreferences::pageFromMenuAndFromQuestion() {
    PreferencesFixture f;
    // Outside the menu the window rests on the external applications page.
    QCOMPARE(f.page(), int(TfrmPreferences::ExternalApplications));

    f.openFromMenu([&] {
        QCOMPARE(f.page(), int(TfrmPreferences::General));
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(TfrmPreferences::Administrative);
        f.pressAdministratorKeys();
        f.button("btnOK")->click();
    });
    // After OK the window goes back to its resting page with the administrative fields locked, so
    // the next opening starts locked.
    QCOMPARE(f.page(), int(TfrmPreferences::ExternalApplications));
    QVERIFY(!f.administrativeFieldsEnabled());

    // A document without an RTF editor offers the preferences.
    f.platform.expectQuestion(QStringLiteral("Would you like to select an RTF Editor now?"), Platform::Yes);
    bool shownOnProgramPage = false;
    bool locked = false;
    // This second modal is the one the report opens; the callback records the page and the lock
    // state before cancelling.
    f.platform.expectModal([&](QDialog*) {
        shownOnProgramPage = f.page() == TfrmPreferences::ExternalApplications;
        locked = !f.administrativeFieldsEnabled();
        f.button("btnCancel")->click();
        return int(QDialog::Rejected);
    });
    // An RTF report whose writer puts out a minimal document; after the question is answered Yes
    // and the window is cancelled, OutputReport gives ProgramNotChosen.
    ReportDocument document{QStringLiteral("Statement"), ReportDocument::Kind::RtfReport,
                            [](QIODevice& output) { output.write("{\\rtf1 }"); }};
    QCOMPARE(OutputReport(document), ReportOutcome::ProgramNotChosen);
    QVERIFY(shownOnProgramPage);
    QVERIFY(locked);
    QVERIFY(f.platform.scriptDone());
}

void TestPreferences::findButtons_data() {
    QTest::addColumn<QString>("findButton");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("question"); // "@" is the fixture folder
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("fieldAfter");

    // The question quotes the found path between carriage returns; the test replaces @ with the
    // fixture root.
    const QString foundRtf =
        QStringLiteral("Marvane found the following RTF Editor on your computer: \r\r\"@/bin/writer\""
                       "\r\r\rWould you like Marvane to use this RTF Editor?");
    QTest::newRow("RTF editor found, Yes") << "btnFindRTFEditor"
                                           << "txtRTFEditor"
                                           << "xls" << foundRtf << true << "@/bin/writer";
    QTest::newRow("RTF editor found, No") << "btnFindRTFEditor"
                                          << "txtRTFEditor"
                                          << "xls" << foundRtf << false << "/old/editor";
    // With xls, wb3 the search finds quattro only through wb3, since no program is registered for
    // xls; with xls, 123 nothing is found.
    QTest::newRow("spreadsheet found through its second extension")
        << "btnFindSpreadsheet"
        << "txtSpreadsheet"
        << "xls, wb3"
        << "Marvane found the following spreadsheet program on your computer: \r\r\"@/bin/quattro\"\r\r\r"
           "Would you like Marvane to use this spreadsheet program?"
        << true << "@/bin/quattro";
    QTest::newRow("spreadsheet not found, No")
        << "btnFindSpreadsheet"
        << "txtSpreadsheet"
        << "xls, 123"
        << "Marvane could not find a spreadsheet on your computer.\r\r"
           "Would you like to look for your spreadsheet program manually?"
        << false << "/old/editor";
    // Yes on the not-found question opens the file dialog, which returns the queued chosen
    // program.
    QTest::newRow("browser not found, Yes browses")
        << "btnFindBrowser"
        << "txtBrowser"
        << "xls"
        << "Marvane could not find a Browser on your computer.\r\rWould you like to look for your Browser "
           "manually?"
        << true << "@/bin/chosen";
}

void TestPreferences::findButtons() {
    QFETCH(QString, findButton);
    QFETCH(QString, fieldName);
    QFETCH(QString, extensions);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(QString, fieldAfter);
    PreferencesFixture f;
    // Queued for every row; of these rows only the browser row opens a file dialog.
    const QString chosen = f.associations.program(QStringLiteral("chosen"));
    f.platform.queueFileName(chosen);
    programSettings().setSpreadsheetExtensions(extensions);
    // All three settings start as /old/editor, so a No answer shows up as an unchanged field.
    programSettings().RTFEditor = programSettings().Spreadsheet = programSettings().Browser =
        QStringLiteral("/old/editor");
    // Replacing @ with the fixture root turns the expected texts into absolute paths.
    question.replace(QLatin1Char('@'), f.associations.root());
    fieldAfter.replace(QLatin1Char('@'), f.associations.root());
    f.platform.expectQuestion(question, yes ? Platform::Yes : Platform::No);

    f.openFromMenu([&] {
        f.button(qPrintable(findButton))->click();
        QCOMPARE(f.field(qPrintable(fieldName))->text(), fieldAfter);
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Information);
        // The question offers Yes and No in one information message, whether the program was found
        // or not.
        QCOMPARE(f.platform.messages[0].buttons, int(Platform::Yes | Platform::No));
        // The path reaches the setting only through "&OK".
        QCOMPARE(programSettings().RTFEditor, QStringLiteral("/old/editor"));
        f.button("btnOK")->click();
    });

    QVERIFY(f.platform.scriptDone());
    // Picks the setting that matches the row's field, with the spreadsheet as the remaining case.
    const QString stored = fieldName == QLatin1String("txtRTFEditor") ? programSettings().RTFEditor
                           : fieldName == QLatin1String("txtBrowser") ? programSettings().Browser
                                                                      : programSettings().Spreadsheet;
    QCOMPARE(stored, fieldAfter);
}

void TestPreferences::silentSearchFillsEmptySettings() {
    PreferencesFixture f;
    ProgramSettings& settings = programSettings();
    settings.RTFEditor.clear();
    settings.Spreadsheet = QStringLiteral("C:\\");
    settings.Browser.clear();
    settings.setSpreadsheetExtensions(QStringLiteral("xls, wb3, 123, wb2, wb1"));

    f.window.findMissingProgramsSilently();

    QCOMPARE(settings.RTFEditor, f.writer);
    QCOMPARE(settings.Spreadsheet, f.quattro);
    QVERIFY(settings.Browser.isEmpty());
    QVERIFY(f.platform.messages.isEmpty());

    // The start-up search keeps a program already chosen.
    settings.RTFEditor = QStringLiteral("/opt/word/word");
    f.window.findMissingProgramsSilently();
    QCOMPARE(settings.RTFEditor, QStringLiteral("/opt/word/word"));
}

void TestPreferences::browseStartsInFieldFolder_data() {
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("chosenName"); // a file in the fixture's bin/
    QTest::addColumn<bool>("accepted");

    // The dialog starts in the folder of the field's path, or in /usr/bin when the field is empty.
    QTest::newRow("folder of the path in the field") << "/opt/tools/writer"
                                                     << "/opt/tools"
                                                     << "writer" << true;
    QTest::newRow("empty field") << ""
                                 << "/usr/bin"
                                 << "writer" << true;
    // A chosen file that is not a program is refused with one message, and the field keeps its
    // text.
    QTest::newRow("file that is not a program") << ""
                                                << "/usr/bin"
                                                << "notes.txt" << false;
}

void TestPreferences::browseStartsInFieldFolder() {
    QFETCH(QString, fieldText);
    QFETCH(QString, startFolder);
    QFETCH(QString, chosenName);
    QFETCH(bool, accepted);
    PreferencesFixture f;
    // Written as plain text, unlike the programs the fixture creates, so choosing it can be
    // refused.
    f.associations.write(QStringLiteral("bin/notes.txt"), QStringLiteral("text"));
    const QString chosen = f.associations.path(QStringLiteral("bin/") + chosenName);
    programSettings().RTFEditor = fieldText;
    f.platform.queueFileName(chosen);

    f.openFromMenu([&] {
        auto* browse = f.button("btnBrowseRTFEditor");
        QCOMPARE(browse->text(), QStringLiteral(". . ."));
        QCOMPARE(browse->toolTip(), QStringLiteral("Browse"));
        browse->click();
        QCOMPARE(f.platform.browseFolders, QStringList{startFolder});
        QCOMPARE(f.field("txtRTFEditor")->text(), accepted ? chosen : fieldText);
        QCOMPARE(f.platform.messages.size(), accepted ? 0 : 1);
        f.button("btnCancel")->click();
    });
}

void TestPreferences::networkDatabase_data() {
    QTest::addColumn<bool>("starts");
    QTest::newRow("utility starts") << true;
    QTest::newRow("utility missing") << false;
}

void TestPreferences::networkDatabase() {
    QFETCH(bool, starts);
    PreferencesFixture f;
    // launchSucceeds decides the outcome of the scripted launch; both rows record the same launch.
    f.platform.launchSucceeds = starts;

    f.openFromMenu([&] {
        auto* network = f.button("btnNetwork");
        network->click();
        // The button stays enabled after the click, whether the launch worked or not.
        QVERIFY(network->isEnabled());
        f.button("btnCancel")->click();
    });

    QCOMPARE(f.platform.launches.size(), 1);
    // The utility is looked for beside the application, and its argument names the cleaned data
    // root.
    QCOMPARE(f.platform.launches[0].program, QCoreApplication::applicationDirPath() + "/marvane-dbconfig");
    QCOMPARE(f.platform.launches[0].argument, "--data-dir=" + QDir::cleanPath(DataRoot::root()));
    if (starts) {
        QVERIFY(f.platform.messages.isEmpty());
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].icon, Platform::Icon::Error);
        QCOMPARE(f.platform.messages[0].text, QStringLiteral("Network configuration utility not found."));
    }
}

void TestPreferences::restoreWindowAndHelp() {
    PreferencesFixture f;
    QSignalSpy restore(&f.window, &TfrmPreferences::restoreDefaultWindowRequested);
    QSignalSpy help(&f.window, &TfrmPreferences::helpRequested);

    f.openFromMenu([&] {
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Marvane Preferences"));
        f.button("btnRestoreWindow")->click();
        // F1 in a field asks for help through the signal while the window stays open.
        QTest::keyClick(f.find<TVornMask>("ntmskDisplayDays"), Qt::Key_F1);
        QVERIFY(f.window.isVisible());
        f.button("btnCancel")->click();
    });

    // Each action sends its signal exactly once; Cancel sends neither signal again.
    QCOMPARE(restore.count(), 1);
    QCOMPARE(help.count(), 1);
}

MARVANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
