/*
 * Drives the tenant list and everything that follows the selected tenant. The first rebuildList
 * sets m_started, and only then do drop-down and pane signals rebuild the list. A rebuild goes
 * through changeList, which turns selection reactions off and shows the busy cursor, runs the
 * change under DbAction, and then restores reactions, which refreshes the pages once. Each move of
 * sqlTenant's current row reaches sqlTenantAfterScroll, which scrolls the grid and, with reactions
 * on, emits tenantRefreshed and updates the title, Tenant page, commands and captions. beginBusy
 * and endBusy do not nest, so refreshPages also ends the busy state its caller began.
 */
#include "app/tenant_browser.h"

#include "accounts/account_page.h"
#include "accounts/rent_page.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/product_page.h"
#include "app/tenant_grid.h"
#include "app/tenant_pane.h"
#include "common/regional.h"
#include "common/text_helpers.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_page.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "people/notes_page.h"
#include "people/tenant_page.h"
#include "people/tenant_views.h"
#include "platform/platform.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace {

TenantViews::PostalAddress addressOf(const Dataset& rows) {
    return {rows.text(QStringLiteral("AddressLine1")), rows.text(QStringLiteral("AddressLine2")),
            rows.text(QStringLiteral("City")), rows.text(QStringLiteral("State")),
            rows.text(QStringLiteral("Zip"))};
}

bool hasCurrentContract(const Dataset& currentRental) {
    return currentRental.isOpen() && !currentRental.isEmpty();
}

} // namespace

TenantBrowser::TenantBrowser(TfrmMain& main) : QObject(&main), m_main(main) {
    TenantPane* pane = main.tenantPane();
    TenantPage* page = main.tenantPage();
    ProductPage* product = main.productPage();

    // Changes that arrive before the first build are ignored, so filling the drop-downs during
    // start-up does not rebuild the list.
    connect(pane->cboTenantList, &QComboBox::currentIndexChanged, this, [this] {
        if (m_started)
            cboTenantListChange();
    });
    connect(pane->cboRental, &QComboBox::currentIndexChanged, this, [this] {
        if (m_started)
            cboRentalChange();
    });
    connect(pane, &TenantPane::dayCountViewRelabelled, this, [this] {
        if (m_started)
            cboTenantListChange();
    });
    connect(pane, &TenantPane::rentalUnitChanged, this, [this] {
        if (m_started)
            cboRentalChange();
    });
    connect(pane->grdTenant, &TenantGrid::tenantRowChosen, this, &TenantBrowser::grdTenantRowChosen);
    // Double-clicks do nothing while the list is empty.
    connect(pane->grdTenant, &TenantGrid::rowDoubleClicked, this, [this] {
        if (tenantsListed())
            emit editTenantRequested();
    });
    connect(main.tenants()->sqlTenant, &Dataset::afterScroll, this, &TenantBrowser::sqlTenantAfterScroll);

    connect(product, &ProductPage::tenantsLinkClicked, this, &TenantBrowser::lnkTenantsClick);
    connect(product, &ProductPage::rentalLinkClicked, this, &TenantBrowser::lnkRentalClick);
    connect(product, &ProductPage::addTenantLinkClicked, this, &TenantBrowser::addTenantRequested);

    connect(page, &TenantPage::eMailClicked, this, &TenantBrowser::lnkEMailClick);
    connect(page, &TenantPage::mapClicked, this, &TenantBrowser::btnMapClick);
    connect(page, &TenantPage::rentalAddressDoubleClicked, this, [this] {
        if (tenantsListed())
            emit rentalsWindowRequested();
    });
    connect(page, &TenantPage::tenantDataDoubleClicked, this, [this] {
        if (tenantsListed())
            emit editTenantRequested();
    });
}

// ---------------------------------------------------------------------------
// The list

void TenantBrowser::cboTenantListChange() {
    // The condition is kept for every later rebuild, while the rental filter is read fresh on each
    // rebuild.
    m_viewCondition = TenantViews::viewCondition(m_main.tenantPane()->cboTenantList->currentIndex());
    SetTenantSQLStatement();
}

void TenantBrowser::cboRentalChange() {
    SetTenantSQLStatement();
}

void TenantBrowser::SetTenantSQLStatement() {
    // Id 0 asks for no particular tenant, so rowToSelect falls back to the grid's first row.
    rebuildList(0);
}

void TenantBrowser::ResetAllTenantInfo() {
    // Passing the current id keeps the selection when the tenant is still listed after the
    // rebuild.
    rebuildList(currentTenantId());
}

void TenantBrowser::showAllAndSelect(qint64 tenantId) {
    TenantPane* pane = m_main.tenantPane();
    {
        // Blocking signals stops each drop-down change from causing its own rebuild. The single
        // rebuild below uses the new condition.
        const QSignalBlocker views(pane->cboTenantList);
        const QSignalBlocker rentals(pane->cboRental);
        pane->selectTenantView(TenantViews::AllTenants);
        pane->selectRental(0);
    }
    m_viewCondition = TenantViews::viewCondition(TenantViews::AllTenants);
    rebuildList(tenantId);
}

void TenantBrowser::rebuildList(qint64 selectId) {
    // Any explicit rebuild marks the browser as started, so later drop-down changes rebuild too.
    m_started = true;
    changeList([this, selectId] {
        // Rental unit 0 means no rental filter, which is passed as nullopt.
        const qint64 unit = m_main.tenantPane()->selectedRentalUnit();
        // The list opens on the tenant to select, so that the pages' datasets
        // follow it once.
        showPagesFor(TenantViews::openTenantList(
            *m_main.tenants(), m_viewCondition, unit != 0 ? std::optional<qint64>(unit) : std::nullopt,
            [this, selectId](const Dataset& list) { return rowToSelect(list, selectId); }));
    });
}

int TenantBrowser::rowToSelect(const Dataset& list, qint64 selectId) const {
    // A negative row, for an id that is not listed or is 0, falls to the grid's first row. For
    // example, tenant 42 hidden by the new view selects the first tenant.
    const int row = selectId != 0 ? list.rowOf(QStringLiteral("TenantID"), selectId) : -1;
    // The grid sorts in the user's language: its first row is the first tenant.
    return row >= 0 ? row : m_main.tenantPane()->grdTenant->firstTenantRow();
}

void TenantBrowser::refreshTenant(qint64 tenantId) {
    Dataset* list = m_main.tenants()->sqlTenant;
    const qint64 selected = currentTenantId();
    changeList([&] {
        // The single-row refresh needs an open list, a non-zero id and a row that refreshRow
        // finds. Otherwise the whole list is rebuilt, keeping the selected tenant.
        if (list->isOpen() && tenantId != 0 && list->refreshRow(tenantId)) {
            // The refreshed row may move in the list, so the previously selected tenant is located
            // again, or the first row when it has left the view.
            list->setCurrentRow(rowToSelect(*list, selected));
            showPagesFor(tenantsListed());
        } else {
            // This nests a second changeList inside the first. That inner call sees reactions
            // already off and leaves them off, so only the outer call refreshes the pages.
            rebuildList(selected);
        }
    });
}

void TenantBrowser::changeList(const std::function<void()>& change) {
    // Remembers the earlier state, so a nested call never switches reactions on early and a caller
    // that had them off keeps them off.
    const bool reactions = m_scrollActive;
    beginBusy();
    ActivateTenantScroll(false);
    DbAction::run(change);
    if (reactions)
        ActivateTenantScroll(true);
    // Usually this does nothing, since turning reactions on ran refreshPages, which already ended
    // the busy state. It matters when reactions were off.
    endBusy();
}

void TenantBrowser::showPagesFor(bool listed) {
    QTabWidget* pages = m_main.pageControl();
    ProductPage* product = m_main.productPage();
    // With tenants listed, every tab is shown and the no-tenant panel is hidden.
    if (listed) {
        for (int page = 0; page < pages->count(); ++page)
            pages->setTabVisible(page, true);
        product->hideNoTenantPanel();
        return;
    }
    // The product tab is shown and made current before the others are hidden, so the current tab
    // is never one being hidden.
    pages->setTabVisible(TfrmMain::ProductTab, true);
    pages->setCurrentIndex(TfrmMain::ProductTab);
    for (int page = 0; page < pages->count(); ++page)
        if (page != TfrmMain::ProductTab)
            pages->setTabVisible(page, false);
    // True selects the text for tenants that the drop-downs exclude; any other case shows the "no
    // tenants entered" text.
    product->showNoTenantPanel(TenantViews::noTenantCase() == TenantViews::NoTenantCase::CriteriaExcludeAll);
}

void TenantBrowser::ActivateTenantScroll(bool on) {
    m_scrollActive = on;
    // Turning reactions off refreshes nothing. Turning them on refreshes once to catch up with
    // moves made while they were off.
    if (on)
        refreshPages();
}

bool TenantBrowser::selectTenant(qint64 tenantId) {
    Dataset* list = m_main.tenants()->sqlTenant;
    if (!list->isOpen())
        return false;
    // A tenant that is already selected returns true without moving. Id 0 always goes to locate.
    if (tenantId != 0 && currentTenantId() == tenantId)
        return true;
    beginBusy();
    // A successful locate moves the current row, which through afterScroll refreshes the pages
    // when reactions are on.
    const bool found = list->locate(QStringLiteral("TenantID"), tenantId);
    endBusy();
    return found;
}

qint64 TenantBrowser::currentTenantId() const {
    return m_main.tenants()->selectedTenantId();
}

QString TenantBrowser::currentTenantName() const {
    return tenantsListed() ? TenantViews::tenantName(*m_main.tenants()->sqlTenant) : QString();
}

bool TenantBrowser::tenantsListed() const {
    const Dataset* list = m_main.tenants()->sqlTenant;
    return list->isOpen() && !list->isEmpty();
}

void TenantBrowser::grdTenantRowChosen(int tenantRow) {
    Dataset* list = m_main.tenants()->sqlTenant;
    // Negative rows and the row already current are ignored, so no redundant move or refresh
    // happens.
    if (tenantRow < 0 || tenantRow == list->currentRow())
        return;
    beginBusy();
    list->setCurrentRow(tenantRow);
    endBusy();
}

// ---------------------------------------------------------------------------
// The after-selection refresh

void TenantBrowser::sqlTenantAfterScroll() {
    // The grid follows the list even while reactions are off.
    m_main.tenantPane()->grdTenant->showTenantRow(m_main.tenants()->sqlTenant->currentRow());
    if (m_scrollActive)
        refreshPages();
}

void TenantBrowser::refreshPages() {
    // With an empty list, the name is empty and the title is just "Marvane".
    const bool listed = tenantsListed();
    const QString name = currentTenantName();
    // When a tenantRefreshed slot raises DbError, the remaining steps of this lambda are skipped.
    DbAction::run([&] {
        // The Rent, Contract, Account and Notes pages follow the tenant here.
        emit tenantRefreshed(currentTenantId());
        m_main.setWindowTitle(listed ? QStringLiteral("Marvane - ") + name : QStringLiteral("Marvane"));
        if (listed)
            showTenantInformation(name);
        else
            m_main.tenantPage()->clearTenant();
        enableTenantCommands();
        setGroupCaptions(listed ? name : QString());
    });
    // Ends the busy state opened by whatever moved the selection, such as changeList or
    // grdTenantRowChosen.
    endBusy();
}

void TenantBrowser::showTenantInformation(const QString& name) {
    TenantDatasets& tenants = *m_main.tenants();
    const Dataset& list = *tenants.sqlTenant;
    // A rental query with SQL is reopened when it is closed or still bound to a different tenant
    // id. One with empty SQL is left alone.
    const QVariant tenantId = list.value(QStringLiteral("TenantID"));
    // The rental queries follow the list; they are opened here when they
    // have not followed it yet.
    for (Dataset* rental : {tenants.sqlCurrentAddress, tenants.sqlFutureAddress})
        if (!rental->sql().isEmpty() &&
            (!rental->isOpen() || rental->param(QStringLiteral("TenantID")) != tenantId))
            rental->open();

    TenantPage* page = m_main.tenantPage();
    const Dataset& current = *tenants.sqlCurrentAddress;
    if (hasCurrentContract(current)) {
        // The line reads, for example, "Ann Lee is living in - Oak Court: 4B", followed by both
        // season rents and the contract's end date.
        page->showCurrentContract(name + QStringLiteral(" is living in - ") +
                                      current.text(QStringLiteral("BuildingName")) + QStringLiteral(": ") +
                                      current.text(QStringLiteral("UnitName")),
                                  MoneyDisplay::text(current.money(QStringLiteral("SSRent"))),
                                  MoneyDisplay::text(current.money(QStringLiteral("FWRent"))),
                                  Regional::formatShortDate(current.date(QStringLiteral("EndDate"))));
        page->showTransferNote(
            TenantViews::transferNote(current.value(QStringLiteral("TransferredFromTenantID"))));
        page->showRentalAddress(addressOf(current), current.text(QStringLiteral("PhoneNumber")));
    } else {
        // Without a current contract, the transfer note and rental address are cleared as well.
        page->hideCurrentContract();
        page->showTransferNote(QString());
        page->showRentalAddress({}, QString());
    }
    // Contact details and the permanent address come from sqlSelectedTenant, not from the list
    // row.
    const Dataset& own = *tenants.sqlSelectedTenant;
    page->showContact(own.text(QStringLiteral("EMail")), own.text(QStringLiteral("CellPhone")));
    page->showPermanentAddress(addressOf(own), own.text(QStringLiteral("PhoneNumber")));
    page->showOtherContact(own.text(QStringLiteral("WorkPhone")), own.text(QStringLiteral("OtherPhone")));
}

void TenantBrowser::enableTenantCommands() {
    const bool listed = tenantsListed();
    MainCommands& commands = *m_main.commands();
    TenantPane* pane = m_main.tenantPane();
    // Uses the same test as the grid and double-clicks: editing and deleting need a listed tenant.
    for (QAction* command : {commands.EditTenant1, commands.DeleteTenant1})
        command->setEnabled(listed);
    for (QPushButton* button : {pane->btnEditTenant, pane->btnDeleteTenant})
        button->setEnabled(listed);
    m_main.tenantPage()->enableTenantEditing(listed);
}

void TenantBrowser::setGroupCaptions(const QString& name) {
    m_main.tenantPage()->showTenantName(name);
    m_main.contractPage()->showTenantName(name);
    // The casts only give the three pages one element type for the list; each uses RecordPage's
    // showTenantName.
    for (RecordPage* page :
         {static_cast<RecordPage*>(m_main.rentPage()), static_cast<RecordPage*>(m_main.accountPage()),
          static_cast<RecordPage*>(m_main.notesPage())})
        page->showTenantName(name);
}

// ---------------------------------------------------------------------------
// Links and buttons

void TenantBrowser::lnkTenantsClick() {
    // The index is set with signals blocked and the handler is called directly. This rebuilds
    // exactly once, even before m_started is set or when the view was already All Tenants.
    QComboBox* views = m_main.tenantPane()->cboTenantList;
    {
        const QSignalBlocker quiet(views);
        views->setCurrentIndex(TenantViews::AllTenants);
    }
    views->setFocus(Qt::OtherFocusReason);
    cboTenantListChange();
}

void TenantBrowser::lnkRentalClick() {
    // Same pattern as lnkTenantsClick: rental 0 is the unfiltered entry, and the list is rebuilt
    // once directly.
    QComboBox* rentals = m_main.tenantPane()->cboRental;
    {
        const QSignalBlocker quiet(rentals);
        rentals->setCurrentIndex(0);
    }
    rentals->setFocus(Qt::OtherFocusReason);
    cboRentalChange();
}

void TenantBrowser::lnkEMailClick() {
    if (!tenantsListed())
        return;
    // Surrounding spaces are trimmed, and a blank address opens nothing.
    const QString address = m_main.tenants()->sqlSelectedTenant->text(QStringLiteral("EMail")).trimmed();
    if (address.isEmpty())
        return;
    platform().openDocument(QUrl(QStringLiteral("mailto:") + address));
}

void TenantBrowser::btnMapClick() {
    if (!tenantsListed())
        return;
    const TenantDatasets& tenants = *m_main.tenants();
    TenantViews::PostalAddress address;
    // The map uses the rental address when that is shown, else the permanent one. A shown rental
    // address without a current contract leaves the address empty.
    if (m_main.tenantPage()->isRentalAddressShown()) {
        if (hasCurrentContract(*tenants.sqlCurrentAddress))
            address = addressOf(*tenants.sqlCurrentAddress);
    } else {
        address = addressOf(*tenants.sqlSelectedTenant);
    }
    // Only the first address line, city, state and zip go into the map query; the second address
    // line is left out.
    MainOperations::OpenInBrowser(TextHelpers::mapQuery(programSettings().MapServiceUrl, address.addressLine1,
                                                        address.city, address.state, address.zip),
                                  QStringLiteral("web site"));
}

// ---------------------------------------------------------------------------

void TenantBrowser::beginBusy() {
    // A second beginBusy is ignored and the first endBusy ends the busy state, however many begins
    // came before.
    if (m_busy)
        return;
    m_busy = true;
    platform().setBusy(true);
}

void TenantBrowser::endBusy() {
    if (!m_busy)
        return;
    m_busy = false;
    platform().setBusy(false);
}
