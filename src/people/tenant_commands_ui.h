#pragma once

#include <QObject>

class TfrmMain;

// The tenant commands of the main window: new, edit and delete (to the
// recycle bin) from the tool bar, the tenant pane, the Tenant page and its
// links, and the tenant recycle bin window. It connects itself to every
// entry point and keeps "Edit" and "Delete" enabled exactly while the tenant
// list is not empty.
class TenantCommands : public QObject {
    Q_OBJECT
public:
    explicit TenantCommands(TfrmMain& main);

public slots:
    void NewTenant1Click();
    void EditTenant1Click();
    void DeleteTenant1Click();
    void TenantRecycleBin1Click();

signals:
    // "Yes" to writing a contract for the first tenant.
    void writeContractRequested();

private:
    void connectEntryPoints();
    // The tenant counts behind the no-tenant texts follow every change of Tenant.
    void refreshTenantCount();
    // Shows the "Rental Address" sub-page of the Tenant page, when it has one.
    void showRentalAddress();

    TfrmMain& m_main;
};
