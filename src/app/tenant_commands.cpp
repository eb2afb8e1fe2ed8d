/*
 * Connects the main window's tenant actions, the New, Edit and Delete buttons of the tenant pane
 * and Tenant page, and the tenant browser's add and edit requests to four handlers. New and Edit
 * open a modal tenant window over tblTenant; a save plays the post sound and updates the browser.
 * Delete checks for a refusal and asks before moving the tenant to the recycle bin. Each handler
 * catches DbError and shows its message rather than passing it on. The undeleted-tenant count is
 * refreshed after tblTenant posts, deletes or starts a new record, and after a delete or a visit
 * to the recycle bin.
 */
#include "app/tenant_commands.h"

#include "app/main_commands.h"
#include "app/main_operations.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "app/tenant_page.h"
#include "app/tenant_pane.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_records.h"
#include "people/tenant_recycle_bin_window.h"
#include "people/tenant_views.h"
#include "people/tenant_window.h"
#include "platform/platform.h"

#include <QAction>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>

TenantCommands::TenantCommands(TfrmMain& main) : QObject(&main), m_main(main) {
    // Edit and Delete follow the tenant list: the browser enables them with every refresh.
    connectEntryPoints();
}

void TenantCommands::connectEntryPoints() {
    MainCommands& c = *m_main.commands();
    connect(c.NewTenant1, &QAction::triggered, this, &TenantCommands::NewTenant1Click);
    connect(c.EditTenant1, &QAction::triggered, this, &TenantCommands::EditTenant1Click);
    connect(c.DeleteTenant1, &QAction::triggered, this, &TenantCommands::DeleteTenant1Click);
    connect(c.TenantRecycleBin1, &QAction::triggered, this, &TenantCommands::TenantRecycleBin1Click);
    // New and the recycle bin need no current tenant, so they are enabled once here.
    c.NewTenant1->setEnabled(true);
    c.TenantRecycleBin1->setEnabled(true);

    TenantPane* pane = m_main.tenantPane();
    TenantPage* page = m_main.tenantPage();
    // This enables btnPageNewTenant and btnAddNewTenant, which TenantPage creates disabled.
    for (QPushButton* button : {pane->btnNewTenant, page->btnPageNewTenant, page->btnAddNewTenant}) {
        connect(button, &QPushButton::clicked, this, &TenantCommands::NewTenant1Click);
        button->setEnabled(true);
    }
    for (QPushButton* button : {pane->btnEditTenant, page->btnPageEditTenant, page->btnEditTenantInformation})
        connect(button, &QPushButton::clicked, this, &TenantCommands::EditTenant1Click);
    for (QPushButton* button : {pane->btnDeleteTenant, page->btnPageDeleteTenant})
        connect(button, &QPushButton::clicked, this, &TenantCommands::DeleteTenant1Click);

    TenantBrowser* browser = m_main.tenantBrowser();
    connect(browser, &TenantBrowser::addTenantRequested, this, &TenantCommands::NewTenant1Click);
    connect(browser, &TenantBrowser::editTenantRequested, this, &TenantCommands::EditTenant1Click);

    // A post, a delete or a new record on tblTenant can change how many undeleted tenants there
    // are.
    TableCursor* tenants = m_main.tenants()->tblTenant;
    connect(tenants, &TableCursor::afterPost, this, &TenantCommands::refreshTenantCount);
    connect(tenants, &TableCursor::afterDelete, this, &TenantCommands::refreshTenantCount);
    connect(tenants, &TableCursor::newRecord, this, &TenantCommands::refreshTenantCount);
}

// Refreshes only an open count dataset; a closed one stays closed. A DbError is shown, not
// rethrown.
void TenantCommands::refreshTenantCount() {
    Dataset* count = m_main.tenants()->sqlAllUnDeletedTenants;
    try {
        if (count->isOpen())
            count->refresh();
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}

// Makes the tab whose caption is "Rental Address" current in every tab widget under the Tenant
// page; '&' mnemonic markers are ignored, so "Rental &Address" matches. Without a match, the tabs
// stay as they were.
void TenantCommands::showRentalAddress() {
    const auto tabs = m_main.tenantPage()->findChildren<QTabWidget*>();
    for (QTabWidget* tabWidget : tabs)
        for (int tab = 0; tab < tabWidget->count(); ++tab)
            if (tabWidget->tabText(tab).remove(QLatin1Char('&')) == QLatin1String("Rental Address"))
                tabWidget->setCurrentIndex(tab);
}

void TenantCommands::NewTenant1Click() {
    TfrmTenant window(*m_main.tenants()->tblTenant, &m_main);
    window.setMode(TfrmTenant::Mode::New);
    window.clearFields();
    platform().showModal(&window);
    // A cancelled window ends here with no sound, page change or question.
    if (!window.saved())
        return;
    MainOperations::PlayPostSound();
    // The names are read from the window before the try so that the contract question can use
    // them.
    const QString firstName = window.fieldText(QStringLiteral("FirstName"));
    const QString lastName = window.fieldText(QStringLiteral("LastName"));
    try {
        showRentalAddress();
        m_main.showPage(TfrmMain::TenantTab);
        // Both drop-downs go back to their first entry, so the new tenant is listed and selected.
        m_main.tenantBrowser()->showAllAndSelect(window.savedTenantId());
        // The contract question is asked only when the count is exactly 1, that is, for the first
        // tenant.
        if (TenantRecords::tenantCount() != 1)
            return;
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return;
    }
    if (platform().ask(Platform::Icon::Information, TenantRecords::contractQuestion(firstName, lastName),
                       Platform::Yes | Platform::No) == Platform::Yes)
        emit writeContractRequested();
}

void TenantCommands::EditTenant1Click() {
    const qint64 tenantId = m_main.tenantBrowser()->currentTenantId();
    // An id of 0 means no current tenant, so nothing opens.
    if (tenantId == 0)
        return;
    TfrmTenant window(*m_main.tenants()->tblTenant, &m_main);
    window.setMode(TfrmTenant::Mode::Edit);
    window.setTenantId(tenantId);
    try {
        // Reads the tenant through a bound parameter; a missing row shows the not-found message
        // and the window never opens.
        QSqlQuery row = Sql::exec(Connections::main(),
                                  QStringLiteral("SELECT * FROM Tenant WHERE TenantID = ?"), {tenantId});
        if (!row.next()) {
            platform().showError(TenantRecords::notFoundMessage(tenantId));
            return;
        }
        // Each name in TenantRecords::TextFields is copied as text into the window's field of the
        // same name.
        for (const QString& field : TenantRecords::TextFields)
            window.setFieldText(field, row.value(field).toString());
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return;
    }
    platform().showModal(&window);
    if (!window.saved())
        return;
    MainOperations::PlayPostSound();
    try {
        m_main.tenantBrowser()->refreshTenant(tenantId);
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}

void TenantCommands::DeleteTenant1Click() {
    TenantBrowser* browser = m_main.tenantBrowser();
    const qint64 tenantId = browser->currentTenantId();
    if (tenantId == 0)
        return;
    const QString name = TenantViews::tenantName(*m_main.tenants()->sqlTenant);
    try {
        // The refusal depends on today's date; any value other than None shows its message and
        // stops before the question.
        const TenantRecords::BinRefusal refusal = TenantRecords::binRefusal(tenantId, m_main.today());
        if (refusal != TenantRecords::BinRefusal::None) {
            platform().showInformation(TenantRecords::binRefusalMessage(refusal, name));
            return;
        }
        if (!platform().confirm(TenantRecords::binQuestion(name)))
            return;
        // The tenant dataset is closed before the move, and SetTenantSQLStatement then runs
        // whether or not the move found the row.
        m_main.tenants()->sqlTenant->close();
        const bool sent = TenantRecords::sendToRecycleBin(tenantId);
        refreshTenantCount();
        if (!sent)
            platform().showError(TenantRecords::notFoundMessage(tenantId));
        browser->SetTenantSQLStatement();
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}

void TenantCommands::TenantRecycleBin1Click() {
    {
        TfrmTenantRecycleBin window(&m_main);
        platform().showModal(&window);
    }
    refreshTenantCount();
    try {
        m_main.tenantBrowser()->SetTenantSQLStatement();
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}
