#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// The database maintenance commands of the File menu: "&Backup Database",
// "&Restore Backup Database" and "&Database Utilities...". A restore that
// succeeds closes the main window, which ends this run while the restarted
// program opens the restored books.
class MaintenanceCommands : public QObject {
    Q_OBJECT
public:
    // Connects and enables the three actions; `mainWindow` is the window a
    // restore closes and the parent of the utilities window.
    MaintenanceCommands(QAction* backup, QAction* restore, QAction* utilities, QWidget* mainWindow);

public slots:
    void N7Click();
    void RestoreBackup1Click();
    void DatabaseUtilities1Click();

private:
    QPointer<QWidget> m_mainWindow;
};
