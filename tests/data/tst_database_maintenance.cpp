#include "../accounts/rent_fixture.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "common/widgets/vorn_mask.h"
#include "contracts/clean_contracts_window.h"
#include "data/automatic_backup.h"
#include "data/data_root.h"
#include "data/database_util_window.h"
#include "data/program_settings.h"
#include "data/scoped_connection.h"
#include "data/tenant_datasets.h"
#include "data/transaction.h"
#include "support/book_rows.h"
#include "support/running_program.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace RentFixture;

// The database maintenance commands of the running program: "&Backup
// Database", "&Restore Backup Database" with its checks, archive copy and
// restart, the "Database Utilities" window with its analysis, indicators and
// utility buttons, and the automatic backup at close with its preference.
class TestDatabaseMaintenance : public QObject {
    Q_OBJECT
private slots:
    void backupTarget_data();
    void backupTarget();
    void backupWhileTheProgramHoldsUncommittedWrites();
    void restoreRefusesAndReplacesNothing_data();
    void restoreRefusesAndReplacesNothing();
    void goodBackupRestoresAndTheProgramComesBack();
    void failedRestartIsReportedAndTheRunStillEnds();
    void restoreWhileAnotherProgramHasTheDatabase();
    void utilitiesAnalysis_data();
    void utilitiesAnalysis();
    void cleanContractsRunsTheCleaner();
    void assignButtonsAskFirst_data();
    void assignButtonsAskFirst();
    void networkStartsTheConnectionsUtility();
    void utilitiesWindowFitsTheScreen();
    void automaticBackupAtClose();
    void automaticBackupPreference();

private:
    static QString databaseFile() { return Connections::GetDBName(Connections::MainAlias); }
    static QStringList books() { return BookRows::of(Connections::main()); }
    static void writeFile(const QString& path, const QByteArray& bytes);
    // Backs the running program's database up into `folder` through the menu command.
    static void backUpTo(TestEnvironment& env, const QString& folder);
    static QToolButton* toolButton(QWidget* window, const QString& name) {
        return window->findChild<QToolButton*>(name);
    }
};

void TestDatabaseMaintenance::writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void TestDatabaseMaintenance::backUpTo(TestEnvironment& env, const QString& folder) {
    env.platform.queueFileName(folder);
    TfrmMain::instance()->commands()->N7->trigger();
}

void TestDatabaseMaintenance::backupTarget_data() {
    QTest::addColumn<QString>("folder"); // relative to the data root; empty: the dialog is cancelled
    QTest::addColumn<bool>("existing");  // a file of the database's name is already there
    QTest::addColumn<int>("overwrite");  // the answer to the overwrite question, 0 when none is asked
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("backedUp");
    const QString success = QStringLiteral("Database backed up successfully.");
    const QString ownFolder = QStringLiteral("Database cannot be backed up to its original directory.  "
                                             "Please select an alternative backup directory.");
    QTest::newRow("another folder") << "usb/books" << false << 0 << QStringList{success} << true;
    QTest::newRow("the Backup folder beside the database")
        << "Backup" << false << 0 << QStringList{success} << true;
    QTest::newRow("the database's own folder") << "." << false << 0 << QStringList{ownFolder} << false;
    QTest::newRow("the own folder typed in another letter case")
        << "<ROOT IN CAPITALS>" << false << 0 << QStringList{ownFolder} << false;
    QTest::newRow("overwriting an earlier backup")
        << "usb/books" << true << int(Platform::Yes) << QStringList{"<question>", success} << true;
    QTest::newRow("declining to overwrite") << "usb/books" << true << int(Platform::No)
                                            << QStringList{"<question>", "Database NOT backed up."} << false;
    QTest::newRow("cancelled") << "" << false << 0 << QStringList() << false;
}

void TestDatabaseMaintenance::backupTarget() {
    QFETCH(QString, folder);
    QFETCH(bool, existing);
    QFETCH(int, overwrite);
    QFETCH(QStringList, messages);
    QFETCH(bool, backedUp);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));

    const QString root = QDir::cleanPath(env.dataRoot());
    QString chosen;
    if (folder == QLatin1String("<ROOT IN CAPITALS>"))
        chosen =
            root.left(root.lastIndexOf(QLatin1Char('/')) + 1) + root.section(QLatin1Char('/'), -1).toUpper();
    else if (!folder.isEmpty())
        chosen = QDir::cleanPath(root + QLatin1Char('/') + folder);
    const QString target = chosen + QStringLiteral("/Marvane.sdb");
    if (existing)
        writeFile(target, "an earlier backup");
    const QString question =
        target + QStringLiteral(" already exists.\r\rWould you like to overwrite this file?");
    if (overwrite)
        env.platform.expectQuestion(question, Platform::Button(overwrite));
    const QStringList before = books();

    backUpTo(env, chosen);

    QVERIFY(env.platform.scriptDone());
    messages.replaceInStrings(QStringLiteral("<question>"), question);
    QCOMPARE(env.platform.messageTexts(), messages);
    if (!messages.isEmpty())
        QCOMPARE(env.platform.messages.last().icon,
                 backedUp ? Platform::Icon::Confirmation : Platform::Icon::Error);
    if (backedUp)
        QCOMPARE(BookRows::ofFile(target), before);
    else if (existing)
        QCOMPARE(QFile(target).size(), qint64(QByteArray("an earlier backup").size()));
    // The refused folder typed in capitals is not created.
    if (folder == QLatin1String("<ROOT IN CAPITALS>"))
        QVERIFY(!QFileInfo::exists(chosen));
    // The database itself is never touched.
    QCOMPARE(books(), before);
    QVERIFY(QDir(env.dataRoot() + QStringLiteral("Backup")).exists());
}

void TestDatabaseMaintenance::backupWhileTheProgramHoldsUncommittedWrites() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    for (int month = 1; month <= 6; ++month)
        addPayment(tenant, contract, month, 2005, money("500"), false);
    const QStringList committed = books();
    const QString folder = env.path(QStringLiteral("usb"));
    {
        Transaction pending(Connections::main());
        addTenant(QStringLiteral("Not"), QStringLiteral("Yet"));
        addPayment(tenant, contract, 7, 2005, money("500"), false);
        backUpTo(env, folder);
    }
    QCOMPARE(env.platform.messageTexts(), QStringList{"Database backed up successfully."});
    QCOMPARE(BookRows::ofFile(folder + QStringLiteral("/Marvane.sdb")), committed);
    QCOMPARE(books(), committed);
}

void TestDatabaseMaintenance::restoreRefusesAndReplacesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1: the chosen file; the message starts with it
    QTest::addColumn<int>("icon");
    const QString notRestored = QStringLiteral("\r\rDatabase NOT restored.");
    const int error = int(Platform::Icon::Error);
    QTest::newRow("a random file") << "random"
                                   << QStringLiteral("The file \"%1\" is not a Marvane database.") +
                                          notRestored
                                   << error;
    QTest::newRow("a truncated database")
        << "truncated" << QStringLiteral("The file \"%1\" is damaged: ") << error;
    QTest::newRow("a newer schema")
        << "newer"
        << QStringLiteral(
               "The file \"%1\" was made by a newer version of Marvane and cannot be restored by this one.") +
               notRestored
        << error;
    QTest::newRow("a file in the database's own folder")
        << "own folder"
        << QStringLiteral(
               "Database cannot be restored to itself.  Please select a unique database to restore.")
        << error;
    QTest::newRow("the own folder in another letter case")
        << "own folder in capitals"
        << QStringLiteral(
               "Database cannot be restored to itself.  Please select a unique database to restore.")
        << error;
    QTest::newRow("restart declined")
        << "declined" << QStringLiteral("Database NOT restored.") << int(Platform::Icon::Information);
    QTest::newRow("no file chosen") << "cancelled" << QString() << 0;
}

void TestDatabaseMaintenance::restoreRefusesAndReplacesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, icon);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    program.main()->show();
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    {
        Transaction many(Connections::main());
        for (int i = 0; i < 300; ++i)
            addTenant(QStringLiteral("Many"), QStringLiteral("Tenant%1").arg(i));
        many.commit();
    }
    const QString folder = env.path(QStringLiteral("usb"));
    backUpTo(env, folder);
    addTenant(QStringLiteral("Bea"), QStringLiteral("Later"));
    env.platform.clearRecords();
    const QStringList before = books();

    QString chosen = folder + QStringLiteral("/Marvane.sdb");
    if (kind == QLatin1String("random")) {
        QByteArray noise;
        for (int i = 0; i < 4096; ++i)
            noise.append(char((i * 31 + 7) % 256));
        writeFile(chosen, noise);
    } else if (kind == QLatin1String("truncated")) {
        QFile whole(chosen);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        whole.close();
        writeFile(chosen, bytes.left(bytes.size() / 2));
    } else if (kind == QLatin1String("newer")) {
        ScopedConnection connection(chosen, ScopedConnection::Mode::ReadWrite);
        QVERIFY(connection.open());
        Sql::exec(connection.database(), QStringLiteral("PRAGMA user_version = 99"));
    } else if (kind == QLatin1String("own folder")) {
        chosen = databaseFile();
    } else if (kind == QLatin1String("own folder in capitals")) {
        const QString root = QDir::cleanPath(env.dataRoot());
        chosen = root.left(root.lastIndexOf(QLatin1Char('/')) + 1) +
                 root.section(QLatin1Char('/'), -1).toUpper() + QStringLiteral("/Marvane.sdb");
    } else if (kind == QLatin1String("declined")) {
        env.platform.expectQuestion(
            QStringLiteral("Marvane must restart to complete this operation.\r\rDo you "
                           "want to continue?"),
            Platform::No);
    } else if (kind == QLatin1String("cancelled")) {
        chosen.clear();
    }
    env.platform.queueFileName(chosen);
    program.main()->commands()->RestoreBackup1->trigger();

    QVERIFY(env.platform.scriptDone());
    const QStringList texts = env.platform.messageTexts();
    if (message.isEmpty()) {
        QCOMPARE(texts, QStringList());
    } else {
        const QString expected = message.contains(QLatin1String("%1")) ? message.arg(chosen) : message;
        QVERIFY2(texts.last().startsWith(expected), qPrintable(texts.last()));
        QVERIFY(texts.last().endsWith(QStringLiteral("Database NOT restored.")) ||
                texts.last().startsWith(QStringLiteral("Database cannot be restored to itself.")));
        QCOMPARE(int(env.platform.messages.last().icon), icon);
    }
    // Nothing was replaced, archived or started, and the program goes on with its database.
    QCOMPARE(books(), before);
    QCOMPARE(QDir(env.dataRoot() + QStringLiteral("Backup")).entryList(QDir::Files | QDir::Hidden),
             QStringList());
    QCOMPARE(QDir(env.dataRoot()).entryList({QStringLiteral(".Marvane*")}, QDir::Files | QDir::Hidden),
             QStringList());
    QVERIFY(env.platform.launches.isEmpty());
    QVERIFY(Connections::main().isOpen());
    QVERIFY(program.main()->isVisible());
}

void TestDatabaseMaintenance::goodBackupRestoresAndTheProgramComesBack() {
    TestEnvironment env(false);
    QStringList backedUp;
    QStringList replaced;
    const QString folder = env.path(QStringLiteral("usb"));
    {
        RunningProgram program;
        QVERIFY(program.started);
        program.main()->show();
        const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
        const qint64 contract = addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
        addPayment(tenant, contract, 1, 2005, money("500"), false);
        backUpTo(env, folder);
        backedUp = books();
        // Work done after the backup, which the restore takes back.
        addTenant(QStringLiteral("Bea"), QStringLiteral("Later"));
        addPayment(tenant, contract, 2, 2005, money("500"), false);
        replaced = books();
        env.platform.clearRecords();

        env.platform.queueFileName(folder + QStringLiteral("/Marvane.sdb"));
        env.platform.expectQuestion(
            QStringLiteral("Marvane must restart to complete this operation.\r\rDo you want to continue?"),
            Platform::Yes);
        program.main()->commands()->RestoreBackup1->trigger();

        QVERIFY(env.platform.scriptDone());
        QCOMPARE(env.platform.messageTexts(),
                 (QStringList{"Marvane must restart to complete this operation.\r\rDo you want to continue?",
                              "Database restored successfully.  Marvane will now restart"}));
        QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Confirmation);
        QCOMPARE(env.platform.launches.size(), 1);
        QCOMPARE(env.platform.launches[0].program, QCoreApplication::applicationFilePath());
        QCOMPARE(env.platform.launches[0].argument,
                 QStringLiteral("--data-dir=") + QDir::cleanPath(env.dataRoot()));
        QVERIFY(!program.main()->isVisible());
    }
    // The replaced books are kept as a dated archive copy (the clock of the tests is 2005-06-15 12:00).
    const QString archive = env.path(QStringLiteral("Backup/Marvane.6.15.2005 12.00.00 PM.sdb"));
    QVERIFY(QFile::exists(archive));
    QCOMPARE(BookRows::ofFile(archive), replaced);
    QCOMPARE(BookRows::ofFile(folder + QStringLiteral("/Marvane.sdb")), backedUp);

    // The program started again opens the restored books.
    RunningProgram restarted(QSize(1280, 1024), false);
    QVERIFY2(restarted.started, qPrintable(restarted.error));
    QCOMPARE(books(), backedUp);
}

void TestDatabaseMaintenance::failedRestartIsReportedAndTheRunStillEnds() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    program.main()->show();
    const QString folder = env.path(QStringLiteral("usb"));
    backUpTo(env, folder);
    env.platform.clearRecords();
    env.platform.launchSucceeds = false;
    env.platform.queueFileName(folder + QStringLiteral("/Marvane.sdb"));
    env.platform.expectQuestion(QStringLiteral("Marvane must restart"), Platform::Yes);
    program.main()->commands()->RestoreBackup1->trigger();
    QCOMPARE(
        env.platform.messageTexts().mid(1),
        (QStringList{"Database restored successfully.  Marvane will now restart",
                     "A problem was encountered when restarting Marvane.  Please start Marvane manually."}));
    QCOMPARE(env.platform.messages.last().icon, Platform::Icon::Error);
    QVERIFY(!program.main()->isVisible());
}

void TestDatabaseMaintenance::restoreWhileAnotherProgramHasTheDatabase() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const qint64 tenant = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    addContract(tenant, addProperty(), QDate(2005, 1, 1), QDate(2005, 12, 31));
    const QString folder = env.path(QStringLiteral("usb"));
    backUpTo(env, folder);
    addTenant(QStringLiteral("Bea"), QStringLiteral("Later"));
    TenantDatasets* tenants = program.main()->tenants();
    tenants->sqlAllUnDeletedTenants->refresh();
    auto listed = [tenants] {
        QStringList names;
        for (int row = 0; row < tenants->sqlAllUnDeletedTenants->rowCount(); ++row)
            names << tenants->sqlAllUnDeletedTenants->value(row, QStringLiteral("FirstName")).toString();
        return names;
    };
    const QStringList listedBefore = listed();
    QCOMPARE(listedBefore.size(), 2);
    const QStringList before = books();
    env.platform.clearRecords();

    ScopedConnection other(databaseFile(), ScopedConnection::Mode::ReadOnly);
    QVERIFY(other.open());
    Sql::scalar(other.database(), QStringLiteral("SELECT COUNT(*) FROM Tenant"));
    env.platform.queueFileName(folder + QStringLiteral("/Marvane.sdb"));
    env.platform.expectQuestion(QStringLiteral("Marvane must restart"), Platform::Yes);
    program.main()->commands()->RestoreBackup1->trigger();

    QVERIFY(env.platform.scriptDone());
    QCOMPARE(
        env.platform.messageTexts().last(),
        QStringLiteral("The database \"%1\" is open in another program, so it was not replaced.\r\rDatabase "
                       "NOT restored.")
            .arg(databaseFile()));
    QVERIFY(env.platform.launches.isEmpty());
    // The program's connection is open again: its lists still show their rows
    // and read and write afresh.
    QVERIFY(Connections::main().isOpen());
    QCOMPARE(books(), before);
    QCOMPARE(listed(), listedBefore);
    addTenant(QStringLiteral("Cy"), QStringLiteral("After"));
    tenants->sqlAllUnDeletedTenants->refresh();
    QCOMPARE(listed(), listedBefore + QStringList{"Cy"});
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("PRAGMA journal_mode")).toString(),
             QStringLiteral("wal"));
}

void TestDatabaseMaintenance::utilitiesAnalysis_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("needed");
    QTest::newRow("every row joins") << "" << QStringList();
    QTest::newRow("a contract whose unit lies in another property")
        << "unit elsewhere" << QStringList{"Clean Contracts"};
    QTest::newRow("a contract whose unit is missing") << "unit missing" << QStringList{"Clean Contracts"};
    QTest::newRow("a contract whose bedroom type is missing")
        << "bedroom type" << QStringList{"Clean Contracts"};
    QTest::newRow("a payment whose tenant differs from its contract's")
        << "payment tenant" << QStringList{"Assign Contract to Rent Payments"};
    QTest::newRow("a payment without a contract")
        << "payment contract" << QStringList{"Assign Contract to Rent Payments"};
    QTest::newRow("an account entry of another tenant's contract")
        << "fee tenant" << QStringList{"Assign Contract to Account Entries"};
    QTest::newRow("all three") << "all"
                               << QStringList{"Clean Contracts", "Assign Contract to Rent Payments",
                                              "Assign Contract to Account Entries"};
}

void TestDatabaseMaintenance::utilitiesAnalysis() {
    QFETCH(QString, fault);
    QFETCH(QStringList, needed);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 bea = addTenant(QStringLiteral("Bea"), QStringLiteral("Baker"));
    const qint64 annContract = addContract(ann, birch, QDate(2005, 1, 1), QDate(2005, 12, 31));
    const qint64 beaContract = addContract(bea, cedar, QDate(2005, 1, 1), QDate(2005, 12, 31));
    const qint64 payment = addPayment(ann, annContract, 1, 2005, money("500"), false);
    addPayment(bea, beaContract, 1, 2005, money("500"), false);
    const qint64 fee = Sql::insert(Connections::main(), QStringLiteral("Fee"),
                                   {{QStringLiteral("TenantID"), bea},
                                    {QStringLiteral("ContractID"), beaContract},
                                    {QStringLiteral("DeferredAmount"), money("25").toDb()}});
    const QSqlDatabase db = Connections::main();
    const bool all = fault == QLatin1String("all");
    if (fault == QLatin1String("unit elsewhere") || all)
        Sql::exec(db, QStringLiteral("UPDATE Contract SET UnitID = ? WHERE ContractID = ?"),
                  {cedar.unitId, annContract});
    if (fault == QLatin1String("unit missing"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET UnitID = 9999 WHERE ContractID = ?"),
                  {annContract});
    if (fault == QLatin1String("bedroom type"))
        Sql::exec(db, QStringLiteral("UPDATE Contract SET BedroomType = 7 WHERE ContractID = ?"),
                  {beaContract});
    if (fault == QLatin1String("payment tenant") || all)
        Sql::exec(db, QStringLiteral("UPDATE Payment SET TenantID = ? WHERE PaymentID = ?"), {bea, payment});
    if (fault == QLatin1String("payment contract"))
        Sql::exec(db, QStringLiteral("UPDATE Payment SET ContractID = NULL WHERE PaymentID = ?"), {payment});
    if (fault == QLatin1String("fee tenant") || all)
        Sql::exec(db, QStringLiteral("UPDATE Fee SET ContractID = ? WHERE FeeID = ?"), {annContract, fee});

    QStringList indicated;
    int messagesAtOpening = -1;
    env.platform.expectModal([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmDatabaseUtil*>(dialog);
        if (!window)
            return int(QDialog::Rejected);
        // The indicators show the analysis run, silently, when the window opened.
        messagesAtOpening = int(env.platform.messages.size());
        for (const char* name : {"imgCleanContracts", "imgAssignPayments", "imgAssignFees"})
            indicated << window->findChild<QLabel*>(QLatin1String(name))->toolTip();
        toolButton(window, QStringLiteral("btnAnalyze"))->click();
        toolButton(window, QStringLiteral("btnClose"))->click();
        return window->result();
    });
    program.main()->commands()->DatabaseUtilities1->trigger();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(messagesAtOpening, 0);
    QStringList expectedIndicators;
    for (const QString& utility :
         {"Clean Contracts", "Assign Contract to Rent Payments", "Assign Contract to Account Entries"})
        expectedIndicators << (needed.contains(utility)
                                   ? QStringLiteral("indicates utility should be run")
                                   : QStringLiteral("indicates utility does not need to be run"));
    QCOMPARE(indicated, expectedIndicators);

    QString report;
    if (needed.isEmpty()) {
        report = QStringLiteral("No database utilities are needed at this time.");
    } else {
        report = QStringLiteral("The following database utilities should be run:\r");
        for (const QString& name : needed)
            report += QStringLiteral("\r  - ") + name;
        report += QStringLiteral(
            "\r\rTo run a utility, click the appropriate button on the Database Utilities screen.");
    }
    QCOMPARE(env.platform.messageTexts(), QStringList{report});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
}

void TestDatabaseMaintenance::cleanContractsRunsTheCleaner() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    const Property birch = addProperty(QStringLiteral("Birch Hall"), QStringLiteral("1A"));
    const Property cedar = addProperty(QStringLiteral("Cedar Court"), QStringLiteral("2B"));
    const qint64 ann = addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
    const qint64 hidden = addContract(ann, birch, QDate(2005, 1, 1), QDate(2005, 6, 30));
    addContract(ann, cedar, QDate(2005, 7, 1), QDate(2005, 12, 31));
    Sql::exec(Connections::main(), QStringLiteral("UPDATE Contract SET UnitID = ? WHERE ContractID = ?"),
              {cedar.unitId, hidden});

    TfrmDatabaseUtil window(program.main());
    QVERIFY(window.indicatesNeeded(DatabaseAnalysis::Utility::CleanContracts));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btnCleanContracts"));
    const QString question = QStringLiteral("Search for \"hidden\" contracts to be cleaned will now begin.  "
                                            "This process may take several minutes.");

    // Cancel: no cleaner, the indicator stays.
    env.platform.expectQuestion(question, Platform::Cancel);
    button->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(env.platform.messages.last().buttons, int(Platform::Ok | Platform::Cancel));
    QVERIFY(window.indicatesNeeded(DatabaseAnalysis::Utility::CleanContracts));
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Contract")).toInt(), 2);

    env.platform.expectQuestion(question, Platform::Ok);
    QStringList listed;
    env.platform.expectModal([&](QDialog* dialog) {
        auto* cleaner = qobject_cast<TfrmCleanContracts*>(dialog);
        if (!cleaner || !cleaner->hasRun())
            return int(QDialog::Rejected);
        auto* grid = cleaner->findChild<QTableWidget*>(QStringLiteral("grdCleaned"));
        for (int row = 0; row < grid->rowCount(); ++row)
            listed << grid->item(row, 0)->text() + QLatin1Char(' ') + grid->item(row, 1)->text() +
                          QLatin1Char(' ') + grid->item(row, 2)->text();
        toolButton(cleaner, QStringLiteral("btnClose"))->click();
        return cleaner->result();
    });
    button->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(listed, QStringList{"Ann Archer 1/1/2005 6/30/2005"});
    QVERIFY(!window.indicatesNeeded(DatabaseAnalysis::Utility::CleanContracts));
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Contract")).toInt(), 1);
}

void TestDatabaseMaintenance::assignButtonsAskFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::newRow("rent payments")
        << "btnAssignPayments"
        << "Process of assigning contracts to rent payments will now begin.  This process "
           "may take several minutes.";
    QTest::newRow("account entries")
        << "btnAssignFees"
        << "Process of assigning contracts to account entries will now begin.  This "
           "process may take several minutes.";
}

void TestDatabaseMaintenance::assignButtonsAskFirst() {
    QFETCH(QString, button);
    QFETCH(QString, question);
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmDatabaseUtil window(program.main());
    env.platform.expectQuestion(question, Platform::Cancel);
    window.findChild<QPushButton*>(button)->click();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(env.platform.messageTexts(), QStringList{question});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Confirmation);
    QCOMPARE(env.platform.messages.first().buttons, int(Platform::Ok | Platform::Cancel));

    // On OK the assignment runs in its own window and says so when it is done.
    env.platform.messages.clear();
    env.platform.expectQuestion(question, Platform::Ok);
    bool assignmentShown = false;
    env.platform.expectModal([&](QDialog* shown) {
        assignmentShown = shown->windowTitle() == QStringLiteral("Rent Receipt Contract Assignment");
        return shown->result();
    });
    window.findChild<QPushButton*>(button)->click();
    QVERIFY(env.platform.scriptDone());
    QVERIFY(assignmentShown);
    QCOMPARE(env.platform.messageTexts(), (QStringList{question, "Process complete."}));
}

void TestDatabaseMaintenance::networkStartsTheConnectionsUtility() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmDatabaseUtil window(program.main());
    QToolButton* network = toolButton(&window, QStringLiteral("btnNetwork"));
    network->click();
    QCOMPARE(env.platform.launches.size(), 1);
    QCOMPARE(env.platform.launches[0].program,
             QCoreApplication::applicationDirPath() + QStringLiteral("/marvane-dbconfig"));
    QCOMPARE(env.platform.launches[0].argument,
             QStringLiteral("--data-dir=") + QDir::cleanPath(env.dataRoot()));
    QVERIFY(env.platform.messages.isEmpty());
    QVERIFY(network->isEnabled());

    env.platform.launchSucceeds = false;
    network->click();
    QCOMPARE(env.platform.messageTexts(), QStringList{"Network configuration utility not found."});
    QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Error);
    QVERIFY(network->isEnabled());
}

void TestDatabaseMaintenance::utilitiesWindowFitsTheScreen() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    TfrmDatabaseUtil window(program.main());
    window.show();
    QCoreApplication::processEvents();
    QVERIFY2(window.frameGeometry().width() <= 800 && window.frameGeometry().height() <= 600,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
    QCOMPARE(window.windowTitle(), QStringLiteral("Database Utilities"));
    QStringList captions;
    for (const QString& name : {"btnClose", "btnAnalyze", "btnNetwork"})
        captions << window.findChild<QAction*>(name)->text();
    QCOMPARE(captions, (QStringList{"  &Close  ", "Analyze", "Network"}));
    // Every text shows in full.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->text()));
    }
    for (QPushButton* button : window.findChildren<QPushButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
}

void TestDatabaseMaintenance::automaticBackupAtClose() {
    TestEnvironment env(false);
    const QString today = env.path(QStringLiteral("backups/2005-06-15/Marvane.sdb"));
    QStringList closedWith;
    for (int run = 0; run < 2; ++run) {
        RunningProgram program;
        QVERIFY(program.started);
        program.main()->show();
        addTenant(QStringLiteral("Run"), QString::number(run));
        if (run == 0)
            closedWith = books();
        program.main()->commands()->Exit1->trigger();
        QVERIFY(!program.main()->isVisible());
        QCOMPARE(env.platform.messageTexts(), QStringList());
    }
    // One backup a day: the second close of the day kept the first one.
    QCOMPARE(QDir(env.path(QStringLiteral("backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"2005-06-15"});
    QCOMPARE(BookRows::ofFile(today), closedWith);

    // The next days add backups up to the number kept.
    for (int day = 16; day <= 18; ++day) {
        env.platform.fixedToday = QDate(2005, 6, day);
        RunningProgram program;
        QVERIFY(program.started);
        programSettings().AutomaticBackups = 2;
        program.main()->show();
        program.main()->commands()->Exit1->trigger();
    }
    QCOMPARE(QDir(env.path(QStringLiteral("backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"2005-06-17", "2005-06-18"}));
}

void TestDatabaseMaintenance::automaticBackupPreference() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY(program.started);
    QCOMPARE(programSettings().AutomaticBackups, 10);
    TfrmPreferences* preferences = program.startup.preferences();
    env.platform.expectModal([&](QDialog*) {
        auto* field = preferences->findChild<TVornMask*>(QStringLiteral("ntmskAutomaticBackups"));
        if (!field || qRound(field->numericValue()) != 10)
            return int(QDialog::Rejected);
        field->setNumericValue(0);
        preferences->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return preferences->result();
    });
    program.main()->commands()->Preference1->trigger();
    QVERIFY(env.platform.scriptDone());
    QCOMPARE(programSettings().AutomaticBackups, 0);
    // None is taken then.
    program.main()->show();
    program.main()->commands()->Exit1->trigger();
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("backups/2005-06-15"))));
}

MARVANE_TEST_MAIN(TestDatabaseMaintenance)
#include "tst_database_maintenance.moc"
