#pragma once

class TenantContext;

// Registers the database maintenance commands of the File menu: "&Backup
// Database" (N7), "&Restore Backup Database" (RestoreBackup1) and "&Database
// Utilities..." (DatabaseUtilities1). A restore that succeeds closes the main
// window, which ends this run while the restarted program opens the restored
// books.
void registerMaintenanceCommands(TenantContext& context);
