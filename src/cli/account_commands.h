#pragma once

#include "cli_arguments.h"
#include "json_value.h"

// The account and payment commands of marvane-cli: a tenant's account entries
// with their totals, a tenant's payments, the tenants with receipts and no
// contract, and pay, which records a rent payment with the Rent page's rules
// (the only command that writes the main database). Each raises CliError or
// DbError; pay then has written nothing.
namespace AccountCommands {

// Whether the command is one of these.
bool handles(const QString& command);
JsonValue run(const CliArguments& arguments);

JsonValue account(const CliArguments& arguments);
JsonValue payments(const CliArguments& arguments);
JsonValue noContractTenants(const CliArguments& arguments);
JsonValue pay(const CliArguments& arguments);

} // namespace AccountCommands
