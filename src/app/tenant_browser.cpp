#include "app/tenant_browser.h"

#include "app/main_window.h"
#include "data/tenant_datasets.h"

TenantBrowser::TenantBrowser(TfrmMain& main) : QObject(&main), m_main(main) {}

void TenantBrowser::cboTenantListChange() {
    SetTenantSQLStatement();
}

void TenantBrowser::cboRentalChange() {
    SetTenantSQLStatement();
}

void TenantBrowser::SetTenantSQLStatement() {}

void TenantBrowser::ActivateTenantScroll(bool on) {
    m_scrollActive = on;
}

void TenantBrowser::ResetAllTenantInfo() {}

void TenantBrowser::showAllAndSelect(qint64 tenantId) {
    selectTenant(tenantId);
}

bool TenantBrowser::selectTenant(qint64) {
    return false;
}

qint64 TenantBrowser::currentTenantId() const {
    return m_main.tenants()->selectedTenantId();
}

QString TenantBrowser::currentTenantName() const {
    return QString();
}
