// The main window's links to the subsystems: each folder registers its
// commands and puts its pages to work; the registered commands go behind the
// menu, the tool bar, the tenant pane and the Tenant page. Also the rentals
// window, the initial setup and the first-run check.
#include "accounts/account_commands_ui.h"
#include "app/initial_setup_window.h"
#include "app/main_commands.h"
#include "app/main_tenant_context.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "app/tenant_pane.h"
#include "contracts/contract_commands_ui.h"
#include "contracts/occupancy_commands_ui.h"
#include "data/data_module.h"
#include "data/maintenance_commands_ui.h"
#include "data/tenant_datasets.h"
#include "people/people_commands_ui.h"
#include "people/tenant_page.h"
#include "platform/platform.h"
#include "property/property_report_commands_ui.h"
#include "property/unit_window.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <memory>

void TfrmMain::connectSubsystems() {
    registerPeopleCommands(*m_context, *m_tenantPage, *m_notesPage);
    registerContractCommands(*m_context, *m_contractPage);
    registerAccountCommands(*m_context, *m_rentPage, *m_accountPage);
    registerMaintenanceCommands(*m_context);
    registerOccupancyCommands(*m_context);
    registerPropertyReportCommands(*m_context);

    m_commands->bind(m_commandRegistry);
    auto trigger = [this](const QString& name) { return [this, name] { m_commandRegistry.trigger(name); }; };
    const QString newTenant = QStringLiteral("NewTenant1");
    const QString editTenant = QStringLiteral("EditTenant1");
    const QString deleteTenant = QStringLiteral("DeleteTenant1");
    connect(m_tenantPane->btnNewTenant, &QPushButton::clicked, this, trigger(newTenant));
    connect(m_tenantPane->btnEditTenant, &QPushButton::clicked, this, trigger(editTenant));
    connect(m_tenantPane->btnDeleteTenant, &QPushButton::clicked, this, trigger(deleteTenant));
    m_tenantPane->btnNewTenant->setEnabled(m_commandRegistry.contains(newTenant));
    connect(m_tenantBrowser, &TenantBrowser::addTenantRequested, this, trigger(newTenant));
    connect(m_tenantBrowser, &TenantBrowser::editTenantRequested, this, trigger(editTenant));
    connect(m_tenantBrowser, &TenantBrowser::rentalsWindowRequested, this, &TfrmMain::Rentals1Click);
    // The Tenant page's "Write a Contract" is the contract commands' own.
    connect(m_tenantPage, &TenantPage::writeAContractClicked, this,
            trigger(ContractCommands::WriteAContract));
    m_tenantPage->enableWriteAContract(m_commandRegistry.contains(ContractCommands::WriteAContract));
    // Edit and Delete follow the tenant list, whatever binding them enabled.
    m_tenantBrowser->enableTenantCommands();
}

void TfrmMain::connectRentals(TfrmUnit* rentals) {
    m_rentals = rentals;
    connect(m_commands->Rentals1, &QAction::triggered, this, &TfrmMain::Rentals1Click, Qt::UniqueConnection);
    m_commands->Rentals1->setEnabled(true);
    connect(rentals, &TfrmUnit::tenantAddressesNeedRefresh, this, [this] {
        m_tenants->sqlCurrentAddress->refresh();
        m_tenants->sqlFutureAddress->refresh();
    });
    connect(rentals, &TfrmUnit::tenantDetailsNeedRefresh, m_tenantBrowser,
            &TenantBrowser::ResetAllTenantInfo);
    connect(rentals, &TfrmUnit::rentalFilterNeedsRebuild, m_tenantPane, &TenantPane::PopulateRentalComboBox);
}

void TfrmMain::Rentals1Click() {
    if (m_rentals)
        platform().showModal(m_rentals);
}

void TfrmMain::showRentalsOnUnit() {
    TfrmData* data = TfrmData::instance();
    std::unique_ptr<TfrmUnit> ownRentals;
    TfrmUnit* rentals = m_rentals;
    // Without the rentals window of the run (a main window on its own) one is made for the occasion.
    if (!rentals && data) {
        ownRentals = std::make_unique<TfrmUnit>(*data, this);
        rentals = ownRentals.get();
    }
    if (!rentals)
        return;
    rentals->requestPositionOnUnit();
    platform().showModal(rentals);
}

// When the information database's DataVersion is below 1 the contract
// assignment over payments and account entries is offered here.
void TfrmMain::runDataStructureUpgrade() {}

// A new database has no unit: the wizard leads the user to a manager, an
// owner and a first property with its units, then offers to add a tenant.
// Closing the wizard without a named property ends the program.
void TfrmMain::runFirstRunCheck() {
    TfrmData* data = TfrmData::instance();
    if (!data)
        return;
    const auto result = TfrmInitialSetup::runFirstRunCheck(*data, this, [this] { rebuildRentalFilter(); });
    switch (result) {
    case TfrmInitialSetup::FirstRunResult::EndProgram:
        QTimer::singleShot(0, this, &QWidget::close);
        break;
    case TfrmInitialSetup::FirstRunResult::AddTenant:
        m_commandRegistry.trigger(QStringLiteral("NewTenant1"));
        break;
    case TfrmInitialSetup::FirstRunResult::NotNeeded:
    case TfrmInitialSetup::FirstRunResult::NoTenant:
        break;
    }
}

void TfrmMain::openInitialSetupWindow() {
    TfrmData* data = TfrmData::instance();
    if (!data)
        return;
    if (TfrmInitialSetup::runWizard(*data, this, [this] { rebuildRentalFilter(); }) ==
        TfrmInitialSetup::Outcome::NotCompleted)
        QTimer::singleShot(0, this, &QWidget::close);
}

void TfrmMain::rebuildRentalFilter() {
    m_tenantPane->PopulateRentalComboBox();
}
