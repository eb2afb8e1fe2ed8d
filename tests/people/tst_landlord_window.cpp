/*
 * Tests the landlord window by writing Landlord rows directly to the database, refreshing the data
 * module's landlord datasets with reopenLandlords, and only then building a TfrmLandlord on those
 * datasets. Dialogs and message boxes pass through env.platform. A test scripts the modal windows
 * and answers it expects before pressing a button, then reads back the messages shown and the
 * programs launched. Outcomes are checked in the database with landlordField and landlordCount, in
 * the owner grid with ownerRows, and in the platform's record. Across the tests, TypeCode 2 rows
 * appear in the owner list; TypeCode 3 rows appear there with the owner-manager radio checked;
 * TypeCode 1 rows stay out of it with the manager-only radio checked.
 */
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "people/landlord_window.h"
#include "reports/report_output.h"
#include "support/test_environment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The landlord window: the owner list and its commands, the manager saved
// field by field, the manager's role, the owner's rentals, the secondary
// contact and the owner list export.
class TestLandlordWindow : public QObject {
    Q_OBJECT
private slots:
    void toolBarCaptionsAndHints();
    void newOwnerIsAnOwnerWithDefaultSeasons_data();
    void newOwnerIsAnOwnerWithDefaultSeasons();
    void editingTheOwnerManagerKeepsItsRole_data();
    void editingTheOwnerManagerKeepsItsRole();
    void roleRadiosMoveTheManagerInAndOutOfTheOwnerList();
    void deleteRefusesTheOwnerManager();
    void deleteAsksWithFirstAndLastNameOnly_data();
    void deleteAsksWithFirstAndLastNameOnly();
    void deleteOfAnOwnerRemovedMeanwhile();
    void commandsWithoutOwners_data();
    void commandsWithoutOwners();
    void managerFieldIsSavedOnLeavingIt();
    void closingPostsTheFieldBeingTyped_data();
    void closingPostsTheFieldBeingTyped();
    void typingForAMissingManagerStartsTheRow();
    void contactButtonOnlyInTheVizEdition_data();
    void contactButtonOnlyInTheVizEdition();
    void exportWritesTheOwnerList_data();
    void exportWritesTheOwnerList();
    void rentalsListUnitsOfActivePropertiesOnly();
    void secondaryContactKeepsGeneralAndOwnContact_data();
    void secondaryContactKeepsGeneralAndOwnContact();
};

namespace {
// Values in more go in first, so the three named fields override the same keys there; returns the
// new LandlordID.
qint64 addLandlord(int typeCode, const QString& first, const QString& last, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("TypeCode"), typeCode);
    values.insert(QStringLiteral("FirstName"), first);
    values.insert(QStringLiteral("LastName"), last);
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"), values);
}

// The data module's landlord datasets after rows were written behind their back.
void reopenLandlords(TfrmData& data) {
    // Called after the inserts and before the window is built, so the window starts on the new
    // rows.
    data.sqlOwner->refresh();
    data.sqlManager->refresh();
    data.tblLandlord->refresh();
}

QVariant landlordField(qint64 id, const QString& field) {
    // The field name becomes part of the statement text; only the id is bound.
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM Landlord WHERE LandlordID = ?").arg(field), {id});
}

int landlordCount() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Landlord")).toInt();
}

// Warns with the name before returning null, so a later failure on the result can be traced to the
// missing object.
template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

void press(QWidget* window, const QString& button) {
    // click() triggers the button without synthesized mouse events; a missing button fails the
    // test at the QVERIFY.
    QToolButton* found = child<QToolButton>(window, button);
    QVERIFY(found);
    found->click();
}

// The texts of the owner grid, one "Last|First|Middle|Phone" per row.
QStringList ownerRows(QWidget* window) {
    auto* grid = child<QAbstractItemView>(window, QStringLiteral("grdOwners"));
    QStringList rows;
    QAbstractItemModel* model = grid->model();
    // Cells are read through the model's display data, so a row with no middle name or phone ends
    // in "||".
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void typeInto(QLineEdit* edit, const QString& text) {
    // Focus comes first so that a later focus change leaves this field, and selecting the text
    // makes the typed keys replace it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Saves a picture of a window when MARVANE_SCREENSHOTS names a folder.
void screenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("MARVANE_SCREENSHOTS");
    // Does nothing when the variable is unset or empty.
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

void TestLandlordWindow::toolBarCaptionsAndHints() {
    TestEnvironment env;
    // Set before the window is built; the Contact button is visible only in this edition.
    programSettings().VersionCode = QStringLiteral("VIZ");
    TfrmLandlord window(*env.data());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Landlord Information"));
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("&Close"), QStringLiteral("Close")},
        {QStringLiteral("&New"), QStringLiteral("Add a new owner")},
        {QStringLiteral("&Edit"), QStringLiteral("Edit this owner")},
        {QStringLiteral("&Delete"), QStringLiteral("Delete this owner")},
        {QStringLiteral("Agremnt"), QStringLiteral("Management Agreement with this owner")},
        {QStringLiteral("Rentals"), QStringLiteral("Rentals under management for this owner")},
        {QStringLiteral("Contact"), QStringLiteral("Secondary contact information for this owner")},
        {QStringLiteral(" E&xport "), QStringLiteral("Export list of owners")}};
    // Actions are compared by position, so order counts as well as text and tooltip, and the count
    // must match the eight expected.
    const QList<QAction*> actions = child<QWidget>(&window, QStringLiteral("ToolBar1"))->actions();
    QCOMPARE(actions.size(), expected.size());
    for (qsizetype index = 0; index < actions.size(); ++index) {
        QCOMPARE(actions[index]->text(), expected[index].first);
        QCOMPARE(actions[index]->toolTip(), expected[index].second);
    }
    QCOMPARE(child<QGroupBox>(&window, QStringLiteral("grpOwners"))->title(), QStringLiteral("Owners"));
    QCOMPARE(child<QGroupBox>(&window, QStringLiteral("grpManager"))->title(), QStringLiteral("Manager"));
    QAbstractItemModel* grid = child<QAbstractItemView>(&window, QStringLiteral("grdOwners"))->model();
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles << grid->headerData(column, Qt::Horizontal).toString();
    // The owner grid's four column titles, in order.
    QCOMPARE(titles, (QStringList{QStringLiteral("Last Name"), QStringLiteral("First Name"),
                                  QStringLiteral("Middle"), QStringLiteral("Phone Number")}));
    screenshot(&window, QStringLiteral("landlord"));
}

void TestLandlordWindow::newOwnerIsAnOwnerWithDefaultSeasons_data() {
    QTest::addColumn<bool>("defineAgreement");
    QTest::newRow("agreement later") << false;
    QTest::newRow("agreement now") << true;
}

void TestLandlordWindow::newOwnerIsAnOwnerWithDefaultSeasons() {
    QFETCH(bool, defineAgreement);
    TestEnvironment env;
    TfrmLandlord window(*env.data());
    window.show();
    // The owner dialog is filled in and confirmed as a user would do it; the lambda returns the
    // dialog's result after the OK click.
    env.platform.expectModal([](QDialog* owner) {
        QTest::keyClicks(owner->findChild<QLineEdit*>(QStringLiteral("txtFirstName")), QStringLiteral("Ann"));
        QTest::keyClicks(owner->findChild<QLineEdit*>(QStringLiteral("txtLastName")), QStringLiteral("Ames"));
        QTest::mouseClick(owner->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return owner->result();
    });
    // The question names the owner by first and last name; the answer decides whether the
    // agreement window comes next.
    env.platform.expectQuestion(
        QStringLiteral("Would you like to define the management agreement with Ann Ames now?"),
        defineAgreement ? Platform::Yes : Platform::No);
    QString agreementTitle;
    if (defineAgreement)
        env.platform.expectModal([&agreementTitle](QDialog* agreement) {
            agreementTitle = agreement->windowTitle();
            return int(QDialog::Accepted);
        });
    press(&window, QStringLiteral("tlbtnNew"));

    QVERIFY2(env.platform.scriptDone(), qPrintable(env.platform.unusedScript().join(QLatin1Char('\n'))));
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Information);
    QCOMPARE(landlordCount(), 1);
    const qint64 id = env.data()->sqlOwner->value(QStringLiteral("LandlordID")).toLongLong();
    // The new row is an owner (TypeCode 2) with the default season months, and its address fields
    // read back empty.
    QCOMPARE(landlordField(id, QStringLiteral("TypeCode")).toInt(), 2);
    QCOMPARE(landlordField(id, QStringLiteral("SSBeginMonth")).toInt(), 5);
    QCOMPARE(landlordField(id, QStringLiteral("FWBeginMonth")).toInt(), 9);
    QCOMPARE(landlordField(id, QStringLiteral("Address1")).toString(), QString());
    QCOMPARE(landlordField(id, QStringLiteral("City")).toString(), QString());
    // The grid shows the new owner with a blank middle name and phone.
    QCOMPARE(ownerRows(&window), QStringList{QStringLiteral("Ames|Ann||")});
    // The agreement window's title names the owner too; after No it never opens and the title
    // stays empty.
    QCOMPARE(agreementTitle, defineAgreement ? QStringLiteral("Management Agreement - Ann Ames") : QString());
}

void TestLandlordWindow::editingTheOwnerManagerKeepsItsRole_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("Edit button") << false;
    QTest::newRow("double-click on the grid") << true;
}

void TestLandlordWindow::editingTheOwnerManagerKeepsItsRole() {
    QFETCH(bool, byDoubleClick);
    TestEnvironment env;
    addLandlord(2, QStringLiteral("Bob"), QStringLiteral("Adams"));
    // A manager of TypeCode 3 with a phone, next to a plain owner.
    const qint64 manager = addLandlord(3, QStringLiteral("Mia"), QStringLiteral("Moss"),
                                       {{QStringLiteral("PhoneNumber"), QStringLiteral("555-0100")}});
    TfrmData& data = *env.data();
    reopenLandlords(data);
    // The cursor is moved to the manager before the window opens, so the window opens on it and
    // its role radio shows owner-manager.
    QVERIFY(data.sqlOwner->locate(QStringLiteral("LandlordID"), manager));
    TfrmLandlord window(data);
    window.show();
    QVERIFY(child<QRadioButton>(&window, QStringLiteral("rdoOwnerManager"))->isChecked());

    QString shownFirstName;
    env.platform.expectModal([&shownFirstName](QDialog* owner) {
        auto* first = owner->findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
        shownFirstName = first->text();
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("Maria"));
        QTest::mouseClick(owner->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return owner->result();
    });
    if (byDoubleClick) {
        auto* grid = child<QAbstractItemView>(&window, QStringLiteral("grdOwners"));
        // Row 1 holds the manager, matching the order checked at the end; the single click selects
        // it before the double-click.
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else {
        press(&window, QStringLiteral("tlbtnEdit"));
    }

    QVERIFY(env.platform.scriptDone());
    // The dialog opened with the manager's current first name.
    QCOMPARE(shownFirstName, QStringLiteral("Mia"));
    // The edit keeps TypeCode 3, the window's first-name field and the grid show the new name, and
    // the cursor stays on the manager.
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 3);
    QCOMPARE(landlordField(manager, QStringLiteral("FirstName")).toString(), QStringLiteral("Maria"));
    QCOMPARE(child<QLineEdit>(&window, QStringLiteral("txtFirstName"))->text(), QStringLiteral("Maria"));
    QCOMPARE(data.sqlOwner->value(QStringLiteral("LandlordID")).toLongLong(), manager);
    QCOMPARE(ownerRows(&window),
             (QStringList{QStringLiteral("Adams|Bob||"), QStringLiteral("Moss|Maria||555-0100")}));
}

void TestLandlordWindow::roleRadiosMoveTheManagerInAndOutOfTheOwnerList() {
    TestEnvironment env;
    addLandlord(2, QStringLiteral("Bob"), QStringLiteral("Adams"));
    // TypeCode 1 keeps this landlord out of the owner list, with the manager-only radio checked.
    const qint64 manager = addLandlord(1, QStringLiteral("Mia"), QStringLiteral("Moss"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    auto* ownerManager = child<QRadioButton>(&window, QStringLiteral("rdoOwnerManager"));
    auto* managerOnly = child<QRadioButton>(&window, QStringLiteral("rdoManagerOnly"));
    QVERIFY(managerOnly->isChecked());
    QCOMPARE(ownerRows(&window), QStringList{QStringLiteral("Adams|Bob||")});

    // Each click writes the new TypeCode at once and rebuilds the owner list: 3 adds the manager's
    // row, and 1 removes it again.
    QTest::mouseClick(ownerManager, Qt::LeftButton);
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 3);
    QCOMPARE(ownerRows(&window), (QStringList{QStringLiteral("Adams|Bob||"), QStringLiteral("Moss|Mia||")}));

    QTest::mouseClick(managerOnly, Qt::LeftButton);
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 1);
    QCOMPARE(ownerRows(&window), QStringList{QStringLiteral("Adams|Bob||")});
}

void TestLandlordWindow::deleteRefusesTheOwnerManager() {
    TestEnvironment env;
    // The only landlord is the owner-manager, so it is the selected owner when Delete is pressed.
    const qint64 manager = addLandlord(3, QStringLiteral("Mia"), QStringLiteral("Moss"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    press(&window, QStringLiteral("tlbtnDelete"));

    // A single information message and no question; the row and its role stay.
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.first().text, QStringLiteral("The Marvane Manager cannot be deleted."));
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 3);
    // The grid still lists the manager.
    QCOMPARE(ownerRows(&window).size(), 1);
}

void TestLandlordWindow::deleteAsksWithFirstAndLastNameOnly_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestLandlordWindow::deleteAsksWithFirstAndLastNameOnly() {
    QFETCH(bool, confirmed);
    TestEnvironment env;
    // The middle name is stored but left out of the question, which also keeps its two spaces
    // before the second sentence.
    addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"),
                {{QStringLiteral("MiddleName"), QStringLiteral("Beth")}});
    addLandlord(2, QStringLiteral("Carl"), QStringLiteral("Cole"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    const QString question =
        QStringLiteral("Are you sure you want to delete Ann Ames?  This action cannot be reversed");
    env.platform.expectQuestion(question, confirmed ? Platform::Yes : Platform::No);
    press(&window, QStringLiteral("tlbtnDelete"));

    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages.first().text, question);
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Confirmation);
    // Yes leaves only the second owner; No keeps both, the first with its middle name in the grid.
    // The row count follows the grid.
    const QStringList expected =
        confirmed ? QStringList{QStringLiteral("Cole|Carl||")}
                  : QStringList{QStringLiteral("Ames|Ann|Beth|"), QStringLiteral("Cole|Carl||")};
    QCOMPARE(ownerRows(&window), expected);
    QCOMPARE(landlordCount(), int(expected.size()));
}

void TestLandlordWindow::deleteOfAnOwnerRemovedMeanwhile() {
    TestEnvironment env;
    const qint64 owner = addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    // The row is deleted after the window has loaded the owner, so Delete still finds it selected
    // and asks.
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM Landlord WHERE LandlordID = ?"), {owner});
    env.platform.expectQuestion(QStringLiteral("Are you sure you want to delete Ann Ames?"), Platform::Yes);
    press(&window, QStringLiteral("tlbtnDelete"));

    // The last message is an error naming the missing LandlordID.
    QCOMPARE(env.platform.messages.last().text,
             QStringLiteral("Selected Landlord (%1) not found.").arg(owner));
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Error);
}

void TestLandlordWindow::commandsWithoutOwners_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("edit") << "tlbtnEdit"
                          << "You have no owners to edit.";
    QTest::newRow("delete") << "tlbtnDelete"
                            << "You have no owners to delete.";
}

void TestLandlordWindow::commandsWithoutOwners() {
    QFETCH(QString, button);
    QFETCH(QString, message);
    TestEnvironment env;
    // Only a manager-only landlord exists, so the owner list is empty and each button reports that
    // instead of acting.
    addLandlord(1, QStringLiteral("Mia"), QStringLiteral("Moss"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    press(&window, button);
    QCOMPARE(env.platform.messageTexts(), QStringList{message});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    // The manager row is untouched.
    QCOMPARE(landlordCount(), 1);
}

void TestLandlordWindow::managerFieldIsSavedOnLeavingIt() {
    TestEnvironment env;
    const qint64 manager = addLandlord(3, QStringLiteral("Mia"), QStringLiteral("Moss"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    // The window is made active and waited for, since focus changes, which trigger the save,
    // deliver focus events only in an active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typeInto(child<QLineEdit>(&window, QStringLiteral("txtLastName")), QStringLiteral("Moss-Lee"));
    // Typing alone writes nothing; moving focus to another field saves the last name.
    QCOMPARE(landlordField(manager, QStringLiteral("LastName")).toString(), QStringLiteral("Moss"));

    child<QLineEdit>(&window, QStringLiteral("txtCity"))->setFocus();
    QCOMPARE(landlordField(manager, QStringLiteral("LastName")).toString(), QStringLiteral("Moss-Lee"));
    QCOMPARE(ownerRows(&window), QStringList{QStringLiteral("Moss-Lee|Mia||")});
    // The save updated the existing row, and the owner grid shows it because this manager is
    // TypeCode 3.
    QCOMPARE(landlordCount(), 1);
}

void TestLandlordWindow::closingPostsTheFieldBeingTyped_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Close button") << false;
    QTest::newRow("Escape") << true;
}

void TestLandlordWindow::closingPostsTheFieldBeingTyped() {
    QFETCH(bool, byEscape);
    TestEnvironment env;
    const qint64 manager = addLandlord(1, QStringLiteral("Mia"), QStringLiteral("Moss"));
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    // Typed without leaving the field, so only closing can post it.
    QTest::keyClicks(child<QLineEdit>(&window, QStringLiteral("txtCity")), QStringLiteral("Ames"));
    if (byEscape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        press(&window, QStringLiteral("tlbtnClose"));
    // Both ways close the window and write the city; the TypeCode stays 1.
    QVERIFY(!window.isVisible());
    QCOMPARE(landlordField(manager, QStringLiteral("City")).toString(), QStringLiteral("Ames"));
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 1);
}

void TestLandlordWindow::typingForAMissingManagerStartsTheRow() {
    TestEnvironment env;
    TfrmLandlord window(*env.data());
    window.show();
    auto* managerOnly = child<QRadioButton>(&window, QStringLiteral("rdoManagerOnly"));
    // With no landlord the manager-only radio starts unchecked, and clicking it creates no row.
    QVERIFY(!managerOnly->isChecked());
    QTest::mouseClick(managerOnly, Qt::LeftButton);
    QCOMPARE(landlordCount(), 0);
    // Typing into the manager fields starts a row, written on close with TypeCode 1 and the typed
    // values.
    QTest::keyClicks(child<QLineEdit>(&window, QStringLiteral("txtLastName")), QStringLiteral("Moss"));
    QTest::keyClicks(child<QLineEdit>(&window, QStringLiteral("txtZip")), QStringLiteral("50010"));
    press(&window, QStringLiteral("tlbtnClose"));

    QCOMPARE(landlordCount(), 1);
    const qint64 manager = env.data()->sqlManager->value(QStringLiteral("LandlordID")).toLongLong();
    QCOMPARE(landlordField(manager, QStringLiteral("TypeCode")).toInt(), 1);
    QCOMPARE(landlordField(manager, QStringLiteral("LastName")).toString(), QStringLiteral("Moss"));
    QCOMPARE(landlordField(manager, QStringLiteral("Zip")).toString(), QStringLiteral("50010"));
    // sqlOwner stays empty because the new row is TypeCode 1.
    QVERIFY(env.data()->sqlOwner->isEmpty());
}

void TestLandlordWindow::contactButtonOnlyInTheVizEdition_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("visible");
    // The empty edition string is the standard row.
    QTest::newRow("standard") << "" << false;
    QTest::newRow("VIZ") << "VIZ" << true;
}

void TestLandlordWindow::contactButtonOnlyInTheVizEdition() {
    QFETCH(QString, edition);
    QFETCH(bool, visible);
    TestEnvironment env;
    programSettings().VersionCode = edition;
    TfrmLandlord window(*env.data());
    window.show();
    QCOMPARE(child<QToolButton>(&window, QStringLiteral("tlbtnContact"))->isVisible(), visible);
    // The Export button shows in both editions.
    QVERIFY(child<QToolButton>(&window, QStringLiteral("tlbtnExport"))->isVisible());
}

void TestLandlordWindow::exportWritesTheOwnerList_data() {
    QTest::addColumn<bool>("withOwners");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QByteArray>("expected");
    // Lines end in CR LF; two header lines and a blank line come before the column titles.
    const QByteArray head = "Powered by Marvane\r\nMarvane Landlords (as of 6/15/2005)\r\n\r\n";
    // With no owners the file still carries the header and the column titles.
    QTest::newRow("no owners") << false << "\t"
                               << head + "Last Name\tFirst Name\tMiddle Name\tPhone Number\tAddress\tLine 2\t"
                                         "City\tState\tZip\tRole\r\n";
    // Rows follow last-name order, not insertion order. The Role column reads Owner for TypeCode 2
    // and Owner/Manager for TypeCode 3, empty fields leave adjacent delimiters, and a quote inside
    // a name is written as it is.
    QTest::newRow("owners in list order")
        << true << ";"
        << head + "Last Name;First Name;Middle Name;Phone Number;Address;Line 2;"
                  "City;State;Zip;Role\r\n"
                  "Ames;Ann;Beth;555-0101;1 Elm St;Apt 2;Ames;IA;50010;Owner\r\n"
                  "Moss;Mia;;;;;;;;Owner/Manager\r\n"
                  "Ortiz;José \"J\";;;;;;;;Owner\r\n";
}

void TestLandlordWindow::exportWritesTheOwnerList() {
    QFETCH(bool, withOwners);
    QFETCH(QString, delimiter);
    QFETCH(QByteArray, expected);
    TestEnvironment env;
    // The spreadsheet program set here is what the export launches, with the file as its argument.
    programSettings().Spreadsheet = QStringLiteral("/usr/bin/localc");
    programSettings().Delimiter = delimiter;
    // The manager-only landlord is added in both rows, and neither expected file lists it.
    addLandlord(1, QStringLiteral("Max"), QStringLiteral("Manager"));
    if (withOwners) {
        addLandlord(2, QStringLiteral("José \"J\""), QStringLiteral("Ortiz"));
        addLandlord(3, QStringLiteral("Mia"), QStringLiteral("Moss"));
        addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"),
                    {{QStringLiteral("MiddleName"), QStringLiteral("Beth")},
                     {QStringLiteral("PhoneNumber"), QStringLiteral("555-0101")},
                     {QStringLiteral("Address1"), QStringLiteral("1 Elm St")},
                     {QStringLiteral("Address2"), QStringLiteral("Apt 2")},
                     {QStringLiteral("City"), QStringLiteral("Ames")},
                     {QStringLiteral("State"), QStringLiteral("IA")},
                     {QStringLiteral("Zip"), QStringLiteral("50010")}});
    }
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();
    press(&window, QStringLiteral("tlbtnExport"));

    // The file sits in the report directory under a fixed name; its bytes must match exactly.
    const QString path = ReportOutput::reportDirectory() + QStringLiteral("Landlord.txt");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(file.readAll(), expected);
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches.first().program, QStringLiteral("/usr/bin/localc"));
    // The path is passed wrapped in double quotes, and nothing is shown to the user.
    QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QVERIFY(env.platform.messages.isEmpty());
}

void TestLandlordWindow::rentalsListUnitsOfActivePropertiesOnly() {
    TestEnvironment env;
    const qint64 owner = addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"),
                                     {{QStringLiteral("MiddleName"), QStringLiteral("Beth")}});
    const qint64 other = addLandlord(2, QStringLiteral("Carl"), QStringLiteral("Cole"));
    // Unactive is stored as 1 for an inactive property.
    auto addProperty = [](const QString& name, qint64 landlord, bool active) {
        return Sql::insert(Connections::main(), QStringLiteral("Building"),
                           {{QStringLiteral("Name"), name},
                            {QStringLiteral("LandlordID"), landlord},
                            {QStringLiteral("Unactive"), active ? 0 : 1}});
    };
    auto addUnit = [](qint64 property, const QString& name, const QString& address) {
        Sql::insert(Connections::main(), QStringLiteral("Unit"),
                    {{QStringLiteral("BuildingID"), property},
                     {QStringLiteral("Name"), name},
                     {QStringLiteral("AddressLine1"), address},
                     {QStringLiteral("City"), QStringLiteral("Ames")},
                     {QStringLiteral("State"), QStringLiteral("IA")},
                     {QStringLiteral("Zip"), QStringLiteral("50010")}});
    };
    // Units are inserted out of order, 2 before 1, so the expected order shows the list sorted by
    // unit name rather than by insertion.
    const qint64 maple = addProperty(QStringLiteral("Maple"), owner, true);
    addUnit(maple, QStringLiteral("2"), QStringLiteral("5 Maple Ave"));
    addUnit(maple, QStringLiteral("1"), QStringLiteral("3 Maple Ave"));
    // Besides the active Maple and Birch, the owner has an inactive Oak, and another owner has an
    // active Elm; neither may appear.
    addUnit(addProperty(QStringLiteral("Birch"), owner, true), QStringLiteral("A"),
            QStringLiteral("9 Birch Rd"));
    addUnit(addProperty(QStringLiteral("Oak"), owner, false), QStringLiteral("1"),
            QStringLiteral("7 Oak St"));
    addUnit(addProperty(QStringLiteral("Elm"), other, true), QStringLiteral("1"), QStringLiteral("1 Elm St"));
    TfrmData& data = *env.data();
    reopenLandlords(data);
    // The cursor is put on the owner whose rentals are listed.
    QVERIFY(data.sqlOwner->locate(QStringLiteral("LandlordID"), owner));
    TfrmLandlord window(data);
    window.show();

    QString title;
    QStringList rows;
    QStringList headers;
    // The script reads the rentals grid's titles and cells while the dialog is open, then closes
    // it with the dialog's own Close button.
    env.platform.expectModal([&](QDialog* rentals) {
        title = rentals->windowTitle();
        screenshot(rentals, QStringLiteral("owner-rentals"));
        QAbstractItemModel* model =
            child<QAbstractItemView>(rentals, QStringLiteral("grdOwnerProperties"))->model();
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        press(rentals, QStringLiteral("tlbtnClose"));
        return rentals->result();
    });
    press(&window, QStringLiteral("tlbtnRentals"));

    // The title uses the first and last name without the middle name.
    QCOMPARE(title, QStringLiteral("Rentals under management owned by Ann Ames"));
    QCOMPARE(headers, (QStringList{QStringLiteral("Property"), QStringLiteral("Unit"),
                                   QStringLiteral("Address"), QStringLiteral("Line 2"),
                                   QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Zip")}));
    QCOMPARE(rows, (QStringList{QStringLiteral("Birch|A|9 Birch Rd||Ames|IA|50010"),
                                QStringLiteral("Maple|1|3 Maple Ave||Ames|IA|50010"),
                                QStringLiteral("Maple|2|5 Maple Ave||Ames|IA|50010")}));
}

void TestLandlordWindow::secondaryContactKeepsGeneralAndOwnContact_data() {
    QTest::addColumn<bool>("uniqueBefore");
    QTest::addColumn<bool>("uniqueAfter");
    // Each row starts from one contact choice and switches to the other.
    QTest::newRow("general to unique") << false << true;
    QTest::newRow("unique to general keeps the owner's contact") << true << false;
}

void TestLandlordWindow::secondaryContactKeepsGeneralAndOwnContact() {
    QFETCH(bool, uniqueBefore);
    QFETCH(bool, uniqueAfter);
    TestEnvironment env;
    programSettings().VersionCode = QStringLiteral("VIZ");
    // The general contact lives in program settings, apart from the owner's own contact fields.
    programSettings().ContactName = QStringLiteral("Front Desk");
    const qint64 owner = addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"),
                                     {{QStringLiteral("UseSpecificContact"), uniqueBefore ? 1 : 0},
                                      {QStringLiteral("ContactName"), QStringLiteral("Carl Cole")},
                                      {QStringLiteral("ContactPhone"), QStringLiteral("555-0199")}});
    reopenLandlords(*env.data());
    TfrmLandlord window(*env.data());
    window.show();

    // Set to the opposite of what the checks expect, so a script that never runs fails the
    // comparisons.
    bool panelShownBefore = !uniqueBefore;
    bool panelShownAfter = !uniqueAfter;
    QString groupTitle;
    QString generalNameShown;
    env.platform.expectModal([&](QDialog* contact) {
        // The unique-contact panel is read before and after the radio click, to see whether it is
        // shown or hidden.
        auto* panel = child<QWidget>(contact, QStringLiteral("pnlUniqueContact"));
        panelShownBefore = panel->isVisible();
        groupTitle = child<QGroupBox>(contact, QStringLiteral("grpOwnerContact"))->title();
        generalNameShown = child<QLineEdit>(contact, QStringLiteral("txtGeneralName"))->text();
        screenshot(contact, QStringLiteral("secondary-contact"));
        // The general phone is edited in both rows and must reach program settings.
        typeInto(child<QLineEdit>(contact, QStringLiteral("txtGeneralPhone")), QStringLiteral("555-0142"));
        QTest::mouseClick(child<QRadioButton>(contact, uniqueAfter ? QStringLiteral("rdoUniqueContact")
                                                                   : QStringLiteral("rdoGeneralContact")),
                          Qt::LeftButton);
        panelShownAfter = panel->isVisible();
        // The owner's own address is typed only after switching to the unique contact.
        if (uniqueAfter)
            typeInto(child<QLineEdit>(contact, QStringLiteral("txtContactAddress")),
                     QStringLiteral("2 Oak St"));
        // Closes through the dialog's own Close button, after which the script returns the
        // dialog's result.
        press(contact, QStringLiteral("tlbtnClose"));
        return contact->result();
    });
    // Only the VIZ edition shows this button, hence the setting above.
    press(&window, QStringLiteral("tlbtnContact"));

    QCOMPARE(groupTitle, QStringLiteral("Secondary Contact for rentals owned by Ann Ames"));
    // The general name shown comes from program settings.
    QCOMPARE(generalNameShown, QStringLiteral("Front Desk"));
    QCOMPARE(panelShownBefore, uniqueBefore);
    QCOMPARE(panelShownAfter, uniqueAfter);
    // The general name stays and the general phone changes, while the owner's own name and phone
    // stay as they were in both directions.
    QCOMPARE(programSettings().ContactName, QStringLiteral("Front Desk"));
    QCOMPARE(programSettings().ContactPhone, QStringLiteral("555-0142"));
    QCOMPARE(landlordField(owner, QStringLiteral("UseSpecificContact")).toInt(), uniqueAfter ? 1 : 0);
    QCOMPARE(landlordField(owner, QStringLiteral("ContactName")).toString(), QStringLiteral("Carl Cole"));
    QCOMPARE(landlordField(owner, QStringLiteral("ContactPhone")).toString(), QStringLiteral("555-0199"));
    // The owner's address is empty unless it was typed while the unique contact was chosen.
    QCOMPARE(landlordField(owner, QStringLiteral("ContactAddress")).toString(),
             uniqueAfter ? QStringLiteral("2 Oak St") : QString());
}

MARVANE_TEST_MAIN(TestLandlordWindow)
#include "tst_landlord_window.moc"
