/*
 * Carries out the tenant commands against the context's tenant datasets. New and Edit open
 * TfrmTenant modally; Delete sends the current tenant to the recycle bin after a refusal check and
 * a confirmation; the recycle bin command shows its window. Database steps run inside
 * DbAction::run, and its result decides whether later steps go on. Every post, delete or new
 * record on tblTenant refreshes the undeleted-tenant count, and saving the first tenant can lead
 * to writeContractRequested.
 */
#include "people/tenant_commands_ui.h"

#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_page.h"
#include "people/tenant_records.h"
#include "people/tenant_recycle_bin_window.h"
#include "people/tenant_views.h"
#include "people/tenant_window.h"
#include "platform/platform.h"

#include <QSqlRecord>

TenantCommands::TenantCommands(TenantContext& context, TenantPage& page)
    : QObject(&context), m_context(context), m_page(page) {
    // Edit and Delete follow the tenant list: the browser enables them with every refresh.
    connect(&page, &TenantPage::newTenantClicked, this, &TenantCommands::NewTenant1Click);
    connect(&page, &TenantPage::editTenantClicked, this, &TenantCommands::EditTenant1Click);
    connect(&page, &TenantPage::deleteTenantClicked, this, &TenantCommands::DeleteTenant1Click);
    // New is enabled once here and never disabled by this class.
    page.enableNewTenant(true);

    TableCursor* tenants = context.tenants().tblTenant;
    connect(tenants, &TableCursor::afterPost, this, &TenantCommands::refreshTenantCount);
    connect(tenants, &TableCursor::afterDelete, this, &TenantCommands::refreshTenantCount);
    // The count also refreshes when a record is started, before it is posted.
    connect(tenants, &TableCursor::newRecord, this, &TenantCommands::refreshTenantCount);
}

void TenantCommands::refreshTenantCount() {
    Dataset* count = m_context.tenants().sqlAllUnDeletedTenants;
    // Only an open count dataset is refreshed; a closed one is left as it is.
    DbAction::run([count] {
        if (count->isOpen())
            count->refresh();
    });
}

void TenantCommands::NewTenant1Click() {
    TfrmTenant window(*m_context.tenants().tblTenant, m_context.window());
    window.setMode(TfrmTenant::Mode::New);
    // New mode starts with empty fields, so OK stays disabled until both names are typed.
    window.clearFields();
    platform().showModal(&window);
    if (!window.saved())
        return;
    MainOperations::PlayPostSound();
    const QString firstName = window.fieldText(QStringLiteral("FirstName"));
    const QString lastName = window.fieldText(QStringLiteral("LastName"));
    bool firstTenant = false;
    const bool shown = DbAction::run([&] {
        m_page.showRentalAddressPage();
        m_context.showPage(TenantContext::TenantTab);
        // Both drop-downs go back to their first entry, so the new tenant is listed and selected.
        m_context.showAllAndSelect(window.savedTenantId());
        // Counted after the list is refreshed; a count of exactly one means the tenant just saved
        // is the first, while a count of 2 skips the question.
        firstTenant = TenantRecords::tenantCount() == 1;
    });
    // A failed refresh also skips the contract question.
    if (!shown || !firstTenant)
        return;
    if (platform().ask(Platform::Icon::Information, TenantRecords::contractQuestion(firstName, lastName),
                       Platform::Yes | Platform::No) == Platform::Yes)
        emit writeContractRequested();
}

void TenantCommands::EditTenant1Click() {
    const qint64 tenantId = m_context.currentTenantId();
    // An id of 0 means there is no current tenant, so nothing opens.
    if (tenantId == 0)
        return;
    TfrmTenant window(*m_context.tenants().tblTenant, m_context.window());
    window.setMode(TfrmTenant::Mode::Edit);
    bool found = false;
    const bool read = DbAction::run([&] {
        window.setTenantId(tenantId);
        // The row is read fresh from the main connection rather than from the list, so the dialog
        // shows the stored values.
        QSqlQuery row = Sql::exec(Connections::main(),
                                  QStringLiteral("SELECT * FROM Tenant WHERE TenantID = ?"), {tenantId});
        found = row.next();
        if (found)
            for (const QString& field : TenantRecords::TextFields)
                window.setFieldText(field, row.value(field).toString());
    });
    if (!read)
        return;
    // A row that no longer exists shows the not-found message instead of an empty dialog.
    if (!found) {
        platform().showError(TenantRecords::notFoundMessage(tenantId));
        return;
    }
    platform().showModal(&window);
    if (!window.saved())
        return;
    MainOperations::PlayPostSound();
    // After an edit only this tenant is refreshed, not the whole list.
    DbAction::run([this, tenantId] { m_context.refreshTenant(tenantId); });
}

void TenantCommands::DeleteTenant1Click() {
    const qint64 tenantId = m_context.currentTenantId();
    if (tenantId == 0)
        return;
    // The name is read before sqlTenant is closed below.
    const QString name = TenantViews::tenantName(*m_context.tenants().sqlTenant);
    DbAction::run([&] {
        // A refusal ends the command with a message before any question is asked.
        const TenantRecords::BinRefusal refusal = TenantRecords::binRefusal(tenantId, m_context.today());
        if (refusal != TenantRecords::BinRefusal::None) {
            platform().showInformation(TenantRecords::binRefusalMessage(refusal, name));
            return;
        }
        if (!platform().confirm(TenantRecords::binQuestion(name)))
            return;
        // sqlTenant is closed before the move, and SetTenantSQLStatement rebuilds the list
        // afterwards, also when the tenant was not found.
        m_context.tenants().sqlTenant->close();
        const bool sent = TenantRecords::sendToRecycleBin(tenantId);
        // The count is refreshed whether or not the move succeeded.
        refreshTenantCount();
        if (!sent)
            platform().showError(TenantRecords::notFoundMessage(tenantId));
        m_context.SetTenantSQLStatement();
    });
}

void TenantCommands::TenantRecycleBin1Click() {
    {
        TfrmTenantRecycleBin window(m_context.window());
        platform().showModal(&window);
    }
    refreshTenantCount();
    // The list statement is rebuilt because the recycle bin window may have changed which tenants
    // are undeleted.
    DbAction::run([this] { m_context.SetTenantSQLStatement(); });
}
