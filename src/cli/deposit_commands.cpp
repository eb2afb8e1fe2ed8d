/*
 * Implements the deposit, deposit-refund and deposit-statement commands, and run dispatches among
 * them by command name. deposit and deposit-statement both go through settle. settle checks the
 * contract key and reads the deposit ledger with computed rent rows. It then builds a
 * DepositSettlement from the refund recorded on the contract, with any of --return-date,
 * --return-amount, --check-number or --interest-rate given taking the recorded value's place.
 * deposit turns the settlement into JSON. deposit-refund posts the refund to the contract row and
 * then answers as deposit does. deposit-statement writes a report file and answers with its path
 * and totals.
 */
#include "deposit_commands.h"

#include "cli_options.h"
#include "rent_commands.h"

#include "accounts/deposit_ledger.h"
#include "accounts/deposit_refund_posting.h"
#include "accounts/deposit_refund_statement.h"
#include "accounts/deposit_settlement.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "property/property_status.h"
#include "reports/report_output.h"

#include <QDir>
#include <QFileInfo>

namespace DepositCommands {

namespace {

using Row = DepositSettlement::Row;

// These are the names used in the JSON "kind" field. Blank yields an empty string, though rowsJson
// skips Blank rows before asking.
QString kindName(Row::Kind kind) {
    switch (kind) {
    case Row::Kind::Deposit:
        return QStringLiteral("deposit");
    case Row::Kind::Interest:
        return QStringLiteral("interest");
    case Row::Kind::ReturnedRent:
        return QStringLiteral("returnedRent");
    case Row::Kind::AccountEntry:
        return QStringLiteral("accountEntry");
    case Row::Kind::UnpaidRent:
        return QStringLiteral("unpaidRent");
    case Row::Kind::LateFee:
        return QStringLiteral("lateFee");
    case Row::Kind::Blank:
        break;
    }
    return QString();
}

// The rows without the blank row of an empty debit list.
JsonValue rowsJson(const QList<Row>& rows) {
    JsonValue array = JsonValue::array();
    for (const Row& row : rows) {
        if (row.kind == Row::Kind::Blank)
            continue;
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("kind"), kindName(row.kind))
            .insert(QStringLiteral("date"), CliOptions::isoDate(row.date))
            .insert(QStringLiteral("description"), row.description)
            .insert(QStringLiteral("amount"), row.amount.toDecimalString())
            .insert(QStringLiteral("feeId"), row.feeId);
        array.append(std::move(json));
    }
    return array;
}

// Without interest the field gets a default-constructed JsonValue instead of an object.
JsonValue interestJson(const std::optional<DepositInterest>& interest) {
    if (!interest)
        return JsonValue();
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("ratePercent"), interest->ratePercent.plainText(QStringLiteral("-")))
        .insert(QStringLiteral("from"), CliOptions::isoDate(interest->from))
        .insert(QStringLiteral("to"), CliOptions::isoDate(interest->to))
        .insert(QStringLiteral("days"), interest->days)
        .insert(QStringLiteral("amount"), interest->amount.toDecimalString());
    return json;
}

// The rate is parsed at MaxPlaces, taken to RatePlaces and taken back again. A value with more
// decimals than RatePlaces changes on that round trip and is refused, and so is anything negative
// or above 100.
std::optional<ScaledDecimal> interestRateOption(const CliArguments& arguments) {
    const QString text = arguments.values.value(QStringLiteral("interest-rate"));
    const std::optional<ScaledDecimal> typed = ScaledDecimal::fromText(text, ScaledDecimal::MaxPlaces);
    // If parsing failed, percent is a default value, and the check below refuses the text anyway.
    const ScaledDecimal percent = typed ? typed->withPlaces(DepositContract::RatePlaces) : ScaledDecimal();
    // Both at the rate's places: the comparison is of units.
    const ScaledDecimal hundred = ScaledDecimal(100, 0).withPlaces(DepositContract::RatePlaces);
    if (!typed || typed->isNegative() || percent.withPlaces(ScaledDecimal::MaxPlaces) != *typed ||
        percent > hundred)
        throw CliError(QStringLiteral("--interest-rate must be a yearly rate in percent from 0 to 100 with "
                                      "at most two decimals, such as \"1.5\", not \"%1\"")
                           .arg(text));
    // A zero rate is returned as nullopt, the same as having no interest rate on the refund.
    if (percent.isZero())
        return std::nullopt;
    return percent;
}

// The refund as recorded on the contract, with the options' values in its place.
DepositRefund refundOf(const CliArguments& arguments, const DepositContract& contract) {
    // Options that are present replace the recorded values field by field. Options that are absent
    // leave the values recordedOn gives for CurrentDate().
    DepositRefund refund = DepositRefund::recordedOn(contract, CurrentDate());
    if (arguments.values.contains(QStringLiteral("return-date")))
        refund.returnDate = CliOptions::date(arguments, QStringLiteral("return-date"));
    if (arguments.values.contains(QStringLiteral("return-amount")))
        refund.amount = CliOptions::amount(arguments, QStringLiteral("return-amount"));
    if (arguments.values.contains(QStringLiteral("check-number")))
        refund.checkNumber = arguments.values.value(QStringLiteral("check-number"));
    if (arguments.values.contains(QStringLiteral("interest-rate")))
        refund.interestRate = interestRateOption(arguments);
    return refund;
}

// Keeps the ledger beside the settlement built from it, because callers read the contract from the
// ledger.
struct Settled {
    DepositLedger ledger;
    DepositSettlement settlement;
};

Settled settle(const CliArguments& arguments) {
    const qint64 contractId =
        CliOptions::existingKey(arguments, QStringLiteral("contract"), QStringLiteral("Contract"));
    // existingKey has already found the row, but read can still return no ledger. That case gets
    // the same unknown-contract error.
    std::optional<DepositLedger> ledger = DepositLedger::read(contractId, DepositLedger::RentRows::Computed);
    if (!ledger)
        throw CliError(QStringLiteral("Unknown contract %1.").arg(contractId));
    const DepositRefund refund = refundOf(arguments, ledger->contract);
    return {*ledger, DepositSettlement(*ledger, refund)};
}

// The manager block of the statement comes from Landlord rows whose TypeCode is 1 or 3.
ReportValues::ManagerBlock manager() {
    TableCursor managers(Connections::MainConnection, QStringLiteral("Landlord"),
                         QStringLiteral("LandlordID"));
    managers.setFilter(QStringLiteral("TypeCode=1 OR TypeCode=3"));
    managers.open();
    return ReportValues::managerBlock(managers);
}

// --to is resolved against the working directory. Without it, the report directory is made ready
// and the document's own file path is used.
QString statementPath(const CliArguments& arguments, const ReportDocument& document) {
    if (arguments.values.contains(QStringLiteral("to")))
        return QDir::current().absoluteFilePath(arguments.values.value(QStringLiteral("to")));
    ReportOutput::ensureReportDirectory();
    return ReportOutput::filePath(document);
}

} // namespace

bool handles(const QString& command) {
    return command == QLatin1String("deposit") || command == QLatin1String("deposit-statement") ||
           command == QLatin1String("deposit-refund");
}

// Any command other than deposit and deposit-refund falls to depositStatement, so run relies on
// handles having accepted the command first.
JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("deposit"))
        return deposit(arguments);
    if (arguments.command == QLatin1String("deposit-refund"))
        return depositRefund(arguments);
    return depositStatement(arguments);
}

// refundRecorded comes from the contract's stored returned date, not from the options. It
// therefore shows whether a refund is posted, while returnDate may reflect --return-date.
JsonValue deposit(const CliArguments& arguments) {
    const Settled settled = settle(arguments);
    const DepositContract& contract = settled.ledger.contract;
    const DepositSettlement& settlement = settled.settlement;
    const DepositRefund& refund = settlement.refund();
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("contractId"), contract.contractId)
        .insert(QStringLiteral("tenantId"), contract.tenantId)
        .insert(QStringLiteral("tenantName"),
                contract.tenantFirstName + QLatin1Char(' ') + contract.tenantLastName)
        .insert(QStringLiteral("depositPaid"), contract.depositPaid.toDecimalString())
        .insert(QStringLiteral("depositPaidDate"), CliOptions::isoDate(contract.depositPaidDate))
        .insert(QStringLiteral("returnDate"), CliOptions::isoDate(refund.returnDate))
        .insert(QStringLiteral("refundRecorded"), contract.depositReturnedDate.isValid())
        .insert(QStringLiteral("checkNumber"), refund.checkNumber)
        .insert(QStringLiteral("interest"), interestJson(settlement.interest()))
        .insert(QStringLiteral("credits"), rowsJson(settlement.credits()))
        .insert(QStringLiteral("debits"), rowsJson(settlement.debits()))
        .insert(QStringLiteral("totalCredits"), settlement.totalCredits().toDecimalString())
        .insert(QStringLiteral("totalDebits"), settlement.totalDebits().toDecimalString())
        .insert(QStringLiteral("refundAmount"), settlement.refundAmount().toDecimalString())
        .insert(QStringLiteral("depositRefunded"), settlement.depositRefunded().toDecimalString())
        .insert(QStringLiteral("outstanding"), settlement.outstanding().toDecimalString());
    return result;
}

JsonValue depositRefund(const CliArguments& arguments) {
    const qint64 contractId =
        CliOptions::existingKey(arguments, QStringLiteral("contract"), QStringLiteral("Contract"));
    // The contract is loaded without a ledger, since posting needs only the contract and the
    // refund.
    const std::optional<DepositContract> contract = DepositContract::load(contractId);
    if (!contract)
        throw CliError(QStringLiteral("Unknown contract %1.").arg(contractId));
    // A contract on an inactive property is refused before anything is written.
    if (contract->propertyInactive)
        throw CliError(InactivePropertyContractMessage());
    const DepositRefund refund = refundOf(arguments, *contract);
    TableCursor contracts(Connections::MainConnection, QStringLiteral("Contract"),
                          QStringLiteral("ContractID"));
    // The cursor is narrowed to this one contract row, which the posting writes to.
    contracts.setFilter(QStringLiteral("ContractID=%1").arg(contractId));
    DepositRefundPosting::post(contracts, *contract, refund);
    // The settlement as it stands with the refund just recorded.
    return deposit(arguments);
}

JsonValue depositStatement(const CliArguments& arguments) {
    // The settlement is computed first, so an unknown contract fails before the data root or any
    // report file is touched.
    const Settled settled = settle(arguments);
    // The shipped snippets that are missing from the data root are copied in,
    // as the program does when it starts.
    QString error;
    // If preparation fails, its error text becomes the command's error.
    if (!DataRoot::prepare(&error))
        throw CliError(error);
    const DepositRefundStatement statement(settled.ledger.contract, settled.settlement,
                                           ReportValues::tenantAddressBlock(settled.ledger.contract.tenantId),
                                           manager());
    const ReportDocument document = statement.document();
    const QString path = statementPath(arguments, document);
    // An existing file is only overwritten when the --replace flag is given.
    if (QFileInfo::exists(path) && !arguments.flags.contains(QStringLiteral("replace")))
        throw CliError(
            QStringLiteral("the file \"%1\" already exists (add --replace to write it anew)").arg(path));
    const ReportOutput::WriteResult written = ReportOutput::writeFile(document, path);
    // Any status other than Written is an error, and simplified() folds the message onto a single
    // line.
    if (written.status != ReportOutput::WriteResult::Status::Written)
        throw CliError(written.message.simplified());
    JsonValue result = JsonValue::object();
    // The answer repeats the settlement's refund and outstanding amounts and whether a payment is
    // due, beside the written file's path.
    result.insert(QStringLiteral("file"), path)
        .insert(QStringLiteral("contractId"), settled.ledger.contract.contractId)
        .insert(QStringLiteral("refundAmount"), settled.settlement.refundAmount().toDecimalString())
        .insert(QStringLiteral("outstanding"), settled.settlement.outstanding().toDecimalString())
        .insert(QStringLiteral("paymentDue"), settled.settlement.paymentDue());
    return result;
}

} // namespace DepositCommands
