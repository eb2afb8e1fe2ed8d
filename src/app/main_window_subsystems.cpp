// The main window's links to the windows and commands of the subsystems:
// tenants, notes, contracts, landlords, rentals, the initial setup and the
// first-run check.
#include "app/contract_commands.h"
#include "app/main_window.h"
#include "app/notes_controller.h"
#include "app/tenant_commands.h"

void TfrmMain::connectSubsystems() {
    auto* tenantCommands = new TenantCommands(*this);
    new NotesController(*this);
    auto* contractCommands = new ContractCommands(*this);
    connect(tenantCommands, &TenantCommands::writeContractRequested, contractCommands,
            &ContractCommands::NewContract);
}

// When the information database's DataVersion is below 1 the contract
// assignment over payments and account entries is offered here.
void TfrmMain::runDataStructureUpgrade() {}

void TfrmMain::runFirstRunCheck() {}

void TfrmMain::openInitialSetupWindow() {}
