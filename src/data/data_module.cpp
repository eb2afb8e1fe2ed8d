/*
 * Builds and owns the shared datasets and table cursors the windows read. They cover properties,
 * units, landlords and system information, plus the rent-due rows kept in the cache. The
 * constructor opens the information and cache databases and creates each dataset on its
 * connection; the main connection is used by name and not opened here. It then wires the change
 * reactions, opens the lists needed at start and only then publishes the object through
 * instance(). The rentals datasets open later through openRentals. Vacancy flags and the data
 * version are read and written directly with SQL rather than through the datasets.
 */
#include "data/data_module.h"

#include "data/connections.h"
#include "data/sql.h"
#include "data/vacancy_status.h"

namespace {
// Set at the end of construction; the destructor clears it only while it still points to this
// object, so instance() is null until construction finishes.
TfrmData* g_instance = nullptr;

// Property fields copied one to one into a new unit by UpdateUnitWithPropertyInfo, next to the
// address and phone handled separately.
const char* const CopiedFromProperty[] = {"SingleRooms",
                                          "SSRentSingle",
                                          "FWRentSingle",
                                          "DoubleRooms",
                                          "SSRentDouble",
                                          "FWRentDouble",
                                          "TripleRooms",
                                          "SSRentTriple",
                                          "FWRentTriple",
                                          "WasherDryer",
                                          "Microwave",
                                          "Disposal",
                                          "Storage",
                                          "AirConditioning",
                                          "Gas",
                                          "Electricity",
                                          "Water",
                                          "Garbage",
                                          "Sewer",
                                          "Telephone",
                                          "Internet",
                                          "Cable",
                                          "UtilitiesTenant",
                                          "Dishwasher",
                                          "BathroomCount",
                                          "Laundry",
                                          "CoveredParking",
                                          "Pool",
                                          "Spa",
                                          "ParkingSpaces",
                                          "FamilyContract"};
} // namespace

TfrmData::TfrmData(QObject* parent) : QObject(parent) {
    // Opened read-write, created or upgraded as needed, from the path its alias names; a DbError
    // here leaves the constructor by exception.
    Connections::openDatabase(Schema::DatabaseKind::Info, Connections::InfoConnection,
                              Connections::GetDBName(Connections::InfoAlias));
    // A damaged cache is rebuilt here, so its rows may be empty afterwards.
    Connections::openCacheDatabase();

    const QString main = Connections::MainConnection;
    tblSystemInfo = new Dataset(Connections::InfoConnection, this);
    tblSystemInfo->setSql(QStringLiteral("SELECT * FROM SystemInfo"));

    // An unfiltered cursor over every unit, separate from tblUnit, which is linked to tblBuilding.
    tblAllUnit = new TableCursor(main, QStringLiteral("Unit"), QStringLiteral("UnitID"), this);

    // Only active buildings with at least one unit; DISTINCT collapses the join to one row per
    // building.
    sqlBuildingWithUnit = new Dataset(main, this);
    sqlBuildingWithUnit->setSql(
        Sql::lines({QStringLiteral("SELECT DISTINCT Building.Name, Building.BuildingID, Building.LandlordID, "
                                   "Building.FamilyContract"),
                    QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID=Unit.BuildingID"),
                    QStringLiteral("WHERE Building.Unactive=0"), QStringLiteral("ORDER BY Building.Name;")}));
    sqlBuildingWithUnit->setKeyField(QStringLiteral("BuildingID"));

    sqlBuildingUnit = new Dataset(main, this);
    sqlBuildingUnit->setSql(Sql::lines(
        {QStringLiteral("SELECT UnitID, BuildingID, Name, AddressLine1, AddressLine2, City, State, Zip, "
                        "NumberOfSpaces, PhoneNumber, SingleRooms, DoubleRooms, TripleRooms, SSRentSingle, "
                        "SSRentDouble, SSRentTriple, FWRentSingle, FWRentDouble, FWRentTriple"),
         QStringLiteral("FROM Unit"), QStringLiteral("WHERE (BuildingID=:BuildingID)"),
         QStringLiteral("ORDER BY Name;")}));
    sqlBuildingUnit->setKeyField(QStringLiteral("UnitID"));
    // Its query's :BuildingID parameter names the key field of this master, whose rows carry
    // BuildingID.
    sqlBuildingUnit->setMaster(sqlBuildingWithUnit);

    tblBuilding = new TableCursor(main, QStringLiteral("Building"), QStringLiteral("BuildingID"), this);
    tblUnit = new TableCursor(main, QStringLiteral("Unit"), QStringLiteral("UnitID"), this);
    // Units are sorted by building and linked to tblBuilding through BuildingID.
    tblUnit->setOrderBy(QStringLiteral("BuildingID, UnitID"));
    tblUnit->setMasterLink(tblBuilding, QStringLiteral("BuildingID"));

    sqlManager = new TableCursor(main, QStringLiteral("Landlord"), QStringLiteral("LandlordID"), this);
    // TypeCode 3 appears in both this filter and sqlOwner's, so such a landlord is listed as
    // manager and owner; that is why editing one refreshes sqlOwner.
    sqlManager->setFilter(QStringLiteral("TypeCode=1 OR TypeCode=3"));
    tblLandlord = new TableCursor(main, QStringLiteral("Landlord"), QStringLiteral("LandlordID"), this);
    sqlOwner = new TableCursor(main, QStringLiteral("Landlord"), QStringLiteral("LandlordID"), this);
    sqlOwner->setFilter(QStringLiteral("TypeCode=2 OR TypeCode=3"));
    sqlOwner->setOrderBy(QStringLiteral("LastName, FirstName, MiddleName"));

    sqlOwnerProperties = new Dataset(main, this);
    sqlOwnerProperties->setSql(Sql::lines(
        {QStringLiteral("SELECT Building.Name AS BuildingName, Building.BuildingID, Unit.Name AS UnitName, "
                        "Unit.AddressLine1, Unit.AddressLine2, Unit.City, Unit.State, Unit.Zip"),
         QStringLiteral("FROM Unit INNER JOIN Building on Unit.BuildingID = Building.BuildingID"),
         QStringLiteral("WHERE Building.LandlordID=:LandlordID AND Building.Unactive=0"),
         QStringLiteral("ORDER BY Building.Name, Unit.Name;")}));
    sqlOwnerProperties->setMaster(sqlOwner);

    sqlActiveUnits = new Dataset(main, this);
    sqlActiveUnits->setSql(
        Sql::lines({QStringLiteral("SELECT *"),
                    QStringLiteral("FROM Unit INNER JOIN Building ON Unit.BuildingID=Building.BuildingID"),
                    QStringLiteral("WHERE Building.Unactive=0;")}));

    // Lives on the cache connection and uses rowid as its key field.
    tblRentDueCache = new TableCursor(Connections::CacheConnection, QStringLiteral("RentDueCache"),
                                      QStringLiteral("rowid"), this);

    sqlGeneric = new Dataset(main, this);

    // Connected before any dataset is opened.
    connectReactions();
    openAtStart();
    g_instance = this;
}

TfrmData::~TfrmData() {
    if (g_instance == this)
        g_instance = nullptr;
    // Every Dataset child has its model cleared before the connections are closed, so no model
    // keeps results from a connection being removed.
    const auto datasets = findChildren<Dataset*>();
    for (Dataset* dataset : datasets)
        dataset->model()->clear();
    // Only the information and cache connections are closed; the main connection was not opened
    // here.
    Connections::closeDatabase(Connections::InfoConnection);
    Connections::closeDatabase(Connections::CacheConnection);
}

TfrmData* TfrmData::instance() {
    return g_instance;
}

// The lists of properties, owners and managers that the main window's
// commands read. The rentals window's cursors and the unit lists open with
// that window, the rent-due cache when a report fills it: on a large
// portfolio they are thousands of rows nobody may look at.
void TfrmData::openAtStart() {
    // The casts give the initializer list one element type; the TableCursor members are used as
    // Datasets.
    for (Dataset* dataset : {tblSystemInfo, sqlBuildingWithUnit, static_cast<Dataset*>(sqlManager),
                             static_cast<Dataset*>(tblLandlord), static_cast<Dataset*>(sqlOwner)})
        dataset->open();
}

void TfrmData::openRentals() {
    // The units follow the property cursor.
    for (Dataset* dataset :
         {static_cast<Dataset*>(tblBuilding), static_cast<Dataset*>(tblAllUnit), sqlActiveUnits})
        if (!dataset->isOpen())
            dataset->open();
}

void TfrmData::connectReactions() {
    // A new unit starts with its building's address, phone mask and amenities.
    connect(tblUnit, &TableCursor::newRecord, this, &TfrmData::UpdateUnitWithPropertyInfo);
    // After an insert both unit lists are reloaded; sqlActiveUnits only when openRentals has
    // opened it.
    connect(tblUnit, &TableCursor::afterInsert, this, [this] {
        markVacancyStale();
        emit rentalsChanged();
        sqlBuildingUnit->refresh();
        if (sqlActiveUnits->isOpen())
            sqlActiveUnits->refresh();
    });
    connect(tblUnit, &TableCursor::afterEdit, this, &TfrmData::markVacancyStale);
    auto unitChanged = [this] {
        markVacancyStale();
        emit rentalsChanged();
        emit rentalButtonsNeedUpdate();
    };
    connect(tblUnit, &TableCursor::afterPost, this, unitChanged);
    connect(tblUnit, &TableCursor::afterDelete, this, unitChanged);
    // Building changes also reload sqlBuildingWithUnit, so an inactive or renamed property leaves
    // or moves in that list.
    auto buildingChanged = [this] {
        markVacancyStale();
        emit rentalsChanged();
        emit rentalButtonsNeedUpdate();
        sqlBuildingWithUnit->refresh();
        emit buildingsChanged();
    };
    connect(tblBuilding, &TableCursor::afterPost, this, buildingChanged);
    connect(tblBuilding, &TableCursor::afterDelete, this, buildingChanged);
    connect(tblBuilding, &TableCursor::afterScroll, this, &TfrmData::rentalButtonsNeedUpdate);
    connect(sqlManager, &TableCursor::afterEdit, this, [this] {
        if (sqlManager->integer(QStringLiteral("TypeCode")) == 3)
            sqlOwner->refresh();
    });
}

void TfrmData::ClearRentDueItems() {
    // Empties the cache table with SQL; the cursor is reloaded only when something has opened it.
    Sql::exec(Connections::cache(), QStringLiteral("DELETE FROM RentDueCache"));
    if (tblRentDueCache->isOpen())
        tblRentDueCache->refresh();
}

void TfrmData::AddRentDueItem(qint64 tenantId, qint64 contractId, int month, int year,
                              const QString& lastName, const QString& firstName, const QString& monthName,
                              Money rent, Money paid, Money due, Money lateFee) {
    Sql::insert(Connections::cache(), QStringLiteral("RentDueCache"),
                {{QStringLiteral("TenantID"), tenantId},
                 {QStringLiteral("ContractID"), contractId},
                 {QStringLiteral("Month"), month},
                 {QStringLiteral("Year"), year},
                 {QStringLiteral("LastName"), lastName},
                 {QStringLiteral("FirstName"), firstName},
                 {QStringLiteral("MonthName"), monthName},
                 {QStringLiteral("Rent"), rent.toDb()},
                 {QStringLiteral("Paid"), paid.toDb()},
                 {QStringLiteral("Due"), due.toDb()},
                 {QStringLiteral("LateFee"), lateFee.toDb()}});
}

void TfrmData::SetVacancyUpdateNeeded(bool flag) {
    VacancyStatus::setUpdateNeeded(Connections::main(), flag);
}

bool TfrmData::GetVacancyUpdateNeeded() const {
    // The flags live in the Vacancy row with the smallest rowid; the getters and setters here all
    // address that same row.
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT NeedUpdate FROM Vacancy ORDER BY rowid LIMIT 1"))
               .toInt() != 0;
}

void TfrmData::SetVacancyUpdateInProgress(bool flag) {
    // Writes 1 or 0 into the same lowest-rowid row the getter reads; other rows are untouched.
    Sql::exec(Connections::main(),
              QStringLiteral(
                  "UPDATE Vacancy SET UpdateInProgress = ? WHERE rowid = (SELECT MIN(rowid) FROM Vacancy)"),
              {flag ? 1 : 0});
}

bool TfrmData::GetVacancyUpdateInProgress() const {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT UpdateInProgress FROM Vacancy ORDER BY rowid LIMIT 1"))
               .toInt() != 0;
}

void TfrmData::markVacancyStale() {
    SetVacancyUpdateNeeded(true);
}

// Replaces the last four characters with "####": "555-123-4567" gives "555-123-####". A number
// shorter than four, such as "12", gives "12####".
QString TfrmData::unitPhoneFromProperty(const QString& propertyPhone) {
    const QString mask = QStringLiteral("####");
    if (propertyPhone.size() < 4)
        return propertyPhone + mask;
    return propertyPhone.left(propertyPhone.size() - 4) + mask;
}

void TfrmData::UpdateUnitWithPropertyInfo() {
    // With no building row there is nothing to copy, and the new unit keeps its defaults.
    if (tblBuilding->isEmpty())
        return;
    for (const char* field : {"AddressLine1", "AddressLine2", "City", "State", "Zip"})
        tblUnit->setField(QLatin1String(field), tblBuilding->value(QLatin1String(field)));
    tblUnit->setField(QStringLiteral("PhoneNumber"),
                      unitPhoneFromProperty(tblBuilding->text(QStringLiteral("PhoneNumber"))));
    for (const char* field : CopiedFromProperty)
        tblUnit->setField(QLatin1String(field), tblBuilding->value(QLatin1String(field)));
}

int TfrmData::dataVersion() const {
    // Read from the SystemInfo row with the smallest rowid.
    return Sql::scalar(Connections::info(),
                       QStringLiteral("SELECT DataVersion FROM SystemInfo ORDER BY rowid LIMIT 1"))
        .toInt();
}

void TfrmData::setDataVersion(int version) {
    // With no WHERE the version goes into every SystemInfo row; tblSystemInfo is reloaded so its
    // open rows show the new value.
    Sql::exec(Connections::info(), QStringLiteral("UPDATE SystemInfo SET DataVersion = ?"), {version});
    tblSystemInfo->refresh();
}
