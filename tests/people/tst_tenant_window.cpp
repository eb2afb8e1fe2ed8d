/*
 * Tests the tenant entry window and the commands that open it. The first two tests build the
 * window directly on the environment's tenant table to check when OK is enabled and when the
 * Miscellaneous group is visible. The rest start a TenantProgram and exercise adding, cancelling,
 * editing, deleting, noting and restoring tenants. Dialogs the program opens are answered by a
 * script queued on env.platform with expectModal and expectQuestion. The script must be queued
 * before the command is triggered, because the trigger blocks on those dialogs. Results are read
 * back from the database through TenantRows and Sql::scalar, and from widget indices, enabled
 * states and the platform's recorded messages and sounds.
 */
#include "app/main_commands.h"
#include "app/tenant_pane.h"
#include "data/program_settings.h"
#include "people/notes_page.h"
#include "people/tenant_commands_ui.h"
#include "people/tenant_page.h"
#include "people/tenant_records.h"
#include "people/tenant_window.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"
#include "tenant_program.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

// QtTest runs the private slots in declaration order, and each _data slot supplies rows to the
// slot with the same name minus the suffix.
class TestTenantWindow : public QObject {
    Q_OBJECT
private slots:
    void okNeedsFirstAndLastName_data();
    void okNeedsFirstAndLastName();
    void schoolOnlyInTheSchoolEdition_data();
    void schoolOnlyInTheSchoolEdition();
    void cancelWritesNothing();
    void firstTenantAsksForAContractSecondDoesNot_data();
    void firstTenantAsksForAContractSecondDoesNot();
    void addingShowsAllTenantsAndSelectsTheNewOne();
    void editAndDeleteFollowTheTenantList();
    void editWritesEveryFieldAsTyped();
    void unusualNamesLiveThroughEveryCommand();
};

// The rows cover each mix of filled and empty names. In the blanks row a single typed space counts
// as filled, so the window must test for emptiness rather than for trimmed text.
void TestTenantWindow::okNeedsFirstAndLastName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both") << "Ann"
                          << "Ames" << true;
    QTest::newRow("first only") << "Ann" << QString() << false;
    QTest::newRow("last only") << QString() << "Ames" << false;
    QTest::newRow("blanks count as typed") << " "
                                           << " " << true;
    QTest::newRow("none") << QString() << QString() << false;
}

// OK starts disabled and stays disabled after only a middle name is typed, so only the first and
// last names decide it. The final state is compared with the row's expectation.
void TestTenantWindow::okNeedsFirstAndLastName() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, enabled);
    TestEnvironment env;
    TfrmTenant window(*env.tenants()->tblTenant);
    window.show();
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("btnOK"));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // The middle name is typed first to show that it plays no part in enabling OK.
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtMiddleName")), QStringLiteral("Beth"));
    QVERIFY(!ok->isEnabled());
    // keyClicks with an empty QString types nothing, which leaves that field empty for the "only"
    // and "none" rows.
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtFirstName")), first);
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtLastName")), last);
    QCOMPARE(ok->isEnabled(), enabled);
}

// Only the row labelled school edition expects the group to be shown. An empty code is expected to
// behave like any other code.
void TestTenantWindow::schoolOnlyInTheSchoolEdition_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("shown");
    QTest::newRow("school edition") << "VIZ" << true;
    QTest::newRow("other edition") << "MAR" << false;
    QTest::newRow("no edition") << QString() << false;
}

// The code is set before the window is constructed. The check runs after show, because a widget
// whose window is hidden always reports isVisible as false.
void TestTenantWindow::schoolOnlyInTheSchoolEdition() {
    QFETCH(QString, edition);
    QFETCH(bool, shown);
    TestEnvironment env;
    programSettings().VersionCode = edition;
    TfrmTenant window(*env.tenants()->tblTenant);
    window.show();
    auto* group = window.findChild<QGroupBox*>(QStringLiteral("grpMiscellaneous"));
    QCOMPARE(group->title(), QStringLiteral("Miscellaneous"));
    QCOMPARE(group->isVisible(), shown);
    // The first name has the focus when the window opens.
    QCOMPARE(window.focusWidget(), window.findChild<QLineEdit*>(QStringLiteral("txtFirstName")));
}

// Filling both names and then pressing Cancel must leave the Tenant table empty and play no sound.
// The dialog's result after the click is handed back as the modal's result.
void TestTenantWindow::cancelWritesNothing() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    env.platform.expectModal([](QDialog* window) {
        window->findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("Ann"));
        window->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("Ames"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        return window->result();
    });
    // The click returns only after the scripted modal has returned, so every check below sees the
    // finished command.
    program.main()->tenantPane()->btnNewTenant->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM Tenant")), 0);
    QCOMPARE(env.platform.soundsPlayed, 0);
}

// The answer is stored as an int holding a Platform button. Yes should lead to one contract
// request and No to none.
void TestTenantWindow::firstTenantAsksForAContractSecondDoesNot_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("contractsRequested");
    QTest::newRow("yes") << int(Platform::Yes) << 1;
    QTest::newRow("no") << int(Platform::No) << 0;
}

// Only the first tenant added brings up a question offering a contract, and the answer decides
// whether writeContractRequested fires and the contract editor opens. A second add, made after the
// records are cleared, must show no message and leave the spy count unchanged. Both rows are
// stored.
void TestTenantWindow::firstTenantAsksForAContractSecondDoesNot() {
    QFETCH(int, answer);
    QFETCH(int, contractsRequested);
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    TfrmMain* main = program.main();
    auto* commands = main->findChild<TenantCommands*>();
    QVERIFY(commands);
    // The spy is attached once and counts across both adds, so its size must still equal
    // contractsRequested after the second add.
    QSignalSpy contract(commands, &TenantCommands::writeContractRequested);

    env.platform.expectModal([](QDialog* window) {
        return fillAndPressOk(window,
                              {{QStringLiteral("txtFirstName"), QStringLiteral("Zoë")},
                               {QStringLiteral("txtLastName"), QStringLiteral("O'Brien \"Bo\" {Jr}")}});
    });
    // The scripted question text is only a fragment of the full message checked below, which opens
    // with a different sentence.
    env.platform.expectQuestion(QStringLiteral("Would you like to write a contract"),
                                Platform::Button(answer));
    // The string stays empty when no editor opens, and the comparison after the trigger relies on
    // that for the No row.
    QString contractWindow;
    if (contractsRequested > 0) {
        // Yes opens the contract editor for the new tenant; the user cancels it here.
        env.platform.expectModal([&](QDialog* window) {
            contractWindow = window->objectName();
            return int(QDialog::Rejected);
        });
    }
    // The menu action is used here and the pane button for the second add, so both ways of adding
    // are exercised.
    main->commands()->NewTenant1->trigger();
    QCOMPARE(contractWindow, contractsRequested > 0 ? QStringLiteral("frmEditContract") : QString());
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.at(0).icon, Platform::Icon::Information);
    // The two sentences are joined by \r\r. The names appear verbatim, quotes, apostrophe and
    // braces included, so the text must not be escaped.
    QCOMPARE(env.platform.messages.at(0).text,
             QStringLiteral("Tenants are placed into a rental by writing a contract with the tenant.\r\r"
                            "Would you like to write a contract with Zoë O'Brien \"Bo\" {Jr} now?"));
    QCOMPARE(contract.size(), contractsRequested);
    // A saved add plays one sound, while the cancelled add in cancelWritesNothing plays none.
    QCOMPARE(env.platform.soundsPlayed, 1);

    // The second tenant is not asked about: an unexpected question would fail the test.
    env.platform.clearRecords();
    // clearRecords has emptied the message list, so the isEmpty check below sees only what the
    // second add produced.
    env.platform.expectModal([](QDialog* window) {
        return fillAndPressOk(window, {{QStringLiteral("txtFirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("txtLastName"), QStringLiteral("Ames")}});
    });
    main->tenantPane()->btnNewTenant->click();
    QVERIFY(env.platform.scriptDone());
    QVERIFY(env.platform.messages.isEmpty());
    QCOMPARE(contract.size(), contractsRequested);
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM Tenant")), 2);
}

// Sets up a building with one unit and a tenant with a 2005 contract, then filters the list to
// current contracts on the first unit. It then adds a tenant from the tenant page. The add must
// reset both filter combo boxes, select the new tenant, list both tenants, show the tenant tab and
// show the Rental Address page.
void TestTenantWindow::addingShowsAllTenantsAndSelectsTheNewOne() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    TfrmMain* main = program.main();
    qint64 unitId = 0;
    TenantRows::insertBuildingWithUnit(QStringLiteral("Elm House"), QStringLiteral("1A"), &unitId);
    const qint64 ames = TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"));
    TenantRows::insertContract(ames, QDate(2005, 1, 1), QDate(2005, 12, 31));
    TenantPane* pane = main->tenantPane();
    pane->PopulateRentalComboBox();
    // Current contracts on the first unit: the new tenant, without a contract, would not be listed.
    pane->selectTenantView(1);
    pane->selectRental(1);
    // Applies the chosen view and rental, so the add starts from a filtered list, as the index
    // checks just below confirm.
    program.browser()->SetTenantSQLStatement();
    QCOMPARE(pane->cboTenantList->currentIndex(), 1);
    QCOMPARE(pane->cboRental->currentIndex(), 1);
    auto* addressPages = main->tenantPage()->findChild<QTabWidget*>(QStringLiteral("pgcAddress"));
    QVERIFY(addressPages);
    // Selects the last address page before the add. Afterwards the current page must be the one
    // titled Rental Address.
    addressPages->setCurrentIndex(addressPages->count() - 1);

    env.platform.expectModal([](QDialog* window) {
        return fillAndPressOk(window, {{QStringLiteral("txtFirstName"), QStringLiteral("Bea")},
                                       {QStringLiteral("txtLastName"), QStringLiteral("Zorn")}});
    });
    child<QPushButton>(main->tenantPage(), "btnAddNewTenant")->click();
    QVERIFY(env.platform.scriptDone());
    // The new tenant's id is found by its unique last name, so it can be compared with the
    // browser's current tenant.
    const qint64 zorn = Sql::scalar(Connections::main(),
                                    QStringLiteral("SELECT TenantID FROM Tenant WHERE LastName = 'Zorn'"))
                            .toLongLong();
    // Both combo boxes return to index 0, and the row count of 2 shows that the tenant without a
    // contract is now listed too.
    QCOMPARE(pane->cboTenantList->currentIndex(), 0);
    QCOMPARE(pane->cboRental->currentIndex(), 0);
    QCOMPARE(program.browser()->currentTenantId(), zorn);
    QCOMPARE(main->tenants()->sqlTenant->rowCount(), 2);
    QCOMPARE(main->pageControl()->currentIndex(), int(TfrmMain::TenantTab));
    QCOMPARE(addressPages->tabText(addressPages->currentIndex()), QStringLiteral("Rental Address"));
}

// With an empty list, the commands that create tenants or open the bin are enabled, and those
// needing a tenant are not. Adding one tenant enables the latter group, and sending it to the
// recycle bin disables it again.
void TestTenantWindow::editAndDeleteFollowTheTenantList() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    TfrmMain* main = program.main();
    MainCommands* c = main->commands();
    TenantPane* pane = main->tenantPane();
    TenantPage* page = main->tenantPage();
    // These objects must be enabled with an empty tenant list. They are checked only at the start.
    const QList<QObject*> always = {c->NewTenant1, c->TenantRecycleBin1, pane->btnNewTenant,
                                    child<QPushButton>(page, "btnPageNewTenant"),
                                    child<QPushButton>(page, "btnAddNewTenant")};
    // The actions, pane buttons and page buttons that need a tenant must switch on and off
    // together.
    const QList<QObject*> withTenants = {c->EditTenant1,
                                         c->DeleteTenant1,
                                         pane->btnEditTenant,
                                         pane->btnDeleteTenant,
                                         child<QPushButton>(page, "btnPageEditTenant"),
                                         child<QPushButton>(page, "btnPageDeleteTenant"),
                                         child<QPushButton>(page, "btnEditTenantInformation")};
    // Reading the enabled property through QObject lets QAction and QPushButton share one check.
    // objectName names whichever object fails.
    auto enabled = [](QObject* object) { return object->property("enabled").toBool(); };
    for (QObject* object : always)
        QVERIFY2(enabled(object), qPrintable(object->objectName()));
    for (QObject* object : withTenants)
        QVERIFY2(!enabled(object), qPrintable(object->objectName()));
    // Export is checked to be disabled both before the add and after the delete.
    QVERIFY(!pane->btnExportTenants->isEnabled());

    env.platform.expectModal([](QDialog* window) {
        return fillAndPressOk(window, {{QStringLiteral("txtFirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("txtLastName"), QStringLiteral("Ames")}});
    });
    env.platform.expectQuestion(QStringLiteral("Would you like to write a contract"), Platform::No);
    child<QPushButton>(page, "btnPageNewTenant")->click();
    for (QObject* object : withTenants)
        QVERIFY2(enabled(object), qPrintable(object->objectName()));

    // The only tenant goes to the recycle bin: the list is empty again.
    env.platform.expectQuestion(QStringLiteral("Are you sure you want to send Ann Ames"), Platform::Yes);
    // The delete acts on the tenant selected by the add, and the question names that tenant by
    // first and last name.
    c->DeleteTenant1->trigger();
    QVERIFY(env.platform.scriptDone());
    for (QObject* object : withTenants)
        QVERIFY2(!enabled(object), qPrintable(object->objectName()));
    QVERIFY(!pane->btnExportTenants->isEnabled());
}

// Each field in TenantRecords::TextFields receives a text with a leading space, curly quotes, an
// accented letter, braces and an apostrophe. Each must be stored exactly, leading space included.
// The dialog must open showing the existing names, no row may be added, the tenant stays undeleted
// and selected, and one sound plays.
void TestTenantWindow::editWritesEveryFieldAsTyped() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    const qint64 id = TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"));
    // The tenant is inserted straight into the database, so it must be listed and selected before
    // the edit button has a tenant to open.
    program.listAndSelect(id);

    QStringList seen;
    QList<QPair<QString, QString>> typed;
    // Control names are "txt" plus the field name. For a field named LastName, the control is
    // txtLastName and the text is " LastName “é” {x} '".
    for (const QString& field : TenantRecords::TextFields)
        typed.append(
            {QStringLiteral("txt") + field, QStringLiteral(" ") + field + QStringLiteral(" “é” {x} '")});
    // The names are read before fillAndPressOk runs, to show that the dialog opened on the
    // selected tenant.
    env.platform.expectModal([&](QDialog* window) {
        seen << window->findChild<QLineEdit*>(QStringLiteral("txtFirstName"))->text()
             << window->findChild<QLineEdit*>(QStringLiteral("txtLastName"))->text();
        return fillAndPressOk(window, typed);
    });
    program.main()->tenantPane()->btnEditTenant->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(seen, (QStringList{QStringLiteral("Ann"), QStringLiteral("Ames")}));
    for (const QString& field : TenantRecords::TextFields)
        QCOMPARE(TenantRows::field(id, field).toString(),
                 QStringLiteral(" ") + field + QStringLiteral(" “é” {x} '"));
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM Tenant")), 1);
    QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 0);
    QCOMPARE(program.browser()->currentTenantId(), id);
    QCOMPARE(env.platform.soundsPlayed, 1);
}

// Follows one tenant whose names hold an accent, quotes, an apostrophe and braces through adding,
// editing, a note, the recycle bin and restoring. Each step checks that the stored or shown text
// matches exactly.
void TestTenantWindow::unusualNamesLiveThroughEveryCommand() {
    TestEnvironment env(false);
    TenantProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    TfrmMain* main = program.main();
    const QString first = QStringLiteral("Zoë");
    const QString last = QStringLiteral("O'Brien \"Bo\" {Jr}");

    // Added
    env.platform.expectModal([&](QDialog* window) {
        return fillAndPressOk(
            window, {{QStringLiteral("txtFirstName"), first}, {QStringLiteral("txtLastName"), last}});
    });
    env.platform.expectQuestion(QStringLiteral("Would you like to write a contract with ") + first,
                                Platform::No);
    main->tenantPane()->btnNewTenant->click();
    QVERIFY(env.platform.scriptDone());
    // The table holds only this tenant, so an unfiltered scalar query returns its id.
    const qint64 id =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT TenantID FROM Tenant")).toLongLong();
    QCOMPARE(TenantRows::field(id, QStringLiteral("LastName")).toString(), last);
    // Listing and selecting the tenant gives the page buttons and the notes page a current tenant.
    program.listAndSelect(id);

    // Edited: a middle name with accents and braces
    env.platform.expectModal([](QDialog* window) {
        // Only the middle name is filled, and the checks below show that the other names survive
        // unchanged. The literal holds a single backslash between the braces.
        return fillAndPressOk(window, {{QStringLiteral("txtMiddleName"), QStringLiteral("Åsa {\\} ü")}});
    });
    child<QPushButton>(main->tenantPage(), "btnEditTenantInformation")->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(TenantRows::field(id, QStringLiteral("FirstName")).toString(), first);
    QCOMPARE(TenantRows::field(id, QStringLiteral("MiddleName")).toString(), QStringLiteral("Åsa {\\} ü"));
    QCOMPARE(TenantRows::field(id, QStringLiteral("LastName")).toString(), last);

    // Noted
    NotesPage* notes = main->notesPage();
    // The note is made with the subject typed and the tenant selected, which should produce
    // exactly one TenantNote row for its id.
    child<QLineEdit>(notes, "txtNoteSubject")->setText(QStringLiteral("Spoke with ") + first);
    child<QPushButton>(notes, "btnMakeNote")->click();
    // The list {id} is bound to the ? placeholder.
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote WHERE TenantID = ?"), {id}),
             1);

    // Binned
    env.platform.clearRecords();
    // The whole sentence is scripted here, so the names must appear unescaped between its fixed
    // parts.
    env.platform.expectQuestion(QStringLiteral("Are you sure you want to send ") + first + QLatin1Char(' ') +
                                    last + QStringLiteral(" to the Tenant Recycle Bin?"),
                                Platform::Yes);
    child<QPushButton>(main->tenantPage(), "btnPageDeleteTenant")->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 1);

    // Restored from the recycle bin
    env.platform.clearRecords();
    // Clicks Restore inside the bin dialog, then closes the dialog with reject and returns the
    // resulting code as the modal's result.
    env.platform.expectModal([](QDialog* window) {
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnRestore")), Qt::LeftButton);
        window->reject();
        return window->result();
    });
    main->commands()->TenantRecycleBin1->trigger();
    QVERIFY(env.platform.scriptDone());
    // The message shows the full name including the edited middle name, which confirms that the
    // edit persisted through binning and restoring.
    QCOMPARE(env.platform.messageTexts(),
             QStringList{first + QStringLiteral(" Åsa {\\} ü ") + last +
                         QStringLiteral(" has been restored to your tenant list.")});
    QCOMPARE(TenantRows::field(id, QStringLiteral("Deleted")).toInt(), 0);
    // Restoring must also make the restored tenant the current one.
    QCOMPARE(program.browser()->currentTenantId(), id);
}

MARVANE_TEST_MAIN(TestTenantWindow)
#include "tst_tenant_window.moc"
