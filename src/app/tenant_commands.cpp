#include "app/tenant_commands.h"

#include "app/main_window.h"

TenantCommands::TenantCommands(TfrmMain& main) : QObject(&main), m_main(main) {}

void TenantCommands::NewTenant1Click() {}

void TenantCommands::EditTenant1Click() {}

void TenantCommands::DeleteTenant1Click() {}

void TenantCommands::TenantRecycleBin1Click() {}
