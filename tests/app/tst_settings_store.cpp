/*
 * Unit tests for the settings store, which loads ProgramSettings from several INI files
 * (application, shared, school, company and maker) and saves them back. Each test starts a fresh
 * TestEnvironment, seeds a file either through QSettings or with raw bytes, calls
 * SettingsStore::load or save, and then checks the record's fields or the exact file contents. The
 * data-driven tests pair a _data method, which adds named rows, with a test method that reads a
 * row through QFETCH. The described helper flattens a whole record into text, so a failed
 * comparison shows which member differs.
 */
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
    // Each member is turned into text through QVariant::toString. The list of extensions is joined
    // with '|' first, and the Money value is written as a decimal string, so that these also
    // compare as readable text.
    auto line = [](const char* name, const QVariant& value) {
        return QLatin1String(name) + QLatin1Char('=') + value.toString();
    };
    // Only the members listed here are compared by the tests that use described, so a member left
    // out of this list would pass unnoticed.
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

// QTest runs each private slot as a test function. A slot named X_data supplies the rows that X is
// run once for.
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
    void unreadableSettingKeepsItsDefault();
    void unreadSettingIsNotWrittenBack();
    void valuesAreKeptInRange_data();
    void valuesAreKeptInRange();
    void savedSettingsReadBack();
    void foldersInsideTheDataRootFollowItsMove();
    void schoolFileIsWrittenOnlyWhenChanged_data();
    void schoolFileIsWrittenOnlyWhenChanged();
    void geometryIsWrittenOnlyInNormalState();
    void failedWriteSkipsTheRemainingStores();
    void publishedFolders();

private:
    // Writes one key through QSettings, so the key takes the "Group/Key" form and the value is
    // encoded by QSettings' own rules.
    static void writeValue(const QString& file, const QString& key, const QVariant& value);
    // Writes the bytes exactly as given, without QSettings escaping. This lets tests place quotes,
    // stray blanks, comments, CR LF or unparseable values that the store must cope with.
    static void writeRawIni(const QString& file, const QByteArray& text);
};

void TestSettingsStore::writeValue(const QString& file, const QString& key, const QVariant& value) {
    QSettings store(file, QSettings::IniFormat);
    store.setValue(key, value);
    // Flushes the value to disk now, before the store under test opens the same file.
    store.sync();
}

void TestSettingsStore::writeRawIni(const QString& file, const QByteArray& text) {
    // QFile does not create folders, so a missing config folder would make the open below fail.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // A failing QVERIFY returns only from this helper; QTest still marks the calling test as
    // failed.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed, and so flushed, when out goes out of scope, which happens before the
    // caller loads it.
    out.write(text);
}

void TestSettingsStore::storeWithoutKeysYieldsDefaults_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("windowState");
    // The screen width decides the starting window state: 1280 leaves state 0, while an 800-pixel
    // screen gives state 1.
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
    // error is filled only when load fails, so the message is printed only if the load
    // unexpectedly fails.
    QVERIFY2(SettingsStore::load(loaded, screenWidth, &error), qPrintable(error));

    // The expected record is a default ProgramSettings with only the fields that load derives from
    // its inputs replaced: the window state from the screen width, and both folders completed with
    // the data root.
    ProgramSettings expected;
    expected.WindowState = windowState;
    expected.TemplateDirectory = env.dataRoot() + QStringLiteral("lib/templates/");
    expected.ReportDirectory = env.dataRoot() + QStringLiteral("reports/");
    QCOMPARE(described(loaded), described(expected));
    // described compares MaxLateFee only as decimal text, so this also checks the exact Money
    // value. A value of -1 whole units reports no limit.
    QCOMPARE(loaded.MaxLateFee, Money::fromUnits(-1));
    QVERIFY(!loaded.hasMaxLateFee());
}

void TestSettingsStore::relativeDefaultFoldersAreCompleted_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedInRoot"); // empty: the stored value is kept
    // Only the exact default relative forms, "reports/" and "lib/templates/", get the data root
    // put in front. "reports" without its slash, any other relative path and an absolute path are
    // all kept as stored.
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
    // Both folder keys live in the Settings group of the application file.
    writeValue(SettingsStore::applicationFile(), QStringLiteral("Settings/") + key, stored);

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    const QString folder =
        key == QLatin1String("Report Directory") ? loaded.ReportDirectory : loaded.TemplateDirectory;
    // For example, a stored "reports/" reads back as the data root followed by "reports/", whereas
    // a stored "reports" reads back unchanged as "reports".
    QCOMPARE(folder, expectedInRoot.isEmpty() ? stored : env.dataRoot() + expectedInRoot);
}

void TestSettingsStore::spreadsheetExtensionsAreTrimmed_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("extensions");
    // Unquoted, the value is one that QSettings itself reads as a list of strings; quoted, it is
    // read as a single string. Both forms must still end up split on commas and trimmed.
    QTest::newRow("blanks around commas (quoted)")
        << QByteArray("Spreadsheet Extensions=\" ods ,xls,  csv \"") << QStringList{"ods", "xls", "csv"};
    QTest::newRow("blanks around commas (unquoted)")
        << QByteArray("Spreadsheet Extensions=ods , xls,csv") << QStringList{"ods", "xls", "csv"};
    QTest::newRow("one extension") << QByteArray("Spreadsheet Extensions= ods ") << QStringList{"ods"};
    // An empty value gives a list holding one empty string, not an empty list, just as splitting
    // an empty QString does.
    QTest::newRow("empty list") << QByteArray("Spreadsheet Extensions=") << QStringList{""};
}

void TestSettingsStore::spreadsheetExtensionsAreTrimmed() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, extensions);
    TestEnvironment env(false);
    // The spreadsheet extensions are read from the External Programs group of the shared file, not
    // from the application file.
    writeRawIni(SettingsStore::sharedFile(), "[External Programs]\n" + line + "\n");

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    QCOMPARE(loaded.SpreadsheetExtensions, extensions);
    // A change at run time splits the same way.
    loaded.setSpreadsheetExtensions(QStringLiteral("  wk1 ,123 "));
    // The setter trims each part as load does, so "  wk1 ,123 " gives {"wk1", "123"}.
    QCOMPARE(loaded.SpreadsheetExtensions, (QStringList{"wk1", "123"}));
}

void TestSettingsStore::maxLateFeeIsReadAsDecimal_data() {
    QTest::addColumn<QString>("stored");
    // raw counts ten-thousandths of a unit. "25.50" gives 255000, "-1" gives -10000 and "0.001"
    // gives 10, so four decimal places are held exactly.
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<bool>("limited");
    // hasMaxLateFee is true only for a value above zero; zero and any negative value mean no
    // limit.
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
    // The late-fee limit is read from the Contract group of the school file.
    writeValue(SettingsStore::schoolFile(), QStringLiteral("Contract/Max Late Fee"), stored);

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    QCOMPARE(loaded.MaxLateFee.raw(), raw);
    QCOMPARE(loaded.hasMaxLateFee(), limited);
}

void TestSettingsStore::unreadableSettingKeepsItsDefault() {
    TestEnvironment env(false);
    // The file holds an unreadable boolean ("maybe") in Startup Params and an unreadable month
    // ("abc") in Settings. Around them are readable values, and keys that are absent altogether.
    writeRawIni(SettingsStore::applicationFile(), "[Startup Params]\n"
                                                  "Tenant View=3\n"
                                                  "Rental View=2\n"
                                                  "Show New Note=true\n"
                                                  "Show New Rent=maybe\n"
                                                  "Show New Fee=true\n"
                                                  "Display Days=30\n"
                                                  "[Settings]\n"
                                                  "Default SS Begin Month=abc\n"
                                                  "Default FW Begin Month=8\n");
    ProgramSettings loaded;
    QString error;
    // load returns false if any value cannot be read, but it still goes on to read all the others.
    QVERIFY(!SettingsStore::load(loaded, 1280, &error));
    // Every value that cannot be read is named, one line each.
    const QStringList lines = error.split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(QLatin1String("Show New Rent")), qPrintable(error));
    QVERIFY2(lines[0].contains(QLatin1String("\"maybe\", which is not a valid value")), qPrintable(error));
    QVERIFY2(lines[1].contains(QLatin1String("Default SS Begin Month")), qPrintable(error));
    // Read before the failure:
    QCOMPARE(loaded.TenantView, 3);
    QCOMPARE(loaded.RentalView, 2);
    QCOMPARE(loaded.ShowNewNote, true);
    // The values that cannot be read keep their defaults, and what follows is read.
    QCOMPARE(loaded.ShowNewRent, false);
    QCOMPARE(loaded.DefaultSSBeginMonth, 5);
    QCOMPARE(loaded.ShowNewFee, true);
    QCOMPARE(loaded.DisplayDays, 30);
    QCOMPARE(loaded.DefaultFWBeginMonth, 8);
    // Keys that are absent from every file take the ProgramSettings defaults.
    QCOMPARE(loaded.WindowWidth, 800);
    QCOMPARE(loaded.DividerLocation, 394);
    QCOMPARE(loaded.TitlePhrase, QStringLiteral("Powered by Marvane"));
    QCOMPARE(loaded.RoundRent, true);
    QCOMPARE(loaded.RentBeginDay, 1);
    QCOMPARE(loaded.TabDelimitedFileExtension, QStringLiteral("txt"));
    QCOMPARE(loaded.CompanyName, QStringLiteral("Hestrum Digital"));
    QCOMPARE(loaded.LatestYear, 2000);
    QCOMPARE(loaded.MaxLateFee, Money::fromUnits(-1));
}

// A value that failed to read must survive a save untouched on disk, rather than being replaced by
// the default the record fell back to.
void TestSettingsStore::unreadSettingIsNotWrittenBack() {
    TestEnvironment env(false);
    writeRawIni(SettingsStore::applicationFile(), "[Settings]\n"
                                                  "Default SS Begin Month=abc\n"
                                                  "Default FW Begin Month=x\n"
                                                  "Rent Begin Day=15\n");
    ProgramSettings settings;
    QVERIFY(!SettingsStore::load(settings, 1280));
    // The FW month is changed during the run; the SS month is not.
    settings.DefaultFWBeginMonth = 10;
    QVERIFY(SettingsStore::save(settings));

    const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
    // "abc" stays, even though the record held the default 5 for it.
    QCOMPARE(application.value(QStringLiteral("Settings/Default SS Begin Month")).toString(),
             QStringLiteral("abc"));
    // The FW month was also unreadable, but it was changed during the run, so the new value is
    // written.
    QCOMPARE(application.value(QStringLiteral("Settings/Default FW Begin Month")).toInt(), 10);
    QCOMPARE(application.value(QStringLiteral("Settings/Rent Begin Day")).toInt(), 15);
    // Round Rent was absent from the file, yet save writes it with its default of true.
    QCOMPARE(application.value(QStringLiteral("Settings/Round Rent")).toBool(), true);
}

void TestSettingsStore::valuesAreKeptInRange_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    // Rent Begin Day is clamped to 1..28 and Display Days to 1..365, and the load still succeeds.
    // A month outside 1..12 is rejected instead: load fails, names the key, and the default 5 is
    // kept.
    QTest::newRow("rent begin day above 28") << "Settings/Rent Begin Day"
                                             << "99" << 28 << true;
    QTest::newRow("rent begin day 0") << "Settings/Rent Begin Day"
                                      << "0" << 1 << true;
    QTest::newRow("rent begin day 28") << "Settings/Rent Begin Day"
                                       << "28" << 28 << true;
    QTest::newRow("negative display days") << "Startup Params/Display Days"
                                           << "-5" << 1 << true;
    QTest::newRow("display days above a year") << "Startup Params/Display Days"
                                               << "5000" << 365 << true;
    QTest::newRow("display days 365") << "Startup Params/Display Days"
                                      << "365" << 365 << true;
    QTest::newRow("month 13") << "Settings/Default SS Begin Month"
                              << "13" << 5 << false;
    QTest::newRow("month 0") << "Settings/Default SS Begin Month"
                             << "0" << 5 << false;
    QTest::newRow("month 12") << "Settings/Default SS Begin Month"
                              << "12" << 12 << true;
}

void TestSettingsStore::valuesAreKeptInRange() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, value);
    QFETCH(bool, valid);
    TestEnvironment env(false);
    writeValue(SettingsStore::applicationFile(), key, stored);
    ProgramSettings loaded;
    QString error;
    QCOMPARE(SettingsStore::load(loaded, 1280, &error), valid);
    // The error text is empty exactly when load reports success.
    QCOMPARE(error.isEmpty(), valid);
    const int read = key.endsWith(QLatin1String("Rent Begin Day")) ? loaded.RentBeginDay
                     : key.endsWith(QLatin1String("Display Days")) ? loaded.DisplayDays
                                                                   : loaded.DefaultSSBeginMonth;
    QCOMPARE(read, value);
}

void TestSettingsStore::savedSettingsReadBack() {
    TestEnvironment env(false);
    ProgramSettings saved;
    // Loading first gives the record its completed folders and defaults, so the values that are
    // not changed below also take part in the round trip.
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
    // A comma inside the value checks that it is stored as one string and not split into a list on
    // reading.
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
    // A tab as delimiter checks that control characters survive the INI encoding.
    saved.Delimiter = QStringLiteral("\t");
    saved.LatestYear = 2006;
    QVERIFY(SettingsStore::save(saved));

    ProgramSettings loaded;
    QVERIFY(SettingsStore::load(loaded, 1280));
    // Every member must read back the same, including those spread over the application, shared
    // and school files.
    QCOMPARE(described(loaded), described(saved));

    // The maker's files are only read: nothing but "Latest Year" goes to School.ini.
    const QSettings school(SettingsStore::schoolFile(), QSettings::IniFormat);
    QCOMPARE(school.value(QStringLiteral("Contract/Latest Year")).toInt(), 2006);
    QCOMPARE(school.value(QStringLiteral("Contract/Max Late Fee")).toString(), QStringLiteral("-1"));
    // The company file gets no Latest Year key from the save.
    QVERIFY(!QSettings(SettingsStore::companyFile(), QSettings::IniFormat)
                 .contains(QStringLiteral("Company/Latest Year")));
    // The external programs are in the shared store.
    const QSettings shared(SettingsStore::sharedFile(), QSettings::IniFormat);
    QCOMPARE(shared.value(QStringLiteral("External Programs/Browser")).toString(),
             QStringLiteral("/usr/bin/firefox"));
    // Delimiter lives in the Settings group of the shared file, not in the application file.
    QCOMPARE(shared.value(QStringLiteral("Settings/Delimiter")).toString(), QStringLiteral("\t"));
}

// A folder equal to the data root plus its default relative form is saved in relative form. After
// the root moves, it therefore reads back under the new root.
void TestSettingsStore::foldersInsideTheDataRootFollowItsMove() {
    TestEnvironment env(false);
    ProgramSettings settings;
    QVERIFY(SettingsStore::load(settings, 1280));
    QCOMPARE(settings.ReportDirectory, env.dataRoot() + QStringLiteral("reports/"));
    QVERIFY(SettingsStore::save(settings));
    {
        const QSettings application(SettingsStore::applicationFile(), QSettings::IniFormat);
        // Saved relative to the data root, not as the absolute path the record held.
        QCOMPARE(application.value(QStringLiteral("Settings/Template Directory")).toString(),
                 QStringLiteral("lib/templates/"));
        QCOMPARE(application.value(QStringLiteral("Settings/Report Directory")).toString(),
                 QStringLiteral("reports/"));
    }

    // The data root is moved elsewhere, its settings with it.
    const QString config = env.configDir();
    const QString moved = env.dataRoot() + QStringLiteral("../moved/");
    // The root changes while the config folder stays the same, so the same settings files are read
    // against the new root.
    DataRoot::configure(moved, config);
    ProgramSettings afterMove;
    QVERIFY(SettingsStore::load(afterMove, 1280));
    QCOMPARE(afterMove.TemplateDirectory, DataRoot::root() + QStringLiteral("lib/templates/"));
    QCOMPARE(afterMove.ReportDirectory, DataRoot::root() + QStringLiteral("reports/"));

    // A folder outside the data root stays as it is.
    afterMove.ReportDirectory = QStringLiteral("/srv/reports/");
    QVERIFY(SettingsStore::save(afterMove));
    ProgramSettings again;
    QVERIFY(SettingsStore::load(again, 1280));
    QCOMPARE(again.ReportDirectory, QStringLiteral("/srv/reports/"));
}

void TestSettingsStore::schoolFileIsWrittenOnlyWhenChanged_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("latestYear");
    QTest::addColumn<QByteArray>("after");
    // As an administrator keeps it: comments, sections in their own order, blanks, CR LF.
    const QByteArray edited = "; Birch Hall edition\r\n"
                              "[School]\r\n"
                              "Name = State University Housing\r\n"
                              "URL=https://housing.example.edu/\r\n"
                              "\r\n"
                              "[Contract]\r\n"
                              "Max Late Fee=50\r\n"
                              "Latest Year = 2006   \r\n"
                              "\r\n"
                              "[Version]\r\n"
                              "Version Code=VIZ\r\n";
    // With Latest Year unchanged, the file is left byte for byte as it was, including its
    // comments, the blanks around '=', the trailing spaces and the CR LF line ends.
    QTest::newRow("unchanged: not written") << edited << 2006 << edited;
    QByteArray changed = edited;
    changed.replace("Latest Year = 2006   ", "Latest Year = 2008");
    // Only that line is replaced. The new line keeps the blanks around '=' but drops the trailing
    // spaces, and every other byte, CR LF included, stays.
    QTest::newRow("changed: its line alone") << edited << 2008 << changed;
    const QByteArray withoutKey = "[Contract]\nMax Late Fee=50\n\n[School]\nName=\n";
    // 2000 is the year the record holds when the key is missing, so with no change nothing is
    // written.
    QTest::newRow("missing key, default year: not written") << withoutKey << 2000 << withoutKey;
    // The key goes after the last entry of Contract, ahead of the blank line that separates it
    // from School.
    QTest::newRow("missing key: added to its section")
        << withoutKey << 2007
        << QByteArray("[Contract]\nMax Late Fee=50\nLatest Year=2007\n\n[School]\nName=\n");
    // A missing Contract section is appended at the end, after a blank separator line.
    QTest::newRow("missing section: added at the end")
        << QByteArray("[School]\nName=\n") << 2007
        << QByteArray("[School]\nName=\n\n[Contract]\nLatest Year=2007\n");
}

void TestSettingsStore::schoolFileIsWrittenOnlyWhenChanged() {
    QFETCH(QByteArray, before);
    QFETCH(int, latestYear);
    QFETCH(QByteArray, after);
    TestEnvironment env(false);
    writeRawIni(SettingsStore::schoolFile(), before);
    ProgramSettings settings;
    // The result of load is not checked; only the bytes of the school file after the save matter
    // here.
    SettingsStore::load(settings, 1280);
    settings.LatestYear = latestYear;
    QVERIFY(SettingsStore::save(settings));
    QFile school(SettingsStore::schoolFile());
    QVERIFY(school.open(QIODevice::ReadOnly));
    // The whole file is compared as bytes, so any extra rewrite or reformatting would fail the
    // test.
    QCOMPARE(school.readAll(), after);
}

// Window Left and Top are saved only while the state is 0. The second save, made with state 1,
// writes the state but keeps 100 and 50 from the first save instead of 7 and 8.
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
    // Once the application store fails, save stops and returns the error: the shared file is never
    // created, and the school file keeps 2000 rather than 2009.
    QVERIFY(!SettingsStore::save(settings, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(SettingsStore::sharedFile()));
    const QSettings school(SettingsStore::schoolFile(), QSettings::IniFormat);
    QCOMPARE(school.value(QStringLiteral("Contract/Latest Year")).toInt(), 2000);
}

void TestSettingsStore::publishedFolders() {
    TestEnvironment env(false);
    // Main database file placed in a "books" subfolder of the test environment.
    QVERIFY(Connections::setDatabaseFile(Connections::MainAlias,
                                         env.path(QStringLiteral("books/Main Books.sdb"))));
    // Writes the data root and the database folders into the maker file in the config folder.
    SettingsStore::publishFolders();

    const QSettings maker(SettingsStore::makerFile(), QSettings::IniFormat);
    QCOMPARE(SettingsStore::makerFile(), env.configDir() + QStringLiteral("Hestrum Digital.ini"));
    QCOMPARE(maker.value(QStringLiteral("Marvane/Directory")).toString(), env.dataRoot());
    // The data folder is the folder of the main database file with a trailing separator:
    // "books/Main Books.sdb" gives "books/".
    QCOMPARE(maker.value(QStringLiteral("Marvane/Data Directory")).toString(),
             env.path(QStringLiteral("books/")));
    // The info folder is derived the same way, from the database file of the info alias.
    QCOMPARE(maker.value(QStringLiteral("Marvane/Data Info Directory")).toString(),
             SettingsStore::folderOf(Connections::GetDBName(Connections::InfoAlias)));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file rather than in a header.
MARVANE_TEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
