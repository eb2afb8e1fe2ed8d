/*
 * Drives the first-run setup wizard through scripted dialogs and checks what it writes to the main
 * database. Each test queues handlers on env.platform in the order that dialogs and questions will
 * appear: expectModal handlers operate a dialog through its named widgets and return its result or
 * page, and expectQuestion entries give the answer to one message box. The wizard is reached
 * through runFirstRunCheck or runWizard, or built directly in deletingUnits. Afterwards the tests
 * compare the outcome, the recorded messages and row counts taken with RentalFixture helpers.
 * typeInto, click and page find widgets by object name, so renaming a widget breaks these tests.
 */
#include "app/initial_setup_window.h"
#include "data/data_module.h"
#include "rental_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

using namespace RentalFixture;

class TestInitialSetup : public QObject {
    Q_OBJECT
private slots:
    void newUserIsLedToTheTenantQuestion();
    void propertyPageWithoutOwnerAsksForOne();
    void unnamedPropertyStaysOnPropertyPage();
    void ownerWithoutNameWritesNoProperty();
    void backFromPropertyPageSkipsPropertyDialog();
    void closingUnfinishedEndsProgram_data();
    void closingUnfinishedEndsProgram();
    void ownerManagerIsOffered();
    void deletingUnits();

private:
    static void typeInto(QWidget* window, const QString& name, const QString& text);
    static void click(QWidget* window, const QString& name);
    static int page(QWidget* wizard);
};

void TestInitialSetup::typeInto(QWidget* window, const QString& name, const QString& text) {
    QTest::keyClicks(child<QLineEdit>(window, name), text);
}

// Looks for a push button first and falls back to a radio button, since both kinds are clicked by
// name; only the fallback lookup warns when neither exists.
void TestInitialSetup::click(QWidget* window, const QString& name) {
    QWidget* target = window->findChild<QPushButton*>(name);
    if (!target)
        target = child<QRadioButton>(window, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Returns the index of the pgcSetup stack, which the tests compare with
// TfrmInitialSetup::PropertyPage and with plain indexes such as 0 and 1.
int TestInitialSetup::page(QWidget* wizard) {
    return child<QStackedWidget>(wizard, QStringLiteral("pgcSetup"))->currentIndex();
}

// Walks a new user through all four pages and accepts the tenant question. It then checks the page
// states, what each dialog showed, and the Landlord, Building and Unit rows written.
void TestInitialSetup::newUserIsLedToTheTenantQuestion() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    // An empty database needs setup.
    QVERIFY(TfrmInitialSetup::isSetupNeeded(data));
    QStringList pageTitles;
    QList<bool> backEnabled;
    QString finishCaption;
    bool propertyCancelHidden = false;
    QList<int> copiedRooms;
    int ownersAtFirst = -1;
    QString newOwnerShown;
    QString propertyNameShown;

    // This lambda shadows RentalFixture::addUnit. It queues a unit-dialog handler that records the
    // double rooms the dialog starts with and names the unit, then clicks btnAddUnit to open the
    // dialog.
    auto addUnit = [&](QWidget* wizard, const QString& name) {
        env.platform.expectModal([&, name](QDialog* unit) {
            copiedRooms << child<QSpinBox>(unit, QStringLiteral("spnDoubleRooms"))->value();
            typeInto(unit, QStringLiteral("txtName"), name);
            click(unit, QStringLiteral("btnOK"));
            return unit->result();
        });
        click(wizard, QStringLiteral("btnAddUnit"));
    };
    // Each step appends the Back button's state on the page reached, so backEnabled gains one
    // entry per page; the screenshot is named after the 1-based page number.
    auto nextPage = [&](QWidget* wizard) {
        click(wizard, QStringLiteral("btnNext"));
        backEnabled << child<QPushButton>(wizard, QStringLiteral("btnBack"))->isEnabled();
        screenshot(wizard, QStringLiteral("wizard-page%1").arg(page(wizard) + 1));
    };

    // The whole wizard is one modal dialog. Handlers for the owner, property and unit dialogs are
    // queued inside it, each just before the click that opens it.
    env.platform.expectModal([&](QDialog* wizard) {
        pageTitles << wizard->windowTitle();
        backEnabled << child<QPushButton>(wizard, QStringLiteral("btnBack"))->isEnabled();
        // Page 1: the manager.
        typeInto(wizard, QStringLiteral("txtFirstName"), QStringLiteral("Maya"));
        typeInto(wizard, QStringLiteral("txtLastName"), QStringLiteral("Moss"));
        typeInto(wizard, QStringLiteral("txtPhoneNumber"), QStringLiteral("801-555-0100"));
        typeInto(wizard, QStringLiteral("txtCity"), QStringLiteral("Provo"));
        click(wizard, QStringLiteral("rbManagerOnly"));
        screenshot(wizard, QStringLiteral("wizard-page1"));
        nextPage(wizard);
        // Page 2: the property and a new owner.
        ownersAtFirst = child<QComboBox>(wizard, QStringLiteral("cboOwner"))->count();
        typeInto(wizard, QStringLiteral("txtPropertyName"), QStringLiteral("Golden Mill"));
        env.platform.expectModal([](QDialog* owner) {
            typeInto(owner, QStringLiteral("txtFirstName"), QStringLiteral("Ann"));
            typeInto(owner, QStringLiteral("txtLastName"), QStringLiteral("Ames"));
            click(owner, QStringLiteral("btnOK"));
            return owner->result();
        });
        click(wizard, QStringLiteral("btnNewOwner"));
        newOwnerShown = child<QComboBox>(wizard, QStringLiteral("cboOwner"))->currentText();
        screenshot(wizard, QStringLiteral("wizard-page2"));
        // This handler serves the dialog opened when Next leaves the property page, so it is
        // queued before nextPage. It sees the name typed on the page and fills in the phone and
        // room counts.
        env.platform.expectModal([&](QDialog* property) {
            propertyCancelHidden = !child<QPushButton>(property, QStringLiteral("btnCancel"))->isVisible();
            propertyNameShown = child<QLineEdit>(property, QStringLiteral("txtName"))->text();
            typeInto(property, QStringLiteral("txtPhoneNumber"), QStringLiteral("801-555-1234"));
            child<QSpinBox>(property, QStringLiteral("spnSingleRooms"))->setValue(1);
            child<QSpinBox>(property, QStringLiteral("spnDoubleRooms"))->setValue(2);
            child<QSpinBox>(property, QStringLiteral("spnTripleRooms"))->setValue(1);
            screenshot(property, QStringLiteral("wizard-property-dialog"));
            click(property, QStringLiteral("btnOK"));
            return property->result();
        });
        nextPage(wizard);
        // Page 3: two units.
        addUnit(wizard, QStringLiteral("101"));
        addUnit(wizard, QStringLiteral("102"));
        screenshot(wizard, QStringLiteral("wizard-page3"));
        nextPage(wizard);
        // Page 4: finish.
        finishCaption = child<QPushButton>(wizard, QStringLiteral("btnNext"))->text();
        click(wizard, QStringLiteral("btnNext"));
        return wizard->result();
    });
    env.platform.expectQuestion(
        QStringLiteral("The next step is to enter your tenants.  Would you like to add a tenant now?"),
        Platform::Yes);
    int rebuilds = 0;
    // The rebuild callback counts its calls, and one run of the wizard should call it once.
    const auto result = TfrmInitialSetup::runFirstRunCheck(data, nullptr, [&] { ++rebuilds; });

    QCOMPARE(result, TfrmInitialSetup::FirstRunResult::AddTenant);
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(pageTitles, QStringList({"Marvane Setup"}));
    // One entry comes from page 1 and one from each of the three nextPage calls: Back is disabled
    // only on the first page.
    QCOMPARE(backEnabled, QList<bool>({false, true, true, true}));
    QCOMPARE(finishCaption, QStringLiteral("&Finish"));
    QVERIFY(propertyCancelHidden);
    QCOMPARE(ownersAtFirst, 0);
    QCOMPARE(newOwnerShown, QStringLiteral("Ames, Ann"));
    QCOMPARE(propertyNameShown, QStringLiteral("Golden Mill"));
    // Each unit dialog starts with the property's double-room count of 2.
    QCOMPARE(copiedRooms, QList<int>({2, 2}));
    QCOMPARE(rebuilds, 1);
    QCOMPARE(env.platform.messages.size(), 1); // the tenant question only

    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM Landlord WHERE TypeCode = 1 AND FirstName = 'Maya' AND "
                             "LastName = 'Moss' AND City = 'Provo'")),
        1);
    // The new owner is found by last name with TypeCode 2, the addOwner default, and must have a
    // positive id.
    const qint64 owner =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT LandlordID FROM Landlord WHERE TypeCode = 2 "
                                                        "AND LastName = 'Ames'"))
            .toLongLong();
    QVERIFY(owner > 0);
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM Building WHERE Name = 'Golden Mill' AND LandlordID = ?"),
              {owner}),
        1);
    // Both units belong to Golden Mill. The expected 8 spaces match 1×1 + 2×2 + 1×3 from the
    // single, double and triple room counts set in the property dialog.
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Unit INNER JOIN Building ON Unit.BuildingID = Building.BuildingID "
                 "WHERE Building.Name = 'Golden Mill' AND Unit.NumberOfSpaces = 8 AND "
                 "Unit.PhoneNumber = '801-555-####'")),
             2);
    // The data module's queries must already show the new building and both units, without a
    // reopen.
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 1);
    QCOMPARE(data.sqlActiveUnits->rowCount(), 2);

    // The next start goes straight to the main window.
    env.reopen();
    QCOMPARE(TfrmInitialSetup::runFirstRunCheck(*env.data()), TfrmInitialSetup::FirstRunResult::NotNeeded);
}

// Next on the property page with a name but no owner shows an error and stays put. Rejecting then
// asks whether to quit, and Yes ends the wizard unfinished.
void TestInitialSetup::propertyPageWithoutOwnerAsksForOne() {
    TestEnvironment env;
    int stayedOn = -1;
    env.platform.expectModal([&](QDialog* wizard) {
        typeInto(wizard, QStringLiteral("txtFirstName"), QStringLiteral("Maya"));
        typeInto(wizard, QStringLiteral("txtLastName"), QStringLiteral("Moss"));
        click(wizard, QStringLiteral("rbManagerOnly"));
        click(wizard, QStringLiteral("btnNext"));
        typeInto(wizard, QStringLiteral("txtPropertyName"), QStringLiteral("Golden Mill"));
        click(wizard, QStringLiteral("btnNext"));
        stayedOn = page(wizard);
        // Queued before the reject because rejecting an unfinished wizard asks this question; the
        // text uses bare carriage returns as line breaks.
        env.platform.expectQuestion(
            QStringLiteral("You have not completed the Marvane setup.\r\rDo you want to close "
                           "Marvane and complete the setup another time?"),
            Platform::Yes);
        wizard->reject();
        return wizard->result();
    });
    QCOMPARE(TfrmInitialSetup::runWizard(*env.data()), TfrmInitialSetup::Outcome::NotCompleted);
    QCOMPARE(stayedOn, int(TfrmInitialSetup::PropertyPage));
    QCOMPARE(env.platform.messages.first().text, QStringLiteral("Please specify the owner of this property"));
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    // The property was never written, but the manager from page 1 was: one TypeCode 1 landlord
    // remains.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Landlord WHERE TypeCode = 1")), 1);
}

void TestInitialSetup::unnamedPropertyStaysOnPropertyPage() {
    TestEnvironment env;
    // An existing owner is added and sqlOwner is refreshed, so the wizard's owner list holds it
    // before the wizard opens.
    addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    env.data()->sqlOwner->refresh();
    int stayedOn = -1;
    int propertiesWhileUnnamed = -1;
    env.platform.expectModal([&](QDialog* wizard) {
        click(wizard, QStringLiteral("btnNext"));
        // The name is checked first: no property dialog, no property written.
        click(wizard, QStringLiteral("btnNext"));
        stayedOn = page(wizard);
        propertiesWhileUnnamed = count(QStringLiteral("SELECT COUNT(*) FROM Building"));
        typeInto(wizard, QStringLiteral("txtPropertyName"), QStringLiteral("Duplex"));
        env.platform.expectModal([](QDialog* property) {
            click(property, QStringLiteral("btnOK"));
            return property->result();
        });
        click(wizard, QStringLiteral("btnNext"));
        return page(wizard);
    });
    // The handler returns a page index instead of a dialog result, so runWizard's outcome is
    // turned into 1 or 0 for the comparison.
    const int finalPage =
        TfrmInitialSetup::runWizard(*env.data()) == TfrmInitialSetup::Outcome::Completed ? 1 : 0;
    QCOMPARE(finalPage, 1);
    QCOMPARE(stayedOn, int(TfrmInitialSetup::PropertyPage));
    QCOMPARE(propertiesWhileUnnamed, 0);
    QCOMPARE(env.platform.messageTexts(),
             QStringList({"Please enter the name of your rental property before proceeding"}));
    // LandlordID > 0 shows the property was tied to an owner, although the test never picked one.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building WHERE Name = 'Duplex' AND LandlordID > 0")),
             1);
}

// An owner chosen before the property has a name, Next, and quitting: no
// nameless property is written or left behind.
void TestInitialSetup::ownerWithoutNameWritesNoProperty() {
    TestEnvironment env;
    addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    addOwner(QStringLiteral("Bob"), QStringLiteral("Birch"));
    env.data()->sqlOwner->refresh();
    QList<int> properties;
    env.platform.expectModal([&](QDialog* wizard) {
        click(wizard, QStringLiteral("btnNext"));
        auto* owners = child<QComboBox>(wizard, QStringLiteral("cboOwner"));
        owners->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to act like a
        // user's choice.
        emit owners->activated(1);
        // Building counts are taken after the owner is chosen and after the refused Next, and both
        // must be 0.
        properties << count(QStringLiteral("SELECT COUNT(*) FROM Building"));
        click(wizard, QStringLiteral("btnNext"));
        properties << count(QStringLiteral("SELECT COUNT(*) FROM Building"));
        env.platform.expectQuestion(QStringLiteral("You have not completed the Marvane setup."),
                                    Platform::Yes);
        wizard->reject();
        return wizard->result();
    });
    QCOMPARE(TfrmInitialSetup::runWizard(*env.data()), TfrmInitialSetup::Outcome::NotCompleted);
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(properties, QList<int>({0, 0}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building")), 0);
    QCOMPARE(env.platform.messageTexts().first(),
             QStringLiteral("Please enter the name of your rental property before proceeding"));
}

// Next then Back returns to page 0 without a property dialog, and no handler is queued for one. A
// No to the quit question keeps the wizard open on page 0, and a second reject answered Yes ends
// it.
void TestInitialSetup::backFromPropertyPageSkipsPropertyDialog() {
    TestEnvironment env;
    addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    env.data()->sqlOwner->refresh();
    QList<int> pages;
    env.platform.expectModal([&](QDialog* wizard) {
        click(wizard, QStringLiteral("btnNext"));
        pages << page(wizard);
        click(wizard, QStringLiteral("btnBack"));
        pages << page(wizard);
        env.platform.expectQuestion(QStringLiteral("You have not completed the Marvane setup."),
                                    Platform::No);
        wizard->reject();
        // If the No answer had closed the wizard, -1 would be recorded instead of a page.
        pages << (wizard->isVisible() ? page(wizard) : -1);
        env.platform.expectQuestion(QStringLiteral("You have not completed the Marvane setup."),
                                    Platform::Yes);
        wizard->reject();
        return wizard->result();
    });
    TfrmInitialSetup::runWizard(*env.data());
    QCOMPARE(pages, QList<int>({1, 0, 0}));
    QVERIFY(env.platform.scriptDone());
}

// Two rows. Without a property, closing asks the quit question and ends the program; with a named
// property already stored, closing goes on to the tenant question.
void TestInitialSetup::closingUnfinishedEndsProgram_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("result");
    QTest::newRow("no property") << false << int(TfrmInitialSetup::FirstRunResult::EndProgram);
    QTest::newRow("named property") << true << int(TfrmInitialSetup::FirstRunResult::NoTenant);
}

void TestInitialSetup::closingUnfinishedEndsProgram() {
    QFETCH(bool, named);
    QFETCH(int, result);
    TestEnvironment env;
    if (named)
        addProperty(QStringLiteral("Golden Mill"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    // tblBuilding is refreshed so the data module sees the property inserted directly.
    env.data()->tblBuilding->refresh();
    env.platform.expectModal([&](QDialog* wizard) {
        // The quit question is queued only when no property exists; when one does, the close is
        // expected not to ask it.
        if (!named)
            env.platform.expectQuestion(QStringLiteral("You have not completed the Marvane setup."),
                                        Platform::Yes);
        wizard->close();
        return wizard->result();
    });
    // After the wizard, a stored property leads to the tenant question, and No gives NoTenant.
    if (named)
        env.platform.expectQuestion(QStringLiteral("The next step is to enter your tenants."), Platform::No);
    QCOMPARE(int(TfrmInitialSetup::runFirstRunCheck(*env.data())), result);
    QVERIFY(env.platform.scriptDone());
}

// The owner-manager choice is checked by default and the manager typed on page 1 is offered as the
// owner, so the property ends up tied to a TypeCode 3 landlord named Moss.
void TestInitialSetup::ownerManagerIsOffered() {
    TestEnvironment env;
    QString offered;
    bool ownerManagerChecked = false;
    env.platform.expectModal([&](QDialog* wizard) {
        ownerManagerChecked = child<QRadioButton>(wizard, QStringLiteral("rbOwnerManager"))->isChecked();
        typeInto(wizard, QStringLiteral("txtFirstName"), QStringLiteral("Maya"));
        typeInto(wizard, QStringLiteral("txtLastName"), QStringLiteral("Moss"));
        click(wizard, QStringLiteral("btnNext"));
        // Read right after Next: the manager's name appears as last, first.
        offered = child<QComboBox>(wizard, QStringLiteral("cboOwner"))->currentText();
        typeInto(wizard, QStringLiteral("txtPropertyName"), QStringLiteral("Duplex"));
        env.platform.expectModal([](QDialog* property) {
            click(property, QStringLiteral("btnOK"));
            return property->result();
        });
        click(wizard, QStringLiteral("btnNext"));
        return page(wizard);
    });
    QCOMPARE(TfrmInitialSetup::runWizard(*env.data()), TfrmInitialSetup::Outcome::Completed);
    QVERIFY(ownerManagerChecked);
    QCOMPARE(offered, QStringLiteral("Moss, Maya"));
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Building INNER JOIN Landlord ON Building.LandlordID = "
                 "Landlord.LandlordID WHERE Landlord.TypeCode = 3 AND Landlord.LastName = 'Moss'")),
             1);
}

// Builds the wizard directly over an existing property. Deleting with no units shows a message;
// after a unit is added and tblUnit is refreshed, a Yes to the confirmation that names the unit
// deletes it.
void TestInitialSetup::deletingUnits() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Golden Mill"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    env.data()->tblBuilding->refresh();
    TfrmInitialSetup wizard(*env.data());
    wizard.show();
    click(&wizard, QStringLiteral("btnDeleteUnit"));
    addUnit(property, QStringLiteral("101"));
    env.data()->tblUnit->refresh();
    env.platform.expectQuestion(QStringLiteral("Are you sure you want to delete unit \"101\"?"),
                                Platform::Yes);
    click(&wizard, QStringLiteral("btnDeleteUnit"));
    // Messages are recorded in order: the empty-list note from the first click, then the
    // confirmation.
    QCOMPARE(env.platform.messageTexts(), QStringList({"You have not entered any units to delete",
                                                       "Are you sure you want to delete unit \"101\"?"}));
    // The Yes answer removed the only unit row.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Unit")), 0);
    wizard.hide();
}

MARVANE_TEST_MAIN(TestInitialSetup)
#include "tst_initial_setup.moc"
