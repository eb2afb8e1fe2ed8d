#pragma once

#include "cli_arguments.h"
#include "json_value.h"

// copy-database --from FILE --to postgresql://...: moves an office's books
// from a main database file to a database on a PostgreSQL server (made
// there by its administrator, still without records). Writes the server
// database in one transaction and prints the rows of each table counted on
// both sides. Raises CliError or DbError.
namespace CopyDatabaseCommand {

bool handles(const QString& command);
JsonValue run(const CliArguments& arguments);

} // namespace CopyDatabaseCommand
