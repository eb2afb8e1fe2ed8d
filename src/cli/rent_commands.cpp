/*
 * Answers the rent, late-fee, contract-total and rent-due-cache commands, turning parsed arguments
 * into one JSON object per call. run picks the function by command name. Each function first reads
 * and checks its options through CliOptions, then hands the work to the accounts code and converts
 * what comes back. Amounts leave as decimal strings from Money::toDecimalString, not as JSON
 * numbers, so no amount passes through a floating value. rent-due-cache is the one here that
 * empties and refills the cache table and then reads it back through the cache connection.
 */
#include "rent_commands.h"

#include "cli_options.h"

#include "accounts/contract_month.h"
#include "accounts/contract_total_cost.h"
#include "accounts/late_fee.h"
#include "accounts/rent_due_cache_filler.h"
#include "common/money.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace RentCommands {

namespace {

// Money fields use toDecimalString, which zero-pads the fraction to four digits, so 1250 whole
// units print as "1250.0000". The two dates are joined into one text such as "2024-01-01 -
// 2024-01-31".
JsonValue contractJson(const TContractMonth::Row& row) {
    JsonValue contract = JsonValue::object();
    contract.insert(QStringLiteral("contractId"), row.contractId)
        .insert(QStringLiteral("occupancyDays"), row.occupancyDays)
        .insert(QStringLiteral("occupancyRate"), row.occupancyRate)
        .insert(QStringLiteral("rentAmount"), row.rentAmount.toDecimalString())
        .insert(QStringLiteral("rentPaid"), row.rentPaid.toDecimalString())
        .insert(QStringLiteral("rentDue"), row.rentDue.toDecimalString())
        .insert(QStringLiteral("buildingName"), row.buildingName)
        .insert(QStringLiteral("unitName"), row.unitName)
        .insert(QStringLiteral("dateRange"), CliOptions::isoDate(row.beginDate) + QStringLiteral(" - ") +
                                                 CliOptions::isoDate(row.endDate));
    return contract;
}

// The columns are read by position, so the indexes 0 to 10 below must follow the SELECT list; a
// column added or moved there needs the indexes shifted. Ordering by rowid keeps the output order
// the same from run to run. NULL amounts come out as "0.0000" because Money::fromDb reads NULL as
// zero.
JsonValue cacheRows() {
    QSqlQuery query =
        Sql::exec(Connections::cache(),
                  QStringLiteral("SELECT TenantID, ContractID, LastName, FirstName, MonthName, Month, "
                                 "Year, Rent, Paid, Due, LateFee FROM RentDueCache ORDER BY rowid"));
    JsonValue rows = JsonValue::array();
    while (query.next()) {
        JsonValue row = JsonValue::object();
        row.insert(QStringLiteral("tenantId"), query.value(0).toLongLong())
            .insert(QStringLiteral("contractId"), query.value(1).toLongLong())
            .insert(QStringLiteral("lastName"), query.value(2).toString())
            .insert(QStringLiteral("firstName"), query.value(3).toString())
            .insert(QStringLiteral("monthName"), query.value(4).toString())
            .insert(QStringLiteral("month"), query.value(5).toInt())
            .insert(QStringLiteral("year"), query.value(6).toInt())
            .insert(QStringLiteral("rent"), Money::fromDb(query.value(7)).toDecimalString())
            .insert(QStringLiteral("paid"), Money::fromDb(query.value(8)).toDecimalString())
            .insert(QStringLiteral("due"), Money::fromDb(query.value(9)).toDecimalString())
            .insert(QStringLiteral("lateFee"), Money::fromDb(query.value(10)).toDecimalString());
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace

// The match is on the exact command text. A name without a branch here raises CliError, so a new
// command needs both its function and a branch.
JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("rent"))
        return rent(arguments);
    if (arguments.command == QLatin1String("late-fee"))
        return lateFee(arguments);
    if (arguments.command == QLatin1String("contract-total"))
        return contractTotal(arguments);
    if (arguments.command == QLatin1String("rent-due-cache"))
        return rentDueCache(arguments);
    throw CliError(QStringLiteral("unknown command \"%1\"").arg(arguments.command));
}

// The object is configured in a fixed order: applySettings first, then tenant, month and year, and
// Calculate only once all three are set. rows() and every total read below are taken after
// Calculate.
JsonValue rent(const CliArguments& arguments) {
    const int month = CliOptions::month(arguments);
    const int year = CliOptions::year(arguments);
    const qint64 tenant =
        CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    TContractMonth rentMonth;
    rentMonth.applySettings();
    rentMonth.setTenantID(tenant);
    rentMonth.setMonth(month);
    rentMonth.setYear(year);
    rentMonth.Calculate();

    // A tenant with no contract rows in the month gives an empty contracts array, but the other
    // fields are still reported.
    JsonValue contracts = JsonValue::array();
    for (const TContractMonth::Row& row : rentMonth.rows())
        contracts.append(contractJson(row));
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("periodStart"), CliOptions::isoDate(rentMonth.PeriodStart()))
        .insert(QStringLiteral("periodEnd"), CliOptions::isoDate(rentMonth.PeriodEnd()))
        .insert(QStringLiteral("contractCount"), rentMonth.ContractCount())
        .insert(QStringLiteral("singleContractId"), rentMonth.SingleContractID())
        .insert(QStringLiteral("totalRentDue"), rentMonth.TotalRentDue().toDecimalString())
        .insert(QStringLiteral("lateFeeHandled"), rentMonth.LateFeeHandled())
        .insert(QStringLiteral("contracts"), std::move(contracts));
    return result;
}

// Returns {"lateFee": "..."} for one contract and month, with the fee computed as of the --as-of
// date.
JsonValue lateFee(const CliArguments& arguments) {
    const int month = CliOptions::month(arguments);
    const int year = CliOptions::year(arguments);
    const QDate asOf = CliOptions::date(arguments, QStringLiteral("as-of"));
    const qint64 contract =
        CliOptions::existingKey(arguments, QStringLiteral("contract"), QStringLiteral("Contract"));
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("lateFee"), LateFeeDue(month, year, contract, asOf).toDecimalString());
    return result;
}

// Returns {"total": "..."}, the contract's whole rent cost in four-place decimal text.
JsonValue contractTotal(const CliArguments& arguments) {
    const qint64 contract =
        CliOptions::existingKey(arguments, QStringLiteral("contract"), QStringLiteral("Contract"));
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("total"), TotalRentCostByContract(contract).toDecimalString());
    return result;
}

JsonValue rentDueCache(const CliArguments& arguments) {
    const qint64 tenant =
        CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    QSqlQuery names =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT LastName, FirstName FROM Tenant WHERE TenantID = ?"), {tenant});
    // next() moves the query onto its result row; the name values read on the following line come
    // from that row.
    names.next();
    const RentDueCacheFiller::Tenant named{tenant, names.value(0).toString(), names.value(1).toString()};

    RentDueCacheFiller filler;
    // Both switches are plain flags: when absent they are false, and no value follows them.
    filler.setIncludeAllMonths(arguments.flags.contains(QStringLiteral("include-all-months")));
    filler.setShortMonthNames(arguments.flags.contains(QStringLiteral("short-month-names")));
    // The cache is emptied before the append, so the answer holds only what this run wrote and no
    // rows left by an earlier run.
    RentDueCacheFiller::clear();
    filler.append({named});

    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("rows"), cacheRows());
    return result;
}

} // namespace RentCommands
