#pragma once

#include "common/tenant_context.h"

class TfrmMain;

// The main window's side of the tenant context: what the pages and their
// controllers ask of the frame, answered by the main window and its tenant
// browser.
class MainTenantContext : public TenantContext {
    Q_OBJECT
public:
    explicit MainTenantContext(TfrmMain& main);

    TenantDatasets& tenants() const override;
    TfrmData* data() const override;
    CommandRegistry& commands() const override;
    QWidget* window() const override;
    qint64 currentTenantId() const override;
    QString currentTenantName() const override;
    QDate today() const override;
    void ResetAllTenantInfo() override;
    void refreshTenant(qint64 tenantId) override;
    void SetTenantSQLStatement() override;
    void showAllAndSelect(qint64 tenantId) override;
    void showPage(Page page) override;
    void showRentalsWindow() override;

private:
    TfrmMain& m_main;
};
