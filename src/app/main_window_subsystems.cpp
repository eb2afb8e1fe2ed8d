// The main window's links to the windows and commands of the subsystems:
// landlords, rentals, the initial setup and the first-run check.
#include "app/main_window.h"

void TfrmMain::connectSubsystems() {}

// When the information database's DataVersion is below 1 the contract
// assignment over payments and account entries is offered here.
void TfrmMain::runDataStructureUpgrade() {}

void TfrmMain::runFirstRunCheck() {}

void TfrmMain::openInitialSetupWindow() {}
