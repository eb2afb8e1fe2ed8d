/*
 * Adds three File-menu commands to the tenant context's registry. Backup runs directly, while
 * restore and the utilities dialog go through handlers that hold a reference to the context, so
 * the context must outlive the registered commands.
 */
#include "data/maintenance_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "data/backup_command.h"
#include "data/database_util_window.h"
#include "data/restore_command.h"
#include "platform/platform.h"

#include <QWidget>

namespace {

void RestoreBackup1Click(TenantContext& context) {
    // The main window is closed only when the restore reports Restored and a window exists, so a
    // cancelled or failed restore leaves the program running.
    if (RestoreCommand::run() == RestoreCommand::Outcome::Restored && context.window())
        context.window()->close();
}

void DatabaseUtilities1Click(TenantContext& context) {
    // The dialog lives on the stack, parented to the main window, and is destroyed when the modal
    // call returns.
    TfrmDatabaseUtil utilities(context.window());
    platform().showModal(&utilities);
}

} // namespace

void registerMaintenanceCommands(TenantContext& context) {
    CommandRegistry& commands = context.commands();
    commands.add(QStringLiteral("N7"), QStringLiteral("&Backup Database"), [] { BackupCommand::run(); });
    commands.add(QStringLiteral("RestoreBackup1"), QStringLiteral("&Restore Backup Database"),
                 [&context] { RestoreBackup1Click(context); });
    commands.add(QStringLiteral("DatabaseUtilities1"), QStringLiteral("&Database Utilities..."),
                 [&context] { DatabaseUtilities1Click(context); });
}
