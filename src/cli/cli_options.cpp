/*
 * Turns a command's option text into checked values: bounded integers, months, years, ISO dates,
 * keys of existing rows and non-negative amounts in cents. Each reader takes its text from
 * CliArguments::values and throws CliError naming the option, the expected form and the text
 * given. A missing option reads as an empty string and is refused the same way.
 */
#include "cli_options.h"

#include "rent_commands.h"

#include "data/connections.h"
#include "data/sql.h"

#include <limits>

namespace CliOptions {

// Both bounds are inclusive: with lowest 1 and highest 12, "12" is accepted and "13" is refused.
// An absent option gives an empty string, which toLongLong rejects.
qint64 integer(const CliArguments& arguments, const QString& name, qint64 lowest, qint64 highest,
               const QString& meaning) {
    const QString text = arguments.values.value(name);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < lowest || value > highest)
        throw CliError(QStringLiteral("--%1 must be %2, not \"%3\"").arg(name, meaning, text));
    return value;
}

int month(const CliArguments& arguments) {
    return int(integer(arguments, QStringLiteral("month"), 1, 12, QStringLiteral("a month from 1 to 12")));
}

int year(const CliArguments& arguments) {
    return int(integer(arguments, QStringLiteral("year"), 1, 9999, QStringLiteral("a year from 1 to 9999")));
}

QDate date(const CliArguments& arguments, const QString& name) {
    const QString text = arguments.values.value(name);
    const QDate parsed = QDate::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        throw CliError(QStringLiteral("--%1 must be a date as YYYY-MM-DD, not \"%2\"").arg(name, text));
    return parsed;
}

qint64 existingKey(const CliArguments& arguments, const QString& option, const QString& table) {
    // The lower bound of 1 refuses 0 and negative numbers before any query runs.
    const qint64 id = integer(arguments, option, 1, std::numeric_limits<qint64>::max(),
                              QStringLiteral("a %1 number").arg(option));
    // The table name fills both the table and the key field, so "Contract" queries ContractID FROM
    // Contract. An invalid QVariant means no row matched.
    const QVariant found = Sql::scalar(Connections::main(),
                                       QStringLiteral("SELECT %1ID FROM %1 WHERE %1ID = ?").arg(table), {id});
    if (!found.isValid())
        throw CliError(QStringLiteral("Unknown %1 %2.").arg(option).arg(id));
    return id;
}

Money amount(const CliArguments& arguments, const QString& name) {
    const QString text = arguments.values.value(name);
    const std::optional<Money> amount = Money::fromDecimalString(text);
    // Comparing with roundedToCents refuses extra decimals: "500.5" passes, while "500.005"
    // changes when rounded and is refused.
    if (!amount || amount->isNegative() || amount->roundedToCents() != *amount)
        throw CliError(
            QStringLiteral("--%1 must be an amount of at least 0 with at most two decimals, such as "
                           "\"500.00\", not \"%2\"")
                .arg(name, text));
    return *amount;
}

QString isoDate(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace CliOptions
