#pragma once

#include "cli_arguments.h"
#include "json_value.h"

#include <QString>

// The cash flow commands of marvane-cli: cash-flow prints a month's cash flow
// (every line of both columns, the management fees and what they are counted
// on), owner-income-report writes the owner's income report document and qif
// writes the month's QIF file. They read the open main database with the
// program's settings; only qif writes it (its history row).
// Raise CliError, DbError or ReportError.
namespace CashFlowCommands {

bool handles(const QString& command);
// owner-income-report fills the rent receipt cache: the cache database is opened for it.
bool needsCache(const QString& command);
JsonValue run(const CliArguments& arguments);

JsonValue cashFlow(const CliArguments& arguments);
JsonValue ownerIncomeReport(const CliArguments& arguments);
JsonValue qifExport(const CliArguments& arguments);

} // namespace CashFlowCommands
