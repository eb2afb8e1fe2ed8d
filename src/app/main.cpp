#include "app/main_window.h"
#include "app/start_check.h"
#include "app/startup.h"
#include "common/command_line.h"
#include "data/data_root.h"
#include "data/data_root_lock.h"
#include "platform/desktop_platform_ui.h"
#include "platform/headless_platform.h"
#include "reports/report_values.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = CommandLine::parse(arguments, true);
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
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MARVANE_DESKTOP_ID));
    DesktopPlatform desktop;
    HeadlessPlatform headless; // --check shows no window, not even a message
    setPlatform(options.checkOnly ? static_cast<Platform*>(&headless) : &desktop);
    // Documents carry the day the program started, even when it runs past midnight.
    ReportValues::setProgramStartDate(CurrentDate());

    DataRoot::configure(options.dataDir);
    QString error;
    // A copy that is just closing (a restart) gets a moment to let go.
    DataRootLock lock;
    if (!lock.acquire(&error, 3000)) {
        platform().showError(error);
        return 1;
    }
    if (!DataRoot::prepare(&error)) {
        platform().showError(error);
        return 1;
    }
    Startup startup;
    if (!startup.run(&error)) {
        if (!error.isEmpty())
            platform().showError(error);
        return 1;
    }
    if (options.checkOnly) {
        QString report;
        const bool found = StartCheck::run(&report, &error);
        std::fputs(qPrintable(report), stdout);
        if (!found)
            std::fprintf(stderr, "marvane: %s\n", qPrintable(error));
        return found ? 0 : 1;
    }
    startup.mainWindow()->show();
    return app.exec();
}
