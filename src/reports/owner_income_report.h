#pragma once

#include "platform/platform.h"
#include "reports/cash_flow_details.h"
#include "reports/cash_flow_report.h"
#include "reports/report_document.h"
#include "reports/report_values.h"

#include <QString>

class QIODevice;
class TVornReport;

// The owner's monthly income report as an RTF document: a summary of what is
// remitted to the owner for the month (the "Remitted to Owner" column of the
// cash flow, in the texts the window shows), then a detail table for each
// line of the summary that the agreement leaves with the owner. It prints the
// figures of the cash flow it is given; only the detail lists (and the rent
// receipt cache) are read again.
class OwnerIncomeReport {
public:
    // What the user is told when the report's owner was not found.
    struct LookupMessage {
        Platform::Icon icon = Platform::Icon::Information;
        QString text; // empty when the owner was found
    };

    // `listedName`: the property list's entry (by property and all
    // properties) or the owner list's entry (by owner) the window shows.
    OwnerIncomeReport(const CashFlowReport& report, const QString& listedName,
                      const ReportValues::ManagerBlock& manager);

    static LookupMessage lookupMessage(const CashFlowScope& scope);
    // "Income Report for " + name + " " + month + " " + year, the name made
    // fit for a file name.
    QString documentName() const;

    // The document for the report output procedure.
    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...) or DbError.
    void write(QIODevice& output) const;

private:
    QString ownerText(CashFlowFigures::Line line) const;
    QString totalText(CashFlowFigures::Line line) const;
    bool retains(ManagementAgreementTerms::Item item) const;
    bool remitsUtilities() const;

    void emitHeader(TVornReport& report) const;
    void emitOpener(TVornReport& report) const;
    void emitSummary(TVornReport& report) const;
    void emitItem(TVornReport& report, CashFlowFigures::Line line) const;
    void emitTotal(TVornReport& report, CashFlowFigures::Line line) const;
    void emitNet(TVornReport& report) const;
    void emitDetails(TVornReport& report) const;
    void emitRentDetails(TVornReport& report) const;
    void emitOtherReceiptDetails(TVornReport& report) const;
    void emitDepositDetails(TVornReport& report) const;
    void emitIncomeDetails(TVornReport& report) const;
    void emitManagementDetails(TVornReport& report) const;
    void emitExpenseDetails(TVornReport& report, const QString& section,
                            const QList<CashFlowDetails::LedgerItem>& expenses,
                            CashFlowFigures::Line line) const;
    void emitRefundDetails(TVornReport& report) const;

    CashFlowReport m_report;
    QString m_listedName;
    ReportValues::ManagerBlock m_manager;
};
