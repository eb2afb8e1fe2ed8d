/*
 * Answers each TenantContext request by forwarding it to the main window or its tenant browser. It
 * keeps no state except its reference to the window. The main window creates it after the tenant
 * browser, so the browser calls here have a browser to reach.
 */
#include "app/main_tenant_context.h"

#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "data/data_module.h"

MainTenantContext::MainTenantContext(TfrmMain& main) : TenantContext(&main), m_main(main) {}

TenantDatasets& MainTenantContext::tenants() const {
    // This dereferences the window's tenant datasets, which the window creates before this
    // context.
    return *m_main.tenants();
}

TfrmData* MainTenantContext::data() const {
    // The data module is created after the main window, once the other databases are open.
    return TfrmData::instance();
}

CommandRegistry& MainTenantContext::commands() const {
    return m_main.commandRegistry();
}

QWidget* MainTenantContext::window() const {
    return &m_main;
}

qint64 MainTenantContext::currentTenantId() const {
    // This asks the browser, so the value follows the tenant selected in the tenant pane.
    return m_main.tenantBrowser()->currentTenantId();
}

QString MainTenantContext::currentTenantName() const {
    return m_main.tenantBrowser()->currentTenantName();
}

QDate MainTenantContext::today() const {
    return m_main.today();
}

void MainTenantContext::ResetAllTenantInfo() {
    m_main.tenantBrowser()->ResetAllTenantInfo();
}

void MainTenantContext::refreshTenant(qint64 tenantId) {
    m_main.tenantBrowser()->refreshTenant(tenantId);
}

void MainTenantContext::SetTenantSQLStatement() {
    m_main.tenantBrowser()->SetTenantSQLStatement();
}

void MainTenantContext::showAllAndSelect(qint64 tenantId) {
    m_main.tenantBrowser()->showAllAndSelect(tenantId);
}

void MainTenantContext::showPage(Page page) {
    m_main.showPage(page);
}

void MainTenantContext::showRentalsWindow() {
    m_main.showRentalsOnUnit();
}
