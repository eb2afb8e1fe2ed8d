/*
 * Parses the command line before any window exists. A parse error prints the message and the help
 * to stderr and exits with 2, while --help and --version print to stdout and exit with 0.
 * Otherwise it sets the application's name and version, installs the desktop platform, sets the
 * data folder, shows the connections dialog modally, and always returns 0 once the dialog closes.
 */
#include "common/command_line.h"
#include "data/data_root.h"
#include "dbconfig/database_connections_window.h"
#include "platform/desktop_platform_ui.h"

#include <QApplication>

#include <cstdio>

namespace {

QString helpText() {
    return QStringLiteral("Usage: marvane-dbconfig [--data-dir DIR]\n"
                          "Shows and changes the database files Marvane opens.\n\n"
                          "  --data-dir DIR  the data folder Marvane was started with\n"
                          "                  (default: ~/.local/share/Hestrum Digital/Marvane)\n"
                          "  --help          show this help and exit\n"
                          "  --version       show the version and exit\n");
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = CommandLine::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "marvane-dbconfig: %s\n%s", qPrintable(options.error), qPrintable(helpText()));
        return 2;
    }
    if (options.showHelp) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("marvane-dbconfig %s\n", MARVANE_VERSION);
        return 0;
    }

    // The application is created only after the option checks, so help, version and errors need
    // none.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvane"));
    QApplication::setApplicationVersion(QStringLiteral(MARVANE_VERSION));
    DesktopPlatform desktop;
    setPlatform(&desktop);
    // The data folder is set before the window is built, because the window reads the locations in
    // its constructor.
    DataRoot::configure(options.dataDir);

    TfrmDatabaseConnections window;
    platform().showModal(&window);
    return 0;
}
