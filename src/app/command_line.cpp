/*
 * Turns the program's arguments into a CommandLine value: the help and version flags, and the data
 * folder given as "--data-dir DIR" or "--data-dir=DIR". Qt's own display, style and session
 * options are recognised and skipped, with their values, so QApplication can take them. Parsing
 * stops at the first error, which is left as a message in the result for the caller to report.
 * helpText returns the usage text with the program name filled in.
 */
#include "app/command_line.h"

namespace {

// Qt's own options (for the display, the style, the session); they reach
// QApplication as they are. Those that take a value are followed by it.
const char* const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The name of a Qt option written "-name", "--name" or "-name=value"; empty for other arguments.
QString qtOptionName(const QString& argument) {
    // An argument without a leading dash is never a Qt option; parse then reports it as
    // unexpected.
    if (!argument.startsWith(QLatin1Char('-')))
        return QString();
    // One or two dashes give the same name: "-style" and "--style" both give "style".
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Keeps only the part before any '=', so "--style=fusion" is checked as "style".
    name = name.section(QLatin1Char('='), 0, 0);
    for (const char* option : QtOptionsWithValue)
        if (name == QLatin1String(option))
            return name;
    for (const char* flag : QtFlags)
        if (name == QLatin1String(flag))
            return name;
    return QString();
}

bool takesValue(const QString& qtOption) {
    for (const char* option : QtOptionsWithValue)
        if (qtOption == QLatin1String(option))
            return true;
    return false;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine options;
    // Index 0 is the program path, so parsing starts at 1; the loop ends as soon as an error is
    // set, so only the first problem is reported.
    for (int i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (argument == QLatin1String("--data-dir")) {
            // A missing or empty next argument is an error; otherwise the pre-increment consumes
            // the folder so it is not parsed again as an argument.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                options.error = QStringLiteral("--data-dir needs a folder");
            else
                options.dataDir = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--data-dir="))) {
            // For "--data-dir=/srv/books" the prefix is 11 characters long, and mid leaves
            // "/srv/books"; an empty remainder is an error.
            options.dataDir = argument.mid(int(qstrlen("--data-dir=")));
            if (options.dataDir.isEmpty())
                options.error = QStringLiteral("--data-dir needs a folder");
        } else if (const QString qtOption = qtOptionName(argument); !qtOption.isEmpty()) {
            // A Qt option written as two arguments, such as "-style fusion", also skips its value;
            // "-style=fusion" already holds it. A valued option given last moves i past the end,
            // which simply ends the loop.
            if (takesValue(qtOption) && !argument.contains(QLatin1Char('=')))
                ++i;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // Any other argument starting with a dash, including "-v", is an unknown option.
            options.error = QStringLiteral("unknown option %1").arg(argument);
        } else {
            options.error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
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
