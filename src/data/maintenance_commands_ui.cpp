#include "data/maintenance_commands_ui.h"

#include "data/backup_command.h"
#include "data/database_util_window.h"
#include "data/restore_command.h"
#include "platform/platform.h"

#include <QAction>
#include <QWidget>

MaintenanceCommands::MaintenanceCommands(QAction* backup, QAction* restore, QAction* utilities,
                                         QWidget* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow) {
    connect(backup, &QAction::triggered, this, &MaintenanceCommands::N7Click);
    connect(restore, &QAction::triggered, this, &MaintenanceCommands::RestoreBackup1Click);
    connect(utilities, &QAction::triggered, this, &MaintenanceCommands::DatabaseUtilities1Click);
    for (QAction* action : {backup, restore, utilities})
        action->setEnabled(true);
}

void MaintenanceCommands::N7Click() {
    BackupCommand::run();
}

void MaintenanceCommands::RestoreBackup1Click() {
    if (RestoreCommand::run() == RestoreCommand::Outcome::Restored && m_mainWindow)
        m_mainWindow->close();
}

void MaintenanceCommands::DatabaseUtilities1Click() {
    TfrmDatabaseUtil utilities(m_mainWindow);
    platform().showModal(&utilities);
}
