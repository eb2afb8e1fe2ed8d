#pragma once

#include "cli_arguments.h"
#include "json_value.h"

// The deposit commands of marvane-cli:
//   deposit --contract ID            the settlement of the contract's deposit
//   deposit-statement --contract ID  writes the deposit refund statement (RTF)
//   deposit-refund --contract ID     records the refund on the contract
// The first two settle the refund as recorded on the contract (the return
// date, or today when none is recorded), or as the options --return-date,
// --return-amount, --check-number and --interest-rate give it, without
// recording anything: neither writes a database. deposit-refund writes the
// options' refund to the contract (one row, in one transaction) as the
// Deposit window does when it closes. Raise CliError, DbError or
// ReportError's message as CliError.
namespace DepositCommands {

bool handles(const QString& command);
JsonValue run(const CliArguments& arguments);

JsonValue deposit(const CliArguments& arguments);
JsonValue depositStatement(const CliArguments& arguments);
JsonValue depositRefund(const CliArguments& arguments);

} // namespace DepositCommands
