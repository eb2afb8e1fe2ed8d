/*
 * Turns button presses and requests from other windows into tenant documents and hands them to
 * OutputReport. Both entry points meet in print, which reads the subject, picks the document class
 * and, after output, refreshes the open rent-due cache table when the cache was refilled.
 * buttonPressed settles the contract from the Contract page's rows or the selection window, while
 * requested first makes the given tenant the selected one. printRentReceipt takes its own path
 * through RentReceiptDocument. Database work runs inside DbAction::run, and a false result from it
 * stops print and printRentReceipt before any output.
 */
#include "reports/tenant_document_commands_ui.h"

#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "contracts/select_contract_dialog.h"
#include "data/data_module.h"
#include "data/tenant_datasets.h"
#include "reports/account_report_document.h"
#include "reports/rent_history_document.h"
#include "reports/rent_receipt_document.h"
#include "reports/report_output_ui.h"
#include "reports/tenant_statement_document.h"

TenantDocumentCommands::TenantDocumentCommands(TenantContext& context, QObject* parent)
    : QObject(parent), m_context(context) {}

namespace {

// With the data module present the manager is the row sqlManager currently stands on, so a window
// that moved that row changes the printed manager; without the data module the first manager is
// read instead.
ReportValues::ManagerBlock manager(const TenantContext& context) {
    TfrmData* data = context.data();
    return data ? ReportValues::managerBlock(*data->sqlManager) : ReportValues::firstManager();
}

// Statement breaks out of the switch and shares the final return, which also serves any value
// outside the listed ones.
ReportDocument documentOf(TenantDocumentCommands::Document document, const TenantDocumentSubject& subject,
                          bool refillCache) {
    switch (document) {
    case TenantDocumentCommands::Document::RentHistory:
        return RentHistoryDocument(subject, refillCache).document();
    case TenantDocumentCommands::Document::AccountReport:
        return AccountReportDocument(subject, refillCache).document();
    case TenantDocumentCommands::Document::Statement:
        break;
    }
    return TenantStatementDocument(subject, refillCache).document();
}

} // namespace

void TenantDocumentCommands::buttonPressed(Document document, QWidget* button) {
    const qint64 tenantId = m_context.currentTenantId();
    // With tenant id 0 the button does nothing.
    if (tenantId == 0)
        return;
    const Dataset& contracts = *m_context.tenants().sqlContract;
    // 0 covers all the tenant's contracts, which for a tenant without any is none.
    qint64 contractId = 0;
    DbAction::run([&] {
        // Zero or one contract needs no question: one contract is taken from the dataset's current
        // row, and none leaves 0. Two or more open the selection window placed by the button.
        if (contracts.rowCount() < 2)
            contractId = contracts.isEmpty() ? 0 : contracts.value(QStringLiteral("ContractID")).toLongLong();
        else
            contractId = TfrmSelectContract::choose(tenantId, button);
    });
    print(document, tenantId, contractId, true);
}

void TenantDocumentCommands::requested(Document document, qint64 tenantId, Contracts contracts,
                                       bool refillCache) {
    // The tenant is selected before printing, so the tenant list stands on it while the document
    // is read.
    selectTenant(tenantId);
    print(document, tenantId, contracts.contractId, refillCache);
}

void TenantDocumentCommands::selectTenant(qint64 tenantId) {
    Dataset* list = m_context.tenants().sqlTenant;
    // locate is only tried on an open list; a closed list, or one that does not hold the tenant,
    // falls back to showAllAndSelect.
    const bool listed = list->isOpen() && list->locate(QStringLiteral("TenantID"), tenantId);
    if (!listed)
        m_context.showAllAndSelect(tenantId);
}

// contractId: a contract, or 0 for all the tenant's contracts.
void TenantDocumentCommands::print(Document document, qint64 tenantId, qint64 contractId, bool refillCache) {
    ReportDocument report;
    const bool ready = DbAction::run([&] {
        const Dataset& contracts = *m_context.tenants().sqlContract;
        // The header names the property of the contract covered, else that of
        // the Contract page's current contract.
        QString property = contractId > 0 ? TenantDocumentSubject::propertyOf(contractId) : QString();
        // Example: covering all contracts (0) skips propertyOf and takes BuildingName from the
        // Contract page's current row; a contract whose building name reads empty falls back the
        // same way.
        if (property.isEmpty() && !contracts.isEmpty())
            property = contracts.text(QStringLiteral("BuildingName"));
        // An empty list makes read cover every contract of the tenant.
        const QList<qint64> covered = contractId > 0 ? QList<qint64>{contractId} : QList<qint64>{};
        report =
            documentOf(document, TenantDocumentSubject::read(tenantId, covered, property, manager(m_context)),
                       refillCache);
    });
    // A failed read leaves nothing to output, and the cache table is not refreshed.
    if (!ready)
        return;
    OutputReport(report);
    // The rent-due cache was computed anew for this tenant.
    if (refillCache && m_context.data() && m_context.data()->tblRentDueCache->isOpen())
        DbAction::run([this] { m_context.data()->tblRentDueCache->refresh(); });
}

void TenantDocumentCommands::printRentReceipt(qint64 paymentId) {
    const Dataset& payments = *m_context.tenants().sqlPayment;
    // Falls back to the Payment page's current row only when that dataset is open and has a row;
    // otherwise 0 ends the call.
    if (paymentId == 0 && payments.isOpen() && !payments.isEmpty())
        paymentId = payments.value(QStringLiteral("PaymentID")).toLongLong();
    if (paymentId == 0)
        return;
    std::optional<RentReceiptDocument> receipt;
    // Nothing is output when the read fails inside DbAction::run or returns no receipt.
    if (!DbAction::run([&] { receipt = RentReceiptDocument::read(paymentId, manager(m_context)); }) ||
        !receipt)
        return;
    OutputReport(receipt->document());
}
