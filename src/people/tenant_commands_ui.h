#pragma once

#include <QObject>

class TenantContext;
class TenantPage;

// The tenant commands of the main window: new, edit and delete (to the
// recycle bin) from the tool bar, the tenant pane, the Tenant page and its
// links, and the tenant recycle bin window. "Edit" and "Delete" are enabled
// exactly while the tenant list is not empty (by the tenant browser).
class TenantCommands : public QObject {
    Q_OBJECT
public:
    TenantCommands(TenantContext& context, TenantPage& page);

public slots:
    void NewTenant1Click();
    void EditTenant1Click();
    void DeleteTenant1Click();
    void TenantRecycleBin1Click();

signals:
    // "Yes" to writing a contract for the first tenant.
    void writeContractRequested();

private:
    // The tenant counts behind the no-tenant texts follow every change of Tenant.
    void refreshTenantCount();

    TenantContext& m_context;
    TenantPage& m_page;
};
