#include "common/command_line.h"

#include "data/data_root.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A data folder, or the main database file inside one, opens that folder as
// with --data-dir. The default data root stays the default, so that its
// settings are still found in the user's config folder.
void openPath(const QString& path, CommandLine& options) {
    if (!options.dataDir.isEmpty()) {
        options.error = QStringLiteral("give either --data-dir or a data folder, not both");
        return;
    }
    const QFileInfo info(path);
    QString folder;
    if (info.isDir())
        folder = info.absoluteFilePath();
    else if (info.isFile() && info.fileName() == QLatin1String("Marvane.sdb"))
        folder = info.absolutePath();
    if (folder.isEmpty()) {
        options.error =
            QStringLiteral("%1 is neither a data folder nor a Marvane.sdb database file").arg(path);
        return;
    }
    const QString defaultRoot = QFileInfo(DataRoot::defaultDataRoot()).canonicalFilePath();
    if (defaultRoot.isEmpty() || QFileInfo(folder).canonicalFilePath() != defaultRoot)
        options.dataDir = QDir::cleanPath(folder);
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments, bool acceptCheck) {
    CommandLine options;
    QString path;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (argument == QLatin1String("--check") && acceptCheck) {
            options.checkOnly = true;
        } else if (argument == QLatin1String("--data-dir")) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--data-dir needs a folder");
                break;
            }
            options.dataDir = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--data-dir="))) {
            options.dataDir = argument.mid(int(qstrlen("--data-dir=")));
        } else if (argument == QLatin1String("-platform")) {
            ++i; // Qt's own option; its value is the platform's name
        } else if (argument.startsWith(QLatin1Char('-'))) {
            options.error = QStringLiteral("unknown option %1").arg(argument);
            break;
        } else if (path.isEmpty()) {
            path = argument;
        } else {
            options.error = QStringLiteral("unexpected argument %1").arg(argument);
            break;
        }
    }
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
