/*
 * Writes a contract's deposit refund statement as an RTF report built from snippet templates. The
 * constructor takes the contract, the settlement, the tenant's address and the manager block.
 * document wraps a copy of the whole statement in a build callback. write emits the sections in a
 * fixed order: header, opener, credits, interest, debits, refund and closer. Each section clears
 * the report's placeholder values, adds its own and emits its snippet, so no value carries from
 * one section into the next.
 */
#include "accounts/deposit_refund_statement.h"

#include "reports/report_output.h"
#include "reports/vorn_report.h"

DepositRefundStatement::DepositRefundStatement(const DepositContract& contract,
                                               const DepositSettlement& settlement,
                                               const ReportValues::AddressBlock& tenantAddress,
                                               const ReportValues::ManagerBlock& manager)
    : m_contract(contract), m_settlement(settlement), m_tenantAddress(tenantAddress), m_manager(manager) {}

QString DepositRefundStatement::documentName(const DepositContract& contract) {
    return ReportOutput::namePart(contract.windowCaption());
}

ReportDocument DepositRefundStatement::document() const {
    ReportDocument document;
    document.name = documentName(m_contract);
    document.kind = ReportDocument::Kind::RtfReport;
    // The callback holds its own copy of the statement, so building does not depend on this object
    // still existing.
    const DepositRefundStatement copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

void DepositRefundStatement::write(QIODevice& output) const {
    TVornReport report(&output);
    emitHeader(report);
    emitOpener(report);
    emitRows(report, QStringLiteral("Credit"), m_settlement.credits(), m_settlement.totalCredits());
    // The interest section sits between the credits and the debits, right after the credit rows it
    // explains.
    emitInterest(report);
    emitRows(report, QStringLiteral("Debit"), m_settlement.debits(), m_settlement.totalDebits());
    emitRefund(report);
    emitCloser(report);
}

void DepositRefundStatement::emitHeader(TVornReport& report) const {
    report.Clear();
    report.Add(QStringLiteral("[$ManagerName$]"), m_manager.name);
    report.Add(QStringLiteral("[$Property$]"), m_contract.buildingName);
    report.EmitSnippet(QStringLiteral("Header.stf"));
}

void DepositRefundStatement::emitOpener(TVornReport& report) const {
    report.Clear();
    report.Add(QStringLiteral("[$ContractID$]"), QString::number(m_contract.contractId));
    report.Add(QStringLiteral("[$TodaysDate$]"), ReportValues::todaysDate());
    report.Add(QStringLiteral("[$TenantName$]"),
               ReportValues::personName(m_contract.tenantFirstName, m_contract.tenantMiddleName,
                                        m_contract.tenantLastName));
    ReportValues::addTenantAddressBlock(report, m_tenantAddress);
    report.Add(QStringLiteral("[$RentalUnit$]"),
               m_contract.buildingName + QStringLiteral(": ") + m_contract.unitName);
    report.Add(QStringLiteral("[$ContractDateRange$]"), ReportValues::shortDate(m_contract.beginDate) +
                                                            QStringLiteral(" - ") +
                                                            ReportValues::shortDate(m_contract.endDate));
    report.EmitSnippet(QStringLiteral("DepositRefundOpener.stf"));
}

// "DepositCredits.stf", a "DepositCreditsTable.stf" row per credit and
// "DepositCreditsTotal.stf"; the same for the debits.
void DepositRefundStatement::emitRows(TVornReport& report, const QString& prefix,
                                      const QList<DepositSettlement::Row>& rows, Money total) const {
    // For example, the prefix "Credit" gives the snippet base "DepositCredits" and keys such as
    // "[$CreditDate$]".
    const QString snippet = QStringLiteral("Deposit") + prefix + QLatin1Char('s');
    auto key = [&prefix](const char* name) {
        return QStringLiteral("[$") + prefix + QLatin1String(name) + QStringLiteral("$]");
    };
    report.Clear();
    report.EmitSnippet(snippet + QStringLiteral(".stf"));
    // For each row index, the lambda fills that row's date, description and amount keys.
    report.EmitTable(snippet + QStringLiteral("Table.stf"), int(rows.size()), [&](int row) {
        report.Add(key("Date"), rows.at(row).dateText());
        report.Add(key("Description"), rows.at(row).description);
        report.Add(key("Amount"), rows.at(row).amountText());
    });
    // Cleared again so the total snippet sees only its own key, not the last row's values.
    report.Clear();
    report.Add(key("Total"), ReportValues::money(total));
    report.EmitSnippet(snippet + QStringLiteral("Total.stf"));
}

// Only with an interest rate: how the interest among the credits came about.
void DepositRefundStatement::emitInterest(TVornReport& report) const {
    const std::optional<DepositInterest>& interest = m_settlement.interest();
    // Without a rate there is no interest, so the whole section is left out.
    if (!interest)
        return;
    report.Clear();
    // The deposit shown is the deposit paid, as the contract records it.
    report.Add(QStringLiteral("[$DepositAmount$]"), ReportValues::money(m_contract.depositPaid));
    report.Add(QStringLiteral("[$InterestRate$]"), interest->rateText());
    report.Add(QStringLiteral("[$InterestFrom$]"), ReportValues::shortDate(interest->from));
    report.Add(QStringLiteral("[$InterestTo$]"), ReportValues::shortDate(interest->to));
    report.Add(QStringLiteral("[$InterestDays$]"), QString::number(interest->days));
    report.Add(QStringLiteral("[$InterestAmount$]"), ReportValues::money(interest->amount));
    report.EmitSnippet(QStringLiteral("DepositInterest.stf"));
}

void DepositRefundStatement::emitRefund(TVornReport& report) const {
    const DepositRefund& refund = m_settlement.refund();
    report.Clear();
    report.Add(QStringLiteral("[$RefundAmount$]"), ReportValues::money(m_settlement.refundAmount()));
    report.Add(QStringLiteral("[$ReturnDate$]"), ReportValues::shortDate(refund.returnDate));
    report.Add(QStringLiteral("[$ChkNum$]"), refund.checkNumberPhrase());
    report.Add(QStringLiteral("[$AmountPaid$]"), ReportValues::money(m_settlement.depositRefunded()));
    report.Add(QStringLiteral("[$Outstanding$]"), ReportValues::money(m_settlement.outstanding()));
    report.EmitSnippet(QStringLiteral("DepositRefundAmount.stf"));
    // The payment-due section is added only when the settlement reports a payment due from the
    // tenant.
    if (!m_settlement.paymentDue())
        return;
    report.Clear();
    // The outstanding amount is shown negated, so a negative balance prints as a positive payment
    // due.
    report.Add(QStringLiteral("[$PaymentDue$]"), ReportValues::money(-m_settlement.outstanding()));
    report.EmitSnippet(QStringLiteral("DepositRefundPaymentDue.stf"));
}

void DepositRefundStatement::emitCloser(TVornReport& report) const {
    report.Clear();
    // The closer carries only the manager block.
    ReportValues::addManagerBlock(report, m_manager);
    report.EmitSnippet(QStringLiteral("DepositRefundCloser.stf"));
}
