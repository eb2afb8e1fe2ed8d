#pragma once

#include "cli_arguments.h"
#include "json_value.h"

#include <QString>

#include <stdexcept>

// A request the data cannot answer: an unknown tenant or contract, a month or
// date that is not one. Its message is the one line marvane-cli prints.
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The rent commands of marvane-cli. Each reads the open main database with the
// program's settings and returns its JSON answer; rent-due-cache also writes
// the cache database. Raise CliError or DbError.
namespace RentCommands {

JsonValue run(const CliArguments& arguments);

JsonValue rent(const CliArguments& arguments);
JsonValue lateFee(const CliArguments& arguments);
JsonValue contractTotal(const CliArguments& arguments);
JsonValue rentDueCache(const CliArguments& arguments);

} // namespace RentCommands
