/*
 * Implements the account and payment commands, each of which turns its options into a JSON object.
 * account, payments and noContractTenants read a tenant's data and serialise it through the shared
 * helpers entryJson, paymentJson and entriesJson, which write money as decimal strings and dates
 * in ISO form. pay runs in a fixed order: read the options, build the tenant's RentPaymentMonth,
 * choose the contract, let the month decide the payment, answer the decision's questions from the
 * options, and only then post. The refusals in chosenContract and answerQuestions throw CliError
 * before RentPaymentPosting::post is reached. run sends every name it does not recognise to pay,
 * so callers check handles first.
 */
#include "account_commands.h"

#include "cli_options.h"
#include "rent_commands.h"

#include "accounts/account_entries.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_payment_month.h"
#include "accounts/rent_payment_posting.h"
#include "accounts/rent_payments.h"
#include "contracts/no_contract_list.h"
#include "people/tenant_name.h"

#include <QStringList>

#include <limits>

namespace AccountCommands {

namespace {

// Money fields are written with toDecimalString, as strings rather than JSON numbers, and the date
// goes through CliOptions::isoDate.
JsonValue entryJson(const AccountEntry& entry) {
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("feeId"), entry.feeId)
        .insert(QStringLiteral("date"), CliOptions::isoDate(entry.date))
        .insert(QStringLiteral("contractId"), entry.contractId)
        .insert(QStringLiteral("paymentId"), entry.paymentId)
        .insert(QStringLiteral("charge"), entry.charge.toDecimalString())
        .insert(QStringLiteral("credit"), entry.credit.toDecimalString())
        .insert(QStringLiteral("paid"), entry.paid.toDecimalString())
        .insert(QStringLiteral("description"), entry.description)
        .insert(QStringLiteral("retain"), entry.retain);
    return json;
}

// paymentJson and entryJson are shared by payments, pay and account, so a key renamed here changes
// the output of all three commands.
JsonValue paymentJson(const PaymentRecord& payment) {
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("paymentId"), payment.paymentId)
        .insert(QStringLiteral("contractId"), payment.contractId)
        .insert(QStringLiteral("month"), payment.month)
        .insert(QStringLiteral("year"), payment.year)
        .insert(QStringLiteral("rentAmount"), payment.rentAmount.toDecimalString())
        .insert(QStringLiteral("utilitiesAmount"), payment.utilitiesAmount.toDecimalString())
        .insert(QStringLiteral("partial"), payment.partial)
        .insert(QStringLiteral("ignoreLateFee"), payment.ignoreLateFee)
        .insert(QStringLiteral("receivedDate"), CliOptions::isoDate(payment.receivedDate))
        .insert(QStringLiteral("checkNumber"), payment.checkNumber);
    return json;
}

JsonValue entriesJson(const std::vector<AccountEntry>& entries) {
    JsonValue array = JsonValue::array();
    for (const AccountEntry& entry : entries)
        array.append(entryJson(entry));
    return array;
}

// The value of an optional answer: empty when it was not given.
QString answerOption(const CliArguments& arguments, const QString& name, const QStringList& allowed) {
    // An absent option gives an empty string, which answerQuestions treats as "not answered". A
    // given but unlisted value throws even when its question is never asked, because
    // answerQuestions reads both options before it looks at the decision; for example, "--excess
    // yes" fails even for an exact payment.
    if (!arguments.values.contains(name))
        return QString();
    const QString value = arguments.values.value(name);
    // The comparison is exact and case-sensitive, so "Record" is refused.
    if (!allowed.contains(value))
        throw CliError(QStringLiteral("--%1 must be %2, not \"%3\"")
                           .arg(name, allowed.join(QStringLiteral(" or ")), value));
    return value;
}

// Joins the contract ids in row order, for example "12, 15"; the result is used only inside error
// texts.
QString contractList(const TContractMonth& month) {
    QStringList keys;
    for (const TContractMonth::Row& row : month.rows())
        keys << QString::number(row.contractId);
    return keys.join(QStringLiteral(", "));
}

qint64 chosenContract(const CliArguments& arguments, const RentPaymentMonth& month, const TenantName& tenant,
                      int monthNumber, int year) {
    // A month without any contract ends the command before --contract is even read.
    if (month.contractCount() == 0)
        throw CliError(
            PaymentMessages::noContractInMonth(tenant.firstName, tenant.lastName, monthNumber, year) +
            QLatin1Char('.'));
    if (arguments.values.contains(QStringLiteral("contract"))) {
        // The bounds handed to CliOptions::integer are 1 up to the largest qint64, with "a
        // contract number" naming the expected value.
        const qint64 contract =
            CliOptions::integer(arguments, QStringLiteral("contract"), 1, std::numeric_limits<qint64>::max(),
                                QStringLiteral("a contract number"));
        // A well-formed number must also be one of this month's contracts; the error lists the
        // ones that are.
        if (!month.includes(contract))
            throw CliError(
                QStringLiteral("Contract %1 is not one of the tenant's contracts in the month; they "
                               "are: %2.")
                    .arg(contract)
                    .arg(contractList(month.contracts())));
        return contract;
    }
    // Without --contract, a month that needs a choice is refused with the list of its contracts;
    // otherwise the month's single contract is taken.
    if (month.needsContractChoice())
        throw CliError(
            PaymentMessages::multipleContractsHeader(tenant.firstName, tenant.lastName, monthNumber, year) +
            QStringLiteral(" Give --contract with one of: %1.").arg(contractList(month.contracts())));
    return month.singleContractId();
}

// Answers the decision's questions from the options; a question without its answer is refused.
void answerQuestions(const CliArguments& arguments, RentPaymentDecision& decision) {
    const QString lateFee = answerOption(arguments, QStringLiteral("late-fee"),
                                         {QStringLiteral("record"), QStringLiteral("waive")});
    const QString excess = answerOption(arguments, QStringLiteral("excess"),
                                        {QStringLiteral("account"), QStringLiteral("none")});
    // A shortfall has only one possible answer here: --partial records the payment as partial, and
    // without the flag the command stops and reports the rent due.
    if (decision.hasShortfall()) {
        if (!arguments.flags.contains(QStringLiteral("partial")))
            throw CliError(
                QStringLiteral("The payment is less than the rent due of %1. Give --partial to record "
                               "it as a partial payment.")
                    .arg(decision.figures().rentDue.toPlainString()));
        decision.answerShortfall(ShortfallChoice::PartialPayment);
    }
    // "--excess account" passes true and "--excess none" passes false; the value was already
    // checked by answerOption.
    if (decision.hasExcess()) {
        if (excess.isEmpty())
            throw CliError(PaymentMessages::excessQuestion() +
                           QStringLiteral(" Give --excess account or --excess none."));
        decision.answerExcess(excess == QLatin1String("account"));
    }
    // "--late-fee record" passes true and "waive" passes false; the error message shows the fee
    // that would be charged.
    if (decision.asksLateFee()) {
        if (lateFee.isEmpty())
            throw CliError(PaymentMessages::lateFeeQuestion() +
                           QStringLiteral(" The late fee is %1. Give --late-fee record or --late-fee waive.")
                               .arg(decision.lateFee().toPlainString()));
        decision.answerLateFee(lateFee == QLatin1String("record"));
    }
}

} // namespace

// Must stay in step with run, which has no branch for pay and sends every other name there.
bool handles(const QString& command) {
    return command == QLatin1String("account") || command == QLatin1String("payments") ||
           command == QLatin1String("no-contract-tenants") || command == QLatin1String("pay");
}

JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("account"))
        return account(arguments);
    if (arguments.command == QLatin1String("payments"))
        return payments(arguments);
    if (arguments.command == QLatin1String("no-contract-tenants"))
        return noContractTenants(arguments);
    // Every command other than the three above reaches pay, which is only correct when handles has
    // filtered the name.
    return pay(arguments);
}

JsonValue account(const CliArguments& arguments) {
    const qint64 tenant =
        CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    const std::vector<AccountEntry> entries = AccountEntries::ofTenant(tenant);
    // The totals are computed from the same entries that are printed, so the balance always
    // matches the listed entries.
    const AccountTotals totals = AccountTotals::of(entries);
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("charges"), totals.charges.toDecimalString())
        .insert(QStringLiteral("credits"), totals.credits.toDecimalString())
        .insert(QStringLiteral("paid"), totals.paid.toDecimalString())
        .insert(QStringLiteral("balance"), totals.balance().toDecimalString())
        .insert(QStringLiteral("entries"), entriesJson(entries));
    return result;
}

JsonValue payments(const CliArguments& arguments) {
    const qint64 tenant =
        CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    JsonValue list = JsonValue::array();
    for (const PaymentRecord& payment : RentPayments::ofTenant(tenant))
        list.append(paymentJson(payment));
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("payments"), std::move(list));
    return result;
}

// Takes no options; the parameter is left unnamed because nothing is read from it.
JsonValue noContractTenants(const CliArguments&) {
    JsonValue list = JsonValue::array();
    for (const NoContractTenant& tenant : NoContractList::tenantsWithoutContracts()) {
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("tenantId"), tenant.tenantId)
            .insert(QStringLiteral("name"), tenant.name)
            .insert(QStringLiteral("foundIn"), tenant.foundIn);
        list.append(std::move(json));
    }
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("tenants"), std::move(list));
    return result;
}

JsonValue pay(const CliArguments& arguments) {
    RentPaymentEntry entry;
    entry.tenantId = CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    entry.month = CliOptions::month(arguments);
    entry.year = CliOptions::year(arguments);
    entry.rent = CliOptions::amount(arguments, QStringLiteral("amount"));
    entry.date = CliOptions::date(arguments, QStringLiteral("date"));

    // One month object serves both the contract choice and the decision, so both work from the
    // same set of contracts.
    const RentPaymentMonth month(entry.tenantId, entry.month, entry.year);
    const qint64 contract =
        chosenContract(arguments, month, TenantName::of(entry.tenantId), entry.month, entry.year);
    // The decision is not const, because answerQuestions records the answers on it before posting.
    RentPaymentDecision decision = month.decide(entry, contract);
    answerQuestions(arguments, decision);
    // Posting comes only after every asked question has an answer. The printed payment and entries
    // come from the posting's result, not from the decision or from entry.
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), decision.entries());

    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("payment"), paymentJson(posted.payment))
        .insert(QStringLiteral("entries"), entriesJson(posted.entries));
    return result;
}

} // namespace AccountCommands
