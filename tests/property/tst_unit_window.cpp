/*
 * Tests for TfrmUnit, the rentals dialog that lists properties and their units and opens the
 * property, unit and owner dialogs from buttons and menus. Each test seeds the database through
 * RentalFixture and opens the window on the shared TfrmData cursors. It drives the window by
 * clicks, menu actions or direct calls, then checks database rows, cursor positions and the
 * messages and questions recorded by env.platform. Dialogs opened along the way are driven by
 * scripts queued with env.platform.expectModal. Each script runs when its dialog opens and returns
 * that dialog's result, and a script can itself queue further dialogs or questions. The cases
 * cover new-unit defaults copied from the property, bed counts derived from room counts,
 * activation and deletion, the apply-to-all-units action, owner selection, and the refresh signals
 * sent on close.
 */
#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "property/property_status.h"
#include "property/unit_window.h"
#include "rental_fixture.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace RentalFixture;

class TestUnitWindow : public QObject {
    Q_OBJECT
private slots:
    void newUnitTakesPropertyPhone_data();
    void newUnitTakesPropertyPhone();
    void unitDialogStoresBedCount();
    void activationCorrectsBedCount();
    void deactivateAndActivateTwice();
    void deletingOnlyUnitDropsPropertyFromActiveList();
    void deletingPropertyKeepsFinancialHistory();
    void nothingToDelete_data();
    void nothingToDelete();
    void defaultOnlyWithUnits();
    void defaultAppliesPropertyToEveryUnit();
    void defaultRecountsTheBedsOfEveryUnit();
    void propertyNeedsOwner();
    void newOwnerFromPropertyDialog();
    void contextMenusFollowEntries();
    void closingRefreshesRentalLists();
    void positionsOnContractUnit();

private:
    static QDialog* showRentals(TestEnvironment& env, TfrmUnit& window);
};

// Shows the rentals window as the main window does; the test then acts in it.
QDialog* TestUnitWindow::showRentals(TestEnvironment& env, TfrmUnit& window) {
    // tblBuilding is refreshed before the window appears; processEvents then lets queued events
    // run before the test acts.
    env.data()->tblBuilding->refresh();
    window.show();
    QCoreApplication::processEvents();
    // The window itself is the dialog that is returned.
    return &window;
}

namespace {
// Types an amount over the shown one, as after tabbing into the box.
void typeAmount(QWidget* dialog, const QString& name, const QString& text) {
    auto* edit = child<TVornMask>(dialog, name);
    // Selecting first makes the keystrokes replace the current amount.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QAction* menuAction(QWidget* window, const QString& menu, const QString& action) {
    auto* found = window->findChild<QMenu*>(menu);
    // Emitting aboutToShow lets the menu update its items' text and enabled state as it would
    // before a popup; the function returns nullptr when no action has that object name.
    emit found->aboutToShow();
    for (QAction* candidate : found->actions())
        if (candidate->objectName() == action)
            return candidate;
    return nullptr;
}

void click(QWidget* window, const QString& button) {
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}
} // namespace

void TestUnitWindow::newUnitTakesPropertyPhone_data() {
    QTest::addColumn<QString>("propertyPhone");
    QTest::addColumn<QString>("unitPhone");
    // The unit's phone is the property's number without its last four characters, plus "####":
    // "555-1234" gives "555-####" and "1234" gives "####". Numbers shorter than four are kept
    // whole, so "123" gives "123####".
    QTest::newRow("seven digits") << "555-1234"
                                  << "555-####";
    QTest::newRow("three characters") << "123"
                                      << "123####";
    QTest::newRow("empty") << ""
                           << "####";
    QTest::newRow("exactly four") << "1234"
                                  << "####";
}

void TestUnitWindow::newUnitTakesPropertyPhone() {
    QFETCH(QString, propertyPhone);
    QFETCH(QString, unitPhone);
    TestEnvironment env;
    addProperty(
        QStringLiteral("Birch Hall"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")),
        {{QStringLiteral("PhoneNumber"), propertyPhone}, {QStringLiteral("City"), QStringLiteral("Provo")}});
    TfrmUnit window(*env.data());
    showRentals(env, window);
    QString shownPhone;
    env.platform.expectModal([&](QDialog* dialog) {
        // Read before typing, to capture the value the dialog filled in.
        shownPhone = child<QLineEdit>(dialog, QStringLiteral("txtPhoneNumber"))->text();
        QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("txtName")), QStringLiteral("101"));
        click(dialog, QStringLiteral("btnOK"));
        return dialog->result();
    });
    // With no unit yet, btnNewUnit opens the unit dialog that the script above fills in as unit
    // 101.
    click(&window, QStringLiteral("btnNewUnit"));

    QCOMPARE(shownPhone, unitPhone);
    // Both the derived phone and the city are copied from the property into the saved unit.
    QCOMPARE(count(QStringLiteral(
                       "SELECT COUNT(*) FROM Unit WHERE Name = '101' AND PhoneNumber = ? AND City = 'Provo'"),
                   {unitPhone}),
             1);
    // After saving, tblUnit is positioned on the new unit.
    QCOMPARE(env.data()->tblUnit->text(QStringLiteral("Name")), QStringLiteral("101"));
}

void TestUnitWindow::unitDialogStoresBedCount() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch Hall"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    const qint64 unit = addUnit(property, QStringLiteral("1A"), {{QStringLiteral("NumberOfSpaces"), 2}});
    TfrmUnit window(*env.data());
    showRentals(env, window);
    // The flag is cleared first, so the final check shows that saving the unit sets it.
    env.data()->SetVacancyUpdateNeeded(false);
    QStringList rentTips;
    env.platform.expectModal([&](QDialog* dialog) {
        // The term abbreviations explain themselves on their headings and amounts.
        for (const char* name : {"lblSSRent", "ntmskSSRentSingle", "lblFWRent", "ntmskFWRentTriple"})
            rentTips << dialog->findChild<QWidget*>(QLatin1String(name))
                            ->toolTip()
                            .section(QLatin1Char(':'), 0, 0);
        child<QSpinBox>(dialog, QStringLiteral("spnSingleRooms"))->setValue(1);
        child<QSpinBox>(dialog, QStringLiteral("spnDoubleRooms"))->setValue(2);
        child<QSpinBox>(dialog, QStringLiteral("spnTripleRooms"))->setValue(1);
        typeAmount(dialog, QStringLiteral("ntmskFWRentDouble"), QStringLiteral("297.50"));
        screenshot(dialog, QStringLiteral("unit-dialog"));
        click(dialog, QStringLiteral("btnOK"));
        return dialog->result();
    });
    // The dialog opens on 1A, the only unit.
    click(&window, QStringLiteral("btnEditUnit"));

    QCOMPARE(rentTips, QStringList({"Spring/summer term rent", "Spring/summer term rent",
                                    "Fall/winter term rent", "Fall/winter term rent"}));
    // The bed count is derived from the rooms, 1 single + 2 doubles × 2 + 1 triple × 3 = 8,
    // replacing the stored 2.
    QCOMPARE(field(QStringLiteral("Unit"), QStringLiteral("UnitID"), unit, QStringLiteral("NumberOfSpaces"))
                 .toInt(),
             8);
    QCOMPARE(Money::fromDb(field(QStringLiteral("Unit"), QStringLiteral("UnitID"), unit,
                                 QStringLiteral("FWRentDouble"))),
             Money::fromCents(29750));
    QVERIFY(env.data()->GetVacancyUpdateNeeded());
}

void TestUnitWindow::activationCorrectsBedCount() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch Hall"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    const qint64 unit = addUnit(property, QStringLiteral("1A"),
                                {{QStringLiteral("SingleRooms"), 1},
                                 {QStringLiteral("DoubleRooms"), 2},
                                 {QStringLiteral("TripleRooms"), 1},
                                 {QStringLiteral("NumberOfSpaces"), 3}});
    TfrmUnit window(*env.data());
    showRentals(env, window);
    // Just showing the window recounts the beds, 1 + 2 × 2 + 1 × 3 = 8, replacing the stored 3.
    QCOMPARE(field(QStringLiteral("Unit"), QStringLiteral("UnitID"), unit, QStringLiteral("NumberOfSpaces"))
                 .toInt(),
             8);
}

void TestUnitWindow::deactivateAndActivateTwice() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch Hall"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    addUnit(property, QStringLiteral("1A"));
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    showRentals(env, window);
    QStringList captions;
    QList<int> activeProperties;
    for (int round = 0; round < 4; ++round) {
        QAction* toggle =
            menuAction(&window, QStringLiteral("mnuProperty"), QStringLiteral("mnuToggleActive"));
        // The caption is read fresh each round, after aboutToShow has updated it.
        captions << toggle->text();
        toggle->trigger();
        // The properties-with-units query leaves out an inactive property, so its row count
        // follows each toggle.
        activeProperties << data.sqlBuildingWithUnit->rowCount();
    }
    QCOMPARE(captions, QStringList({"Deactivate Property", "Activate Property", "Deactivate Property",
                                    "Activate Property"}));
    QCOMPARE(env.platform.messageTexts(),
             QStringList({"Birch Hall has been deactivated.", "Birch Hall has been activated.",
                          "Birch Hall has been deactivated.", "Birch Hall has been activated."}));
    // The count is 0 after each deactivation and 1 after each activation; four toggles leave the
    // property active.
    QCOMPARE(activeProperties, QList<int>({0, 1, 0, 1}));
    QVERIFY(!PropertyIsInactive(property));
    QCOMPARE(
        field(QStringLiteral("Building"), QStringLiteral("BuildingID"), property, QStringLiteral("Unactive"))
            .toInt(),
        0);
}

void TestUnitWindow::deletingOnlyUnitDropsPropertyFromActiveList() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch Hall"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    addUnit(property, QStringLiteral("Basement"));
    TfrmData& data = *env.data();
    data.sqlBuildingWithUnit->refresh();
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 1);
    TfrmUnit window(data);
    showRentals(env, window);
    env.platform.expectQuestion(
        QStringLiteral("Are you sure you want to delete the unit \"Basement\"?\r\rIf you proceed"),
        Platform::Yes);
    click(&window, QStringLiteral("btnDeleteUnit"));
    // With its only unit gone, there is nothing left to edit.
    QVERIFY(!child<QPushButton>(&window, QStringLiteral("btnEditUnit"))->isEnabled());
    window.reject();

    // The property drops out of the list of properties with units, but it stays active and remains
    // in Building.
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 0);
    QVERIFY(!PropertyIsInactive(property));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building")), 1);
}

void TestUnitWindow::deletingPropertyKeepsFinancialHistory() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    const qint64 doomed = addProperty(QStringLiteral("Aspen"), owner);
    const qint64 kept = addProperty(QStringLiteral("Birch"), owner);
    QList<qint64> contracts;
    // Two units on Aspen, each with a contract.
    for (const QString& name : {QStringLiteral("A1"), QStringLiteral("A2")}) {
        const qint64 unit = addUnit(doomed, name);
        contracts << Sql::insert(Connections::main(), QStringLiteral("Contract"),
                                 {{QStringLiteral("BuildingID"), doomed}, {QStringLiteral("UnitID"), unit}});
    }
    const qint64 keptUnit = addUnit(kept, QStringLiteral("B1"));
    Sql::insert(Connections::main(), QStringLiteral("Contract"),
                {{QStringLiteral("BuildingID"), kept}, {QStringLiteral("UnitID"), keptUnit}});
    // A payment on one of Aspen's contracts and a fee on the other.
    Sql::insert(Connections::main(), QStringLiteral("Payment"),
                {{QStringLiteral("ContractID"), contracts[0]}});
    Sql::insert(Connections::main(), QStringLiteral("Fee"), {{QStringLiteral("ContractID"), contracts[1]}});
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    showRentals(env, window);
    // The window opens on Aspen, the property to be deleted.
    QCOMPARE(data.tblBuilding->text(QStringLiteral("Name")), QStringLiteral("Aspen"));
    env.platform.expectQuestion(
        QStringLiteral(
            "If you proceed, all information associated with this property, including all units in the\r"
            "property and all contracts on those units (past, present, and future), will also be deleted."
            "\r\rIf you wish to retain this information, either backup your database prior to deleting, or "
            "deactivate the property instead of deleting it.\r\rAre you sure you want to delete the property "
            "\"Aspen\"?"),
        Platform::Yes);
    click(&window, QStringLiteral("btnDeleteProperty"));

    // Aspen, its units and its contracts are gone, while Birch's unit and contract remain; the
    // payment and fee of the deleted contracts are kept.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Unit")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Contract WHERE UnitID = ?"), {keptUnit}), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payment")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Fee")), 1);
    // The cursors move on to the remaining property and its unit.
    QCOMPARE(data.tblBuilding->text(QStringLiteral("Name")), QStringLiteral("Birch"));
    QCOMPARE(data.tblUnit->text(QStringLiteral("Name")), QStringLiteral("B1"));
}

void TestUnitWindow::nothingToDelete_data() {
    QTest::addColumn<bool>("unnamedProperty");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("no property") << false << "btnDeleteProperty"
                                 << "You have not entered any properties to delete";
    // A property with an empty name counts as no property to delete.
    QTest::newRow("one unnamed property") << true << "btnDeleteProperty"
                                          << "You have not entered any properties to delete";
    QTest::newRow("no unit") << true << "btnDeleteUnit"
                             << "You have not entered any units to delete";
}

void TestUnitWindow::nothingToDelete() {
    QFETCH(bool, unnamedProperty);
    QFETCH(QString, button);
    QFETCH(QString, message);
    TestEnvironment env;
    // A property with no name and owner 0.
    if (unnamedProperty)
        addProperty(QString(), 0);
    TfrmUnit window(*env.data());
    showRentals(env, window);
    // The delete methods are called directly rather than through the buttons.
    if (button == QLatin1String("btnDeleteUnit"))
        window.DeleteUnit();
    else
        window.DeleteProperty();
    // Exactly one message is shown, the one for that kind of record.
    QCOMPARE(env.platform.messageTexts(), QStringList({message}));
}

void TestUnitWindow::defaultOnlyWithUnits() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    addProperty(QStringLiteral("Aspen (no units)"), owner);
    addUnit(addProperty(QStringLiteral("Birch"), owner), QStringLiteral("B1"));
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    showRentals(env, window);
    QList<bool> offered;
    for (int row = 0; row < 2; ++row) {
        // Row 0 is Aspen, which has no units, and row 1 is Birch, which has one; only Birch's
        // dialog shows btnDefault.
        data.tblBuilding->setCurrentRow(row);
        env.platform.expectModal([&](QDialog* dialog) {
            offered << child<QPushButton>(dialog, QStringLiteral("btnDefault"))->isVisible();
            // Cancel leaves the database untouched, so two properties remain at the end.
            click(dialog, QStringLiteral("btnCancel"));
            return dialog->result();
        });
        click(&window, QStringLiteral("btnEditProperty"));
    }
    // A new property has no units yet either.
    env.platform.expectModal([&](QDialog* dialog) {
        offered << child<QPushButton>(dialog, QStringLiteral("btnDefault"))->isVisible();
        click(dialog, QStringLiteral("btnCancel"));
        return dialog->result();
    });
    click(&window, QStringLiteral("btnNewProperty"));
    QCOMPARE(offered, QList<bool>({false, true, false}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Building")), 2);
}

void TestUnitWindow::defaultAppliesPropertyToEveryUnit() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")),
                    {{QStringLiteral("PhoneNumber"), QStringLiteral("555-1234")}});
    // B1 has four single rooms and B2 a pool; the property's values overwrite both.
    addUnit(property, QStringLiteral("B1"), {{QStringLiteral("SingleRooms"), 4}});
    addUnit(property, QStringLiteral("B2"), {{QStringLiteral("Pool"), 1}});
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    showRentals(env, window);
    env.platform.expectModal([&](QDialog* dialog) {
        child<QSpinBox>(dialog, QStringLiteral("spnDoubleRooms"))->setValue(2);
        typeAmount(dialog, QStringLiteral("ntmskSSRentDouble"), QStringLiteral("310"));
        // Queued inside the dialog's script, so it answers the confirmation that btnDefault
        // raises.
        env.platform.expectQuestion(
            QStringLiteral("This action will apply the information on this screen to all the "
                           "units in this property.\r\rThe process will overwrite"),
            Platform::Yes);
        click(dialog, QStringLiteral("btnDefault"));
        const bool stillOpen = dialog->isVisible();
        click(dialog, QStringLiteral("btnCancel"));
        // Accepted only if the dialog stayed open after applying; -1 marks that it closed early.
        return stillOpen ? int(QDialog::Accepted) : -1;
    });
    click(&window, QStringLiteral("btnEditProperty"));

    QCOMPARE(env.platform.messageTexts().last(), QStringLiteral("Complete"));
    // Both units now carry the property's room counts, its rent and the derived phone, with single
    // rooms and pool reset to zero.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Unit WHERE COALESCE(SingleRooms, 0) = 0 AND "
                                  "DoubleRooms = 2 AND Pool = 0 "
                                  "AND SSRentDouble = ? AND PhoneNumber = '555-####'"),
                   {Money::fromUnits(310).toDb()}),
             2);
    // The property itself was saved before its units took its values.
    QCOMPARE(field(QStringLiteral("Building"), QStringLiteral("BuildingID"), property,
                   QStringLiteral("DoubleRooms"))
                 .toInt(),
             2);
    // Although the dialog was cancelled afterwards, the property record was saved and the cursor
    // is back in browse state.
    QCOMPARE(data.tblBuilding->state(), TableCursor::State::Browse);
}

// After "&Default" every unit counts the beds of its new bedrooms, not only
// the one the rentals window showed.
void TestUnitWindow::defaultRecountsTheBedsOfEveryUnit() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    // Stored counts of 3 that the new room layout must replace.
    const qint64 first = addUnit(property, QStringLiteral("B1"),
                                 {{QStringLiteral("SingleRooms"), 3}, {QStringLiteral("NumberOfSpaces"), 3}});
    const qint64 second =
        addUnit(property, QStringLiteral("B2"),
                {{QStringLiteral("TripleRooms"), 1}, {QStringLiteral("NumberOfSpaces"), 3}});
    TfrmUnit window(*env.data());
    showRentals(env, window);
    env.platform.expectModal([&](QDialog* dialog) {
        child<QSpinBox>(dialog, QStringLiteral("spnSingleRooms"))->setValue(1);
        child<QSpinBox>(dialog, QStringLiteral("spnDoubleRooms"))->setValue(2);
        env.platform.expectQuestion(QStringLiteral("This action will apply the information"), Platform::Yes);
        click(dialog, QStringLiteral("btnDefault"));
        click(dialog, QStringLiteral("btnCancel"));
        return int(QDialog::Rejected);
    });
    click(&window, QStringLiteral("btnEditProperty"));
    // Both the dialog script and the queued question were used.
    QVERIFY(env.platform.scriptDone());
    // 1 single + 2 doubles × 2 = 5 beds in each unit.
    for (const qint64 unit : {first, second})
        QCOMPARE(
            field(QStringLiteral("Unit"), QStringLiteral("UnitID"), unit, QStringLiteral("NumberOfSpaces"))
                .toInt(),
            5);
}

void TestUnitWindow::propertyNeedsOwner() {
    TestEnvironment env;
    addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    const qint64 second = addOwner(QStringLiteral("Bo"), QStringLiteral("Baker"));
    // The owner of this property was deleted.
    const qint64 property = addProperty(QStringLiteral("Birch"), 999);
    TfrmData& data = *env.data();
    data.sqlOwner->refresh();
    TfrmUnit window(data);
    showRentals(env, window);
    int shownSelection = 0;
    env.platform.expectModal([&](QDialog* dialog) {
        auto* owners = child<QComboBox>(dialog, QStringLiteral("cboOwner"));
        shownSelection = owners->currentIndex();
        click(dialog, QStringLiteral("btnOK"));
        // OK without an owner must keep the dialog open; if the dialog closed, the script ends
        // with -1.
        if (!dialog->isVisible())
            return -1;
        // Owners are listed as "Last, First".
        owners->setCurrentIndex(owners->findText(QStringLiteral("Baker, Bo")));
        click(dialog, QStringLiteral("btnOK"));
        return dialog->result();
    });
    click(&window, QStringLiteral("btnEditProperty"));

    QCOMPARE(shownSelection, -1);
    // The first message is the error for the missing owner.
    QCOMPARE(env.platform.messages.first().text, QStringLiteral("Please specify the owner of this property"));
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    QCOMPARE(field(QStringLiteral("Building"), QStringLiteral("BuildingID"), property,
                   QStringLiteral("LandlordID"))
                 .toLongLong(),
             second);
}

void TestUnitWindow::newOwnerFromPropertyDialog() {
    TestEnvironment env;
    addOwner(QStringLiteral("Zed"), QStringLiteral("Zane"));
    TfrmData& data = *env.data();
    data.sqlOwner->refresh();
    TfrmUnit window(data);
    showRentals(env, window);
    QString selected;
    env.platform.expectModal([&](QDialog* dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("txtName")), QStringLiteral("Cedar Court"));
        // The owner dialog's script is queued from inside the property dialog's script, before
        // btnNewOwner opens it.
        env.platform.expectModal([](QDialog* owner) {
            QTest::keyClicks(child<QLineEdit>(owner, QStringLiteral("txtFirstName")), QStringLiteral("Ann"));
            QTest::keyClicks(child<QLineEdit>(owner, QStringLiteral("txtLastName")), QStringLiteral("Ames"));
            click(owner, QStringLiteral("btnOK"));
            return owner->result();
        });
        click(dialog, QStringLiteral("btnNewOwner"));
        // On return, the new owner is selected in the combo.
        selected = child<QComboBox>(dialog, QStringLiteral("cboOwner"))->currentText();
        click(dialog, QStringLiteral("btnOK"));
        return dialog->result();
    });
    click(&window, QStringLiteral("btnNewProperty"));

    QCOMPARE(selected, QStringLiteral("Ames, Ann"));
    QCOMPARE(data.sqlOwner->text(QStringLiteral("LastName")), QStringLiteral("Ames"));
    // The property is saved with the new owner, who is stored with TypeCode 2.
    QCOMPARE(count(QStringLiteral(
                 "SELECT COUNT(*) FROM Building INNER JOIN Landlord ON Building.LandlordID = "
                 "Landlord.LandlordID WHERE Building.Name = 'Cedar Court' AND Landlord.LastName = 'Ames' "
                 "AND Landlord.TypeCode = 2")),
             1);
    QCOMPARE(data.tblBuilding->text(QStringLiteral("Name")), QStringLiteral("Cedar Court"));
}

void TestUnitWindow::contextMenusFollowEntries() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    showRentals(env, window);
    // Returns the texts of a menu's enabled, non-separator actions after aboutToShow has updated
    // them.
    auto enabledItems = [&](const QString& menu) {
        QStringList enabled;
        auto* found = window.findChild<QMenu*>(menu);
        emit found->aboutToShow();
        for (QAction* action : found->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->text();
        return enabled;
    };
    // With an empty database, only New Property and Cancel are enabled in the property menu.
    QCOMPARE(enabledItems(QStringLiteral("mnuProperty")), QStringList({"New Property", "Cancel"}));
    QCOMPARE(enabledItems(QStringLiteral("mnuUnit")), QStringList({"New Unit", "Cancel"}));
    QVERIFY(!child<QPushButton>(&window, QStringLiteral("btnEditProperty"))->isEnabled());

    const qint64 property =
        addProperty(QStringLiteral("Birch"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")),
                    {{QStringLiteral("Unactive"), 1}});
    addUnit(property, QStringLiteral("B1"));
    // Hidden and shown again so the window loads the new rows.
    window.hide();
    showRentals(env, window);
    QCOMPARE(enabledItems(QStringLiteral("mnuProperty")),
             QStringList({"New Unit in this Property", "New Property", "Edit Property", "Delete Property",
                          "Activate Property", "Cancel"}));
    QCOMPARE(enabledItems(QStringLiteral("mnuUnit")),
             QStringList({"New Unit", "Edit Unit", "Delete Unit", "Cancel"}));
    screenshot(&window, QStringLiteral("rentals-window"));
    QVERIFY(child<QPushButton>(&window, QStringLiteral("btnEditProperty"))->isEnabled());
    QVERIFY(child<QPushButton>(&window, QStringLiteral("btnDeleteUnit"))->isEnabled());
}

void TestUnitWindow::closingRefreshesRentalLists() {
    TestEnvironment env;
    const qint64 property =
        addProperty(QStringLiteral("Birch"), addOwner(QStringLiteral("Ann"), QStringLiteral("Ames")));
    TfrmData& data = *env.data();
    TfrmUnit window(data);
    QStringList order;
    // Records the order in which the three refresh signals arrive.
    connect(&window, &TfrmUnit::tenantAddressesNeedRefresh, [&] { order << "addresses"; });
    connect(&window, &TfrmUnit::tenantDetailsNeedRefresh, [&] {
        // The count shows that sqlBuildingWithUnit has already been refreshed when this signal
        // arrives.
        order << QStringLiteral("details with %1 active").arg(data.sqlBuildingWithUnit->rowCount());
    });
    connect(&window, &TfrmUnit::rentalFilterNeedsRebuild, [&] { order << "filter"; });
    env.platform.expectModal([&](QDialog* rentals) {
        // A unit added while the window is open has to appear in the lists refreshed on close.
        addUnit(property, QStringLiteral("B1"));
        QTest::keyClick(rentals, Qt::Key_Escape);
        return rentals->result();
    });
    env.platform.showModal(&window);
    QCOMPARE(order, QStringList({"addresses", "details with 1 active", "filter"}));
    // The active-units and all-units cursors were refreshed as well.
    QCOMPARE(data.sqlActiveUnits->rowCount(), 1);
    QCOMPARE(data.tblAllUnit->rowCount(), 1);
}

void TestUnitWindow::positionsOnContractUnit() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    addUnit(addProperty(QStringLiteral("Aspen"), owner), QStringLiteral("A1"));
    const qint64 birch = addProperty(QStringLiteral("Birch"), owner);
    addUnit(birch, QStringLiteral("B1"));
    const qint64 b2 = addUnit(birch, QStringLiteral("B2"));
    TfrmData& data = *env.data();
    data.sqlBuildingWithUnit->refresh();
    // The query cursors are placed on Birch and its unit B2 before the window opens.
    QVERIFY(data.sqlBuildingWithUnit->locate(QStringLiteral("BuildingID"), birch));
    QVERIFY(data.sqlBuildingUnit->locate(QStringLiteral("UnitID"), b2));
    TfrmUnit window(data);
    // Requested before show, so that on opening the window puts tblBuilding and tblUnit on those
    // rows.
    window.requestPositionOnUnit();
    showRentals(env, window);
    QCOMPARE(data.tblBuilding->text(QStringLiteral("Name")), QStringLiteral("Birch"));
    QCOMPARE(data.tblUnit->text(QStringLiteral("Name")), QStringLiteral("B2"));
}

MARVANE_TEST_MAIN(TestUnitWindow)
#include "tst_unit_window.moc"
