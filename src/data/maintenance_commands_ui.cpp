#include "data/maintenance_commands_ui.h"

#include "data/backup_command.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/database_util_window.h"
#include "data/dataset.h"
#include "data/db_error.h"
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
    const auto outcome = RestoreCommand::run([this] { refreshMainDatasets(); });
    if (outcome == RestoreCommand::Outcome::Restored && m_mainWindow)
        m_mainWindow->close();
}

void MaintenanceCommands::DatabaseUtilities1Click() {
    TfrmDatabaseUtil utilities(m_mainWindow);
    platform().showModal(&utilities);
}

// The datasets of the main window and the data module lost their statements
// when the database was closed.
void MaintenanceCommands::refreshMainDatasets() {
    QList<Dataset*> datasets;
    if (m_mainWindow)
        datasets += m_mainWindow->findChildren<Dataset*>();
    if (TfrmData* data = TfrmData::instance())
        datasets += data->findChildren<Dataset*>();
    try {
        for (Dataset* dataset : datasets)
            if (dataset->isOpen() && dataset->connectionName() == Connections::MainConnection)
                dataset->refresh();
    } catch (const DbError& failure) {
        platform().showError(failure.message());
    }
}
