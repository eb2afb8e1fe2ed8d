#include "app/main_window.h"
#include "app/startup.h"
#include "common/command_line.h"
#include "data/data_root.h"
#include "platform/desktop_platform_ui.h"
#include "reports/report_values.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = CommandLine::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "marvane: %s\n%s", qPrintable(options.error),
                     qPrintable(CommandLine::helpText(QStringLiteral("marvane"))));
        return 2;
    }
    if (options.showHelp) {
        std::fputs(qPrintable(CommandLine::helpText(QStringLiteral("marvane"))), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("marvane %s\n", MARVANE_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvane"));
    QApplication::setApplicationVersion(QStringLiteral(MARVANE_VERSION));
    DesktopPlatform desktop;
    setPlatform(&desktop);
    // Documents carry the day the program started, even when it runs past midnight.
    ReportValues::setProgramStartDate(CurrentDate());

    DataRoot::configure(options.dataDir);
    QString error;
    if (!DataRoot::prepare(&error)) {
        platform().showError(error);
        return 1;
    }
    Startup startup;
    if (!startup.run(&error)) {
        platform().showError(error);
        return 1;
    }
    startup.mainWindow()->show();
    return app.exec();
}
