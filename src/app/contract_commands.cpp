/*
 * Drives the contract page from the tenant datasets: one tab per contract of the selected tenant,
 * the chosen contract's details, and the new, edit, delete and chart commands. Contracts are read
 * from a list dataset keyed by a TenantID parameter, and the list's current row is the selected
 * contract that every command acts on, so choosing a tab moves that row. Writes go through the
 * tenant datasets' contract table cursor and the edit dialog. Every write ends in
 * afterContractChange, which refreshes lookups, the tenant browser and the list, then reselects a
 * contract. Database errors are caught in each command and shown through the platform layer.
 */
#include "app/contract_commands.h"

#include "app/contract_page.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "app/tenant_page.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_posting.h"
#include "contracts/contract_record.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_tab_rule.h"
#include "contracts/edit_contract_dialog.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "platform/platform.h"
#include "property/property_status.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>

// Parented to the main window, so Qt deletes this object with the window that the stored reference
// points to.
ContractCommands::ContractCommands(TfrmMain& main) : QObject(&main), m_main(main) {
    ContractPage* page = main.contractPage();
    // Whenever the tenant browser refreshes a tenant, the tabs are rebuilt for that tenant's id.
    connect(main.tenantBrowser(), &TenantBrowser::tenantRefreshed, this, &ContractCommands::SetupContractTab);
    connect(page->tabContracts, &QTabBar::currentChanged, this, &ContractCommands::tabContractsChange);
    connect(page->btnNewContract, &QPushButton::clicked, this, &ContractCommands::NewContract);
    connect(page->btnWriteContract, &QPushButton::clicked, this, &ContractCommands::NewContract);
    connect(page->btnEditContract, &QPushButton::clicked, this, &ContractCommands::EditContract);
    connect(page->btnDeleteContract, &QPushButton::clicked, this, &ContractCommands::DeleteContract);
    connect(page->btnGraphContract, &QPushButton::clicked, this, &ContractCommands::GraphContract);
    // The page's own edit request takes the same path as the Edit button.
    connect(page, &ContractPage::editRequested, this, &ContractCommands::EditContract);

    // The Tenant page's "Write a Contract" writes one and shows it on the Contract page.
    QPushButton* write = main.tenantPage()->btnWriteAContract;
    // This button is enabled here, where its handler is connected.
    write->setEnabled(true);
    connect(write, &QPushButton::clicked, this, &ContractCommands::NewContract);

    // The list may already show a tenant.
    try {
        // Builds the tabs for a tenant who may already be selected; a database error is shown here
        // rather than escaping the constructor.
        SetupContractTab(main.tenants()->selectedTenantId());
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

QString ContractCommands::inactivePropertyMessage() {
    return QStringLiteral(
        "This contract is on an inactive property.  To take any action with the contract, the "
        "property must be active.");
}

QString ContractCommands::deleteQuestion() {
    // Paragraphs are separated by pairs of carriage returns.
    return QStringLiteral(
        "A contract should be deleted only under very rare circumstances.\r\r"
        "Deleting a contract, even if the contract is no longer in force, will disrupt some of "
        "Marvane's tracking and reporting capabilities.\r\r"
        "If this contract has been terminated early, you should either transfer the contract "
        "using the transfer button, or edit the end date of the contract to reflect the date of "
        "termination rather than deleting the contract.\r\r"
        "Are you sure you want to delete the selected contract?\r\r"
        "This action cannot be reversed.");
}

// The selected tenant's contracts; the row that is current in this list is the contract that every
// command below reads.
Dataset& ContractCommands::contracts() const {
    return *m_main.tenants()->sqlContract;
}

// Empty when the tenant dataset is closed or has no row, so the page's messages then read like "
// has no contract.".
QString ContractCommands::tenantName() const {
    const Dataset& tenant = *m_main.tenants()->sqlTenant;
    if (!tenant.isOpen() || tenant.isEmpty())
        return QString();
    return tenant.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
           tenant.text(QStringLiteral("LastName"));
}

// ---------------------------------------------------------------------------
// The page

void ContractCommands::SetupContractTab(qint64 tenantId) {
    ContractPage* page = m_main.contractPage();
    Dataset& list = contracts();
    const QString name = tenantName();
    // The list is reopened only when it is closed or its TenantID parameter differs; for the same
    // tenant its rows and current row are kept. A zero id means no tenant and leaves the list
    // alone.
    if (tenantId != 0 && (!list.isOpen() || list.param(QStringLiteral("TenantID")).toLongLong() != tenantId))
        list.open();
    // With no tenant or no contracts the page shows a message and disables the contract buttons,
    // so no command is offered without a current row.
    if (tenantId == 0 || list.isEmpty()) {
        page->showNoContract(name + QStringLiteral(" has no contract."));
        page->enableContractButtons(false);
        return;
    }
    QStringList labels;
    QList<QPair<QDate, QDate>> periods;
    // One label and one begin/end date pair per row, in the list's row order, so a tab index
    // equals a row index; tabContractsChange and selectContract rely on this.
    for (int row = 0; row < list.rowCount(); ++row) {
        const QVariant begin = list.value(row, QStringLiteral("BeginDate"));
        const QVariant end = list.value(row, QStringLiteral("EndDate"));
        labels << TenantDatasets::dateRangeText(begin, end);
        periods.append({SerialDate::fromDb(begin), SerialDate::fromDb(end)});
    }
    // SelectContractTab chooses from the periods and today's date; its index goes both to the page
    // and to tabContractsChange.
    const int selected = SelectContractTab(periods, CurrentDate());
    page->showContractTabs(labels, selected,
                           name + QStringLiteral(" has ") + QString::number(list.rowCount()) +
                               QStringLiteral(" contracts"));
    // Called directly so the chosen contract is shown even if showing the tabs sends no tab
    // change.
    tabContractsChange(selected);
}

void ContractCommands::tabContractsChange(int index) {
    Dataset& list = contracts();
    // Out-of-range indexes, including -1 from a tab bar with no tabs, are ignored.
    if (index < 0 || index >= list.rowCount())
        return;
    // The current row is reached by walking from the first row: index 2 means first() and then
    // next() twice.
    list.first();
    for (int step = 0; step < index; ++step)
        list.next();
    showSelectedContract();
}

void ContractCommands::showSelectedContract() {
    ContractPage* page = m_main.contractPage();
    const Dataset& list = contracts();
    if (list.isEmpty())
        return;
    try {
        QString transferredFrom;
        const QVariant from = list.value(QStringLiteral("TransferredFromTenantID"));
        // A null or zero id means the contract was not transferred; otherwise the earlier tenant's
        // name is looked up, and stays empty if no such tenant row is found.
        if (!from.isNull() && from.toLongLong() != 0) {
            QSqlQuery tenant = Sql::exec(
                Connections::main(),
                QStringLiteral("SELECT FirstName, LastName FROM Tenant WHERE TenantID = ?"), {from});
            if (tenant.next())
                transferredFrom = tenant.value(0).toString() + QLatin1Char(' ') + tenant.value(1).toString();
        }
        QStringList schedule;
        // Only contracts flagged Complex get a schedule; each row becomes the due date and the
        // rent amount, in the regional short date and currency formats, three spaces apart.
        if (list.flag(QStringLiteral("Complex")))
            for (const ContractSchedule::Row& row :
                 ContractSchedule::rows(list.value(QStringLiteral("ContractID")).toLongLong()))
                schedule << Regional::formatShortDate(row.dueDate) + QStringLiteral("   ") +
                                row.rentAmount.toCurrencyString();
        // The page reads the contract from the list's current row.
        page->showContract(list, transferredFrom, schedule);
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
    // Runs after the try, so the buttons are enabled even when reading the transfer or the
    // schedule failed.
    page->enableContractButtons(true);
}

// Makes the contract with this id current and selects its tab. If the id is not in the list, the
// list is refreshed and the tabs rebuilt once before searching again; an id still not found leaves
// the page as it is.
void ContractCommands::selectContract(qint64 contractId) {
    Dataset& list = contracts();
    if (!list.isOpen() ||
        list.param(QStringLiteral("TenantID")).toLongLong() != m_main.tenants()->selectedTenantId())
        list.open();
    int row = -1;
    for (int i = 0; i < list.rowCount() && row < 0; ++i)
        if (list.value(i, QStringLiteral("ContractID")).toLongLong() == contractId)
            row = i;
    if (row < 0) {
        list.refresh();
        SetupContractTab(m_main.tenants()->selectedTenantId());
        for (int i = 0; i < list.rowCount() && row < 0; ++i)
            if (list.value(i, QStringLiteral("ContractID")).toLongLong() == contractId)
                row = i;
    }
    if (row < 0)
        return;
    QTabBar* tabs = m_main.contractPage()->tabContracts;
    // Rebuilds the tabs when their count no longer matches the rows, so the row index can serve as
    // a tab index.
    if (tabs->count() != list.rowCount())
        SetupContractTab(m_main.tenants()->selectedTenantId());
    // Setting a different index makes the tab bar emit currentChanged, which moves the row; an
    // index that is already current emits nothing, so the row is moved directly.
    if (tabs->currentIndex() != row)
        tabs->setCurrentIndex(row); // runs the tab change
    else
        tabContractsChange(row);
}

// The common end of every command that changes a contract. A non-zero selectId is selected after
// the refresh; zero, as after a delete, rebuilds the tabs so SelectContractTab chooses the tab.
// When addresses may have changed, the current and future address datasets are closed so their old
// rows are not kept open.
void ContractCommands::afterContractChange(qint64 selectId, bool addressesChanged) {
    TenantDatasets& tenants = *m_main.tenants();
    // The lookup is refreshed only when it is open.
    if (tenants.sqlContractLookup->isOpen())
        tenants.sqlContractLookup->refresh();
    if (addressesChanged) {
        tenants.sqlCurrentAddress->close();
        tenants.sqlFutureAddress->close();
    }
    // The tenant browser is refreshed before the contract list, so the contract page is set up
    // last.
    m_main.tenantBrowser()->refreshTenant(tenants.selectedTenantId());
    // The page shows the written contract, or the one in force after a delete.
    contracts().refresh();
    if (selectId != 0)
        selectContract(selectId);
    else
        SetupContractTab(tenants.selectedTenantId());
}

// Returns true after telling the user when the current contract's building is inactive, and
// callers then stop. It reads the list's current row, so the right contract must already be
// current.
bool ContractCommands::refuseInactiveProperty() {
    if (!PropertyIsInactive(contracts().value(QStringLiteral("BuildingID")).toLongLong()))
        return false;
    platform().showInformation(inactivePropertyMessage());
    return true;
}

// ---------------------------------------------------------------------------
// The commands

void ContractCommands::NewContract() {
    TenantDatasets& tenants = *m_main.tenants();
    TfrmData* data = TfrmData::instance();
    const qint64 tenantId = tenants.selectedTenantId();
    // Without a selected tenant or the data module there is nothing to write a contract for, and
    // the command does nothing.
    if (tenantId == 0 || !data)
        return;
    qint64 written = 0;
    try {
        TableCursor& cursor = *tenants.tblContract;
        if (!cursor.isOpen())
            cursor.open();
        // The new row is appended before the editor opens, so the editor writes into it; every way
        // out without a save cancels it.
        cursor.append();
        TfrmEditContract editor(TfrmEditContract::Mode::New, cursor, *data->sqlBuildingWithUnit,
                                *data->sqlBuildingUnit, tenantId, tenantName(), &m_main);
        editor.prepareNew(m_main.today());
        platform().showModal(&editor);
        // However the editor was closed, rows of an unsaved contract do not stay.
        ContractSchedule::removeUnassignedRows();
        if (!editor.saved()) {
            cursor.cancel();
            return;
        }
        // The new contract's id is kept so afterContractChange can select it.
        written = editor.contractId();
    } catch (const DbError& error) {
        // An error cancels the pending row and shows the message; the page is not refreshed.
        tenants.tblContract->cancel();
        platform().showError(error.message());
        return;
    }
    // Switching to the contract page matters when the command came from the Tenant page's button.
    afterContractChange(written, true);
    m_main.showPage(TfrmMain::ContractTab);
}

void ContractCommands::EditContract() {
    TenantDatasets& tenants = *m_main.tenants();
    TfrmData* data = TfrmData::instance();
    Dataset& list = contracts();
    // Needs the data module and a current contract in an open, non-empty list.
    if (!data || !list.isOpen() || list.isEmpty())
        return;
    try {
        if (refuseInactiveProperty())
            return;
        // A contract already exported (HasBeenViewed) asks first, and any answer but Yes ends the
        // command.
        if (list.flag(QStringLiteral("HasBeenViewed")) &&
            platform().ask(
                Platform::Icon::Confirmation,
                QStringLiteral("This contract has already been exported to Rich Text File format.  Are "
                               "you sure you want to edit it?"),
                Platform::Yes | Platform::No) != Platform::Yes)
            return;
        const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
        TableCursor& cursor = *tenants.tblContract;
        if (!cursor.isOpen())
            cursor.open();
        // Moves the table cursor to the contract being edited; if no row has that id, the command
        // ends without a message.
        if (!cursor.locate(QStringLiteral("ContractID"), contractId))
            return;
        TfrmEditContract editor(TfrmEditContract::Mode::Edit, cursor, *data->sqlBuildingWithUnit,
                                *data->sqlBuildingUnit, tenants.selectedTenantId(), tenantName(), &m_main);
        // The editor is filled from the cursor's row before the cursor is put into edit mode.
        editor.loadContract(contractId, ContractRecord::fromRow(cursor));
        cursor.edit();
        platform().showModal(&editor);
        ContractSchedule::removeUnassignedRows();
        if (!editor.saved()) {
            cursor.cancel();
            // Schedule rows changed in the grid stay changed: show them.
            showSelectedContract();
            return;
        }
    } catch (const DbError& error) {
        tenants.tblContract->cancel();
        platform().showError(error.message());
        return;
    }
    // The id is read from the list again after the editor closes, so the edited contract is
    // selected once more after the refresh.
    const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
    afterContractChange(contractId, true);
}

void ContractCommands::DeleteContract() {
    TenantDatasets& tenants = *m_main.tenants();
    Dataset& list = contracts();
    if (!list.isOpen() || list.isEmpty())
        return;
    const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
    // Only Yes deletes, but the refresh below runs whatever the answer, and also after a failed
    // delete.
    if (platform().ask(Platform::Icon::Warning, deleteQuestion(), Platform::Yes | Platform::No) ==
        Platform::Yes) {
        try {
            TableCursor& cursor = *tenants.tblContract;
            if (!cursor.isOpen())
                cursor.open();
            ContractPosting::DeleteContract(cursor, contractId);
        } catch (const DbError& error) {
            platform().showError(error.message());
        }
    }
    // Zero asks for no particular contract, so the tabs are rebuilt and the tab is chosen afresh.
    afterContractChange(0, false);
}

void ContractCommands::GraphContract() {
    Dataset& list = contracts();
    if (!list.isOpen() || list.isEmpty())
        return;
    try {
        // The inactive check reads the current contract's building and may itself fail on the
        // database.
        if (refuseInactiveProperty())
            return;
    } catch (const DbError& error) {
        platform().showError(error.message());
        return;
    }
    // The chart is opened in tenant mode for the selected tenant, not only for the current
    // contract.
    ContractChartInput input;
    input.mode = ContractChartInput::Mode::Tenant;
    input.tenantId = m_main.tenants()->selectedTenantId();
    input.tenantName = tenantName();
    TfrmContractChart chart(input, &m_main);
    platform().showModal(&chart);
}
