/*
 * Parses the program's arguments into a CommandLine. The program's own options set fields. Qt's
 * options are stepped over together with their values, leaving them for QApplication. A single
 * bare argument is taken as a data folder. Parsing stops at the first problem, which is kept as
 * text in CommandLine::error and not thrown. The bare path is resolved by openPath only after the
 * loop, so it is checked against a --data-dir given anywhere on the line, before it or after it.
 */
#include "common/command_line.h"

#include "data/data_root.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Qt's own options (for the display, the style, the session); they reach
// QApplication as they are. Those that take a value are followed by it.
const char* const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name"};
// Qt options that take no value, so for these only the option itself is stepped over.
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The name of a Qt option written "-name", "--name" or "-name=value"; empty for other arguments.
QString qtOptionName(const QString& argument) {
    // One or two leading dashes are accepted, and anything from "=" on is dropped:
    // "--style=fusion" and "-style" both give "style". A name that is in neither table gives an
    // empty text, which lets the parser treat the argument as its own.
    if (!argument.startsWith(QLatin1Char('-')))
        return QString();
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    for (const char* option : QtOptionsWithValue)
        if (name == QLatin1String(option))
            return name;
    for (const char* flag : QtFlags)
        if (name == QLatin1String(flag))
            return name;
    return QString();
}

// True for the value-taking options. The parser then also skips the following argument, unless the
// value was attached with "=".
bool takesValue(const QString& qtOption) {
    for (const char* option : QtOptionsWithValue)
        if (qtOption == QLatin1String(option))
            return true;
    return false;
}

// A data folder, or the main database file inside one, opens that folder as
// with --data-dir. The default data root stays the default, so that its
// settings are still found in the user's config folder.
void openPath(const QString& path, CommandLine& options) {
    // Giving a folder both ways is an error, even when both name the same folder.
    if (!options.dataDir.isEmpty()) {
        options.error = QStringLiteral("give either --data-dir or a data folder, not both");
        return;
    }
    const QFileInfo info(path);
    QString folder;
    // A directory is used as it is. A file counts only when its name is exactly Marvane.sdb,
    // compared with case, and then its parent folder is used. Any other file, or a path that does
    // not exist, leaves folder empty.
    if (info.isDir())
        folder = info.absoluteFilePath();
    else if (info.isFile() && info.fileName() == QLatin1String("Marvane.sdb"))
        folder = info.absolutePath();
    if (folder.isEmpty()) {
        options.error =
            QStringLiteral("%1 is neither a data folder nor a Marvane.sdb database file").arg(path);
        return;
    }
    // Canonical paths resolve links and "." or ".." parts, so the default root reached by another
    // spelling is still recognised and dataDir stays empty. If the default root does not exist,
    // canonicalFilePath is empty and any folder is set as dataDir.
    const QString defaultRoot = QFileInfo(DataRoot::defaultDataRoot()).canonicalFilePath();
    if (defaultRoot.isEmpty() || QFileInfo(folder).canonicalFilePath() != defaultRoot)
        options.dataDir = QDir::cleanPath(folder);
}

} // namespace

// Index 0 is the program name and is skipped. The loop condition ends parsing at the first error,
// so only that error is reported and later arguments are not examined.
CommandLine CommandLine::parse(const QStringList& arguments, bool acceptCheck) {
    CommandLine options;
    QString path;
    for (int i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (argument == QLatin1String("--check") && acceptCheck) {
            options.checkOnly = true;
        } else if (argument == QLatin1String("--data-dir")) {
            // An empty following argument counts as missing. ++i consumes the folder, so it is not
            // taken again as the bare path.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                options.error = QStringLiteral("--data-dir needs a folder");
            else
                options.dataDir = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--data-dir="))) {
            options.dataDir = argument.mid(int(qstrlen("--data-dir=")));
            if (options.dataDir.isEmpty())
                options.error = QStringLiteral("--data-dir needs a folder");
        } else if (const QString qtOption = qtOptionName(argument); !qtOption.isEmpty()) {
            // For "-style fusion" the next argument is skipped. For "-style=fusion" nothing extra
            // is skipped. A value-taking option given last pushes i past the end, which just ends
            // the loop.
            if (takesValue(qtOption) && !argument.contains(QLatin1Char('=')))
                ++i;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            options.error = QStringLiteral("unknown option %1").arg(argument);
        } else if (path.isEmpty()) {
            // Only the first bare argument is kept; a second one is reported as unexpected.
            path = argument;
        } else {
            options.error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
        }
    }
    // openPath runs only when parsing succeeded, and it may set error itself.
    if (options.error.isEmpty() && !path.isEmpty())
        openPath(path, options);
    return options;
}

QString CommandLine::helpText(const QString& programName) {
    return QStringLiteral("Usage: %1 [--data-dir DIR] [FOLDER]\n"
                          "Keeps the books of rented housing.\n\n"
                          "  --data-dir DIR  keep databases, templates, reports and settings in DIR\n"
                          "                  (default: ~/.local/share/Hestrum Digital/Marvane)\n"
                          "  FOLDER          a data folder that exists, or the Marvane.sdb file in\n"
                          "                  it: the same as --data-dir FOLDER\n"
                          "  --check         start without showing a window, print where the data,\n"
                          "                  the templates and the help were found, and exit\n"
                          "  --help          show this help and exit\n"
                          "  --version       show the version and exit\n")
        .arg(programName);
}
