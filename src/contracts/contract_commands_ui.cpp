/*
 * Ties the contract page and the tenant context to the contract commands. ContractCommands,
 * parented to the context, answers tenant changes and page signals through the tenant's
 * sqlContract list, whose current row is the selected contract; tab changes move that row.
 * Writing, editing, deleting, exporting and deposits each do their database work under
 * DbAction::run. They then refresh through afterContractChange, which reloads the lookups and the
 * tenant and reselects a contract so the tabs match the data. Writing is also registered by name
 * in the context's command list.
 */
#include "contracts/contract_commands_ui.h"

#include "accounts/deposit_window.h"
#include "common/command_registry.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_export_ui.h"
#include "contracts/contract_page.h"
#include "contracts/contract_posting.h"
#include "contracts/contract_record.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_tab_rule.h"
#include "contracts/edit_contract_dialog.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "platform/platform.h"
#include "property/property_status.h"

#include <QSqlQuery>

const QString ContractCommands::WriteAContract = QStringLiteral("WriteAContract");

void registerContractCommands(TenantContext& context, ContractPage& page) {
    // The context is the object's QObject parent, so it lives as long as the context does; the
    // registered function keeps its pointer.
    auto* commands = new ContractCommands(context, page);
    context.commands().add(ContractCommands::WriteAContract, QStringLiteral("Write a Contract"),
                           [commands] { commands->NewContract(); });
}

ContractCommands::ContractCommands(TenantContext& context, ContractPage& page)
    : QObject(&context), m_context(context), m_page(page) {
    connect(&context, &TenantContext::tenantChanged, this, &ContractCommands::SetupContractTab);
    connect(&page, &ContractPage::contractTabChanged, this, &ContractCommands::tabContractsChange);
    connect(&page, &ContractPage::writeContractClicked, this, &ContractCommands::NewContract);
    connect(&page, &ContractPage::editRequested, this, &ContractCommands::EditContract);
    connect(&page, &ContractPage::deleteContractClicked, this, &ContractCommands::DeleteContract);
    connect(&page, &ContractPage::graphContractClicked, this, &ContractCommands::GraphContract);
    connect(&page, &ContractPage::exportContractClicked, this, &ContractCommands::ExportContract);
    connect(&page, &ContractPage::depositClicked, this, &ContractCommands::OpenDeposit);

    DbAction::run([&] {
        // Schedule rows without a contract were being typed when an earlier
        // version of the program stopped; no contract may take them.
        ContractSchedule::removeUnassignedRows();
        // The list may already show a tenant.
        SetupContractTab(context.tenants().selectedTenantId());
    });
}

QString ContractCommands::inactivePropertyMessage() {
    return InactivePropertyContractMessage();
}

QString ContractCommands::deleteQuestion() {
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

Dataset& ContractCommands::contracts() const {
    return *m_context.tenants().sqlContract;
}

QString ContractCommands::tenantName() const {
    const Dataset& tenant = *m_context.tenants().sqlTenant;
    // The name is empty when the tenant dataset is closed or has no row, and the page messages
    // then begin with a blank.
    if (!tenant.isOpen() || tenant.isEmpty())
        return QString();
    return tenant.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
           tenant.text(QStringLiteral("LastName"));
}

// ---------------------------------------------------------------------------
// The page

void ContractCommands::SetupContractTab(qint64 tenantId) {
    Dataset& list = contracts();
    const QString name = tenantName();
    // The list is reopened only when it is closed or was opened for another tenant, so the same
    // tenant's list is not queried again. A tenantId of 0 opens nothing.
    if (tenantId != 0 && (!list.isOpen() || list.param(QStringLiteral("TenantID")).toLongLong() != tenantId))
        list.open();
    if (tenantId == 0 || list.isEmpty()) {
        m_page.showNoContract(name + QStringLiteral(" has no contract."));
        m_page.enableContractButtons(false);
        return;
    }
    QStringList labels;
    QList<QPair<QDate, QDate>> periods;
    // One tab label and one date pair per row, in list order, so a tab index equals a row index;
    // tabContractsChange and selectContract rely on this.
    for (int row = 0; row < list.rowCount(); ++row) {
        const QVariant begin = list.value(row, QStringLiteral("BeginDate"));
        const QVariant end = list.value(row, QStringLiteral("EndDate"));
        labels << TenantDatasets::dateRangeText(begin, end);
        periods.append({SerialDate::fromDb(begin), SerialDate::fromDb(end)});
    }
    // The tab is chosen from the contract periods and today's date, before the tabs are shown.
    const int selected = SelectContractTab(periods, CurrentDate());
    m_page.showContractTabs(labels, selected,
                            name + QStringLiteral(" has ") + QString::number(list.rowCount()) +
                                QStringLiteral(" contracts"));
    // Called directly so the list's current row and the contract details follow the chosen tab.
    tabContractsChange(selected);
}

void ContractCommands::tabContractsChange(int index) {
    Dataset& list = contracts();
    // Out-of-range indexes, such as -1 when no tab exists, are ignored.
    if (index < 0 || index >= list.rowCount())
        return;
    // The current row is reached by stepping from the first row; the other methods read the
    // selected contract's fields from that row.
    list.first();
    for (int step = 0; step < index; ++step)
        list.next();
    showSelectedContract();
}

void ContractCommands::showSelectedContract() {
    const Dataset& list = contracts();
    if (list.isEmpty())
        return;
    DbAction::run([&] {
        QString transferredFrom;
        const QVariant from = list.value(QStringLiteral("TransferredFromTenantID"));
        // A null or 0 value means the contract was not transferred. If the tenant row is not
        // found, the name stays empty.
        if (!from.isNull() && from.toLongLong() != 0) {
            QSqlQuery tenant = Sql::exec(
                Connections::main(),
                QStringLiteral("SELECT FirstName, LastName FROM Tenant WHERE TenantID = ?"), {from});
            if (tenant.next())
                transferredFrom = tenant.value(0).toString() + QLatin1Char(' ') + tenant.value(1).toString();
        }
        QStringList schedule;
        // Only contracts flagged Complex show a schedule, one line per row: the due date, three
        // spaces and the amount.
        if (list.flag(QStringLiteral("Complex")))
            for (const ContractSchedule::Row& row :
                 ContractSchedule::rows(list.value(QStringLiteral("ContractID")).toLongLong()))
                schedule << Regional::formatShortDate(row.dueDate) + QStringLiteral("   ") +
                                MoneyDisplay::text(row.rentAmount);
        m_page.showContract(list, transferredFrom, schedule);
    });
    m_page.enableContractButtons(true);
}

void ContractCommands::selectContract(qint64 contractId) {
    Dataset& list = contracts();
    const qint64 tenantId = m_context.tenants().selectedTenantId();
    if (!list.isOpen() || list.param(QStringLiteral("TenantID")).toLongLong() != tenantId)
        list.open();
    // Looks for the contract's row. A contract missing from the list, such as one just written,
    // leads to a refresh, a tab rebuild and a second search; after that it is left unselected.
    int row = -1;
    for (int i = 0; i < list.rowCount() && row < 0; ++i)
        if (list.value(i, QStringLiteral("ContractID")).toLongLong() == contractId)
            row = i;
    if (row < 0) {
        list.refresh();
        SetupContractTab(tenantId);
        for (int i = 0; i < list.rowCount() && row < 0; ++i)
            if (list.value(i, QStringLiteral("ContractID")).toLongLong() == contractId)
                row = i;
    }
    if (row < 0)
        return;
    // Rebuilds the tabs when their count no longer matches the rows, so a tab index still maps to
    // the right row.
    if (m_page.contractTabCount() != list.rowCount())
        SetupContractTab(tenantId);
    // Selecting a tab that is already current may not produce a change, so in that case the row is
    // shown directly.
    if (m_page.currentContractTab() != row)
        m_page.selectContractTab(row); // runs the tab change
    else
        tabContractsChange(row);
}

void ContractCommands::afterContractChange(qint64 selectId, bool addressesChanged) {
    TenantDatasets& tenants = m_context.tenants();
    // Steps in order: refresh the contract lookup if it is open, close the address datasets when
    // addresses may have changed, refresh the tenant, then the contract list, then reselect.
    if (tenants.sqlContractLookup->isOpen())
        tenants.sqlContractLookup->refresh();
    if (addressesChanged) {
        tenants.sqlCurrentAddress->close();
        tenants.sqlFutureAddress->close();
    }
    m_context.refreshTenant(tenants.selectedTenantId());
    // The page shows the written contract, or the one in force after a delete.
    contracts().refresh();
    // A selectId of 0 lets SetupContractTab pick the tab by date.
    if (selectId != 0)
        selectContract(selectId);
    else
        SetupContractTab(tenants.selectedTenantId());
}

bool ContractCommands::selectedContractCanBeActedOn() {
    Dataset& list = contracts();
    if (!list.isOpen() || list.isEmpty())
        return false;
    // refused starts as true, so a failed database call counts as a refusal; the result is true
    // only when the run succeeds and the property is active.
    bool refused = true;
    return DbAction::run([&] { refused = refuseInactiveProperty(); }) && !refused;
}

bool ContractCommands::refuseInactiveProperty() {
    // Looks at the BuildingID of the list's current row; for an inactive property it shows the
    // message and returns true.
    if (!PropertyIsInactive(contracts().value(QStringLiteral("BuildingID")).toLongLong()))
        return false;
    platform().showInformation(inactivePropertyMessage());
    return true;
}

// ---------------------------------------------------------------------------
// The commands

void ContractCommands::NewContract() {
    TenantDatasets& tenants = m_context.tenants();
    TfrmData* data = m_context.data();
    const qint64 tenantId = tenants.selectedTenantId();
    // Without a selected tenant or a data module there is nothing to write.
    if (tenantId == 0 || !data)
        return;
    TableCursor& cursor = *tenants.tblContract;
    qint64 written = 0;
    const bool ran = DbAction::run(
        [&] {
            if (!cursor.isOpen())
                cursor.open();
            // Appends a pending record on the contract cursor. Leaving without saving cancels it,
            // and the second function given to DbAction::run also cancels it.
            cursor.append();
            TfrmEditContract editor(TfrmEditContract::Mode::New, cursor, *data->sqlBuildingWithUnit,
                                    *data->sqlBuildingUnit, tenantId, tenantName(), m_context.window());
            editor.prepareNew(m_context.today());
            connect(&editor, &TfrmEditContract::rentalsWindowRequested, this,
                    [this] { m_context.showRentalsWindow(); });
            platform().showModal(&editor);
            if (!editor.saved()) {
                cursor.cancel();
                return;
            }
            written = editor.contractId();
        },
        [&] { cursor.cancel(); });
    // A written id of 0 means nothing was saved, so nothing is refreshed. Otherwise the new
    // contract is selected and the contract page is shown.
    if (!ran || written == 0)
        return;
    afterContractChange(written, true);
    m_context.showPage(TenantContext::ContractTab);
}

void ContractCommands::EditContract() {
    TenantDatasets& tenants = m_context.tenants();
    TfrmData* data = m_context.data();
    Dataset& list = contracts();
    if (!data || !list.isOpen() || list.isEmpty())
        return;
    TableCursor& cursor = *tenants.tblContract;
    bool saved = false;
    const bool ran = DbAction::run(
        [&] {
            if (refuseInactiveProperty())
                return;
            // A contract flagged HasBeenViewed was exported before, so editing it needs a Yes.
            if (list.flag(QStringLiteral("HasBeenViewed")) &&
                platform().ask(Platform::Icon::Confirmation,
                               QStringLiteral("This contract has already been exported to Rich Text File "
                                              "format.  Are you sure you want to edit it?"),
                               Platform::Yes | Platform::No) != Platform::Yes)
                return;
            const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
            if (!cursor.isOpen())
                cursor.open();
            // The cursor is moved to the list's selected contract. If no record is found, no
            // editor opens.
            if (!cursor.locate(QStringLiteral("ContractID"), contractId))
                return;
            TfrmEditContract editor(TfrmEditContract::Mode::Edit, cursor, *data->sqlBuildingWithUnit,
                                    *data->sqlBuildingUnit, tenants.selectedTenantId(), tenantName(),
                                    m_context.window());
            // The editor is loaded from the cursor's row before edit() puts the cursor into edit
            // mode. If the dialog closes without saving, that edit is cancelled.
            editor.loadContract(contractId, ContractRecord::fromRow(cursor));
            connect(&editor, &TfrmEditContract::rentalsWindowRequested, this,
                    [this] { m_context.showRentalsWindow(); });
            cursor.edit();
            platform().showModal(&editor);
            if (!editor.saved()) {
                cursor.cancel();
                return;
            }
            saved = true;
        },
        [&] { cursor.cancel(); });
    if (!ran || !saved)
        return;
    // Reselects the contract whose ContractID is on the list's current row.
    afterContractChange(list.value(QStringLiteral("ContractID")).toLongLong(), true);
}

void ContractCommands::DeleteContract() {
    Dataset& list = contracts();
    if (!list.isOpen() || list.isEmpty())
        return;
    const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
    // The delete goes through ContractPosting on the contract cursor. afterContractChange runs
    // whatever the answer, with 0, so the tab is again chosen by date.
    if (platform().ask(Platform::Icon::Warning, deleteQuestion(), Platform::Yes | Platform::No) ==
        Platform::Yes) {
        DbAction::run([&] {
            TableCursor& cursor = *m_context.tenants().tblContract;
            if (!cursor.isOpen())
                cursor.open();
            ContractPosting::DeleteContract(cursor, contractId);
        });
    }
    afterContractChange(0, false);
}

void ContractCommands::ExportContract() {
    Dataset& list = contracts();
    if (!list.isOpen() || list.isEmpty())
        return;
    bool refused = true;
    if (!DbAction::run([&] { refused = refuseInactiveProperty(); }) || refused)
        return;
    const qint64 contractId = list.value(QStringLiteral("ContractID")).toLongLong();
    // The export runs outside DbAction. The list is refreshed only when the export marked the
    // contract, so that the HasBeenViewed flag shows.
    const bool marked = ContractExport::run(m_context, contractId);
    // The list shows the contract again, now marked as viewed.
    DbAction::run([&] {
        if (marked)
            list.refresh();
        selectContract(contractId);
    });
}

void ContractCommands::GraphContract() {
    if (!selectedContractCanBeActedOn())
        return;
    ContractChartInput input;
    // Tenant mode with the tenant's id and name; the unit fields and the proposed period keep
    // their defaults.
    input.mode = ContractChartInput::Mode::Tenant;
    input.tenantId = m_context.tenants().selectedTenantId();
    input.tenantName = tenantName();
    TfrmContractChart chart(input, m_context.window());
    platform().showModal(&chart);
}

void ContractCommands::OpenDeposit() {
    if (!selectedContractCanBeActedOn())
        return;
    const qint64 contractId = contracts().value(QStringLiteral("ContractID")).toLongLong();
    // booksChanged is set only after the deposit window has been shown. That window can open the
    // contract editor, which runs EditContract; the page is refreshed only when the books changed.
    bool booksChanged = false;
    DbAction::run([&] {
        TfrmDeposit window(contractId, *m_context.tenants().tblContract, m_context.data(),
                           m_context.window());
        window.setContractEditor([this] { EditContract(); });
        platform().showModal(&window);
        booksChanged = window.booksChanged();
    });
    if (booksChanged)
        afterContractChange(contractId, false);
}
