#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class CommandRegistry;
class TenantDatasets;
class TfrmData;
class QWidget;

// What a page of the main window, its controller and the windows they open
// know of the frame: the selected tenant and the datasets that follow it, the
// shared datasets, the day the program started, the commands, and the few
// requests only the frame can carry out (rebuild the tenant list, show a page).
// The main window implements it; a page never reaches the main window itself.
class TenantContext : public QObject {
    Q_OBJECT
public:
    // The pages of the main window, in their tab order.
    enum Page { ProductTab = 0, TenantTab, ContractTab, RentTab, AccountTab, NotesTab };

    using QObject::QObject;

    // The tenant list (sqlTenant, whose current row is the selected tenant) and
    // the detail datasets that follow it.
    virtual TenantDatasets& tenants() const = 0;
    // The data module's shared datasets; nullptr while the program is still starting.
    virtual TfrmData* data() const = 0;
    // The commands of the menu, the tool bar and the pages, by object name.
    virtual CommandRegistry& commands() const = 0;
    // The window that owns the modal windows a page opens.
    virtual QWidget* window() const = 0;

    // The selected tenant's key, 0 when the list is empty.
    virtual qint64 currentTenantId() const = 0;
    // "First Last" of the selected tenant, empty when none is listed.
    virtual QString currentTenantName() const = 0;
    // The day the program started: the rental look-ups and new contracts count from it.
    virtual QDate today() const = 0;

    // Rebuilds the tenant list and selects the same tenant again when it is
    // still listed (after a tenant's records changed).
    virtual void ResetAllTenantInfo() = 0;
    // Reads the one tenant's row of the list again after its records changed
    // (moving it only when its name changed) and keeps the selection.
    virtual void refreshTenant(qint64 tenantId) = 0;
    // Rebuilds the tenant list; the first listed tenant is selected.
    virtual void SetTenantSQLStatement() = 0;
    // Sets the tenant view and the rental filter back to their first entry,
    // rebuilds the list and selects the tenant (after a tenant was added).
    virtual void showAllAndSelect(qint64 tenantId) = 0;
    // Makes the page the active one.
    virtual void showPage(Page page) = 0;
    // Shows the rentals window of the run modally, on the property and unit
    // the data module's cursors stand on.
    virtual void showRentalsWindow() = 0;

signals:
    // The selection settled on a tenant (0: the list is empty) and the pages
    // are to follow it. A slot that fails raises DbError: the frame shows its
    // text and stops the refresh there.
    void tenantChanged(qint64 tenantId);
};
