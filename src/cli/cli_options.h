#pragma once

#include "cli_arguments.h"

#include "common/money.h"

#include <QDate>
#include <QString>

// Reading the options of a command, each refused with a CliError that says
// what the option must be.
namespace CliOptions {

qint64 integer(const CliArguments& arguments, const QString& name, qint64 lowest, qint64 highest,
               const QString& meaning);
int month(const CliArguments& arguments);
int year(const CliArguments& arguments);
QDate date(const CliArguments& arguments, const QString& name);
// The key of an existing row of the table (--tenant of Tenant, --contract of Contract).
qint64 existingKey(const CliArguments& arguments, const QString& option, const QString& table);
// An amount of at least 0 with at most two decimals ("500.00").
Money amount(const CliArguments& arguments, const QString& name);
// YYYY-MM-DD; empty for an invalid date.
QString isoDate(const QDate& date);

} // namespace CliOptions
