/*
 * Drives the Account page for the selected tenant. The constructor connects the page's buttons to
 * the record, edit and delete handlers. It also connects the Fee dataset's scroll, open and close
 * to the detail refresh, and TenantContext::tenantChanged to tenantRefreshed, which reopens the
 * entries, recomputes the totals and rebuilds the contract list. Each successful write ends in
 * reopenEntries, which refreshes the dataset on a chosen FeeID and recomputes the totals.
 * m_entryDate and m_contractsTenantId carry state from one tenant to the next.
 */
#include "accounts/account_controller_ui.h"

#include "accounts/account_entries.h"
#include "accounts/account_entry_ui.h"
#include "accounts/account_page.h"
#include "accounts/payment_messages.h"
#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "contracts/best_contract.h"
#include "contracts/contract_choices.h"
#include "data/dataset_key.h"
#include "data/tenant_datasets.h"
#include "people/tenant_name.h"

#include <algorithm>

namespace {

// The result is false for any id that no choice carries, so showContracts can start from 0 and
// fall through to the next choice.
bool listed(const QList<ContractChoice>& contracts, qint64 contractId) {
    return std::any_of(contracts.begin(), contracts.end(), [contractId](const ContractChoice& choice) {
        return choice.contractId == contractId;
    });
}

} // namespace

AccountController::AccountController(TenantContext& context, AccountPage& page)
    : QObject(&context), m_context(context), m_page(page), m_entryDate(context.today()) {
    TenantDatasets& tenants = context.tenants();
    page.showEntries(tenants.sqlFee);

    connect(&context, &TenantContext::tenantChanged, this, &AccountController::tenantRefreshed);
    connect(&page, &AccountPage::entryDateLeft, this, [this](const QDate& date) { m_entryDate = date; });
    connect(&page, &AccountPage::recordEntryClicked, this, &AccountController::SpeedButton3Click);
    connect(&page, &AccountPage::editEntryClicked, this, &AccountController::spdbtnEditFeesClick);
    connect(&page, &AccountPage::deleteEntryClicked, this, &AccountController::spdbtnDeleteFeeClick);

    Dataset* entries = tenants.sqlFee;
    connect(entries, &Dataset::afterScroll, this, &AccountController::sqlFeeAfterScroll);
    // Open and close also refresh the detail area, so it empties when the list closes.
    connect(entries, &Dataset::afterOpen, this, &AccountController::sqlFeeAfterScroll);
    connect(entries, &Dataset::afterClose, this, &AccountController::sqlFeeAfterScroll);

    // The main window selected its first tenant before this controller existed.
    DbAction::run([&] { tenantRefreshed(tenants.selectedTenantId()); });
}

void AccountController::tenantRefreshed(qint64 tenantId) {
    Dataset* entries = m_context.tenants().sqlFee;
    // The list follows the tenant; it is opened here when the tenant list opened before it.
    if (tenantId != 0 && !entries->isOpen())
        entries->open();
    // The entries are opened first, so the detail area and totals show the new tenant; the
    // remembered entry date is put back instead of today.
    sqlFeeAfterScroll();
    UpdateTotalFees();
    m_page.setEntryDate(m_entryDate);
    showContracts(tenantId);
}

void AccountController::showContracts(qint64 tenantId) {
    const QList<ContractChoice> contracts =
        tenantId > 0 ? ContractChoices::ofTenant(tenantId) : QList<ContractChoice>();
    // The user's choice stays while the list shows the same tenant (after an
    // entry was recorded); otherwise the contract in force today, else the nearest one.
    qint64 selected = tenantId == m_contractsTenantId ? m_page.selectedContractId() : 0;
    // For example, after an entry is recorded for the same tenant, the user's pick stays when it
    // is still listed. For a new tenant, selection starts at 0, moves to BestContractByDate's
    // contract, and then to the first listed contract if that one is not in the list.
    if (!listed(contracts, selected))
        selected = tenantId > 0 ? BestContractByDate(tenantId, m_context.today()) : 0;
    if (!listed(contracts, selected) && !contracts.isEmpty())
        selected = contracts.front().contractId;
    // Set only after the choice is made, so the next call for this tenant keeps the user's pick.
    m_contractsTenantId = tenantId;
    m_page.showContracts(contracts, selected);

    QString noContract;
    // The notice is filled only for a real tenant with no contracts; otherwise the empty text
    // clears it. Recording stays disabled until there is a contract.
    if (tenantId > 0 && contracts.isEmpty()) {
        const TenantName tenant = TenantName::of(tenantId);
        noContract = PaymentMessages::noContractAtAll(tenant.firstName, tenant.lastName);
    }
    m_page.showNoContract(noContract);
    m_page.enableRecordEntry(!contracts.isEmpty());
}

// The totals use the context's current tenant, not tenantRefreshed's argument; with no tenant they
// fall back to a default AccountTotals.
void AccountController::UpdateTotalFees() {
    const qint64 tenantId = m_context.currentTenantId();
    m_page.showTotals(tenantId > 0 ? AccountEntries::totalsOf(tenantId) : AccountTotals());
}

void AccountController::sqlFeeAfterScroll() {
    m_page.showSelectedEntry();
}

qint64 AccountController::selectedFeeId() const {
    return DatasetKey::current(*m_context.tenants().sqlFee);
}

// Refresh, detail and totals run in this order inside DbAction::run; a feeId of 0 keeps the
// current selection.
void AccountController::reopenEntries(qint64 feeId) {
    DbAction::run([&] {
        DatasetKey::refreshOn(*m_context.tenants().sqlFee, feeId);
        sqlFeeAfterScroll();
        UpdateTotalFees();
    });
}

// The entry comes from the page's inputs with the current tenant set on it; recordNewEntry returns
// 0 when nothing was recorded, and focus moves to the amount only when no amount is above 0.
void AccountController::SpeedButton3Click() {
    const qint64 tenantId = m_context.currentTenantId();
    if (tenantId <= 0)
        return;
    AccountEntry entry = m_page.newEntry();
    entry.tenantId = tenantId;
    const qint64 feeId = AccountEntryUi::recordNewEntry(entry);
    if (feeId == 0) {
        if (!entry.hasAmount())
            m_page.focusAmountPaid();
        return;
    }
    // The inputs are cleared only after a successful record; the list then selects the new entry.
    m_page.clearNewEntry();
    reopenEntries(feeId);
    // The tenant's row of the list and all of the tenant's pages are read again.
    m_context.refreshTenant(tenantId);
}

// Does nothing without a selected entry; the list is reopened only when editEntry reports a
// change.
void AccountController::spdbtnEditFeesClick() {
    const qint64 feeId = selectedFeeId();
    if (feeId == 0)
        return;
    if (AccountEntryUi::editEntry(m_context.currentTenantId(), feeId, m_context.window()))
        reopenEntries(feeId);
}

void AccountController::spdbtnDeleteFeeClick() {
    const qint64 feeId = selectedFeeId();
    if (feeId == 0)
        return;
    // The list reopens with 0 because the deleted key no longer exists.
    if (AccountEntryUi::deleteEntry(feeId))
        reopenEntries(0);
    // Whatever the answer, the tenant's pages are read again.
    m_context.refreshTenant(m_context.currentTenantId());
}
