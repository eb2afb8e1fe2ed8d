#pragma once

#include "cli_arguments.h"
#include "json_value.h"

#include <QString>

// The maintenance commands of marvane-cli, for scheduled backups and checks:
//   backup --to FILE [--replace]  writes a consistent copy of the main database to FILE
//   check                         the Database Utilities' analysis and SQLite's integrity check
// Raise CliError or DbError.
namespace MaintenanceCliCommands {

bool handles(const QString& command);

// Runs the command and returns its JSON. `problem` receives the line for
// standard error when the database is damaged or needs repairs; the program
// then ends with NeedsRepair.
JsonValue run(const CliArguments& arguments, QString* problem);

constexpr int NeedsRepair = 3;

} // namespace MaintenanceCliCommands
