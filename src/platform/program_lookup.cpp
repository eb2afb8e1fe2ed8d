/*
 * Resolves a file extension to an executable program by following desktop file associations. The
 * extension becomes MIME types through QMimeDatabase. Each MIME type is matched in turn against
 * mimeapps.list defaults and added associations, then against desktop entries that declare it, and
 * only after all types fail there, against mailcap entries. Every candidate command is cut down to
 * its program and checked as an executable file, and the first that passes fills the
 * TExternalProgram fields through accept. All reads go through AssociationSources, and the key and
 * mailcap files are read again on every lookup.
 */
#include "platform/program_lookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

const QString DesktopEntryGroup = QStringLiteral("Desktop Entry");

// An unset or empty variable uses the fallback. The result is split at colons with empty parts
// dropped, so "a::b" gives two folders and an empty fallback gives an empty list.
QStringList environmentList(const char* name, const QString& fallback) {
    QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        value = fallback;
    return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Unlike environmentList, the value is kept whole, as suits the single-folder XDG_*_HOME
// variables.
QString environmentFolder(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// Reads a file of "[Group]" headers and "Key=Value" lines (mimeapps.list,
// mimeinfo.cache, desktop entries).
KeyFile readKeyFile(const QString& path) {
    KeyFile groups;
    QFile file(path);
    // A missing or unreadable file gives an empty map, so callers treat it like a file with no
    // entries.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Lines after a header go to that group; a group repeated later in the file is merged
            // with the earlier one.
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const auto equals = line.indexOf(QLatin1Char('='));
        // Skips lines without '=', lines starting with '=' (no key), and key lines that come
        // before any group header.
        if (equals <= 0 || group.isEmpty())
            continue;
        Group& values = groups[group];
        const QString key = line.left(equals).trimmed();
        // The first value of a key in a group wins; later duplicates are dropped.
        if (!values.contains(key))
            values.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const KeyFile& file, const QString& group, const QString& key) {
    // A missing group or key gives an empty list. The trailing ';' these files usually carry
    // yields no empty item.
    return file.value(group).value(key).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Undoes the escapes of a desktop entry's string values (\s \n \t \r \\).
QString unescapeDesktopValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as is.
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else
            text += c + QString(next);
    }
    return text;
}

// The mimeapps.list files in the order they count.
QStringList mimeAppsLists(const AssociationSources& sources) {
    // Config folders come before the applications folders of the data folders. Within each folder,
    // desktop-specific lists come before the generic one: configDirs [~/.config] with desktopNames
    // [kde] gives ~/.config/kde-mimeapps.list, then ~/.config/mimeapps.list.
    QStringList folders = sources.configDirs;
    for (const QString& dataDir : sources.dataDirs)
        folders << dataDir + QStringLiteral("/applications");
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : sources.desktopNames)
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// The file of a desktop entry id ("kde4-foo.desktop" may live in applications/kde4/foo.desktop).
QString desktopEntryFile(const QString& id, const AssociationSources& sources) {
    QStringList relativePaths{id};
    QString nested = id;
    // Dashes are turned into slashes one at a time and cumulatively. "a-b-c.desktop" yields
    // "a/b-c.desktop", then "a/b/c.desktop", but never "a-b/c.desktop".
    for (qsizetype dash = nested.indexOf(QLatin1Char('-')); dash >= 0;
         dash = nested.indexOf(QLatin1Char('-'), dash + 1)) {
        nested[dash] = QLatin1Char('/');
        relativePaths << nested;
    }
    // The data folder is the outer loop, so any matching path in a more important folder beats the
    // exact id in a later one. The result is empty when no candidate is a file.
    for (const QString& dataDir : sources.dataDirs) {
        for (const QString& relative : relativePaths) {
            const QString path = dataDir + QStringLiteral("/applications/") + relative;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

// The desktop entries of one data folder that declare the MIME type, from
// mimeinfo.cache, or from the entries themselves when the folder has no cache.
QStringList declaredEntries(const QString& dataDir, const QString& mimeType) {
    const QString folder = dataDir + QStringLiteral("/applications");
    const QString cache = folder + QStringLiteral("/mimeinfo.cache");
    // The presence of the cache alone decides. A cache that lacks the type gives an empty list and
    // no scan of the entries.
    if (QFileInfo::exists(cache))
        return listValue(readKeyFile(cache), QStringLiteral("MIME Cache"), mimeType);
    QStringList ids;
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const KeyFile entry = readKeyFile(path);
        if (listValue(entry, DesktopEntryGroup, QStringLiteral("MimeType")).contains(mimeType))
            ids << QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
    }
    // Sorted so the result does not depend on the order of directory iteration.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The desktop entries for a MIME type in the order the desktop prefers them.
QStringList candidateEntries(const QString& mimeType, const AssociationSources& sources) {
    const QStringList lists = mimeAppsLists(sources);
    QStringList defaults;
    QStringList added;
    QSet<QString> removed;
    for (const QString& list : lists) {
        const KeyFile file = readKeyFile(list);
        defaults << listValue(file, QStringLiteral("Default Applications"), mimeType);
        added << listValue(file, QStringLiteral("Added Associations"), mimeType);
        for (const QString& id : listValue(file, QStringLiteral("Removed Associations"), mimeType))
            removed.insert(id);
    }
    QStringList declared;
    for (const QString& dataDir : sources.dataDirs)
        declared << declaredEntries(dataDir, mimeType);

    // Defaults come first, gathered from all lists in list order, and are kept even when listed as
    // removed. Removals filter only the added and declared ids. Duplicates are not dropped, so an
    // id may be tried more than once.
    QStringList candidates = defaults;
    for (const QString& id : added + declared) {
        if (!removed.contains(id))
            candidates << id;
    }
    return candidates;
}

// The command a desktop entry opens files with; empty when the entry is hidden,
// not an application, runs in a terminal, or its TryExec program is missing.
QString desktopEntryCommand(const QString& path, const QStringList& searchPath) {
    const Group entry = readKeyFile(path).value(DesktopEntryGroup);
    // A missing Type counts as Application.
    const QString type = entry.value(QStringLiteral("Type"), QStringLiteral("Application"));
    if (type != QLatin1String("Application") ||
        entry.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        entry.value(QStringLiteral("Terminal")) == QLatin1String("true"))
        return QString();
    const QString tryExec = unescapeDesktopValue(entry.value(QStringLiteral("TryExec")));
    // TryExec is resolved like a command, on the same search path, and a missing program hides the
    // entry.
    if (!tryExec.isEmpty() &&
        TExternalProgram::programOfCommand(tryExec, searchPath) == TExternalProgram::NotFound)
        return QString();
    // Field codes such as %f stay in the command; programOfCommand uses only its program part.
    return unescapeDesktopValue(entry.value(QStringLiteral("Exec")));
}

struct MailcapEntry {
    QString mimeType;
    QString command;
    // Path of the mailcap file the entry was read from; it becomes the association.
    QString source;
    bool forViewingOnly = false; // needsterminal or copiousoutput: a pager, not a program to open files in
    // Used only to order the packages' entries; an unreadable priority value gives 0.
    int priority = 5;
};

// The fields of a mailcap line, split at the semicolons that are not escaped.
QStringList mailcapFields(const QString& line) {
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Only a backslash before ';' is an escape; other backslashes stay in the field.
        if (line.at(i) == QLatin1Char('\\') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char(';')) {
            field += QLatin1Char(';');
            ++i;
        } else if (line.at(i) == QLatin1Char(';')) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += line.at(i);
        }
    }
    // The last field is always added, so "text/plain; less %s; needsterminal" gives three fields
    // and a line without ';' gives one.
    fields << field.trimmed();
    return fields;
}

QList<MailcapEntry> readMailcap(const QString& path) {
    QList<MailcapEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QString pending;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A trailing backslash joins the line with the next one, and the backslash itself is
        // dropped.
        if (raw.endsWith(QLatin1Char('\\'))) {
            pending += raw.left(raw.size() - 1);
            continue;
        }
        const QString line = (pending + raw).trimmed();
        pending.clear();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = mailcapFields(line);
        // An entry needs at least a MIME type and a command.
        if (fields.size() < 2)
            continue;
        MailcapEntry entry{fields[0].toLower(), fields[1], path};
        for (const QString& field : fields.mid(2)) {
            if (field == QLatin1String("needsterminal") || field == QLatin1String("copiousoutput"))
                entry.forViewingOnly = true;
            else if (field.startsWith(QLatin1String("priority=")))
                entry.priority = field.mid(9).trimmed().toInt();
        }
        entries << entry;
    }
    return entries;
}

// The mailcap entries in the order they count: the mailcap files, then the
// packages' entries by falling priority.
QList<MailcapEntry> mailcapEntries(const AssociationSources& sources) {
    QList<MailcapEntry> entries;
    for (const QString& path : sources.mailcapFiles)
        entries << readMailcap(path);
    QList<MailcapEntry> packaged;
    if (!sources.mailcapPackageDir.isEmpty()) {
        const QDir folder(sources.mailcapPackageDir);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            packaged << readMailcap(folder.filePath(name));
    }
    // Higher priority first. The stable sort keeps file-name and line order among equal
    // priorities. Mailcap files always come before every packaged entry, whatever its priority.
    std::stable_sort(packaged.begin(), packaged.end(),
                     [](const MailcapEntry& a, const MailcapEntry& b) { return a.priority > b.priority; });
    return entries + packaged;
}

// The first word of a command, skipping "env" and its variable settings.
QString firstProgramWord(const QString& command) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    const QStringList words = command.split(blanks, Qt::SkipEmptyParts);
    qsizetype at = 0;
    // "env" may also be named by a path, such as /usr/bin/env.
    if (!words.isEmpty() && (words[0] == QLatin1String("env") || words[0].endsWith(QLatin1String("/env")))) {
        at = 1;
        // Skips NAME=value words, so "env LANG=C foo %s" yields "foo".
        while (at < words.size() && assignment.match(words[at]).hasMatch())
            ++at;
    }
    QString word = at < words.size() ? words[at] : QString();
    // Single quotes around the whole word are removed: "'foo'" gives foo.
    if (word.size() >= 2 && word.startsWith(QLatin1Char('\'')) && word.endsWith(QLatin1Char('\'')))
        word = word.mid(1, word.size() - 2);
    return word;
}

bool isExecutableFile(const QString& path) {
    const QFileInfo info(path);
    // Directories fail isFile even when they have the execute bit.
    return info.isFile() && info.isExecutable();
}

} // namespace

AssociationSources AssociationSources::system() {
    const QString home = QDir::homePath();
    AssociationSources sources;
    // Each home variable is listed before its system list, keeping the most important folder
    // first; unset variables use the usual XDG defaults.
    sources.configDirs << environmentFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))
                       << environmentList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    sources.dataDirs << environmentFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))
                     << environmentList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // There is no fallback, so with XDG_CURRENT_DESKTOP unset only the generic mimeapps.list files
    // are read. Names are lower-cased to match the file names.
    for (const QString& desktop : environmentList("XDG_CURRENT_DESKTOP", QString()))
        sources.desktopNames << desktop.toLower();
    sources.mailcapFiles << home + QStringLiteral("/.mailcap") << QStringLiteral("/etc/mailcap");
    sources.mailcapPackageDir = QStringLiteral("/usr/lib/mime/packages");
    sources.searchPath = environmentList("PATH", QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    return sources;
}

AssociationSources AssociationSources::inFolder(const QString& root) {
    // No desktop names are set, so only plain mimeapps.list files are read below the root.
    AssociationSources sources;
    sources.configDirs << root + QStringLiteral("/config");
    sources.dataDirs << root + QStringLiteral("/data");
    sources.mailcapFiles << root + QStringLiteral("/mailcap");
    sources.mailcapPackageDir = root + QStringLiteral("/mailcap.d");
    sources.searchPath << root + QStringLiteral("/bin");
    return sources;
}

TExternalProgram::TExternalProgram(const QString& extension, const AssociationSources& sources)
    : m_extension(extension.trimmed()) {
    // One leading dot is removed: ".PDF" becomes "PDF", with its case kept.
    if (m_extension.startsWith(QLatin1Char('.')))
        m_extension.remove(0, 1);
    const QStringList mimeTypes = mimeTypesFor(m_extension);
    // Every MIME type is tried through desktop entries before any is tried through mailcap, so a
    // desktop entry for a later type beats a mailcap entry for the first. When nothing matches,
    // programPath stays NotFound.
    for (const QString& mimeType : mimeTypes) {
        if (tryMimeTypeThroughDesktopEntries(mimeType, sources))
            return;
    }
    for (const QString& mimeType : mimeTypes) {
        if (tryMimeTypeThroughMailcap(mimeType, sources))
            return;
    }
}

QStringList TExternalProgram::mimeTypesFor(const QString& extension) {
    QStringList names;
    if (extension.isEmpty())
        return names;
    const QString lower = extension.toLower();
    // Lower case is used only for this check; the database gets the extension as given.
    if (lower == QLatin1String("htm") || lower == QLatin1String("html"))
        names << QStringLiteral("x-scheme-handler/http");
    const QMimeDatabase database;
    for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("file.") + extension)) {
        // Each type name is followed by its aliases, and duplicates are skipped. For "html" the
        // list starts with x-scheme-handler/http and then the database's HTML types.
        for (const QString& name : QStringList{type.name()} + type.aliases()) {
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

QString TExternalProgram::programOfCommand(const QString& command, const QStringList& searchPath) {
    QString program = command.trimmed();
    if (program.startsWith(QLatin1Char('"'))) {
        program.remove(0, 1);
        // The search starts at 1, so a quote right after the opening one is not taken as its end.
        // Without a closing quote the whole rest is kept: "\"/opt/my app/run\" %f" gives /opt/my
        // app/run.
        const auto quote = program.indexOf(QLatin1Char('"'), 1);
        if (quote >= 0)
            program.truncate(quote);
    } else {
        program = firstProgramWord(program);
    }
    if (program.isEmpty())
        return NotFound;
    if (program.contains(QLatin1Char('/')))
        return isExecutableFile(program) ? QFileInfo(program).absoluteFilePath() : NotFound;
    for (const QString& folder : searchPath) {
        const QString candidate = folder + QLatin1Char('/') + program;
        // Empty search folders are skipped; the first executable match in search order wins.
        if (!folder.isEmpty() && isExecutableFile(candidate))
            return candidate;
    }
    return NotFound;
}

QString TExternalProgram::firstFound(const QStringList& extensions, const AssociationSources& sources) {
    for (const QString& extension : extensions) {
        // Each extension runs a complete lookup of its own.
        const TExternalProgram program(extension, sources);
        if (program.found())
            return program.programPath();
    }
    return NotFound;
}

bool TExternalProgram::tryMimeTypeThroughDesktopEntries(const QString& mimeType,
                                                        const AssociationSources& sources) {
    for (const QString& id : candidateEntries(mimeType, sources)) {
        const QString file = desktopEntryFile(id, sources);
        // Entries without a file are skipped. A hidden, terminal or non-application entry gives an
        // empty command, which programOfCommand turns into NotFound, so accept rejects it.
        if (!file.isEmpty() && accept(mimeType, file, desktopEntryCommand(file, sources.searchPath), sources))
            return true;
    }
    return false;
}

bool TExternalProgram::tryMimeTypeThroughMailcap(const QString& mimeType, const AssociationSources& sources) {
    // The mailcap files are read again for each MIME type tried. Viewer-only entries never count.
    for (const MailcapEntry& entry : mailcapEntries(sources)) {
        if (entry.mimeType == mimeType.toLower() && !entry.forViewingOnly &&
            accept(mimeType, entry.source, entry.command, sources))
            return true;
    }
    return false;
}

bool TExternalProgram::accept(const QString& mimeType, const QString& association, const QString& command,
                              const AssociationSources& sources) {
    const QString program = programOfCommand(command, sources.searchPath);
    if (program == NotFound)
        return false;
    // The fields are written only on success, so rejected candidates leave the object unchanged.
    m_mimeType = mimeType;
    m_association = association;
    m_command = command;
    m_programPath = program;
    return true;
}

QString findProgramThroughAssociations(const QString& extension) {
    // Always uses the system's association sources.
    return TExternalProgram(extension).programPath();
}
