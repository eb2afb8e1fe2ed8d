/*
 * Drives the management agreement window against a test database, with a fresh TestEnvironment in
 * each test. Each test inserts Landlord rows with addOwner, moves the shared owner cursor onto one
 * with selectOwner, then builds the window from the data module, so the window reads whichever
 * owner the cursor is on. Widgets are found by object name through child. Results are checked by
 * reading Landlord columns back with ownerField and by the messages and launches the test platform
 * records. Fees and rates are typed through typeNumber and stored when close clicks the window's
 * own close button.
 */
#include "common/widgets/vorn_mask.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "people/management_agreement_window.h"
#include "reports/report_output.h"
#include "support/test_engine.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The management agreement window: the season months stored as soon as they
// are chosen, the income and expense rows, the fees stored on close, the
// owner list followed while open and the export.
class TestManagementAgreementWindow : public QObject {
    Q_OBJECT
private slots:
    void seasonMonthsAndTheirLists_data();
    void seasonMonthsAndTheirLists();
    void choosingAMonthStoresItAtOnce_data();
    void choosingAMonthStoresItAtOnce();
    void ratesAreStoredAsFractions_data();
    void ratesAreStoredAsFractions();
    void flagsAndFeesAreStoredOnClose();
    void failedWriteIsReportedAndTheWindowCloses();
    void followsTheOwnerListWhileOpen();
    void withoutOwnersNothingIsWritten();
    void exportUsesASafeFileName();
};

namespace {
// Copies the extra columns, then sets TypeCode 2 and both names over any matching keys, so a
// caller cannot change those three. Returns the value Sql::insert gives back, which the tests use
// as the LandlordID.
qint64 addOwner(const QString& first, const QString& last, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("TypeCode"), 2);
    values.insert(QStringLiteral("FirstName"), first);
    values.insert(QStringLiteral("LastName"), last);
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"), values);
}

// The column name is pasted into the query text while the id is bound, so field must be a plain
// column name written in these tests.
QVariant ownerField(qint64 id, const QString& field) {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM Landlord WHERE LandlordID = ?").arg(field), {id});
}

// Opens the owner list on the given owner.
void selectOwner(TestEnvironment& env, qint64 id) {
    // Refreshing before locate brings in rows inserted after the environment was built; without it
    // the new owner cannot be found.
    env.data()->sqlOwner->refresh();
    QVERIFY(env.data()->sqlOwner->locate(QStringLiteral("LandlordID"), id));
}

// Looks the widget up by object name and type. When none matches, it logs the name and returns
// null, so a misspelt name shows in the log.
template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Collects every item text in list order, so comparing with monthNames also checks the ordering.
QStringList entries(QComboBox* list) {
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

// Gives English month names from first to last inclusive. For example, monthNames(12, 12) gives
// only December, and a first greater than last gives an empty list.
QStringList monthNames(int first, int last) {
    QStringList names;
    for (int month = first; month <= last; ++month)
        names << QLocale(QLocale::English).monthName(month);
    return names;
}

// Clearing first makes the typed keys replace the shown value instead of adding to it. An empty
// number leaves the field blank, which the fee test uses to clear a fee.
void typeNumber(TVornMask* field, const QString& number) {
    field->clear();
    QTest::keyClicks(field, number);
}

// Saves a picture of a window when MARVANE_SCREENSHOTS names a folder.
void screenshot(QWidget* window, const QString& name) {
    // An unset or empty variable skips the grab, so ordinary runs write no files.
    const QString folder = qEnvironmentVariable("MARVANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void close(QDialog& window) {
    // Closes through the window's tlbtnClose button, the path on which the tests expect flags and
    // fees to be stored.
    child<QToolButton>(&window, QStringLiteral("tlbtnClose"))->click();
}
} // namespace

// Each row gives the months stored for the owner, the month each list should show, and the full
// entries each list should hold.
void TestManagementAgreementWindow::seasonMonthsAndTheirLists_data() {
    QTest::addColumn<int>("storedSS");
    QTest::addColumn<int>("storedFW");
    QTest::addColumn<QString>("ss");
    QTest::addColumn<QString>("fw");
    QTest::addColumn<QStringList>("ssList");
    QTest::addColumn<QStringList>("fwList");
    // A stored 0 shows May and September. Each list stops short of the other's month, so
    // Spring/Summer runs from January to August, the month before September, and Fall/Winter runs
    // from June, the month after May, to December.
    QTest::newRow("defaults for 0") << 0 << 0 << "May"
                                    << "September" << monthNames(1, 8) << monthNames(6, 12);
    // With 3 and 10, Spring/Summer lists January to September, the month before October, and
    // Fall/Winter lists April, the month after March, to December.
    QTest::newRow("stored months") << 3 << 10 << "March"
                                   << "October" << monthNames(1, 9) << monthNames(4, 12);
    // With 11 and 12, Fall/Winter is left with December alone and Spring/Summer ends at November.
    QTest::newRow("adjacent months") << 11 << 12 << "November"
                                     << "December" << monthNames(1, 11) << monthNames(12, 12);
}

void TestManagementAgreementWindow::seasonMonthsAndTheirLists() {
    QFETCH(int, storedSS);
    QFETCH(int, storedFW);
    QFETCH(QString, ss);
    QFETCH(QString, fw);
    QFETCH(QStringList, ssList);
    QFETCH(QStringList, fwList);
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"),
                                  {{QStringLiteral("MiddleName"), QStringLiteral("Beth")},
                                   {QStringLiteral("SSBeginMonth"), storedSS},
                                   {QStringLiteral("FWBeginMonth"), storedFW}});
    selectOwner(env, owner);
    TfrmManagementAgreement window(*env.data());
    window.show();

    // The middle name is placed between the first and last names in both the title and the label.
    QCOMPARE(window.windowTitle(), QStringLiteral("Management Agreement - Ann Beth Ames"));
    QCOMPARE(child<QLabel>(&window, QStringLiteral("lblOwnerName"))->text(), QStringLiteral("Ann Beth Ames"));
    auto* ssBox = child<QComboBox>(&window, QStringLiteral("cboSSBeginMonth"));
    auto* fwBox = child<QComboBox>(&window, QStringLiteral("cboFWBeginMonth"));
    QCOMPARE(ssBox->currentText(), ss);
    QCOMPARE(fwBox->currentText(), fw);
    QCOMPARE(entries(ssBox), ssList);
    QCOMPARE(entries(fwBox), fwList);
    // Showing the months stores nothing.
    QCOMPARE(ownerField(owner, QStringLiteral("SSBeginMonth")).toInt(), storedSS);
}

// Both months start at 0, so the rows check that only the chosen list's column is written while
// the other stays 0 and keeps showing its default.
void TestManagementAgreementWindow::choosingAMonthStoresItAtOnce_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("storedSS");
    QTest::addColumn<int>("storedFW");
    QTest::addColumn<QString>("fw");
    QTest::addColumn<QStringList>("ssList");
    QTest::addColumn<QStringList>("fwList");
    // March is written as 3. Fall/Winter stays 0 and shows September, so Spring/Summer still ends
    // at August, while Fall/Winter now starts at April.
    QTest::newRow("Spring/Summer in March")
        << "cboSSBeginMonth"
        << "March" << 3 << 0 << "September" << monthNames(1, 8) << monthNames(4, 12);
    // June is written as 6. Spring/Summer stays 0 and shows May, so Fall/Winter runs from June to
    // December and Spring/Summer is cut to January through May.
    QTest::newRow("Fall/Winter in June")
        << "cboFWBeginMonth"
        << "June" << 0 << 6 << "June" << monthNames(1, 5) << monthNames(6, 12);
}

void TestManagementAgreementWindow::choosingAMonthStoresItAtOnce() {
    QFETCH(QString, list);
    QFETCH(QString, month);
    QFETCH(int, storedSS);
    QFETCH(int, storedFW);
    QFETCH(QString, fw);
    QFETCH(QStringList, ssList);
    QFETCH(QStringList, fwList);
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"),
                                  {{QStringLiteral("SSBeginMonth"), 0}, {QStringLiteral("FWBeginMonth"), 0}});
    selectOwner(env, owner);
    TfrmManagementAgreement window(*env.data());
    window.show();
    auto* box = child<QComboBox>(&window, list);
    // Changing the index alone triggers the write; nothing is clicked before the database is read.
    box->setCurrentIndex(box->findText(month));

    QCOMPARE(ownerField(owner, QStringLiteral("SSBeginMonth")).toInt(), storedSS);
    QCOMPARE(ownerField(owner, QStringLiteral("FWBeginMonth")).toInt(), storedFW);
    auto* ssBox = child<QComboBox>(&window, QStringLiteral("cboSSBeginMonth"));
    auto* fwBox = child<QComboBox>(&window, QStringLiteral("cboFWBeginMonth"));
    QCOMPARE(fwBox->currentText(), fw);
    QCOMPARE(entries(ssBox), ssList);
    QCOMPARE(entries(fwBox), fwList);
    // A stored 0 stands for the May default in the terms the window shows, so shownTerms reports 5
    // when Spring/Summer was left alone.
    QCOMPARE(window.shownTerms().ssBeginMonth, storedSS == 0 ? 5 : storedSS);
}

// Rates are stored as fractions and shown as percentages with two decimals. An empty typed value
// means the field is left as loaded.
void TestManagementAgreementWindow::ratesAreStoredAsFractions_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("storedAfter");
    QTest::newRow("0.08 shows as 8.00% and is kept") << 0.08 << ""
                                                     << "8.00%" << 0.08;
    // The shown text is read before typing, so it reflects the stored 0.0. Typing 8.5 then stores
    // 8.5 / 100 = 0.085.
    QTest::newRow("8.5 entered") << 0.0 << "8.5"
                                 << "0.00%" << 0.085;
    // 0.1 shows as 10.00% until 12.25 is typed, which is stored as 0.1225.
    QTest::newRow("12.25 entered") << 0.1 << "12.25"
                                   << "10.00%" << 0.1225;
}

void TestManagementAgreementWindow::ratesAreStoredAsFractions() {
    QFETCH(double, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, storedAfter);
    TestEnvironment env;
    const qint64 owner =
        addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"),
                 {{QStringLiteral("FeePerRent"), stored}, {QStringLiteral("FeePerOther"), stored}});
    selectOwner(env, owner);
    TfrmManagementAgreement window(*env.data());
    window.show();
    auto* perRent = child<TVornMask>(&window, QStringLiteral("ntmskFeePerRent"));
    auto* perOther = child<TVornMask>(&window, QStringLiteral("ntmskFeePerOther"));
    QCOMPARE(perRent->text(), shown);
    QCOMPARE(perOther->text(), shown);
    if (!typed.isEmpty())
        typeNumber(perRent, typed);
    close(window);

    // Exactly the double of the decimal fraction, not merely close to it.
    QCOMPARE(ownerField(owner, QStringLiteral("FeePerRent")).toDouble(), storedAfter);
    // QCOMPARE on doubles allows a small relative difference, so this plain == is what proves the
    // stored value is exact.
    QVERIFY(ownerField(owner, QStringLiteral("FeePerRent")).toDouble() == storedAfter);
    // Only the per-rent field is typed into, so per-other must come back with the value it was
    // loaded with.
    QVERIFY(ownerField(owner, QStringLiteral("FeePerOther")).toDouble() == stored);
    // A successful store raises no message through the test platform.
    QVERIFY(env.platform.messages.isEmpty());
}

void TestManagementAgreementWindow::flagsAndFeesAreStoredOnClose() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"),
                                  {{QStringLiteral("ManagerRetainsUtilities"), 1},
                                   {QStringLiteral("FeePerUnit"), Money::fromUnits(15).toDb()}});
    selectOwner(env, owner);
    TfrmManagementAgreement window(*env.data());
    window.show();
    QVERIFY(child<QRadioButton>(&window, QStringLiteral("rdoRetainUtilities"))->isChecked());
    // With only the utilities flag set, rent starts on its remit button.
    QVERIFY(child<QRadioButton>(&window, QStringLiteral("rdoRemitRent"))->isChecked());
    QCOMPARE(child<TVornMask>(&window, QStringLiteral("ntmskFeePerUnit"))->text(), QStringLiteral("$15.00"));
    screenshot(&window, QStringLiteral("management-agreement"));

    // A click on a caption switches its row; a second click switches it back.
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblRent")), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblUtilities")), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblOtherReceipts")), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblOtherReceipts")), Qt::LeftButton);
    // Clicking the radio button itself, rather than a caption, also switches the expenses row.
    QTest::mouseClick(child<QRadioButton>(&window, QStringLiteral("rdoRetainPropertyExpenses")),
                      Qt::LeftButton);
    QVERIFY(child<QRadioButton>(&window, QStringLiteral("rdoRetainRent"))->isChecked());
    QVERIFY(!child<QRadioButton>(&window, QStringLiteral("rdoRemitRent"))->isChecked());
    // 1234.5 is stored as 123450 cents, the cleared per-unit field stores an empty Money, and 2.25
    // stores 225 cents.
    typeNumber(child<TVornMask>(&window, QStringLiteral("ntmskFeePerMonth")), QStringLiteral("1234.5"));
    typeNumber(child<TVornMask>(&window, QStringLiteral("ntmskFeePerUnit")), QString());
    typeNumber(child<TVornMask>(&window, QStringLiteral("ntmskFeePerRental")), QStringLiteral("2.25"));
    // Nothing but the months is stored before the window closes.
    QCOMPARE(ownerField(owner, QStringLiteral("ManagerRetainsRent")).toInt(), 0);
    close(window);

    QVERIFY(!window.isVisible());
    // After the clicks only rent and expenses are retained. Every other flag in the loop must read
    // 0, including utilities, which started at 1.
    const QStringList retained = {QStringLiteral("ManagerRetainsRent"),
                                  QStringLiteral("ManagerRetainsExpenses")};
    for (const QString& field :
         {QStringLiteral("ManagerRetainsRent"), QStringLiteral("ManagerRetainsUtilities"),
          QStringLiteral("ManagerRetainsFees"), QStringLiteral("ManagerRetainsDeposits"),
          QStringLiteral("ManagerRetainsManagementFees"), QStringLiteral("ManagerRetainsExpenses")})
        QCOMPARE(ownerField(owner, field).toInt(), retained.contains(field) ? 1 : 0);
    QCOMPARE(Money::fromDb(ownerField(owner, QStringLiteral("FeePerMonth"))), Money::fromCents(123450));
    QCOMPARE(Money::fromDb(ownerField(owner, QStringLiteral("FeePerUnit"))), Money());
    QCOMPARE(Money::fromDb(ownerField(owner, QStringLiteral("FeePerRental"))), Money::fromCents(225));
    // FeePerProperty was neither set on insert nor typed, so it reads back as an empty Money.
    QCOMPARE(Money::fromDb(ownerField(owner, QStringLiteral("FeePerProperty"))), Money());
}

void TestManagementAgreementWindow::failedWriteIsReportedAndTheWindowCloses() {
    TestEnvironment env;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"));
    selectOwner(env, owner);
    // From here on, updates to Landlord fail with this error text, so the store on close hits a
    // failing write.
    TestEngine::refuseUpdates(Connections::main(), QStringLiteral("Landlord"),
                              QStringLiteral("database is locked"));
    TfrmManagementAgreement window(*env.data());
    window.show();
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblRent")), Qt::LeftButton);
    close(window);

    // The window still closes after the failed write.
    QVERIFY(!window.isVisible());
    // Exactly one message is raised, and its text is the fixed error text, not the database's own
    // wording.
    QCOMPARE(env.platform.messageTexts(), QStringList{QStringLiteral("Error writing info to database")});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    QCOMPARE(ownerField(owner, QStringLiteral("ManagerRetainsRent")).toInt(), 0);
    // The failed write leaves the owner cursor in Browse rather than in an edit state.
    QVERIFY(env.data()->sqlOwner->state() == TableCursor::State::Browse);
}

void TestManagementAgreementWindow::followsTheOwnerListWhileOpen() {
    TestEnvironment env;
    const qint64 ann = addOwner(QStringLiteral("Ann"), QStringLiteral("Ames"),
                                {{QStringLiteral("SSBeginMonth"), 4}, {QStringLiteral("FWBeginMonth"), 8}});
    const qint64 carl = addOwner(QStringLiteral("Carl"), QStringLiteral("Cole"),
                                 {{QStringLiteral("SSBeginMonth"), 0}, {QStringLiteral("FWBeginMonth"), 11}});
    selectOwner(env, ann);
    // The window is held in a unique_ptr so it can be destroyed while the owner list and the
    // environment stay alive.
    auto window = std::make_unique<TfrmManagementAgreement>(*env.data());
    window->show();
    auto* ssBox = child<QComboBox>(window.get(), QStringLiteral("cboSSBeginMonth"));
    auto* fwBox = child<QComboBox>(window.get(), QStringLiteral("cboFWBeginMonth"));
    QCOMPARE(ssBox->currentText(), QStringLiteral("April"));

    // Moving the cursor to Carl reloads the open window. His 0 shows as May, November is shown,
    // and the lists become January to October and June to December.
    QVERIFY(env.data()->sqlOwner->locate(QStringLiteral("LandlordID"), carl));
    QCOMPARE(ssBox->currentText(), QStringLiteral("May"));
    QCOMPARE(fwBox->currentText(), QStringLiteral("November"));
    QCOMPARE(entries(ssBox), monthNames(1, 10));
    QCOMPARE(entries(fwBox), monthNames(6, 12));

    // Once the window is gone, moving the owner list touches nothing of it.
    window.reset();
    // This locate must still succeed after the window has been destroyed.
    QVERIFY(env.data()->sqlOwner->locate(QStringLiteral("LandlordID"), ann));
}

void TestManagementAgreementWindow::withoutOwnersNothingIsWritten() {
    TestEnvironment env;
    // The only row has TypeCode 1 rather than the 2 that addOwner uses. The empty name in the
    // title shows that the window opens with no owner.
    Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                {{QStringLiteral("TypeCode"), 1}, {QStringLiteral("FirstName"), QStringLiteral("Mia")}});
    env.data()->sqlOwner->refresh();
    TfrmManagementAgreement window(*env.data());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Management Agreement - "));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboSSBeginMonth"))->currentText(),
             QStringLiteral("May"));
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("cboFWBeginMonth"))->currentText(),
             QStringLiteral("September"));
    auto* ssBox = child<QComboBox>(&window, QStringLiteral("cboSSBeginMonth"));
    // The lists still follow a choice, since February moves the Fall/Winter start to March, yet
    // nothing is stored without an owner.
    ssBox->setCurrentIndex(ssBox->findText(QStringLiteral("February")));
    QCOMPARE(entries(child<QComboBox>(&window, QStringLiteral("cboFWBeginMonth"))), monthNames(3, 12));
    QTest::mouseClick(child<QLabel>(&window, QStringLiteral("lblRent")), Qt::LeftButton);
    close(window);
    QVERIFY(env.platform.messages.isEmpty());
    // COALESCE turns nulls into 0, so the sum is 0 only if neither the month nor the rent flag
    // holds a nonzero value.
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COALESCE(SSBeginMonth, 0) + "
                                                             "COALESCE(ManagerRetainsRent, 0) FROM Landlord"))
                 .toInt(),
             0);
}

void TestManagementAgreementWindow::exportUsesASafeFileName() {
    TestEnvironment env;
    // The editor path is set so the export has a program to launch; the launch is then read back
    // from env.platform.launches.
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    // The slash and the question mark are dropped from the file name, which gives AnnMarie OHara.
    const qint64 owner = addOwner(QStringLiteral("Ann/Marie"), QStringLiteral("O?Hara"));
    selectOwner(env, owner);
    TfrmManagementAgreement window(*env.data());
    window.show();
    child<QToolButton>(&window, QStringLiteral("tlbtnExport"))->click();

    const QString path =
        ReportOutput::reportDirectory() + QStringLiteral("Management Agreement with AnnMarie OHara.rtf");
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(env.platform.launches.size(), 1);
    // The path is passed wrapped in double quotes, so the spaces in it keep it a single argument.
    QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + path + QLatin1Char('"'));
    QVERIFY(env.platform.messages.isEmpty());
}

MARVANE_TEST_MAIN(TestManagementAgreementWindow)
#include "tst_management_agreement_window.moc"
