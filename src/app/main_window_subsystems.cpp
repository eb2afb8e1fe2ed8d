// The main window's links to the windows and commands of the subsystems:
// tenants, notes, contracts, landlords, rentals, the initial setup and the
// first-run check.
#include "app/contract_commands.h"
#include "app/initial_setup_window.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/notes_controller.h"
#include "app/rent_controller.h"
#include "app/tenant_browser.h"
#include "app/tenant_commands.h"
#include "app/tenant_pane.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/maintenance_commands_ui.h"
#include "data/tenant_datasets.h"
#include "people/landlord_window.h"
#include "platform/platform.h"
#include "property/unit_window.h"

#include <QAction>
#include <QTimer>

void TfrmMain::connectSubsystems() {
    m_tenantCommands = new TenantCommands(*this);
    m_notesController = new NotesController(*this);
    m_contractCommands = new ContractCommands(*this);
    new RentController(*this);
    new MaintenanceCommands(m_commands->N7, m_commands->RestoreBackup1, m_commands->DatabaseUtilities1, this);
    connect(m_tenantCommands, &TenantCommands::writeContractRequested, m_contractCommands,
            &ContractCommands::NewContract);
    connect(m_tenantBrowser, &TenantBrowser::rentalsWindowRequested, this, &TfrmMain::Rentals1Click);

    connect(m_commands->LandlordInformation1, &QAction::triggered, this,
            &TfrmMain::LandlordInformation1Click);
    m_commands->LandlordInformation1->setEnabled(true);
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

void TfrmMain::LandlordInformation1Click() {
    TfrmData* data = TfrmData::instance();
    if (!data)
        return;
    TfrmLandlord window(*data, this);
    platform().showModal(&window);
}

void TfrmMain::Rentals1Click() {
    if (m_rentals)
        platform().showModal(m_rentals);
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
        m_tenantCommands->NewTenant1Click();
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
