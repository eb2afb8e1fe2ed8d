#include "common/command_line.h"

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (argument == QLatin1String("--data-dir")) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--data-dir needs a folder");
                break;
            }
            options.dataDir = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--data-dir="))) {
            options.dataDir = argument.mid(int(qstrlen("--data-dir=")));
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-platform")) {
            options.error = QStringLiteral("unknown option %1").arg(argument);
            break;
        }
    }
    return options;
}

QString CommandLine::helpText(const QString& programName) {
    return QStringLiteral("Usage: %1 [--data-dir DIR]\n"
                          "Keeps the books of rented housing.\n\n"
                          "  --data-dir DIR  keep databases, templates, reports and settings in DIR\n"
                          "                  (default: ~/.local/share/Hestrum Digital/Marvane)\n"
                          "  --help          show this help and exit\n"
                          "  --version       show the version and exit\n")
        .arg(programName);
}
