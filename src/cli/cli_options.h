#pragma once

#include "cli_arguments.h"

#include "common/money.h"

#include <QDate>
#include <QString>

// Reading a command's options: numbers within bounds, dates, keys of existing
// rows. A value that is not one raises CliError with the line marvane-cli prints.
namespace CliOptions {

qint64 integer(const CliArguments& arguments, const QString& name, qint64 lowest, qint64 highest,
               const QString& meaning);
int month(const CliArguments& arguments);
int year(const CliArguments& arguments);
QDate date(const CliArguments& arguments, const QString& name);
// The key given by the option, which must name a row of the table
// (<table>ID is its key field): "Unknown unit 7." otherwise.
qint64 existingKey(const CliArguments& arguments, const QString& option, const QString& table);
// An amount of at least 0 with at most two decimals ("500.00").
Money amount(const CliArguments& arguments, const QString& name);
// YYYY-MM-DD, or empty for an invalid date.
QString isoDate(const QDate& date);

} // namespace CliOptions
