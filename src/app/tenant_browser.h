#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Dataset;
class QGroupBox;
class TfrmMain;

// The main window's tenant browser: applies the tenant view and rental filter
// to the tenant list (SetTenantSQLStatement), shows the no-tenant panel when
// the list is empty and refreshes the Tenant page and the page captions
// whenever the selected tenant changes. Other parts of the main window follow
// the selection through tenantRefreshed().
class TenantBrowser : public QObject {
    Q_OBJECT
public:
    explicit TenantBrowser(TfrmMain& main);

    // cboTenantListChange: the condition of the selected view, then the list.
    void cboTenantListChange();
    // cboRentalChange: rebuilds the list for the selected rental.
    void cboRentalChange();
    // Rebuilds and reopens the tenant list; the first listed tenant is selected.
    // A database failure is shown with its own text.
    void SetTenantSQLStatement();
    // Switches the reactions to selection moves off or on; on also refreshes once.
    void ActivateTenantScroll(bool on);
    bool isTenantScrollActive() const { return m_scrollActive; }
    // Rebuilds the list and selects the same tenant again when it is still listed.
    void ResetAllTenantInfo();
    // After a tenant or one of its contracts was saved: reads only that
    // tenant's row of the list again (the grid moves it when its name
    // changed; it leaves the list when the view no longer holds it), keeps
    // the selected tenant while it is listed and refreshes the pages.
    void refreshTenant(qint64 tenantId);
    // Sets both drop-downs to their first entry, rebuilds the list and selects
    // the tenant (used after a tenant was added).
    void showAllAndSelect(qint64 tenantId);
    // Selects a listed tenant; false when it is not in the list.
    bool selectTenant(qint64 tenantId);

    // Enables the Edit and Delete commands of tenants exactly when the list is not empty.
    void enableTenantCommands();

    // The selected tenant's key, 0 when the list is empty.
    qint64 currentTenantId() const;
    // "First Last" of the selected tenant, empty when none.
    QString currentTenantName() const;

signals:
    // The after-selection refresh reached the step where the other pages follow
    // the tenant (tenantId 0: the list is empty). A slot that fails raises
    // DbError; the browser shows its text and stops the refresh.
    void tenantRefreshed(qint64 tenantId);
    // A double-click on the grid or on the tenant's own data, the "Add a tenant
    // now." link: the tenant commands answer these.
    void editTenantRequested();
    void addTenantRequested();
    // A double-click on the rental address.
    void rentalsWindowRequested();

private:
    // The list for the selected view and rental; selects selectId when it is
    // listed, else the first row of the grid.
    void rebuildList(qint64 selectId);
    // The list's row of the tenant to select when it is listed, else the
    // first row of the grid.
    int rowToSelect(const Dataset& list, qint64 selectId) const;
    // Changes the list with the reactions to selection moves off (the pages
    // then follow once) and the busy cursor on; a database failure is shown
    // with its own text.
    void changeList(const std::function<void()>& change);
    void showPagesFor(bool tenantsListed);
    // sqlTenantAfterScroll: the grid follows the list; with the reactions on,
    // the pages follow the selected tenant.
    void sqlTenantAfterScroll();
    void refreshPages();
    void showTenantInformation(const QString& name);
    // The page captions that name the tenant ("Rent from " + name ...).
    void setGroupCaptions(const QString& name);
    void grdTenantRowChosen(int tenantRow);
    bool tenantsListed() const;

    void lnkTenantsClick();
    void lnkRentalClick();
    void lnkEMailClick();
    void btnMapClick();

    void beginBusy();
    void endBusy();

    TfrmMain& m_main;
    bool m_scrollActive = true;
    // The list is built once the main window has applied the stored view;
    // drop-down changes before that only set the entries.
    bool m_started = false;
    bool m_busy = false;
    QString m_viewCondition;
};
