#pragma once

#include "cli_arguments.h"
#include "json_value.h"

#include <QString>

// The tenant documents and the rent due report of marvane-cli. "document
// receipt|statement|rent-history|account-report" writes the document, as RTF
// or with --pdf as PDF, to the file --out names (written whole or not at
// all) and prints what it wrote; the statement, the rent history and the
// account report compute the rent-due cache for the tenant first. "rent-due"
// prints the Rent Due window's monthly list. Each raises CliError, DbError or
// ReportError.
namespace DocumentCommands {

// Whether the command is one of these.
bool handles(const QString& command);
// Whether the command needs the cache database.
bool needsCache(const QString& command);
JsonValue run(const CliArguments& arguments);

JsonValue document(const CliArguments& arguments);
JsonValue rentDue(const CliArguments& arguments);

} // namespace DocumentCommands
