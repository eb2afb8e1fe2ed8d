/*
 * Drives the notes page of the running tenant program the way a user would. Each test builds a
 * Fixture, selects one tenant and records notes through the page's date, subject and details
 * inputs and its Make Note button. It then checks the TenantNote table, the notes dataset and the
 * page's widgets. Edit and delete go through scripted platform answers: expectModal for the edit
 * dialog and expectQuestion for the delete confirmation, with scriptDone confirming that the
 * scripted dialog was reached. The platform double also counts sounds and records shown messages,
 * which the tests use to tell whether a save happened.
 */
#include "common/widgets/collapsible_input_group.h"
#include "data/dataset.h"
#include "people/notes_page.h"
#include "people/tenant_notes.h"
#include "property/dataset_grid_widget.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"
#include "tenant_program.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class TestTenantNotes : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so every page built later uses a zero step delay for its
    // collapsible input groups.
    void initTestCase() { CollapsibleInputGroup::setStepDelay(0); }
    void recordingKeepsTheDateForTheNextNote_data();
    void recordingKeepsTheDateForTheNextNote();
    void notesOnOneDateKeepTheirStoredOrder();
    void selectedNoteShowsItsDetails();
    void editingTheDateMovesTheNoteAndKeepsItSelected();
    void cancelledEditWritesNothing();
    void deletingTheLastNoteDisablesTheButtons_data();
    void deletingTheLastNoteDisablesTheButtons();
    void notesFollowTheSelectedTenant();

private:
    // The program with one selected tenant.
    struct Fixture {
        // Declared before program, so the environment is built first and torn down last around the
        // program it hosts.
        TestEnvironment env{false};
        TenantProgram program;
        qint64 tenantId = 0;
        NotesPage* page() const { return program.main()->notesPage(); }
        Dataset* notes() const { return program.tenants()->sqlTenantNote; }
        // Details default to an empty string, so a note recorded without details still clears
        // whatever the details box held before.
        void record(const QDate& date, const QString& subject, const QString& details = QString()) const {
            child<QDateEdit>(page(), "dtpNoteDate")->setDate(date);
            child<QLineEdit>(page(), "txtNoteSubject")->setText(subject);
            child<QPlainTextEdit>(page(), "txtNoteDetails")->setPlainText(details);
            child<QPushButton>(page(), "btnMakeNote")->click();
        }
        // Summary values of the notes dataset in its row order, which is also the order the grid
        // shows.
        QStringList subjects() const {
            QStringList list;
            for (int row = 0; row < notes()->rowCount(); ++row)
                list << notes()->value(row, QStringLiteral("Summary")).toString();
            return list;
        }
    };
    static void start(Fixture& f) {
        QVERIFY2(f.program.started, qPrintable(f.program.error));
        // The last name mixes an apostrophe, double quotes and braces, so any text or SQL the
        // notes page builds from the tenant is exercised with those characters.
        f.tenantId =
            TenantRows::insertTenant(QStringLiteral("Zoë"), QString(), QStringLiteral("O'Brien \"Bo\" {Jr}"));
        f.program.listAndSelect(f.tenantId);
        // Make Note must be usable as soon as a tenant is selected, before any note exists.
        QVERIFY(child<QPushButton>(f.page(), "btnMakeNote")->isEnabled());
    }
};

void TestTenantNotes::recordingKeepsTheDateForTheNextNote_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("details");
    // The rows cover quoted, braced, two-line details; nothing typed at all; and non-ASCII text.
    // Each must be stored and shown unchanged.
    QTest::newRow("subject and details") << "Called about the heater"
                                         << "Said: \"it's {broken}\"\nTwo lines.";
    QTest::newRow("nothing typed") << QString() << QString();
    QTest::newRow("accents") << "Zoë's café"
                             << "Ünïcødé ✓";
}

void TestTenantNotes::recordingKeepsTheDateForTheNextNote() {
    QFETCH(QString, subject);
    QFETCH(QString, details);
    Fixture f;
    start(f);
    const QDate date(2005, 3, 7);
    f.record(date, subject, details);

    // Reads the table directly, so the stored row is checked independently of the page's dataset.
    QSqlQuery row = Sql::exec(Connections::main(),
                              QStringLiteral("SELECT TenantID, Date, Summary, Notes FROM TenantNote"));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toLongLong(), f.tenantId);
    // The date is stored as a serial day number, so it is compared with the number SerialDate
    // gives for the picked date.
    QCOMPARE(row.value(1).toDouble(), double(SerialDate::fromDate(date)));
    QCOMPARE(row.value(2).toString(), subject);
    QCOMPARE(row.value(3).toString(), details);
    QVERIFY(!row.next());
    // After a note is made, the picker keeps its date while the subject and details are emptied
    // for the next note.
    QCOMPARE(child<QDateEdit>(f.page(), "dtpNoteDate")->date(), date);
    QVERIFY(child<QLineEdit>(f.page(), "txtNoteSubject")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>(f.page(), "txtNoteDetails")->toPlainText().isEmpty());
    QCOMPARE(f.env.platform.soundsPlayed, 1);
    QCOMPARE(f.notes()->rowCount(), 1);
    // The read-only text box shows the details of the note just made, which becomes the current
    // row.
    QCOMPARE(child<QPlainTextEdit>(f.page(), "txtNoteText")->toPlainText(), details);
    QVERIFY(child<QPushButton>(f.page(), "spdbtnEditNote")->isEnabled());
    QVERIFY(child<QPushButton>(f.page(), "spdbtnDeleteNote")->isEnabled());

    // The next note gets the same date without touching the picker.
    child<QLineEdit>(f.page(), "txtNoteSubject")->setText(QStringLiteral("next"));
    child<QPushButton>(f.page(), "btnMakeNote")->click();
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote WHERE Date = ?"),
                               {SerialDate::fromDate(date)}),
             2);
    QCOMPARE(f.env.platform.soundsPlayed, 2);
}

void TestTenantNotes::notesOnOneDateKeepTheirStoredOrder() {
    Fixture f;
    start(f);
    // Five notes over three dates are entered out of order. The expected list is sorted by date,
    // and the three notes on 2 April keep the order in which they were recorded.
    f.record(QDate(2005, 4, 2), QStringLiteral("second on the 2nd"));
    f.record(QDate(2005, 4, 9), QStringLiteral("on the 9th"));
    f.record(QDate(2005, 4, 2), QStringLiteral("third on the 2nd"));
    f.record(QDate(2005, 3, 30), QStringLiteral("first"));
    f.record(QDate(2005, 4, 2), QStringLiteral("fourth on the 2nd"));
    QCOMPARE(f.subjects(), (QStringList{"first", "second on the 2nd", "third on the 2nd", "fourth on the 2nd",
                                        "on the 9th"}));
    // The grid shows the same order, with the date in the short date format.
    QAbstractItemModel* grid = child<DatasetGrid>(f.page(), "grdNotes")->model();
    QCOMPARE(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Subject"));
    QCOMPARE(grid->index(2, 1).data().toString(), QStringLiteral("third on the 2nd"));
    // Row 2 is the second note on 2 April; the date column shows month/day/year without leading
    // zeros.
    QCOMPARE(grid->index(2, 0).data().toString(), QStringLiteral("4/2/2005"));
}

void TestTenantNotes::selectedNoteShowsItsDetails() {
    Fixture f;
    start(f);
    f.record(QDate(2005, 1, 1), QStringLiteral("a"), QStringLiteral("details of a"));
    f.record(QDate(2005, 1, 2), QStringLiteral("b"), QStringLiteral("details of b"));
    DatasetGrid* grid = child<DatasetGrid>(f.page(), "grdNotes");
    // Selecting a grid row moves the notes dataset, and the text box follows it.
    grid->selectRow(0);
    QCOMPARE(child<QPlainTextEdit>(f.page(), "txtNoteText")->toPlainText(), QStringLiteral("details of a"));
    grid->selectRow(1);
    QCOMPARE(child<QPlainTextEdit>(f.page(), "txtNoteText")->toPlainText(), QStringLiteral("details of b"));
    QVERIFY(child<QPlainTextEdit>(f.page(), "txtNoteText")->isReadOnly());
}

void TestTenantNotes::editingTheDateMovesTheNoteAndKeepsItSelected() {
    Fixture f;
    start(f);
    f.record(QDate(2005, 1, 10), QStringLiteral("a"), QStringLiteral("details of a"));
    f.record(QDate(2005, 2, 10), QStringLiteral("b"));
    f.record(QDate(2005, 3, 10), QStringLiteral("c"));
    // Row 0 is the note dated 10 January, the one the edit dialog must open on.
    child<DatasetGrid>(f.page(), "grdNotes")->selectRow(0);
    const int soundsBefore = f.env.platform.soundsPlayed;

    QString seenSubject;
    QDate seenDate;
    // The script runs when the edit dialog opens modally. It records what the dialog was loaded
    // with, changes all three fields and presses OK, then returns the dialog's result as the
    // modal's outcome.
    f.env.platform.expectModal([&](QDialog* window) {
        auto* date = window->findChild<QDateEdit*>(QStringLiteral("dtpDate"));
        seenDate = date->date();
        seenSubject = window->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->text();
        // QCOMPARE returns from its enclosing function on failure, so it is wrapped in a void
        // lambda; the outer lambda must return the dialog result.
        [&] { QCOMPARE(window->focusWidget(), date); }();
        date->setDate(QDate(2005, 4, 1));
        window->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("a, later"));
        window->findChild<QPlainTextEdit*>(QStringLiteral("txtDetails"))
            ->setPlainText(QStringLiteral("moved"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return window->result();
    });
    child<QPushButton>(f.page(), "spdbtnEditNote")->click();
    QVERIFY(f.env.platform.scriptDone());
    QCOMPARE(seenDate, QDate(2005, 1, 10));
    QCOMPARE(seenSubject, QStringLiteral("a"));
    // Moving note a to 1 April sorts it after b (10 February) and c (10 March). It becomes row 2
    // and stays the selected row in both the dataset and the grid.
    QCOMPARE(f.subjects(), (QStringList{"b", "c", "a, later"}));
    QCOMPARE(f.notes()->currentRow(), 2);
    QCOMPARE(child<DatasetGrid>(f.page(), "grdNotes")->currentIndex().row(), 2);
    QCOMPARE(child<QPlainTextEdit>(f.page(), "txtNoteText")->toPlainText(), QStringLiteral("moved"));
    // One more sound than before marks exactly one saved edit.
    QCOMPARE(f.env.platform.soundsPlayed, soundsBefore + 1);
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote WHERE Date = ?"),
                               {SerialDate::fromDate(QDate(2005, 4, 1))}),
             1);
}

void TestTenantNotes::cancelledEditWritesNothing() {
    Fixture f;
    start(f);
    f.record(QDate(2005, 1, 10), QStringLiteral("a"));
    f.env.platform.expectModal([](QDialog* window) {
        window->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("changed"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        return window->result();
    });
    // A double-click on a note does what "Edit" does.
    emit child<DatasetGrid>(f.page(), "grdNotes")
        ->doubleClicked(child<DatasetGrid>(f.page(), "grdNotes")->model()->index(0, 1));
    QVERIFY(f.env.platform.scriptDone());
    QCOMPARE(f.subjects(), QStringList{"a"});
    // The one sound is from recording the note; cancelling adds none.
    QCOMPARE(f.env.platform.soundsPlayed, 1);
}

void TestTenantNotes::deletingTheLastNoteDisablesTheButtons_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("notesLeft");
    // Yes deletes the only note, leaving none; No keeps it.
    QTest::newRow("yes") << int(Platform::Yes) << 0;
    QTest::newRow("no") << int(Platform::No) << 1;
}

void TestTenantNotes::deletingTheLastNoteDisablesTheButtons() {
    QFETCH(int, answer);
    QFETCH(int, notesLeft);
    Fixture f;
    start(f);
    NotesPage* page = f.page();
    // With no notes yet, Edit and Delete start disabled.
    QVERIFY(!child<QPushButton>(page, "spdbtnEditNote")->isEnabled());
    QVERIFY(!child<QPushButton>(page, "spdbtnDeleteNote")->isEnabled());
    f.record(QDate(2005, 1, 10), QStringLiteral("only"), QStringLiteral("text"));
    QVERIFY(child<QPushButton>(page, "spdbtnEditNote")->isEnabled());
    QVERIFY(child<QPushButton>(page, "spdbtnDeleteNote")->isEnabled());

    f.env.platform.expectQuestion(TenantNotes::DeleteQuestion, Platform::Button(answer));
    child<QPushButton>(page, "spdbtnDeleteNote")->click();
    QVERIFY(f.env.platform.scriptDone());
    // The line breaks in the question are carriage returns, not line feeds.
    QCOMPARE(f.env.platform.messages.at(0).text,
             QStringLiteral(
                 "Are you sure you want to delete the selected note?\r\rThis action cannot be reversed."));
    QCOMPARE(f.env.platform.messages.at(0).icon, Platform::Icon::Confirmation);
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote")), notesLeft);
    QCOMPARE(f.notes()->rowCount(), notesLeft);
    const bool any = notesLeft > 0;
    QCOMPARE(child<QPushButton>(page, "spdbtnEditNote")->isEnabled(), any);
    QCOMPARE(child<QPushButton>(page, "spdbtnDeleteNote")->isEnabled(), any);
    // Export stays disabled in both outcomes.
    QVERIFY(!child<QPushButton>(page, "spdbtnExportNotes")->isEnabled());
    // The text box is emptied when no note remains; otherwise it still shows the kept note's
    // details.
    QCOMPARE(child<QPlainTextEdit>(page, "txtNoteText")->toPlainText(),
             any ? QStringLiteral("text") : QString());
}

void TestTenantNotes::notesFollowTheSelectedTenant() {
    Fixture f;
    start(f);
    f.record(QDate(2005, 1, 10), QStringLiteral("Zoë's note"));
    const qint64 other = TenantRows::insertTenant(QStringLiteral("Ann"), QString(), QStringLiteral("Ames"));
    // Selecting the second tenant reloads the notes dataset for that tenant, so it starts empty
    // and the next note is stored under that tenant's id.
    f.program.listAndSelect(other);
    QCOMPARE(f.program.tenants()->selectedTenantId(), other);
    QCOMPARE(f.notes()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(f.page(), "spdbtnEditNote")->isEnabled());
    f.record(QDate(2005, 1, 11), QStringLiteral("Ann's note"));
    f.program.listAndSelect(f.tenantId);
    // Back on the first tenant, only its own note is listed, while the database still holds the
    // other tenant's note.
    QCOMPARE(f.subjects(), QStringList{"Zoë's note"});
    QCOMPARE(TenantRows::count(QStringLiteral("SELECT COUNT(*) FROM TenantNote WHERE TenantID = ?"), {other}),
             1);
}

MARVANE_TEST_MAIN(TestTenantNotes)
#include "tst_tenant_notes.moc"
