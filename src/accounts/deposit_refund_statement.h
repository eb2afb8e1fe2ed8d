#pragma once

#include "accounts/deposit_contract.h"
#include "accounts/deposit_settlement.h"
#include "reports/report_document.h"
#include "reports/report_values.h"

class QIODevice;
class TVornReport;

// The deposit refund statement: an RTF document of the settlement of one
// contract's deposit with the credits, the debits, the refund and, when the
// tenant still owes money, the payment due. With an interest rate it also
// explains the interest the deposit earned.
class DepositRefundStatement {
public:
    DepositRefundStatement(const DepositContract& contract, const DepositSettlement& settlement,
                           const ReportValues::AddressBlock& tenantAddress,
                           const ReportValues::ManagerBlock& manager);

    // The deposit window's caption without the characters a file name cannot hold.
    static QString documentName(const DepositContract& contract);

    // The document for the report output procedure.
    ReportDocument document() const;
    // Writes the whole document; raises ReportError (a missing snippet, ...).
    void write(QIODevice& output) const;

private:
    void emitHeader(TVornReport& report) const;
    void emitOpener(TVornReport& report) const;
    void emitRows(TVornReport& report, const QString& prefix, const QList<DepositSettlement::Row>& rows,
                  Money total) const;
    void emitInterest(TVornReport& report) const;
    void emitRefund(TVornReport& report) const;
    void emitCloser(TVornReport& report) const;

    DepositContract m_contract;
    DepositSettlement m_settlement;
    ReportValues::AddressBlock m_tenantAddress;
    ReportValues::ManagerBlock m_manager;
};
