/*
 * Each test writes a small portfolio of buildings, units, tenants, contracts and landlords
 * straight into the main database. It then calls TenantViews functions and compares their results
 * with what the rows imply. Contract dates are serial day numbers counted from CurrentDate(), so a
 * row's offsets show directly where it falls against today and the Display Days setting. The
 * listed() helper opens the tenant list for a view index and an optional unit and returns the last
 * names in row order, which is how most view rules are checked. Other tests read the datasets and
 * texts that TenantViews fills, and the messages the platform double records.
 */
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// The tenant browser's logic on a real database: which tenants each view and
// rental filter lists, the rental list, the no-tenant texts, the queries that
// follow the selected tenant and the look-ups for documents.
class TestTenantViews : public QObject {
    Q_OBJECT
private slots:
    void viewConditionsAtTheirEdges_data();
    void viewConditionsAtTheirEdges();
    void tenantIsListedOnceInNameOrder();
    void recycleBinIsNeverListed();
    void inactivePropertiesCountOnlyForAllTenantsWithAUnit();
    void unitFilterKeepsThatUnitsTenants();
    void noTenantTexts();
    void displayDaysRelabelsAndRefilters();
    void rentalFilterEntriesAndIndexRule();
    void addressQueriesFollowTheSelection();
    void ownerName();
    void contactInfo_data();
    void contactInfo();
    void tenantAddressPrefersTheCurrentUnit();
    void transferNoteNamesAnExistingTenant();
};

namespace {

// Small portfolios written straight into the database.
struct Portfolio {
    // Every helper writes through this connection, the same main database that TenantViews reads.
    QSqlDatabase db = Connections::main();
    // Serial day number for today; contract() adds day offsets to it, so an offset of 1 means
    // tomorrow.
    int today = SerialDate::fromDate(CurrentDate());

    // The Unactive column is the inverse of active, so an active building stores 0. A null
    // landlord id leaves the building without an owner.
    qint64 building(const QString& name, bool active = true, const QVariant& landlordId = QVariant()) {
        return Sql::insert(db, "Building",
                           {{"Name", name}, {"Unactive", active ? 0 : 1}, {"LandlordID", landlordId}});
    }
    // Every unit gets the same city, state and zip, with a second address line formed from the
    // unit name, such as Apt A.
    qint64 unit(qint64 buildingId, const QString& name, const QString& street = QString()) {
        return Sql::insert(db, "Unit",
                           {{"BuildingID", buildingId},
                            {"Name", name},
                            {"AddressLine1", street},
                            {"AddressLine2", "Apt " + name},
                            {"City", "Lawrence"},
                            {"State", "KS"},
                            {"Zip", "66044"}});
    }
    // Every tenant has the first name Pat and the same home address, which differs from any unit
    // address, so a test can tell which address was chosen.
    qint64 tenant(const QString& lastName, bool deleted = false) {
        return Sql::insert(db, "Tenant",
                           {{"FirstName", "Pat"},
                            {"LastName", lastName},
                            {"Deleted", deleted ? 1 : 0},
                            {"AddressLine1", "9 Home Rd"},
                            {"City", "Topeka"},
                            {"State", "KS"},
                            {"Zip", "66601"}});
    }
    // A contract from today + beginOffset to today + endOffset.
    qint64 contract(qint64 tenantId, qint64 unitId, int beginOffset, int endOffset) {
        // The building id is copied from the unit, so the contract carries both.
        const QVariant buildingId = Sql::scalar(db, "SELECT BuildingID FROM Unit WHERE UnitID = ?", {unitId});
        return Sql::insert(db, "Contract",
                           {{"TenantID", tenantId},
                            {"UnitID", unitId},
                            {"BuildingID", buildingId},
                            {"BeginDate", today + beginOffset},
                            {"EndDate", today + endOffset}});
    }
};

// Reopens the list on every call, so afterwards the dataset holds only this view's rows.
QStringList listed(TenantDatasets& tenants, int view, std::optional<qint64> unitId = std::nullopt) {
    TenantViews::openTenantList(tenants, TenantViews::viewCondition(view), unitId);
    QStringList names;
    for (int row = 0; row < tenants.sqlTenant->rowCount(); ++row)
        names << tenants.sqlTenant->value(row, "LastName").toString();
    return names;
}

} // namespace

void TestTenantViews::viewConditionsAtTheirEdges_data() {
    QTest::addColumn<int>("beginOffset");
    QTest::addColumn<int>("endOffset");
    // Views are indexed as viewTexts lists them: 0 All, 1 Current, 2 Future and 3 Past, then 4
    // Begin, 5 End, 6 Began and 7 Ended within the Display Days window.
    QTest::addColumn<QList<int>>("views");
    // Display Days is 60; offsets are days from today.
    QTest::newRow("ends today") << -100 << 0 << QList<int>{0, 1};
    QTest::newRow("begins today") << 0 << 100 << QList<int>{0, 1, 4};
    QTest::newRow("ended yesterday") << -100 << -1 << QList<int>{0, 3, 7};
    QTest::newRow("begins tomorrow") << 1 << 100 << QList<int>{0, 2, 4};
    QTest::newRow("begins in 60 days") << 60 << 100 << QList<int>{0, 2, 4};
    QTest::newRow("begins in 61 days") << 61 << 100 << QList<int>{0, 2};
    QTest::newRow("ends tomorrow") << -100 << 1 << QList<int>{0, 1, 5};
    QTest::newRow("ends in 60 days") << -100 << 60 << QList<int>{0, 1, 5};
    QTest::newRow("ends in 61 days") << -100 << 61 << QList<int>{0, 1};
    QTest::newRow("began yesterday") << -1 << 100 << QList<int>{0, 1, 6};
    QTest::newRow("began 60 days ago") << -60 << 100 << QList<int>{0, 1, 6};
    QTest::newRow("began 61 days ago") << -61 << 100 << QList<int>{0, 1};
    QTest::newRow("ended 60 days ago") << -200 << -60 << QList<int>{0, 3, 7};
    QTest::newRow("ended 61 days ago") << -200 << -61 << QList<int>{0, 3};
    // A one-day contract today is current and begins in the next-days window, but it neither ends
    // in the next-days window nor began in the last-days window.
    QTest::newRow("one day, today") << 0 << 0 << QList<int>{0, 1, 4};
}

void TestTenantViews::viewConditionsAtTheirEdges() {
    QFETCH(int, beginOffset);
    QFETCH(int, endOffset);
    QFETCH(QList<int>, views);
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 unit = portfolio.unit(portfolio.building("Oak"), "A");
    portfolio.contract(portfolio.tenant("Ames"), unit, beginOffset, endOffset);
    portfolio.tenant("Zeller"); // no contract: only "All Tenants"
    // Filtered by the unit, the list must hold exactly the contract's tenant or be empty.
    // Unfiltered, it may also hold the contract-less tenant, so only membership is checked.
    for (int view = 0; view < TenantViews::ViewCount; ++view) {
        const QStringList expected = views.contains(view) ? QStringList{"Ames"} : QStringList{};
        QCOMPARE(listed(*env.tenants(), view, unit), expected);
        QCOMPARE(listed(*env.tenants(), view).contains("Ames"), views.contains(view));
    }
}

void TestTenantViews::tenantIsListedOnceInNameOrder() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 unit = portfolio.unit(portfolio.building("Oak"), "A");
    for (const char* name : {"Cole", "Ames", "Baker"}) {
        const qint64 tenant = portfolio.tenant(name);
        // Each tenant gets two past contracts and the tenants are entered out of name order; each
        // must still appear once, sorted by last name.
        portfolio.contract(tenant, unit, -300, -200);
        portfolio.contract(tenant, unit, -199, -100);
    }
    QCOMPARE(listed(*env.tenants(), TenantViews::PastContracts), QStringList({"Ames", "Baker", "Cole"}));
    QCOMPARE(listed(*env.tenants(), TenantViews::PastContracts, unit),
             QStringList({"Ames", "Baker", "Cole"}));
    // After opening, the first row is current, and FullName joins the first and last names.
    QCOMPARE(env.tenants()->sqlTenant->currentRow(), 0);
    QCOMPARE(env.tenants()->sqlTenant->text("FullName"), QStringLiteral("Pat Ames"));
}

void TestTenantViews::recycleBinIsNeverListed() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 unit = portfolio.unit(portfolio.building("Oak"), "A");
    // One binned tenant for each contract timing: past, current and future.
    for (const auto& [begin, end] : QList<QPair<int, int>>{{-100, -1}, {-10, 10}, {1, 100}})
        portfolio.contract(portfolio.tenant("Binned", true), unit, begin, end);
    for (int view = 0; view < TenantViews::ViewCount; ++view) {
        QVERIFY(listed(*env.tenants(), view).isEmpty());
        QVERIFY(listed(*env.tenants(), view, unit).isEmpty());
    }
}

void TestTenantViews::inactivePropertiesCountOnlyForAllTenantsWithAUnit() {
    TestEnvironment env;
    Portfolio portfolio;
    // The building is inactive, though its tenant's contract covers today.
    const qint64 closed = portfolio.unit(portfolio.building("Closed", false), "A");
    portfolio.contract(portfolio.tenant("Ames"), closed, -10, 10);
    QCOMPARE(listed(*env.tenants(), TenantViews::AllTenants, closed), QStringList({"Ames"}));
    QCOMPARE(listed(*env.tenants(), TenantViews::AllTenants), QStringList({"Ames"}));
    // Every view except All Tenants leaves out tenants whose unit is in an inactive building, with
    // or without a unit filter.
    for (int view = 1; view < TenantViews::ViewCount; ++view) {
        QVERIFY(listed(*env.tenants(), view, closed).isEmpty());
        QVERIFY(listed(*env.tenants(), view).isEmpty());
    }
}

void TestTenantViews::unitFilterKeepsThatUnitsTenants() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 oak = portfolio.building("Oak");
    const qint64 a = portfolio.unit(oak, "A");
    const qint64 b = portfolio.unit(oak, "B");
    const qint64 ames = portfolio.tenant("Ames");
    portfolio.contract(ames, a, -10, 10);
    portfolio.contract(ames, b, 20, 100);
    portfolio.contract(portfolio.tenant("Baker"), b, -10, 10);
    // The Ames tenant holds a current contract on A and a future one on B; the Baker tenant holds
    // a current one on B.
    QCOMPARE(listed(*env.tenants(), TenantViews::AllTenants, a), QStringList({"Ames"}));
    QCOMPARE(listed(*env.tenants(), TenantViews::AllTenants, b), QStringList({"Ames", "Baker"}));
    // The view condition and the unit filter must hold for the same contract. The Ames tenant is
    // not current on B, although it has a current contract elsewhere, and it has no future
    // contract on A.
    QCOMPARE(listed(*env.tenants(), TenantViews::CurrentContracts, b), QStringList({"Baker"}));
    QCOMPARE(listed(*env.tenants(), TenantViews::FutureContracts, b), QStringList({"Ames"}));
    QCOMPARE(listed(*env.tenants(), TenantViews::FutureContracts, a), QStringList());
}

void TestTenantViews::noTenantTexts() {
    TestEnvironment env;
    Portfolio portfolio;
    // With no tenant rows, the list opens empty and openTenantList returns false.
    QVERIFY(!TenantViews::openTenantList(*env.tenants(), QString(), std::nullopt));
    QCOMPARE(TenantViews::noTenantCase(), TenantViews::NoTenantCase::NoTenantsEntered);
    QCOMPARE(TenantViews::NoTenantsEnteredText, QStringLiteral("No tenants have been entered into Marvane."));
    QCOMPARE(TenantViews::AddTenantLinkText, QStringLiteral("Add a tenant now."));
    QCOMPARE(TenantViews::NoTenantHeading, QStringLiteral("No tenant is selected."));

    // Only tenants in the recycle bin: none is outside it.
    portfolio.tenant("Binned", true);
    QCOMPARE(TenantViews::noTenantCase(), TenantViews::NoTenantCase::NoTenantsEntered);

    portfolio.tenant("Ames");
    // Once a tenant outside the bin exists, an empty list means the chosen criteria excluded
    // everyone, which gets a different case and text.
    QVERIFY(!TenantViews::openTenantList(
        *env.tenants(), TenantViews::viewCondition(TenantViews::CurrentContracts), std::nullopt));
    QCOMPARE(TenantViews::noTenantCase(), TenantViews::NoTenantCase::CriteriaExcludeAll);
    QCOMPARE(TenantViews::CriteriaExcludeAllText,
             QStringLiteral("The criteria you selected in either the Tenants or the Rental drop-down list "
                            "excludes all tenants."));
    QCOMPARE(TenantViews::TenantsLinkText, QStringLiteral("Tenants"));
    QCOMPARE(TenantViews::RentalLinkText, QStringLiteral("Rental"));
    // With no condition, the same tenant is listed and the call returns true.
    QVERIFY(TenantViews::openTenantList(*env.tenants(), QString(), std::nullopt));
}

void TestTenantViews::displayDaysRelabelsAndRefilters() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 unit = portfolio.unit(portfolio.building("Oak"), "A");
    // The contract begins in 45 days, inside a 60-day window but outside a 30-day one.
    portfolio.contract(portfolio.tenant("Ames"), unit, 45, 100);
    const QStringList sixty = TenantViews::viewTexts();
    QCOMPARE(sixty[4], QStringLiteral("Tenants with Contracts that Begin in the Next 60 Days"));
    QCOMPARE(listed(*env.tenants(), TenantViews::BeginInNextDays), QStringList({"Ames"}));

    // The new setting takes effect on the next call: view labels are rebuilt with the new number,
    // and the Begin-in-next view no longer lists the tenant.
    programSettings().DisplayDays = 30;
    const QStringList thirty = TenantViews::viewTexts();
    QCOMPARE(thirty, QStringList({"All Tenants", "Tenants with Current Contracts",
                                  "Tenants with Future Contracts", "Tenants with Past Contracts",
                                  "Tenants with Contracts that Begin in the Next 30 Days",
                                  "Tenants with Contracts that End in the Next 30 Days",
                                  "Tenants with Contracts that Began in the Last 30 Days",
                                  "Tenants with Contracts that Ended in the Last 30 Days"}));
    // Only the labels of the four day-window views change.
    QCOMPARE(thirty.mid(0, 4), sixty.mid(0, 4));
    QVERIFY(listed(*env.tenants(), TenantViews::BeginInNextDays).isEmpty());

    // The condition compares serial day numbers written as SQL text. If today's text were 1000,
    // Ended-in-last with 30 days would take EndDate from 970 inclusive to 1000 exclusive.
    const QString t = SerialDate::sqlText(CurrentDate());
    QCOMPARE(TenantViews::viewCondition(TenantViews::EndedInLastDays),
             "((Contract.EndDate >= " + QString::number(t.toInt() - 30) + ") AND (Contract.EndDate < " + t +
                 "))");
    QCOMPARE(TenantViews::viewCondition(TenantViews::AllTenants), QString());
    // All Tenants and an index outside the views both give an empty condition, meaning no filter.
    QCOMPARE(TenantViews::viewCondition(-1), QString());
}

void TestTenantViews::rentalFilterEntriesAndIndexRule() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 oak = portfolio.building("Oak");
    const qint64 oakB = portfolio.unit(oak, "B");
    const qint64 oakA = portfolio.unit(oak, "A");
    const qint64 elm1 = portfolio.unit(portfolio.building("Elm"), "1");
    // Pine is inactive and Empty has no units, so neither appears in the filter.
    portfolio.unit(portfolio.building("Pine", false), "X");
    portfolio.building("Empty");

    const TenantViews::RentalFilter filter = TenantViews::rentalFilter();
    // The entries are All Rentals followed by building and unit names joined by a colon and two
    // spaces. They are sorted by building and then unit, although Oak B was inserted before Oak A.
    QCOMPARE(filter.entries, QStringList({"All Rentals", "Elm:  1", "Oak:  A", "Oak:  B"}));
    // unitIds runs parallel to the entries after All Rentals, so entry i maps to unitIds[i - 1].
    // Entry 0, a negative index and an index past the end give no unit.
    QCOMPARE(filter.unitIds, QList<qint64>({elm1, oakA, oakB}));
    QCOMPARE(TenantViews::rentalUnit(filter, 0), std::nullopt);
    QCOMPARE(TenantViews::rentalUnit(filter, -1), std::nullopt);
    QCOMPARE(TenantViews::rentalUnit(filter, 1), std::optional<qint64>(elm1));
    QCOMPARE(TenantViews::rentalUnit(filter, 3), std::optional<qint64>(oakB));
    QCOMPARE(TenantViews::rentalUnit(filter, 4), std::nullopt);

    // A previous index is kept when it names an existing entry, 0 to 3 here; otherwise it falls
    // back to 0, so both 4 and 12 give All Rentals.
    const QList<QPair<int, int>> previousToSelected = {{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 0}, {12, 0}};
    for (const auto& [previous, selected] : previousToSelected)
        QCOMPARE(TenantViews::rentalIndexToSelect(previous, filter), selected);
}

void TestTenantViews::addressQueriesFollowTheSelection() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 oak = portfolio.building("Oak");
    const qint64 a = portfolio.unit(oak, "A", "12 Elm St");
    const qint64 b = portfolio.unit(oak, "B", "14 Elm St");
    const qint64 ames = portfolio.tenant("Ames");
    // The Ames tenant has a current contract on A and a future one on B; the Baker tenant has only
    // a past one.
    portfolio.contract(ames, a, -10, 10);
    portfolio.contract(ames, b, 11, 100);
    portfolio.contract(portfolio.tenant("Baker"), b, -200, -100);

    TenantDatasets& tenants = *env.tenants();
    TenantViews::setUpAddressQueries(tenants, CurrentDate());
    // Today's date is written into the current-address statement as SQL text.
    QVERIFY(tenants.sqlCurrentAddress->sql().contains(SerialDate::sqlText(CurrentDate())));
    // Opening the list also opens the address datasets for the first tenant in name order.
    TenantViews::openTenantList(tenants, QString(), std::nullopt);
    QVERIFY(tenants.sqlCurrentAddress->isOpen());
    QCOMPARE(tenants.sqlCurrentAddress->rowCount(), 1);
    QCOMPARE(tenants.sqlCurrentAddress->text("BuildingName"), QStringLiteral("Oak"));
    QCOMPARE(tenants.sqlCurrentAddress->text("UnitName"), QStringLiteral("A"));
    QCOMPARE(tenants.sqlCurrentAddress->text("AddressLine1"), QStringLiteral("12 Elm St"));
    QCOMPARE(tenants.sqlFutureAddress->rowCount(), 1);
    QCOMPARE(tenants.sqlFutureAddress->text("UnitName"), QStringLiteral("B"));

    // Moving the tenant dataset to the second row refreshes both address datasets. They are empty
    // because that tenant has neither a current nor a future contract.
    QVERIFY(tenants.sqlTenant->next());
    QCOMPARE(tenants.sqlTenant->text("LastName"), QStringLiteral("Baker"));
    QVERIFY(tenants.sqlCurrentAddress->isEmpty());
    QVERIFY(tenants.sqlFutureAddress->isEmpty());
}

void TestTenantViews::ownerName() {
    TestEnvironment env;
    Portfolio portfolio;
    // The landlord ids returned here become the owner ids of the buildings below.
    const qint64 ann =
        Sql::insert(portfolio.db, "Landlord",
                    {{"TypeCode", 2}, {"FirstName", "Ann"}, {"MiddleName", "B"}, {"LastName", "Cole"}});
    const qint64 dan =
        Sql::insert(portfolio.db, "Landlord", {{"TypeCode", 3}, {"FirstName", "Dan"}, {"LastName", "Ray"}});
    const qint64 oak = portfolio.building("Oak", true, ann);
    portfolio.unit(oak, "A");
    const qint64 elm = portfolio.building("Elm", true, dan);
    portfolio.unit(elm, "1");
    // No landlord row has id 99.
    const qint64 orphan = portfolio.building("Orphan", true, 99);
    portfolio.unit(orphan, "1");
    const qint64 closed = portfolio.building("Closed", false, ann);
    portfolio.unit(closed, "1");
    const qint64 empty = portfolio.building("Empty", true, ann);

    // Names are joined with single spaces and an empty middle name is skipped, so the second
    // owner's name has only one space.
    QCOMPARE(TenantViews::OwnerName(oak), QStringLiteral("Ann B Cole"));
    QCOMPARE(TenantViews::OwnerName(elm), QStringLiteral("Dan Ray"));
    QVERIFY(env.platform.messages.isEmpty());

    // The building exists but its owner does not, so the result is an empty name and a warning
    // quoting the missing id.
    QCOMPARE(TenantViews::OwnerName(orphan), QString());
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Warning);
    QCOMPARE(env.platform.messages.last().text,
             QStringLiteral("This property does not have an owner assigned. (Owner ID#99 not found.)\r\r"
                            "Owner information will not be included in this report."));
    // An inactive building and a building without units are both reported as not found, with an
    // error naming the building id.
    for (const qint64 missing : {closed, empty}) {
        QCOMPARE(TenantViews::OwnerName(missing), QString());
        QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Error);
        QCOMPARE(env.platform.messages.last().text, "The selected property was not found. (Property ID#" +
                                                        QString::number(missing) + " not found.)");
    }
}

void TestTenantViews::contactInfo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<QString>("expected");
    // The kind is matched without regard to case. Without the owner's own contact, values come
    // from the program settings, and an unknown kind gives an empty string.
    QTest::newRow("NAME from the settings") << "NAME" << false << "Office Manager";
    QTest::newRow("Address from the settings") << "Address" << false << "1 Main St";
    QTest::newRow("phone from the settings") << "phone" << false << "555-0100";
    QTest::newRow("unknown kind") << "Fax" << false << "";
    // With UseSpecificContact set, the owner's own contact fields are returned instead.
    QTest::newRow("NAME of the owner") << "NAME" << true << "Jo Ray";
    QTest::newRow("Phone of the owner") << "Phone" << true << "555-0199";
    QTest::newRow("unknown kind of the owner") << "Fax" << true << "";
}

void TestTenantViews::contactInfo() {
    QFETCH(QString, kind);
    QFETCH(bool, specific);
    QFETCH(QString, expected);
    TestEnvironment env;
    programSettings().ContactName = "Office Manager";
    programSettings().ContactAddress = "1 Main St";
    programSettings().ContactPhone = "555-0100";
    const qint64 owner = Sql::insert(Connections::main(), "Landlord",
                                     {{"TypeCode", 2},
                                      {"UseSpecificContact", specific ? 1 : 0},
                                      {"ContactName", "Jo Ray"},
                                      {"ContactAddress", "2 Oak St"},
                                      {"ContactPhone", "555-0199"}});
    QCOMPARE(TenantViews::GetContactInfo(kind, owner), expected);
    QVERIFY(env.platform.messages.isEmpty());

    // A landlord with TypeCode 1 is not found as an owner, unlike the TypeCode 2 row above. The
    // result is empty, and an error names its id.
    const qint64 manager = Sql::insert(Connections::main(), "Landlord", {{"TypeCode", 1}});
    QCOMPARE(TenantViews::GetContactInfo(kind, manager), QString());
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Error);
    QCOMPARE(env.platform.messages.last().text, "Could not find owner " + QString::number(manager));
}

void TestTenantViews::tenantAddressPrefersTheCurrentUnit() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 unit = portfolio.unit(portfolio.building("Oak"), "A", "12 Elm St");
    // The first contract ends today, so it is current; the second ended yesterday.
    portfolio.contract(portfolio.tenant("Ames"), unit, -10, 0);
    portfolio.contract(portfolio.tenant("Baker"), unit, -100, -1);
    TenantDatasets& tenants = *env.tenants();
    // In name order, the tenant with the current contract is the first, current row.
    TenantViews::openTenantList(tenants, QString(), std::nullopt);

    // A tenant with a current contract gets the unit's address.
    const TenantViews::PostalAddress current = TenantViews::TenantAddress(*tenants.sqlTenant);
    QCOMPARE(current.addressLine1, QStringLiteral("12 Elm St"));
    QCOMPARE(current.addressLine2, QStringLiteral("Apt A"));
    QCOMPARE(current.city, QStringLiteral("Lawrence"));
    QCOMPARE(current.zip, QStringLiteral("66044"));

    // Read from the list of a view with a unit, whose statement joins the unit too.
    TenantViews::openTenantList(tenants, TenantViews::viewCondition(TenantViews::PastContracts), unit);
    // Only the tenant with the past contract is listed for this unit.
    QCOMPARE(tenants.sqlTenant->rowCount(), 1);
    // Without a current contract, the tenant's own address is used; its second line is empty
    // because tenant() stores none.
    const TenantViews::PostalAddress permanent = TenantViews::TenantAddress(*tenants.sqlTenant);
    QCOMPARE(permanent.addressLine1, QStringLiteral("9 Home Rd"));
    QCOMPARE(permanent.addressLine2, QString());
    QCOMPARE(permanent.city, QStringLiteral("Topeka"));
    QCOMPARE(permanent.state, QStringLiteral("KS"));
    QCOMPARE(permanent.zip, QStringLiteral("66601"));
    QCOMPARE(TenantViews::tenantName(*tenants.sqlTenant), QStringLiteral("Pat Baker"));
}

void TestTenantViews::transferNoteNamesAnExistingTenant() {
    TestEnvironment env;
    Portfolio portfolio;
    const qint64 ames = portfolio.tenant("Ames");
    QCOMPARE(TenantViews::transferNote(ames), QStringLiteral("This contract was transferred from Pat Ames"));
    // No tenant has this id, since only one was inserted; both a missing id and a null value give
    // an empty string.
    QCOMPARE(TenantViews::transferNote(ames + 100), QString());
    QCOMPARE(TenantViews::transferNote(QVariant()), QString());
}

MARVANE_TEST_MAIN(TestTenantViews)
#include "tst_tenant_views.moc"
