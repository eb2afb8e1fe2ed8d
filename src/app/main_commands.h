#pragma once

#include <QObject>

class CommandRegistry;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The commands of the main window: its menu and its tool bar. Each command is
// one action, shared by its menu item and its tool bar button (the button
// shows the action's short caption, image and hint). Every action starts
// disabled; an action is enabled when the main window connects it to its own
// handler or when a subsystem registers a command under its object name.
class MainCommands : public QObject {
    Q_OBJECT
public:
    explicit MainCommands(QMainWindow* window);

    // File
    QAction* TenantRecycleBin1;
    QAction* N7; // "&Backup Database"
    QAction* RestoreBackup1;
    QAction* DatabaseUtilities1;
    QAction* Exit1;
    // Edit
    QAction* LandlordInformation1;
    QAction* Rentals1;
    QAction* IncomeExpenses1; // handler tlbtnExpensesClick
    QAction* BatchEntries1;   // handler tlbtnBatchClick
    QAction* Preference1;
    // Reports
    QAction* RentDue1;
    QAction* AccountStatus1;
    QAction* IncomeStatement1; // "&Cash Flows" (handler IncomeStatement1Click)
    QAction* IncomeStatement2; // "&Income Statement" (handler tlbtnIncomeClick)
    QAction* Occupancy1;
    QAction* VacancyData1;      // handler tlbtnVacancyClick
    QAction* ContractsForSale1; // handler tlbtnForSaleClick
    // Information
    QMenu* Information1;
    QAction* Schedule1;            // edition code + " Calendar"
    QAction* VIZOffCampusHousing1; // the school's name
    // Help
    QAction* Contents1; // tag 1
    QAction* Index2;    // tag 2
    QAction* About1;
    // Tool bar only
    QAction* NewTenant1;    // "New"
    QAction* EditTenant1;   // "Edit"
    QAction* DeleteTenant1; // "Delete"
    QAction* HOA1;          // "HOA"

    QToolBar* ToolBar1;

    // Puts each registered command behind the action of the same object name:
    // the action takes the command's caption, runs its handler and is enabled.
    void bind(const CommandRegistry& registry);
    // Shows the Information menu only when at least one of its items is shown.
    void updateInformationMenu();
    // Every action of the menu and the tool bar.
    QList<QAction*> allActions() const;

private:
    QAction* command(const QString& text, const QString& objectName);
    void putOnToolBar(QAction* action, const QString& caption, const QString& image, const QString& hint,
                      const QString& buttonName);
    void buildMenus(QMainWindow* window);
    void buildToolBar(QMainWindow* window);

    QList<QAction*> m_actions;
};
