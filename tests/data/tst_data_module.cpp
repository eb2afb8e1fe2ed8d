/*
 * Exercises TfrmData, the data module, against a fresh TestEnvironment database in each test. Rows
 * are seeded either straight into the tables through the Sql::insert helpers or through the
 * module's own datasets, and then the module's queries, signals and vacancy flags are checked.
 * Queries such as sqlBuildingWithUnit are read only after an explicit refresh(), because a unit
 * post alone leaves that one stale. The vacancy flag is set to false before each action whose side
 * effect is tested, so a true value afterwards can only come from that action.
 */
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class TestDataModule : public QObject {
    Q_OBJECT
private slots:
    void activePropertiesWithUnits();
    void newUnitCopiesPropertyDefaults();
    // Supplies the rows for unitPhone: each pairs a property phone number with the unit phone
    // expected from it.
    void unitPhone_data();
    void unitPhone();
    void deletingBuildingRemovesUnitsAndMarksVacancyStale();
    void rentDueCache();
    void vacancyFlagsAreStoredValues();
    void managerEditRefreshesOwners();

private:
    // Inserts a Building row directly over the main connection, bypassing TfrmData, and returns
    // its new key; inactive is stored as 1 or 0 in the Unactive column.
    static qint64 addBuilding(const QString& name, bool inactive);
    // Inserts a Unit row under the given building directly over the main connection and returns
    // the new UnitID.
    static qint64 addUnit(qint64 building, const QString& name);
};

qint64 TestDataModule::addBuilding(const QString& name, bool inactive) {
    return Sql::insert(Connections::main(), QStringLiteral("Building"),
                       {{QStringLiteral("Name"), name}, {QStringLiteral("Unactive"), inactive ? 1 : 0}});
}

qint64 TestDataModule::addUnit(qint64 building, const QString& name) {
    return Sql::insert(Connections::main(), QStringLiteral("Unit"),
                       {{QStringLiteral("BuildingID"), building}, {QStringLiteral("Name"), name}});
}

void TestDataModule::activePropertiesWithUnits() {
    TestEnvironment env;
    const qint64 active = addBuilding(QStringLiteral("Birch Hall"), false);
    // A property without units must be left out of sqlBuildingWithUnit even though it is active.
    addBuilding(QStringLiteral("Aspen House (no units)"), false);
    // Cedar Court is inactive, so neither it nor its unit 2A may appear in the active lists below.
    const qint64 inactive = addBuilding(QStringLiteral("Cedar Court"), true);
    addUnit(active, QStringLiteral("1A"));
    addUnit(active, QStringLiteral("1B"));
    addUnit(inactive, QStringLiteral("2A"));
    TfrmData& data = *env.data();
    // Both queries are refreshed because the rows were inserted behind the module's back.
    data.sqlBuildingWithUnit->refresh();
    data.sqlActiveUnits->refresh();

    // Of three properties only Birch Hall is both active and has units, so exactly one row is
    // expected.
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 1);
    QCOMPARE(data.sqlBuildingWithUnit->text(QStringLiteral("Name")), QStringLiteral("Birch Hall"));
    QCOMPARE(data.sqlActiveUnits->rowCount(), 2);
    // Both of Birch Hall's units must carry Unactive 0, which confirms that Cedar Court's 2A was
    // filtered out.
    for (int row = 0; row < 2; ++row)
        QCOMPARE(data.sqlActiveUnits->value(row, QStringLiteral("Unactive")).toInt(), 0);
    // The units follow the selected property.
    data.sqlBuildingUnit->open();
    // Birch Hall is the only and thus the current row of sqlBuildingWithUnit, so its two units 1A
    // and 1B are expected.
    QCOMPARE(data.sqlBuildingUnit->rowCount(), 2);
    QCOMPARE(data.sqlBuildingUnit->text(QStringLiteral("Name")), QStringLiteral("1A"));
}

void TestDataModule::newUnitCopiesPropertyDefaults() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    data.tblBuilding->append();
    // Property values that a new unit is expected to inherit; the money fields pass through
    // Money::toDb, so they are stored in the same form the module writes.
    const QVariantMap defaults = {{QStringLiteral("Name"), QStringLiteral("Oak Terrace")},
                                  {QStringLiteral("PhoneNumber"), QStringLiteral("555-1234")},
                                  {QStringLiteral("AddressLine1"), QStringLiteral("12 Oak St")},
                                  {QStringLiteral("City"), QStringLiteral("Provo")},
                                  {QStringLiteral("State"), QStringLiteral("UT")},
                                  {QStringLiteral("Zip"), QStringLiteral("84604")},
                                  {QStringLiteral("SingleRooms"), 1},
                                  {QStringLiteral("DoubleRooms"), 2},
                                  {QStringLiteral("TripleRooms"), 1},
                                  {QStringLiteral("SSRentDouble"), Money::fromUnits(300).toDb()},
                                  {QStringLiteral("FWRentTriple"), Money::fromCents(27550).toDb()},
                                  {QStringLiteral("Pool"), 1},
                                  {QStringLiteral("Internet"), 1},
                                  {QStringLiteral("ParkingSpaces"), 3},
                                  {QStringLiteral("FamilyContract"), 1}};
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        data.tblBuilding->setField(it.key(), it.value());
    // post() returns the new BuildingID; locate then makes the new property current, so the unit
    // appended below belongs to it.
    const qint64 building = data.tblBuilding->post();
    QVERIFY(data.tblBuilding->locate(QStringLiteral("BuildingID"), building));

    // The spy is attached before the unit is appended so that every rentalsChanged emitted by the
    // append and the post is counted.
    QSignalSpy changed(&data, &TfrmData::rentalsChanged);
    // The flag is cleared here so that the check further down proves the unit post set it again.
    data.SetVacancyUpdateNeeded(false);
    data.tblUnit->append();
    // The unit phone is filled in as soon as the row is appended: 555-1234 keeps its first three
    // characters and the dash, and the last four become ####.
    QCOMPARE(data.tblUnit->fieldValue(QStringLiteral("PhoneNumber")).toString(), QStringLiteral("555-####"));
    data.tblUnit->setField(QStringLiteral("Name"), QStringLiteral("101"));
    const qint64 unit = data.tblUnit->post();

    QSqlQuery row =
        Sql::exec(Connections::main(), QStringLiteral("SELECT * FROM Unit WHERE UnitID = ?"), {unit});
    QVERIFY(row.next());
    QCOMPARE(row.value(QStringLiteral("BuildingID")).toLongLong(), building);
    QCOMPARE(row.value(QStringLiteral("PhoneNumber")).toString(), QStringLiteral("555-####"));
    // Values are compared as strings, so the integer flags, the room counts and the stored money
    // values all match their defaults whatever type the driver returns.
    for (const char* field :
         {"AddressLine1", "City", "State", "Zip", "SingleRooms", "DoubleRooms", "TripleRooms", "SSRentDouble",
          "FWRentTriple", "Pool", "Internet", "ParkingSpaces", "FamilyContract"})
        QCOMPARE(row.value(QLatin1String(field)).toString(), defaults.value(QLatin1String(field)).toString());
    QCOMPARE(row.value(QStringLiteral("Name")).toString(), QStringLiteral("101"));
    // NumberOfSpaces is not among the copied fields, so it must stay NULL while ParkingSpaces is
    // copied.
    QVERIFY(row.value(QStringLiteral("NumberOfSpaces")).isNull());
    QVERIFY(data.GetVacancyUpdateNeeded());
    // At least once, because the append and the post may each emit rentalsChanged.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 0); // refreshed only after a property post
    // After an explicit refresh, Oak Terrace with its one unit appears.
    data.sqlBuildingWithUnit->refresh();
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 1);
}

void TestDataModule::unitPhone_data() {
    QTest::addColumn<QString>("propertyPhone");
    QTest::addColumn<QString>("unitPhone");
    // Four or more characters: the last four are replaced by ####.
    QTest::newRow("seven digits") << "555-1234"
                                  << "555-####";
    // Fewer than four characters: the whole text is kept and #### is appended.
    QTest::newRow("three characters") << "123"
                                      << "123####";
    // An empty number yields just ####.
    QTest::newRow("empty") << ""
                           << "####";
    // Exactly four characters are all replaced, which leaves only ####.
    QTest::newRow("exactly four") << "1234"
                                  << "####";
}

void TestDataModule::unitPhone() {
    QFETCH(QString, propertyPhone);
    QFETCH(QString, unitPhone);
    QCOMPARE(TfrmData::unitPhoneFromProperty(propertyPhone), unitPhone);
}

void TestDataModule::deletingBuildingRemovesUnitsAndMarksVacancyStale() {
    TestEnvironment env;
    const qint64 building = addBuilding(QStringLiteral("Maple"), false);
    const qint64 unit = addUnit(building, QStringLiteral("A"));
    // A contract tied to both the building and its unit, so the removal has to clear rows two
    // levels down.
    Sql::insert(Connections::main(), QStringLiteral("Contract"),
                {{QStringLiteral("BuildingID"), building}, {QStringLiteral("UnitID"), unit}});
    TfrmData& data = *env.data();
    data.tblBuilding->refresh();
    data.sqlBuildingWithUnit->refresh();
    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 1);
    // Cleared so that the remove below is the only thing that can set the flag.
    data.SetVacancyUpdateNeeded(false);
    QSignalSpy buildingsChanged(&data, &TfrmData::buildingsChanged);

    QVERIFY(data.tblBuilding->locate(QStringLiteral("BuildingID"), building));
    // Removing the current building is expected to delete its units and contracts, refresh
    // sqlBuildingWithUnit, set the vacancy flag and emit buildingsChanged exactly once.
    data.tblBuilding->remove();

    QCOMPARE(data.sqlBuildingWithUnit->rowCount(), 0);
    QVERIFY(data.GetVacancyUpdateNeeded());
    QCOMPARE(buildingsChanged.count(), 1);
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Unit")).toInt(), 0);
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Contract")).toInt(), 0);
}

void TestDataModule::rentDueCache() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    // Starts from an empty cache whatever the environment left in it.
    data.ClearRentDueItems();
    QCOMPARE(data.tblRentDueCache->rowCount(), 0);
    // The raw money values are in ten-thousandths: 2975000 is 297.5000 and 12345 is 1.2345. The
    // apostrophe and the accented name check that the text survives the insert unchanged.
    data.AddRentDueItem(3, 9, 6, 2005, QStringLiteral("O'Brien"), QStringLiteral("José"),
                        QStringLiteral("June"), Money::fromRaw(2975000), Money::fromUnits(200),
                        Money::fromRaw(975000), Money::fromRaw(12345));
    // AddRentDueItem writes the row but does not refresh the dataset, so refresh is needed before
    // rowCount is read.
    data.tblRentDueCache->refresh();
    QCOMPARE(data.tblRentDueCache->rowCount(), 1);
    QCOMPARE(data.tblRentDueCache->money(QStringLiteral("Rent")).toDecimalString(),
             QStringLiteral("297.5000"));
    QCOMPARE(data.tblRentDueCache->money(QStringLiteral("LateFee")).toDecimalString(),
             QStringLiteral("1.2345"));
    QCOMPARE(data.tblRentDueCache->text(QStringLiteral("FirstName")), QStringLiteral("José"));
    data.ClearRentDueItems();
    QCOMPARE(data.tblRentDueCache->rowCount(), 0);
}

void TestDataModule::vacancyFlagsAreStoredValues() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    data.SetVacancyUpdateNeeded(false);
    data.SetVacancyUpdateInProgress(true);
    // Both setters are read back through their getters.
    QVERIFY(!data.GetVacancyUpdateNeeded());
    QVERIFY(data.GetVacancyUpdateInProgress());
    // Changing the Vacancy table directly, bypassing the setter, must show in the getter, so
    // GetVacancyUpdateNeeded reads the stored NeedUpdate value and not a cached copy.
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Vacancy SET NeedUpdate = 1"));
    QVERIFY(data.GetVacancyUpdateNeeded());
}

void TestDataModule::managerEditRefreshesOwners() {
    TestEnvironment env;
    TfrmData& data = *env.data();
    data.sqlManager->append();
    // With this TypeCode the new manager is expected in sqlOwner after its refresh.
    data.sqlManager->setField(QStringLiteral("TypeCode"), 3);
    data.sqlManager->setField(QStringLiteral("LastName"), QStringLiteral("Ames"));
    data.sqlManager->post();
    data.sqlOwner->refresh();
    QCOMPARE(data.sqlOwner->text(QStringLiteral("LastName")), QStringLiteral("Ames"));
    data.sqlManager->edit();
    data.sqlManager->setField(QStringLiteral("LastName"), QStringLiteral("Baker"));
    // The rename is posted, but sqlOwner is not refreshed by the test.
    data.sqlManager->post();
    data.sqlManager->edit(); // an edit of the owner-manager reopens the owner list
    // Cancel discards the empty edit; the reopen triggered by edit() has already happened.
    data.sqlManager->cancel();
    // Baker shows without any manual refresh of sqlOwner, so the reopen came from the edit.
    QCOMPARE(data.sqlOwner->text(QStringLiteral("LastName")), QStringLiteral("Baker"));
}

MARVANE_TEST_MAIN(TestDataModule)
#include "tst_data_module.moc"
