/*
 * Reads and writes the program settings kept in four INI stores: application and shared files in
 * the configuration folder, and company and school files in the lib folder. The Entries table maps
 * each store, section and key to a member of ProgramSettings. load() walks that table, starting
 * every member from its default, then converting and range-checking the stored text, and noting in
 * UnreadSettings each value it could not read. save() writes only the closing key lists and skips
 * unread values that were left unchanged. It rewrites the hand-kept school file only when a value
 * differs.
 */
#include "data/settings_store.h"

#include "common/ini_text.h"
#include "common/path_helpers.h"
#include "data/connections.h"
#include "data/data_root.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>

#include <functional>
#include <variant>

namespace SettingsStore {

namespace {

// The four files a setting can live in; fileOf gives the path of each.
enum class Store { Application, Shared, Company, School };

using Member = std::variant<int ProgramSettings::*, bool ProgramSettings::*, QString ProgramSettings::*,
                            Money ProgramSettings::*>;

// One stored setting: where it lives and which member of ProgramSettings holds it.
struct Entry {
    Store store;
    const char* section;
    const char* key;
    // A pointer to one ProgramSettings member; which alternative it holds decides how the stored
    // text is converted and written back.
    Member member;
};

// Every setting in the order it is read at start.
const Entry Entries[] = {
    {Store::Application, "Startup Params", "Tenant View", &ProgramSettings::TenantView},
    {Store::Application, "Startup Params", "Rental View", &ProgramSettings::RentalView},
    {Store::Application, "Startup Params", "Show New Note", &ProgramSettings::ShowNewNote},
    {Store::Application, "Startup Params", "Show New Rent", &ProgramSettings::ShowNewRent},
    {Store::Application, "Startup Params", "Show New Fee", &ProgramSettings::ShowNewFee},
    {Store::Application, "Startup Params", "Window State", &ProgramSettings::WindowState},
    {Store::Application, "Startup Params", "Window Left", &ProgramSettings::WindowLeft},
    {Store::Application, "Startup Params", "Window Top", &ProgramSettings::WindowTop},
    {Store::Application, "Startup Params", "Window Width", &ProgramSettings::WindowWidth},
    {Store::Application, "Startup Params", "Window Height", &ProgramSettings::WindowHeight},
    {Store::Application, "Startup Params", "Divider Location", &ProgramSettings::DividerLocation},
    {Store::Application, "Startup Params", "Display Days", &ProgramSettings::DisplayDays},
    {Store::Application, "QIF", "Rent Category", &ProgramSettings::RentCategory},
    {Store::Application, "QIF", "Utilities Category", &ProgramSettings::UtilitiesCategory},
    {Store::Application, "QIF", "Other Receipts Category", &ProgramSettings::OtherReceiptsCategory},
    {Store::Application, "QIF", "Deposits Category", &ProgramSettings::DepositsCategory},
    {Store::Application, "QIF", "Expense Category", &ProgramSettings::ExpenseCategory},
    {Store::Application, "QIF", "Management Fees Category", &ProgramSettings::ManagementFeesCategory},
    {Store::Application, "Settings", "Title Phrase", &ProgramSettings::TitlePhrase},
    {Store::Application, "Settings", "Template Directory", &ProgramSettings::TemplateDirectory},
    {Store::Application, "Settings", "Report Directory", &ProgramSettings::ReportDirectory},
    {Store::Application, "Settings", "Report Extension", &ProgramSettings::ReportExtension},
    {Store::Application, "Settings", "Default SS Begin Month", &ProgramSettings::DefaultSSBeginMonth},
    {Store::Application, "Settings", "Default FW Begin Month", &ProgramSettings::DefaultFWBeginMonth},
    {Store::Application, "Settings", "Rent Begin Day", &ProgramSettings::RentBeginDay},
    {Store::Application, "Settings", "Contact Name", &ProgramSettings::ContactName},
    {Store::Application, "Settings", "Contact Address", &ProgramSettings::ContactAddress},
    {Store::Application, "Settings", "Contact Phone", &ProgramSettings::ContactPhone},
    {Store::Application, "Settings", "Round Rent", &ProgramSettings::RoundRent},
    {Store::Application, "Settings", "Hide Net Zero Fees", &ProgramSettings::HideNetZeroFees},
    {Store::Application, "Settings", "Prompt on Late Payment", &ProgramSettings::PromptOnLatePayment},
    {Store::Application, "Settings", "Remit Rent As Received", &ProgramSettings::RemitRentAsReceived},
    {Store::Application, "Settings", "Show Potential Income", &ProgramSettings::ShowPotentialIncome},
    {Store::Application, "Settings", "Map Service URL", &ProgramSettings::MapServiceUrl},
    {Store::Application, "Settings", "Automatic Backups", &ProgramSettings::AutomaticBackups},
    {Store::Application, "Settings", "Documents As PDF", &ProgramSettings::DocumentsAsPdf},
    {Store::Shared, "External Programs", "RTFEditor", &ProgramSettings::RTFEditor},
    {Store::Shared, "External Programs", "Browser", &ProgramSettings::Browser},
    {Store::Shared, "External Programs", "Spreadsheet", &ProgramSettings::Spreadsheet},
    {Store::Shared, "External Programs", "Tab Delimited File Extension",
     &ProgramSettings::TabDelimitedFileExtension},
    {Store::Shared, "External Programs", "Spreadsheet Extensions",
     &ProgramSettings::SpreadsheetExtensionsText},
    {Store::Shared, "Settings", "Delimiter", &ProgramSettings::Delimiter},
    {Store::Company, "Company", "Name", &ProgramSettings::CompanyName},
    {Store::Company, "Company", "URL", &ProgramSettings::CompanyURL},
    {Store::School, "Version", "Version Code", &ProgramSettings::VersionCode},
    {Store::School, "Contract", "Latest Year", &ProgramSettings::LatestYear},
    {Store::School, "Contract", "Max Late Fee", &ProgramSettings::MaxLateFee},
    {Store::School, "School", "URL", &ProgramSettings::SchoolURL},
    {Store::School, "School", "CalendarURL", &ProgramSettings::SchoolCalendarURL},
    {Store::School, "School", "Name", &ProgramSettings::SchoolName},
    {Store::School, "School", "Calendar", &ProgramSettings::SchoolCalendar},
};

// The closing list of the application store, in the order it is written.
const char* const ApplicationClosingKeys[] = {"Tenant View",
                                              "Rental View",
                                              "Show New Note",
                                              "Show New Rent",
                                              "Show New Fee",
                                              "Window State",
                                              "Window Width",
                                              "Window Height",
                                              "Window Left",
                                              "Window Top",
                                              "Divider Location",
                                              "Display Days",
                                              "Rent Category",
                                              "Utilities Category",
                                              "Other Receipts Category",
                                              "Deposits Category",
                                              "Expense Category",
                                              "Management Fees Category",
                                              "Title Phrase",
                                              "Template Directory",
                                              "Report Directory",
                                              "Report Extension",
                                              "Default SS Begin Month",
                                              "Default FW Begin Month",
                                              "Rent Begin Day",
                                              "Contact Name",
                                              "Contact Address",
                                              "Contact Phone",
                                              "Round Rent",
                                              "Hide Net Zero Fees",
                                              "Prompt on Late Payment",
                                              "Remit Rent As Received",
                                              "Show Potential Income",
                                              "Map Service URL",
                                              "Automatic Backups",
                                              "Documents As PDF"};
const char* const SharedClosingKeys[] = {
    "RTFEditor", "Browser", "Spreadsheet", "Spreadsheet Extensions", "Tab Delimited File Extension",
    "Delimiter"};
// Latest Year is the one school setting written back; the other school settings are only read.
const char* const SchoolClosingKeys[] = {"Latest Year"};
// Left out of the save unless WindowState is 0; see applicationKeysToWrite.
const char* const GeometryKeys[] = {"Window Width", "Window Height", "Window Left", "Window Top"};

// Raised at the first store that cannot be written.
struct StoreFailure {
    // Handed back through save()'s error text.
    QString reason;
};

QString fileOf(Store store) {
    switch (store) {
    case Store::Application:
        return applicationFile();
    case Store::Shared:
        return sharedFile();
    case Store::Company:
        return companyFile();
    case Store::School:
        return schoolFile();
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString settingName(const Entry& entry) {
    // Section and key form the QSettings key, for example "Settings/Round Rent".
    return QLatin1String(entry.section) + QLatin1Char('/') + QLatin1String(entry.key);
}

// The setting's name with its store, unique over all stores.
QString storedName(const Entry& entry) {
    // Prefixes the store's number, so Round Rent in the application store is "0:Settings/Round
    // Rent".
    return QString::number(int(entry.store)) + QLatin1Char(':') + settingName(entry);
}

// A linear search by store and key. An unknown key ends the program through qFatal, so every key
// in a closing list needs an Entry in the same store.
const Entry& entryFor(Store store, const char* key) {
    for (const Entry& entry : Entries) {
        if (entry.store == store && qstrcmp(entry.key, key) == 0)
            return entry;
    }
    qFatal("No setting %s", key);
}

// A stored value as text; an unquoted list ("xls, wb3") comes back joined.
QString storedText(const QVariant& stored) {
    // QSettings reads an unquoted comma-separated INI value as a string list; joining with ", "
    // turns it back into one text.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    return stored.toString();
}

int toInteger(const QString& text, bool* ok) {
    // Surrounding spaces are ignored; any other text that is not a whole number sets ok to false.
    return text.trimmed().toInt(ok);
}

bool toBoolean(const QString& text, bool* ok) {
    // Accepts only true, false, 1 and 0 in any case, so " TRUE " reads as true, while "yes" sets
    // ok to false and returns false.
    const QString value = text.trimmed().toLower();
    *ok = value == QLatin1String("true") || value == QLatin1String("false") || value == QLatin1String("1") ||
          value == QLatin1String("0");
    return value == QLatin1String("true") || value == QLatin1String("1");
}

// The range a stored integer is limited to (lowest, highest), and whether a
// value outside it is brought into it (true) or is not a valid value (false).
struct Limit {
    Member member;
    int lowest;
    int highest;
    bool clamped;
};

// Days are brought into range, so a stored 400 for Display Days becomes 365; a begin month of 13
// is refused and the default is kept.
const Limit Limits[] = {
    {&ProgramSettings::DisplayDays, 1, 365, true},
    {&ProgramSettings::RentBeginDay, 1, 28, true},
    {&ProgramSettings::DefaultSSBeginMonth, 1, 12, false},
    {&ProgramSettings::DefaultFWBeginMonth, 1, 12, false},
};

// Limits an integer setting to its range; false when the value is not valid.
bool withinLimits(const Entry& entry, int& value) {
    for (const Limit& limit : Limits) {
        // Variant equality: the same alternative holding the same member pointer.
        if (!(limit.member == entry.member))
            continue;
        if (value >= limit.lowest && value <= limit.highest)
            return true;
        if (!limit.clamped)
            return false;
        // After clamping, the loop goes on, but the remaining limits name other members, so the
        // function ends with true.
        value = qBound(limit.lowest, value, limit.highest);
    }
    return true;
}

// Reads one setting from its store into the settings, or its default when the
// key is absent. A value that does not convert to the setting's type, or lies
// outside the range it cannot be brought into, leaves the default and gives
// the message that says so.
class EntryReader {
public:
    // Holds references, so the store and defaults must outlive the reader; each use in this file
    // builds one for a single call.
    EntryReader(const QSettings& store, const ProgramSettings& defaults)
        : m_store(store), m_defaults(defaults) {}

    // Empty when the setting was read (or absent); else why it was not.
    QString read(const Entry& entry, ProgramSettings& settings) const {
        const QString name = settingName(entry);
        // Every member starts from its default, so an absent or bad value never leaves an earlier
        // value behind.
        std::visit([&](auto member) { settings.*member = m_defaults.*member; }, entry.member);
        // An unreadable file gives the same message for each of its entries; load() keeps a single
        // copy.
        if (m_store.status() != QSettings::NoError)
            return QStringLiteral("Unable to read \"%1\".").arg(m_store.fileName());
        if (!m_store.contains(name))
            return QString();
        const QString text = storedText(m_store.value(name));
        bool ok = true;
        // Chooses by the member's type: integers are parsed and limited, booleans checked, Money
        // parsed from decimal text, and strings taken as they are, so a string never fails.
        std::visit(
            [&](auto member) {
                using Value = std::decay_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Value, int>) {
                    int value = toInteger(text, &ok);
                    // An out-of-range value that is not clamped is refused like unparsable text,
                    // so the default set above stays.
                    if (ok && withinLimits(entry, value))
                        settings.*member = value;
                    else
                        ok = false;
                } else if constexpr (std::is_same_v<Value, bool>) {
                    const bool value = toBoolean(text, &ok);
                    if (ok)
                        settings.*member = value;
                } else if constexpr (std::is_same_v<Value, Money>) {
                    // On failure readMoney leaves the default in place.
                    ok = readMoney(text, settings.*member);
                } else {
                    settings.*member = text;
                }
            },
            entry.member);
        if (ok)
            return QString();
        return QStringLiteral("The setting %1 in \"%2\" holds \"%3\", which is not a valid value.  "
                              "Marvane uses its default value instead.")
            .arg(name, m_store.fileName(), text);
    }

private:
    // A decimal such as "25.50" or "-1" goes straight into Money, never through a double.
    static bool readMoney(const QString& text, Money& target) {
        const std::optional<Money> value = Money::fromDecimalString(text.trimmed());
        if (value)
            target = *value;
        return value.has_value();
    }

    const QSettings& m_store;
    const ProgramSettings& m_defaults;
};

ProgramSettings defaultsFor(int screenWidth) {
    ProgramSettings defaults;
    // Screens 800 pixels wide or narrower default to WindowState 1, wider ones to 0; only state 0
    // has its window geometry saved.
    defaults.WindowState = screenWidth > 800 ? 0 : 1;
    defaults.TemplateDirectory = programFolder() + QStringLiteral("lib/templates/");
    defaults.ReportDirectory = programFolder() + QStringLiteral("reports/");
    return defaults;
}

// A stored folder that reads exactly as the shipped relative default is taken
// inside the program folder; any other value is used as it is.
QString completedFolder(const QString& stored, const QString& relativeDefault) {
    QString windowsForm = relativeDefault;
    // Both slash forms count, so a file holding "lib\templates\" is completed the same as
    // "lib/templates/".
    windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (stored == relativeDefault || stored == windowsForm)
        return programFolder() + relativeDefault;
    return stored;
}

void completeDefaults(ProgramSettings& settings) {
    settings.TemplateDirectory =
        completedFolder(settings.TemplateDirectory, QStringLiteral("lib/templates/"));
    settings.ReportDirectory = completedFolder(settings.ReportDirectory, QStringLiteral("reports/"));
}

int primaryScreenWidth() {
    // Without a GUI application or a primary screen, a width of 1024 is assumed, which gives the
    // wide-screen default.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::primaryScreen())
        return 1024;
    return QGuiApplication::primaryScreen()->geometry().width();
}

bool sameFolder(const QString& first, const QString& second) {
    // cleanPath drops trailing and doubled separators, so ".../reports/" and ".../reports" compare
    // as the same folder.
    return QDir::cleanPath(first) == QDir::cleanPath(second);
}

// The two default folders inside the data root are stored in the relative
// form that load() completes, so that a data root moved or copied elsewhere
// keeps using its own templates and reports.
QString storedFolder(const QString& folder, const QString& relativeDefault) {
    return sameFolder(folder, programFolder() + relativeDefault) ? relativeDefault : folder;
}

QVariant storedValue(const Entry& entry, const ProgramSettings& settings) {
    // These two folders are stored in relative form when they match the default inside the program
    // folder.
    if (entry.member == Member(&ProgramSettings::TemplateDirectory))
        return storedFolder(settings.TemplateDirectory, QStringLiteral("lib/templates/"));
    if (entry.member == Member(&ProgramSettings::ReportDirectory))
        return storedFolder(settings.ReportDirectory, QStringLiteral("reports/"));
    return std::visit(
        [&](auto member) -> QVariant {
            using Value = std::decay_t<decltype(settings.*member)>;
            // Money is written as decimal text so that it reads back through fromDecimalString;
            // other types go into the variant as they are.
            if constexpr (std::is_same_v<Value, Money>)
                return (settings.*member).toDecimalString();
            else
                return QVariant::fromValue(settings.*member);
        },
        entry.member);
}

// A setting that could not be read keeps what its store holds, unless it was
// changed since: writing the default back would lose the stored value.
bool isUnreadAndUnchanged(const Entry& entry, const ProgramSettings& settings) {
    // load() recorded the default that the setting fell back to, so a match means the member still
    // holds that default and has not been changed since.
    const auto unread = settings.UnreadSettings.constFind(storedName(entry));
    return unread != settings.UnreadSettings.constEnd() && *unread == storedValue(entry, settings);
}

// Writes the given keys of one store and checks that they reached the file.
void writeStore(Store store, const QList<const char*>& keys, const ProgramSettings& settings) {
    QSettings file(fileOf(store), QSettings::IniFormat);
    // A file that cannot be written or could not be parsed stops the save at this store, and the
    // stores after it are not written.
    if (!file.isWritable() || file.status() != QSettings::NoError)
        throw StoreFailure{QStringLiteral("Unable to write \"%1\".").arg(file.fileName())};
    for (const char* key : keys) {
        const Entry& entry = entryFor(store, key);
        if (!isUnreadAndUnchanged(entry, settings))
            file.setValue(settingName(entry), storedValue(entry, settings));
    }
    // sync writes the file and updates the status, so a failed write shows up in the check below.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw StoreFailure{QStringLiteral("Unable to write \"%1\".").arg(file.fileName())};
}

// Writes the given keys of a file that people keep by hand (lib/School.ini),
// and only those whose value differs from the file's: the file is rewritten
// only when something changed, line by line, keeping its layout.
void writeChangedLines(Store store, const QList<const char*>& keys, const ProgramSettings& settings) {
    const QString path = fileOf(store);
    QByteArray original;
    {
        QFile file(path);
        // A missing file reads as empty and is created by the save below; a file that exists but
        // cannot be opened stops the save.
        if (file.exists() && !file.open(QIODevice::ReadOnly))
            throw StoreFailure{QStringLiteral("Unable to write \"%1\".").arg(path)};
        original = file.readAll();
    }
    const QSettings current(path, QSettings::IniFormat);
    IniText text(original);
    for (const char* key : keys) {
        const Entry& entry = entryFor(store, key);
        if (isUnreadAndUnchanged(entry, settings))
            continue;
        ProgramSettings inFile;
        // Reads the file's current value with plain defaults into a throwaway settings object,
        // only to compare it.
        const bool readable = EntryReader(current, ProgramSettings()).read(entry, inFile).isEmpty();
        // Equal values are skipped so the file stays untouched when nothing changed; a stored
        // value that cannot be read is always overwritten.
        if (readable && storedValue(entry, inFile) == storedValue(entry, settings))
            continue;
        text.setValue(QLatin1String(entry.section), QLatin1String(entry.key),
                      storedValue(entry, settings).toString());
    }
    // A byte-for-byte comparison: when every value already matched, the file is not rewritten at
    // all.
    if (text.text() == original)
        return;
    // QSaveFile writes to a temporary file and replaces the original only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.text()) < 0 || !file.commit())
        throw StoreFailure{QStringLiteral("Unable to write \"%1\".").arg(path)};
}

QList<const char*> applicationKeysToWrite(const ProgramSettings& settings) {
    QList<const char*> keys;
    for (const char* key : ApplicationClosingKeys) {
        const bool geometry =
            std::find_if(std::begin(GeometryKeys), std::end(GeometryKeys),
                         [&](const char* g) { return qstrcmp(g, key) == 0; }) != std::end(GeometryKeys);
        // When WindowState is not 0, the four geometry keys are left out and the file keeps the
        // size and position it held.
        if (!geometry || settings.WindowState == 0)
            keys << key;
    }
    return keys;
}

} // namespace

QString applicationFile() {
    return DataRoot::configDir() + QStringLiteral("Hestrum Digital/Marvane.ini");
}

QString sharedFile() {
    return DataRoot::configDir() + QStringLiteral("Hestrum Digital/General.ini");
}

QString makerFile() {
    return DataRoot::configDir() + QStringLiteral("Hestrum Digital.ini");
}

QString companyFile() {
    return DataRoot::libDir() + QStringLiteral("Hestrum.ini");
}

QString schoolFile() {
    return DataRoot::libDir() + QStringLiteral("School.ini");
}

QString programFolder() {
    return PathHelpers::capitalizedPath(DataRoot::root());
}

bool load(ProgramSettings& settings, QString* error) {
    // Takes the primary screen's width to pick defaults; the overload below takes the width from
    // its caller.
    return load(settings, primaryScreenWidth(), error);
}

bool load(ProgramSettings& settings, int screenWidth, QString* error) {
    const ProgramSettings defaults = defaultsFor(screenWidth);
    // Cleared first, so entries left unread by an earlier load do not survive a later one.
    settings.UnreadSettings.clear();
    // Each of the four stores is opened once and shared by every entry of that store.
    const QSettings application(applicationFile(), QSettings::IniFormat);
    const QSettings shared(sharedFile(), QSettings::IniFormat);
    const QSettings company(companyFile(), QSettings::IniFormat);
    const QSettings school(schoolFile(), QSettings::IniFormat);
    auto storeOf = [&](Store store) -> const QSettings& {
        switch (store) {
        case Store::Application:
            return application;
        case Store::Shared:
            return shared;
        case Store::Company:
            return company;
        case Store::School:
            // School breaks out to the return after the switch, which also covers any value
            // outside the enum.
            break;
        }
        return school;
    };
    QStringList problems;
    for (const Entry& entry : Entries) {
        // A new reader per entry; read() resets the member to its default before parsing.
        const QString problem = EntryReader(storeOf(entry.store), defaults).read(entry, settings);
        if (!problem.isEmpty()) {
            // Identical messages, such as one unreadable file reported for each of its entries,
            // are kept once.
            if (!problems.contains(problem))
                problems << problem;
            // Records the value the member fell back to, under the store-qualified name, so save()
            // can tell whether it was changed later.
            settings.UnreadSettings.insert(storedName(entry), storedValue(entry, settings));
        }
        // The list of spreadsheet extensions is rebuilt as soon as its text has been read.
        if (entry.member == Member(&ProgramSettings::SpreadsheetExtensionsText))
            settings.setSpreadsheetExtensions(settings.SpreadsheetExtensionsText);
    }
    // Turns stored relative folder forms into folders inside the program folder; other values stay
    // as they are.
    completeDefaults(settings);
    if (error)
        *error = problems.join(QLatin1Char('\r'));
    return problems.isEmpty();
}

bool save(const ProgramSettings& settings, QString* error) {
    try {
        // Stores are written in this order, and the first failure stops the rest: a failing
        // application file means the shared and school files are not written. The company store is
        // never written here.
        writeStore(Store::Application, applicationKeysToWrite(settings), settings);
        writeStore(Store::Shared,
                   QList<const char*>(std::begin(SharedClosingKeys), std::end(SharedClosingKeys)), settings);
        writeChangedLines(Store::School,
                          QList<const char*>(std::begin(SchoolClosingKeys), std::end(SchoolClosingKeys)),
                          settings);
    } catch (const StoreFailure& failure) {
        if (error)
            *error = failure.reason;
        return false;
    }
    return true;
}

QString folderOf(const QString& filePath) {
    // Takes the later of the last '/' and the last '\', so both separators work; with neither,
    // last is -1 and the result is empty.
    const qsizetype last =
        std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return filePath.left(last + 1);
}

void publishFolders() {
    QSettings maker(makerFile(), QSettings::IniFormat);
    // A maker file that cannot be written is skipped without any report.
    if (!maker.isWritable())
        return;
    maker.beginGroup(QStringLiteral("Marvane"));
    maker.setValue(QStringLiteral("Directory"), programFolder());
    // A database on a server has no folder: its address stands in its place.
    const auto published = [](const QString& alias) {
        const QString location = Connections::GetDBName(alias);
        // A database file publishes its capitalized folder; a server alias publishes its location
        // as it is.
        return Connections::isServerAlias(alias) ? location
                                                 : PathHelpers::capitalizedPath(folderOf(location));
    };
    maker.setValue(QStringLiteral("Data Directory"), published(Connections::MainAlias));
    maker.setValue(QStringLiteral("Data Info Directory"), published(Connections::InfoAlias));
    maker.endGroup();
    // Writes the group out now rather than leaving it to the end of scope.
    maker.sync();
}

} // namespace SettingsStore
