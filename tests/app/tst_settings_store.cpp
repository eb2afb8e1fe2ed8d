#include "data/connections.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "data/settings_store.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

// Every member of the settings as "name=value" lines, so that two records
// compare with a readable difference.
static QStringList described(const ProgramSettings& s) {
    auto line = [](const char* name, const QVariant& value) {
        return QLatin1String(name) + QLatin1Char('=') + value.toString();
    };
    return {line("TenantView", s.TenantView),
            line("RentalView", s.RentalView),
            line("ShowNewNote", s.ShowNewNote),
            line("ShowNewRent", s.ShowNewRent),
            line("ShowNewFee", s.ShowNewFee),
            line("WindowState", s.WindowState),
            line("WindowLeft", s.WindowLeft),
            line("WindowTop", s.WindowTop),
            line("WindowWidth", s.WindowWidth),
            line("WindowHeight", s.WindowHeight),
            line("DividerLocation", s.DividerLocation),
            line("DisplayDays", s.DisplayDays),
            line("RentCategory", s.RentCategory),
            line("UtilitiesCategory", s.UtilitiesCategory),
            line("OtherReceiptsCategory", s.OtherReceiptsCategory),
            line("DepositsCategory", s.DepositsCategory),
            line("ExpenseCategory", s.ExpenseCategory),
            line("ManagementFeesCategory", s.ManagementFeesCategory),
            line("TitlePhrase", s.TitlePhrase),
            line("TemplateDirectory", s.TemplateDirectory),
            line("ReportDirectory", s.ReportDirectory),
            line("ReportExtension", s.ReportExtension),
            line("DefaultSSBeginMonth", s.DefaultSSBeginMonth),
            line("DefaultFWBeginMonth", s.DefaultFWBeginMonth),
            line("RentBeginDay", s.RentBeginDay),
            line("ContactName", s.ContactName),
            line("ContactAddress", s.ContactAddress),
            line("ContactPhone", s.ContactPhone),
            line("RoundRent", s.RoundRent),
            line("HideNetZeroFees", s.HideNetZeroFees),
            line("PromptOnLatePayment", s.PromptOnLatePayment),
            line("RemitRentAsReceived", s.RemitRentAsReceived),
            line("ShowPotentialIncome", s.ShowPotentialIncome),
            line("MapServiceUrl", s.MapServiceUrl),
            line("AutomaticBackups", s.AutomaticBackups),
            line("DocumentsAsPdf", s.DocumentsAsPdf),
            line("RTFEditor", s.RTFEditor),
            line("Browser", s.Browser),
            line("Spreadsheet", s.Spreadsheet),
            line("TabDelimitedFileExtension", s.TabDelimitedFileExtension),
            line("SpreadsheetExtensionsText", s.SpreadsheetExtensionsText),
            line("SpreadsheetExtensions", s.SpreadsheetExtensions.join(QLatin1Char('|'))),
            line("Delimiter", s.Delimiter),
            line("CompanyName", s.CompanyName),
            line("CompanyURL", s.CompanyURL),
            line("VersionCode", s.VersionCode),
            line("LatestYear", s.LatestYear),
            line("MaxLateFee", s.MaxLateFee.toDecimalString()),
            line("SchoolURL", s.SchoolURL),
            line("SchoolCalendarURL", s.SchoolCalendarURL),
            line("SchoolName", s.SchoolName),
            line("SchoolCalendar", s.SchoolCalendar)};
}

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void storeWithoutKeysYieldsDefaults_data();
    void storeWithoutKeysYieldsDefaults();
    void relativeDefaultFoldersAreCompleted_data();
    void relativeDefaultFoldersAreCompleted();
    void spreadsheetExtensionsAreTrimmed_data();
    void spreadsheetExtensionsAreTrimmed();
    void maxLateFeeIsReadAsDecimal_data();
    void maxLateFeeIsReadAsDecimal();
    void unreadableSettingStopsTheRead();
    void savedSettingsReadBack();
    void geometryIsWrittenOnlyInNormalState();
    void failedWriteSkipsTheRemainingStores();
    void publishedFolders();

private:
    static void writeValue(const QString& file, const QString& key, const QVariant& value);
    static void writeRawIni(const QString& file, const QByteArray& text);
};

void TestSettingsStore::writeValue(const QString& file, const QString& key, const QVariant& value) {
    QSettings store(file, QSettings::IniFormat);
    store.setValue(key, value);
    store.sync();
}

void TestSettingsStore::writeRawIni(const QString& file, const QByteArray& text) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
}

void TestSettingsStore::storeWithoutKeysYieldsDefaults_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("windowState");
    QTest::newRow("wide screen starts at the stored size") << 1280 << 0;
    QTest::newRow("800-pixel screen starts maximised") << 800 << 1;
}

void TestSettingsStore::storeWithoutKeysYieldsDefaults() {
    QFETCH(int, screenWidth);
    QFETCH(int, windowState);
    TestEnvironment env(false);
    ProgramSettings loaded;
    loaded.TenantView = 5; // every value is replaced by the read
    loaded.Browser = QStringLiteral("/usr/bin/stale");

    QString error;
    QVERIFY2(SettingsStore::load(loaded, screenWidth, &error), qPrintable(error));

    ProgramSettings expected;
    expected.WindowState = windowState;
    expected.TemplateDirectory = env.dataRoot() + QStringLiteral("lib/templates/");
    expected.ReportDirectory = env.dataRoot() + QStringLiteral("reports/");
    QCOMPARE(described(loaded), described(expected));
    QCOMPARE(loaded.MaxLateFee, Money::fromUnits(-1));
    QVERIFY(!loaded.hasMaxLateFee());
}

void TestSettingsStore::relativeDefaultFoldersAreCompleted_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedInRoot"); // empty: the stored value is kept
    QTest::newRow("reports/") << "Report Directory"
                              << "reports/"
                              << "reports/";
    QTest::newRow("reports without separator") << "Report Directory"
                                               << "reports"
                                               << "";
    QTest::newRow("other relative folder") << "Report Directory"
                                           << "my reports/"
                                           << "";
    QTest::newRow("absolute folder") << "Report Directory"
                                     << "/srv/marvane/reports/"
                                     << "";
    QTest::newRow("lib/templates/") << "Template Directory"
                                    << "lib/templates/"
                                    << "lib/templates/";
    QTest::newRow("templates/") << "Template Directory"
                                << "templates/"
                                << "";
}

void TestSettingsStore::relativeDefaultFoldersAreCompleted() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, expectedInRoot);
    TestEnvironment env(false);
    writeValue(SettingsStore::applicationFile(), QStringLiteral("Settings/") + key, stored);

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    const QString folder =
        key == QLatin1String("Report Directory") ? loaded.ReportDirectory : loaded.TemplateDirectory;
    QCOMPARE(folder, expectedInRoot.isEmpty() ? stored : env.dataRoot() + expectedInRoot);
}

void TestSettingsStore::spreadsheetExtensionsAreTrimmed_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("extensions");
    QTest::newRow("blanks around commas (quoted)")
        << QByteArray("Spreadsheet Extensions=\" ods ,xls,  csv \"") << QStringList{"ods", "xls", "csv"};
    QTest::newRow("blanks around commas (unquoted)")
        << QByteArray("Spreadsheet Extensions=ods , xls,csv") << QStringList{"ods", "xls", "csv"};
    QTest::newRow("one extension") << QByteArray("Spreadsheet Extensions= ods ") << QStringList{"ods"};
    QTest::newRow("empty list") << QByteArray("Spreadsheet Extensions=") << QStringList{""};
}

void TestSettingsStore::spreadsheetExtensionsAreTrimmed() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, extensions);
    TestEnvironment env(false);
    writeRawIni(SettingsStore::sharedFile(), "[External Programs]\n" + line + "\n");

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    QCOMPARE(loaded.SpreadsheetExtensions, extensions);
    // A change at run time splits the same way.
    loaded.setSpreadsheetExtensions(QStringLiteral("  wk1 ,123 "));
    QCOMPARE(loaded.SpreadsheetExtensions, (QStringList{"wk1", "123"}));
}

void TestSettingsStore::maxLateFeeIsReadAsDecimal_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<bool>("limited");
    QTest::newRow("zero means no limit") << "0" << qint64(0) << false;
    QTest::newRow("negative means no limit") << "-1" << qint64(-10000) << false;
    QTest::newRow("negative decimal") << "-25.5" << qint64(-255000) << false;
    QTest::newRow("a limit") << "25.50" << qint64(255000) << true;
    QTest::newRow("four decimals kept exactly") << "12.3456" << qint64(123456) << true;
    QTest::newRow("a tenth of a cent") << "0.001" << qint64(10) << true;
}

void TestSettingsStore::maxLateFeeIsReadAsDecimal() {
    QFETCH(QString, stored);
    QFETCH(qint64, raw);
    QFETCH(bool, limited);
    TestEnvironment env(false);
    writeValue(SettingsStore::schoolFile(), QStringLiteral("Contract/Max Late Fee"), stored);

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    QCOMPARE(loaded.MaxLateFee.raw(), raw);
    QCOMPARE(loaded.hasMaxLateFee(), limited);
}

void TestSettingsStore::unreadableSettingStopsTheRead() {
    TestEnvironment env(false);
    writeRawIni(SettingsStore::applicationFile(), "[Startup Params]\n"
                                                  "Tenant View=3\n"
                                                  "Rental View=2\n"
                                                  "Show New Note=true\n"
                                                  "Show New Rent=maybe\n"
                                                  "Show New Fee=true\n"
                                                  "Display Days=30\n");
    ProgramSettings loaded;
    QString error;
    QVERIFY(!SettingsStore::load(loaded, 1280, &error));
    QVERIFY2(error.contains(QLatin1String("Show New Rent")), qPrintable(error));
    // Read before the failure:
    QCOMPARE(loaded.TenantView, 3);
    QCOMPARE(loaded.RentalView, 2);
    QCOMPARE(loaded.ShowNewNote, true);
    // Not read: zero, false or empty; the rent begin day alone starts as 1.
    QCOMPARE(loaded.ShowNewFee, false);
    QCOMPARE(loaded.DisplayDays, 0);
    QCOMPARE(loaded.WindowWidth, 0);
    QCOMPARE(loaded.DividerLocation, 0);
    QCOMPARE(loaded.TitlePhrase, QString());
    QCOMPARE(loaded.RoundRent, false);
    QCOMPARE(loaded.DefaultSSBeginMonth, 0);
    QCOMPARE(loaded.RentBeginDay, 1);
    QCOMPARE(loaded.TabDelimitedFileExtension, QString());
    QCOMPARE(loaded.CompanyName, QString());
    QCOMPARE(loaded.LatestYear, 0);
    QCOMPARE(loaded.MaxLateFee, Money());
}

void TestSettingsStore::savedSettingsReadBack() {
    TestEnvironment env(false);
    ProgramSettings saved;
    QVERIFY(SettingsStore::load(saved, 1280));
    saved.TenantView = 6;
    saved.RentalView = 2;
    saved.ShowNewNote = true;
    saved.ShowNewFee = true;
    saved.WindowState = 0;
    saved.WindowLeft = 12;
    saved.WindowTop = 34;
    saved.WindowWidth = 1010;
    saved.WindowHeight = 700;
    saved.DividerLocation = 420;
    saved.DisplayDays = 45;
    saved.RentCategory = QStringLiteral("Income:Rent");
    saved.ManagementFeesCategory = QStringLiteral("Expenses:Management, Fees");
    saved.TitlePhrase = QStringLiteral("Birch Hall Rentals");
    saved.ReportDirectory = QStringLiteral("/srv/reports/");
    saved.DefaultSSBeginMonth = 4;
    saved.RentBeginDay = 15;
    saved.ContactAddress = QStringLiteral("12 Oak St, Provo");
    saved.RoundRent = false;
    saved.RemitRentAsReceived = true;
    saved.AutomaticBackups = 3;
    saved.DocumentsAsPdf = true;
    saved.Browser = QStringLiteral("/usr/bin/firefox");
    saved.setSpreadsheetExtensions(QStringLiteral("ods, xls"));
    saved.TabDelimitedFileExtension = QStringLiteral("tsv");
    saved.Delimiter = QStringLiteral("\t");
    saved.LatestYear = 2006;
    QVERIFY(SettingsStore::save(saved));

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    QCOMPARE(described(loaded), described(saved));

    // The maker's files are only read: nothing but "Latest Year" goes to School.ini.
    const QSettings school(SettingsStore::schoolFile(), QSettings::IniFormat);
    QCOMPARE(school.value(QStringLiteral("Contract/Latest Year")).toInt(), 2006);
    QCOMPARE(school.value(QStringLiteral("Contract/Max Late Fee")).toString(), QStringLiteral("-1"));
    QVERIFY(!QSettings(SettingsStore::companyFile(), QSettings::IniFormat)
                 .contains(QStringLiteral("Company/Latest Year")));
    // The external programs are in the shared store.
    const QSettings shared(SettingsStore::sharedFile(), QSettings::IniFormat);
    QCOMPARE(shared.value(QStringLiteral("External Programs/Browser")).toString(),
             QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(shared.value(QStringLiteral("Settings/Delimiter")).toString(), QStringLiteral("\t"));
}

void TestSettingsStore::geometryIsWrittenOnlyInNormalState() {
    TestEnvironment env(false);
    ProgramSettings settings;
    settings.WindowState = 0;
    settings.WindowLeft = 100;
    settings.WindowTop = 50;
    QVERIFY(SettingsStore::save(settings));

    settings.WindowState = 1;
    settings.WindowLeft = 7;
    settings.WindowTop = 8;
    QVERIFY(SettingsStore::save(settings));

    const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
    QCOMPARE(application.value(QStringLiteral("Startup Params/Window State")).toInt(), 1);
    QCOMPARE(application.value(QStringLiteral("Startup Params/Window Left")).toInt(), 100);
    QCOMPARE(application.value(QStringLiteral("Startup Params/Window Top")).toInt(), 50);
}

void TestSettingsStore::failedWriteSkipsTheRemainingStores() {
    TestEnvironment env(false);
    ProgramSettings settings;
    settings.LatestYear = 2009;
    settings.Browser = QStringLiteral("/usr/bin/firefox");
    // A folder where the application store should be cannot be written.
    QVERIFY(QDir().mkpath(SettingsStore::applicationFile()));

    QString error;
    QVERIFY(!SettingsStore::save(settings, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(SettingsStore::sharedFile()));
    const QSettings school(SettingsStore::schoolFile(), QSettings::IniFormat);
    QCOMPARE(school.value(QStringLiteral("Contract/Latest Year")).toInt(), 2000);
}

void TestSettingsStore::publishedFolders() {
    TestEnvironment env(false);
    QVERIFY(Connections::setDatabaseFile(Connections::MainAlias,
                                         env.path(QStringLiteral("books/Main Books.sdb"))));
    SettingsStore::publishFolders();

    const QSettings maker(SettingsStore::makerFile(), QSettings::IniFormat);
    QCOMPARE(SettingsStore::makerFile(), env.configDir() + QStringLiteral("Hestrum Digital.ini"));
    QCOMPARE(maker.value(QStringLiteral("Marvane/Directory")).toString(), env.dataRoot());
    QCOMPARE(maker.value(QStringLiteral("Marvane/Data Directory")).toString(),
             env.path(QStringLiteral("books/")));
    QCOMPARE(maker.value(QStringLiteral("Marvane/Data Info Directory")).toString(),
             SettingsStore::folderOf(Connections::GetDBName(Connections::InfoAlias)));
}

MARVANE_TEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
