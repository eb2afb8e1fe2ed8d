#pragma once

#include "cli_arguments.h"
#include "json_value.h"

#include <QString>

// The occupancy, vacancy and contracts-for-sale commands of marvane-cli. Each
// reads the open main database with the program's settings and returns its
// JSON answer; none writes. Raise CliError or DbError.
namespace OccupancyCommands {

bool handles(const QString& command);
JsonValue run(const CliArguments& arguments);

JsonValue occupancy(const CliArguments& arguments);
JsonValue vacancy(const CliArguments& arguments);
JsonValue contractsForSale(const CliArguments& arguments);

} // namespace OccupancyCommands
