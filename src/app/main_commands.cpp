/*
 * Builds the main window's menu bar and tool bar from one set of actions, then ties those actions
 * to registered commands. Every action is made through command(), which parents it to this object
 * and records it in m_actions. The constructor builds the menus first, then the tool bar, then
 * disables everything in that list. The tool bar reuses the Edit and Reports actions made in
 * buildMenus, so buildToolBar has to run after buildMenus. Later, bind() enables only the actions
 * whose object name the registry knows, and allActions() hands out the same list.
 */
#include "app/main_commands.h"

#include "app/app_images.h"
#include "common/command_registry.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

MainCommands::MainCommands(QMainWindow* window) : QObject(window) {
    // This must come first: buildMenus creates the Edit and Reports actions that buildToolBar
    // places on the tool bar, and before that those pointers hold no action.
    buildMenus(window);
    buildToolBar(window);
    // Everything starts greyed out. The main window's connectCommands and bind() each enable only
    // the actions they connect, so an action with no handler stays disabled.
    for (QAction* action : m_actions)
        action->setEnabled(false);
}

// Every action of this class passes through here, so m_actions holds each menu and tool bar action
// once, in creation order. The object name is the key bind() looks up in the registry.
QAction* MainCommands::command(const QString& text, const QString& objectName) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    m_actions << action;
    return action;
}

void MainCommands::buildMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    TenantRecycleBin1 = command(QStringLiteral("&Tenant Recycle Bin"), QStringLiteral("TenantRecycleBin1"));
    N7 = command(QStringLiteral("&Backup Database"), QStringLiteral("N7"));
    RestoreBackup1 = command(QStringLiteral("&Restore Backup Database"), QStringLiteral("RestoreBackup1"));
    DatabaseUtilities1 =
        command(QStringLiteral("&Database Utilities..."), QStringLiteral("DatabaseUtilities1"));
    Exit1 = command(QStringLiteral("E&xit"), QStringLiteral("Exit1"));
    file->addAction(TenantRecycleBin1);
    file->addSeparator();
    file->addActions({N7, RestoreBackup1, DatabaseUtilities1});
    file->addSeparator();
    file->addAction(Exit1);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    LandlordInformation1 =
        command(QStringLiteral("&Landlord Information"), QStringLiteral("LandlordInformation1"));
    Rentals1 = command(QStringLiteral("&Rentals"), QStringLiteral("Rentals1"));
    IncomeExpenses1 = command(QStringLiteral("&Income/Expenses"), QStringLiteral("IncomeExpenses1"));
    BatchEntries1 = command(QStringLiteral("&Batch Entries"), QStringLiteral("BatchEntries1"));
    Preference1 = command(QStringLiteral("&Preferences..."), QStringLiteral("Preference1"));
    edit->addActions({LandlordInformation1, Rentals1, IncomeExpenses1, BatchEntries1});
    edit->addSeparator();
    edit->addAction(Preference1);

    QMenu* reports = bar->addMenu(QStringLiteral("&Reports"));
    reports->setObjectName(QStringLiteral("Reports1"));
    RentDue1 = command(QStringLiteral("&Rent Due Report"), QStringLiteral("RentDue1"));
    AccountStatus1 = command(QStringLiteral("&Account Status"), QStringLiteral("AccountStatus1"));
    IncomeStatement1 = command(QStringLiteral("&Cash Flows"), QStringLiteral("IncomeStatement1"));
    IncomeStatement2 = command(QStringLiteral("&Income Statement"), QStringLiteral("IncomeStatement2"));
    Occupancy1 = command(QStringLiteral("&Occupancy Data"), QStringLiteral("Occupancy1"));
    VacancyData1 = command(QStringLiteral("&Vacancy Data"), QStringLiteral("VacancyData1"));
    ContractsForSale1 = command(QStringLiteral("Contracts &For Sale"), QStringLiteral("ContractsForSale1"));
    reports->addActions({RentDue1, AccountStatus1, IncomeStatement1, IncomeStatement2});
    reports->addSeparator();
    reports->addActions({Occupancy1, VacancyData1, ContractsForSale1});

    Information1 = bar->addMenu(QStringLiteral("&Information"));
    Information1->setObjectName(QStringLiteral("Information1"));
    // The leading space is intentional: applyEdition later replaces this text with the edition
    // code followed by " Calendar".
    Schedule1 = command(QStringLiteral(" Calendar"), QStringLiteral("Schedule1"));
    // This starts with no caption. applySettings sets the school name as its text, and
    // applyEdition shows it only when a school URL is set.
    VIZOffCampusHousing1 = command(QString(), QStringLiteral("VIZOffCampusHousing1"));
    VIZOffCampusHousing1->setToolTip(QStringLiteral("Requires internet connection"));
    VIZOffCampusHousing1->setStatusTip(QStringLiteral("Requires internet connection"));
    // A QMenu does not show its actions' tool tips by default; this lets the "Requires internet
    // connection" hint appear.
    Information1->setToolTipsVisible(true);
    Information1->addActions({Schedule1, VIZOffCampusHousing1});

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    Contents1 = command(QStringLiteral("&Contents"), QStringLiteral("Contents1"));
    // The data value is what connectCommands reads back and passes to Index2Click, which uses it
    // to choose what the help window shows. Contents carries 1 and Index carries 2.
    Contents1->setData(1);
    Index2 = command(QStringLiteral("&Index"), QStringLiteral("Index2"));
    Index2->setData(2);
    About1 = command(QStringLiteral("&About..."), QStringLiteral("About1"));
    help->addActions({Contents1, Index2});
    help->addSeparator();
    help->addAction(About1);
}

// The button shows the icon text under its image, so the short caption (for example "Inc/Exp") can
// differ from the menu text. Because the icon text is set explicitly, it stays when bind() later
// changes the action's text.
void MainCommands::putOnToolBar(QAction* action, const QString& caption, const QString& image,
                                const QString& hint, const QString& buttonName) {
    action->setIconText(caption);
    // Images are looked up under the toolbar prefix; for example, "rent-due" becomes
    // "toolbar/rent-due".
    action->setIcon(AppImages::icon(QStringLiteral("toolbar/") + image));
    action->setToolTip(hint);
    ToolBar1->addAction(action);
    // widgetForAction only has a button once addAction has made one, so the button name can only
    // be set after the action is added.
    ToolBar1->widgetForAction(action)->setObjectName(buttonName);
}

void MainCommands::buildToolBar(QMainWindow* window) {
    ToolBar1 = window->addToolBar(QStringLiteral("Tool Bar"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(24, 24));
    // A compact caption font, so that all fifteen buttons fit an 800-pixel window.
    QFont captions = ToolBar1->font();
    // The caption font is scaled by 0.85; for example, a 10-point font becomes 8.5 points.
    captions.setPointSizeF(captions.pointSizeF() * 0.85);
    ToolBar1->setFont(captions);

    // These four actions are made only here and never added to a menu, so they exist only as tool
    // bar buttons.
    NewTenant1 = command(QStringLiteral("New"), QStringLiteral("NewTenant1"));
    EditTenant1 = command(QStringLiteral("Edit"), QStringLiteral("EditTenant1"));
    DeleteTenant1 = command(QStringLiteral("Delete"), QStringLiteral("DeleteTenant1"));
    HOA1 = command(QStringLiteral("HOA"), QStringLiteral("HOA1"));

    putOnToolBar(NewTenant1, QStringLiteral("New"), QStringLiteral("new"),
                 QStringLiteral("Enter a New Tenant"), QStringLiteral("tlbtnNew"));
    putOnToolBar(EditTenant1, QStringLiteral("Edit"), QStringLiteral("edit"),
                 QStringLiteral("Edit the Selected Tenant"), QStringLiteral("tlbtnEdit"));
    putOnToolBar(DeleteTenant1, QStringLiteral("Delete"), QStringLiteral("delete"),
                 QStringLiteral("Delete the Selected Tenant"), QStringLiteral("tlbtnDelete"));
    ToolBar1->addSeparator();
    // This action is the same object as the Edit menu item, so enabling it, disabling it or
    // renaming its text changes both places.
    putOnToolBar(LandlordInformation1, QStringLiteral("Landlord"), QStringLiteral("landlord"),
                 QStringLiteral("Edit Landlord Information"), QStringLiteral("tlbtnLandlord"));
    putOnToolBar(Rentals1, QStringLiteral("Rentals"), QStringLiteral("rentals"),
                 QStringLiteral("Edit Rentals"), QStringLiteral("tlbtnRentals"));
    putOnToolBar(IncomeExpenses1, QStringLiteral("Inc/Exp"), QStringLiteral("expenses"),
                 QStringLiteral("Edit Property Expenses and Miscellaneous Income"),
                 QStringLiteral("tlbtnExpenses"));
    putOnToolBar(BatchEntries1, QStringLiteral("Batch"), QStringLiteral("batch"),
                 QStringLiteral("Process Batch Entries"), QStringLiteral("tlbtnBatch"));
    ToolBar1->addSeparator();
    putOnToolBar(RentDue1, QStringLiteral("Rent Due"), QStringLiteral("rent-due"),
                 QStringLiteral("Rent Due Report"), QStringLiteral("tlbtnRentDue"));
    putOnToolBar(AccountStatus1, QStringLiteral("Status"), QStringLiteral("status"),
                 QStringLiteral("Account Status Report"), QStringLiteral("tlbtnStatus"));
    putOnToolBar(IncomeStatement1, QStringLiteral("$ Flows"), QStringLiteral("cash-flows"),
                 QStringLiteral("Cash Flows Report"), QStringLiteral("tlbtnCashFlows"));
    putOnToolBar(IncomeStatement2, QStringLiteral("Income"), QStringLiteral("income"),
                 QStringLiteral("Income Statement"), QStringLiteral("tlbtnIncome"));
    ToolBar1->addSeparator();
    putOnToolBar(Occupancy1, QStringLiteral("Occpncy"), QStringLiteral("occupancy"),
                 QStringLiteral("Occupancy Data"), QStringLiteral("tlbtnOccupancy"));
    putOnToolBar(VacancyData1, QStringLiteral("Vacancy"), QStringLiteral("vacancy"),
                 QStringLiteral("Vacancy Data"), QStringLiteral("tlbtnVacancy"));
    putOnToolBar(ContractsForSale1, QStringLiteral("For Sale"), QStringLiteral("for-sale"),
                 QStringLiteral("Contracts For Sale"), QStringLiteral("tlbtnForSale"));
    ToolBar1->addSeparator();
    putOnToolBar(HOA1, QStringLiteral("HOA"), QStringLiteral("hoa"),
                 QStringLiteral("Homeowners Associations"), QStringLiteral("tlbtnHOA"));
}

// Actions with no registered command are skipped and keep whatever state they have: disabled,
// unless the main window connected them itself.
void MainCommands::bind(const CommandRegistry& registry) {
    for (QAction* action : std::as_const(m_actions)) {
        const CommandRegistry::Command* command = registry.find(action->objectName());
        if (!command)
            continue;
        // The registry's caption replaces the menu text set in buildMenus.
        action->setText(command->caption);
        const QString name = command->objectName;
        // The name is captured by value and the registry by reference, so the registry must
        // outlive these actions.
        connect(action, &QAction::triggered, this, [&registry, name] { registry.trigger(name); });
        action->setEnabled(true);
    }
}

void MainCommands::updateInformationMenu() {
    // applyEdition calls this after it sets the visibility of the calendar and school items. With
    // both items hidden, the whole menu disappears from the menu bar.
    Information1->menuAction()->setVisible(Schedule1->isVisible() || VIZOffCampusHousing1->isVisible());
}

QList<QAction*> MainCommands::allActions() const {
    return m_actions;
}
