// marvane-cli: the headless companion of Marvane. It answers rent and account
// questions from the program's databases and settings as JSON, and records
// rent payments and deposit refunds, for scripts.

#include "account_commands.h"
#include "cash_flow_commands.h"
#include "cli_arguments.h"
#include "copy_database_command.h"
#include "deposit_commands.h"
#include "document_commands.h"
#include "maintenance_cli_commands.h"
#include "occupancy_commands.h"
#include "rent_commands.h"

#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/settings_store.h"
#include "platform/headless_platform.h"
#include "reports/report_error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Exit statuses: 1 when a command or the settings fail, 2 for unusable arguments.
// MaintenanceCliCommands::NeedsRepair (3) is returned when check finds problems.
constexpr int Failed = 1;
constexpr int Misused = 2;

void printError(const QString& message) {
    // Messages go to standard error in the local 8-bit encoding, while the JSON on standard output
    // is UTF-8.
    std::fprintf(stderr, "marvane-cli: %s\n", message.toLocal8Bit().constData());
}

// Opens the main database named by the connections file; a missing file is
// refused rather than created. Only a command that writes opens it for writing;
// the others read it without changing anything in it.
void openMainDatabase(bool writable) {
    if (!writable) {
        Connections::openAliasForReading(Schema::DatabaseKind::Main, Connections::MainConnection,
                                         Connections::MainAlias);
        return;
    }
    const QString path = Connections::GetDBName(Connections::MainAlias);
    // The missing-file test applies only to file databases; a server alias has no file to look
    // for.
    if (!Connections::isServerAlias(Connections::MainAlias) && !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("The database file \"%1\" does not exist.").arg(path));
    Connections::openAlias(Schema::DatabaseKind::Main, Connections::MainConnection, Connections::MainAlias);
}

int runCommand(const CliArguments& arguments) {
    try {
        // copy-database runs before anything is opened here, so it never depends on the main
        // database.
        if (CopyDatabaseCommand::handles(arguments.command)) {
            std::fprintf(stdout, "%s\n", CopyDatabaseCommand::run(arguments).toText().toUtf8().constData());
            return 0;
        }
        openMainDatabase(arguments.writes());
        // The cache database is opened only for rent-due-cache, the cash-flow commands that ask
        // for it and the document commands.
        if (arguments.command == QLatin1String("rent-due-cache") ||
            CashFlowCommands::needsCache(arguments.command) ||
            DocumentCommands::needsCache(arguments.command))
            Connections::openCacheDatabase();
        QString problem;
        QString output;
        // The first handler that claims the command runs it, and any command none of them claims
        // goes to RentCommands::run.
        if (MaintenanceCliCommands::handles(arguments.command))
            output = MaintenanceCliCommands::run(arguments, &problem).toText();
        else if (OccupancyCommands::handles(arguments.command))
            output = OccupancyCommands::run(arguments).toText();
        else if (AccountCommands::handles(arguments.command))
            output = AccountCommands::run(arguments).toText();
        else if (CashFlowCommands::handles(arguments.command))
            output = CashFlowCommands::run(arguments).toText();
        else if (DocumentCommands::handles(arguments.command))
            output = DocumentCommands::run(arguments).toText();
        else if (DepositCommands::handles(arguments.command))
            output = DepositCommands::run(arguments).toText();
        else
            output = RentCommands::run(arguments).toText();
        // The JSON is printed even when check found problems. The problem line then goes to
        // standard error, and the status becomes NeedsRepair.
        std::fprintf(stdout, "%s\n", output.toUtf8().constData());
        if (problem.isEmpty())
            return 0;
        printError(problem);
        return MaintenanceCliCommands::NeedsRepair;
    } catch (const CliError& error) {
        printError(error.message());
    } catch (const DbError& error) {
        printError(error.message());
    } catch (const MoneyOverflow& overflow) {
        printError(overflow.message());
    } catch (const ReportError& error) {
        printError(error.message());
    }
    return Failed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("marvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MARVANE_VERSION));

    const CliArguments arguments = CliArguments::parse(QCoreApplication::arguments().mid(1));
    // --help is answered before a parse error is looked at, so it wins even alongside bad
    // arguments.
    if (arguments.showHelp) {
        std::fputs(CliArguments::usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!arguments.error.isEmpty()) {
        printError(arguments.error + QStringLiteral(" (see marvane-cli --help)"));
        return Misused;
    }

    // --today, when given, is set on the headless platform before the platform is installed.
    HeadlessPlatform headless;
    if (arguments.today.isValid())
        headless.setToday(arguments.today);
    setPlatform(&headless);
    // The data root is configured before the settings load. A settings failure ends the run with
    // Failed before any database is opened.
    DataRoot::configure(arguments.dataDir);
    QString error;
    if (!SettingsStore::load(programSettings(), &error)) {
        printError(error);
        return Failed;
    }

    const int status = runCommand(arguments);
    Connections::closeDatabase(Connections::CacheConnection);
    Connections::closeDatabase(Connections::MainConnection);
    // headless lives on main's stack, so the platform pointer is cleared before it goes out of
    // scope.
    setPlatform(nullptr);
    return status;
}
