#pragma once

#include "common/command_registry.h"
#include "common/tenant_context.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

class AccountPage;
class ContractPage;
class MainCommands;
class MainTenantContext;
class NotesPage;
class ProductPage;
class QSplitter;
class QTabWidget;
class RecordPage;
class RentPage;
class TenantBrowser;
class TenantDatasets;
class TenantPage;
class TenantPane;
class TfrmHelp;
class TfrmPreferences;
class TfrmUnit;

// The main window: the menu and tool bar, the tenant pane left of the splitter
// and, right of it, the product page and the selected tenant's pages (Tenant,
// Contract, Rent, Account, Notes). It opens the main database, owns the
// tenant datasets, reads every setting when it is created and writes them
// back when it closes. It lives for the whole run.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The pages of PageControl1, in their order.
    using Page = TenantContext::Page;
    using enum TenantContext::Page;

    // Opens the main database (DbError when it cannot) and builds the window
    // (FormCreate). screenSize: the size of the screen the window starts on;
    // empty for the primary screen.
    explicit TfrmMain(QSize screenSize = QSize(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The main window of the run, nullptr before it is created.
    static TfrmMain* instance();

    TenantDatasets* tenants() const { return m_tenants; }
    TenantBrowser* tenantBrowser() const { return m_tenantBrowser; }
    MainCommands* commands() const { return m_commands; }
    // The commands the subsystems registered, behind the menu, the tool bar and the pages.
    CommandRegistry& commandRegistry() { return m_commandRegistry; }
    // What the pages and their controllers know of this window.
    TenantContext& tenantContext() const;
    TenantPane* tenantPane() const { return m_tenantPane; }
    QSplitter* splitter() const { return m_splitter; }
    QTabWidget* pageControl() const { return m_pageControl; }
    ProductPage* productPage() const { return m_productPage; }
    TenantPage* tenantPage() const { return m_tenantPage; }
    ContractPage* contractPage() const { return m_contractPage; }
    RentPage* rentPage() const { return m_rentPage; }
    AccountPage* accountPage() const { return m_accountPage; }
    NotesPage* notesPage() const { return m_notesPage; }
    // The help window, nullptr until help is first shown.
    TfrmHelp* helpWindow() const;

    // The dates of the day the program started.
    QDate today() const { return m_today; }
    QDate sameDayNextMonth() const { return m_sameDayNextMonth; }
    int currentYear() const { return m_today.year(); }
    int currentMonth() const { return m_today.month(); }
    int currentDay() const { return m_today.day(); }
    // The program's version and the edition code of lib/School.ini.
    QString fileVersion() const { return m_fileVersion; }
    QString editionCode() const { return m_editionCode; }
    bool isFirstActivation() const { return m_firstActivation; }
    QSize screenSize() const;

    // Makes the page active (and the page itself visible).
    void showPage(Page page);
    // The width of the tenant pane left of the splitter.
    int tenantPaneWidth() const;
    void setTenantPaneWidth(int width);

    // Lets the preferences window reach the main window: "Restore default
    // Marvane window size and position." and a change of "Display Days".
    void connectPreferences(TfrmPreferences* preferences);
    // Lets "&Rentals" open the rentals window of the run and lets that window
    // refresh the tenant pane and pages when it closes.
    void connectRentals(TfrmUnit* rentals);
    // The rentals window, positioned on the data module's current property and unit.
    void showRentalsOnUnit();

public slots:
    // Runs at every activation: re-labels the day-count tenant views and, the
    // first time only, places the window and finishes the start-up.
    void FormActivate();
    // The drop-downs of the tenant pane follow its width.
    void Splitter1Moved();
    // F11: 800 x 600 centred on a screen wider than 800 pixels, else maximised;
    // the tenant pane back to its default width.
    void RestoreDefaultWindowSize();
    // F10.
    void MaximizeWindow();
    // Shows help: 1 contents, 2 index, 3 search.
    void Index2Click(int command = 1);
    void About1Click();
    void Preference1Click();
    void Rentals1Click();
    void Schedule1Click();
    void VIZOffCampusHousing1Click();
    // The "Actions" of the Tenant page that lead to a page's input group.
    void MakeANoteClick();
    void EnterARentPaymentClick();
    void MakeAnAccountEntryClick();
    void imgHestrumClick();
    void pnlMarvaneClick();

protected:
    // FormClose: writes the settings back and publishes the program's folders.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Key preview: F1, F10, F11 and the administrator keys reach the window
    // before the focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildPages();
    void connectCommands();
    void connectPages();
    void FormCreate();
    void fillRentMonthList();
    void readSettings();
    void applySettings(bool readAll);
    void placeWindow();
    void applyEdition();
    void collectSettings();
    bool handlePreviewKey(int key, Qt::KeyboardModifiers modifiers);
    void goToRecordPage(Page page);
    RecordPage* recordPage(Page page) const;
    void showHelpErrorPage();

    // Hooks of the start-up that later parts of the program fill in.
    void openTenantDetailQueries();
    void applyTenantView();
    void runDataStructureUpgrade();
    void runFirstRunCheck();
    void openInitialSetupWindow();
    // Lets each subsystem register its commands and put its pages to work, then
    // puts the registered commands behind the menu, the tool bar and the pane
    // (main_window_subsystems.cpp).
    void connectSubsystems();
    void connectTenantDocuments();
    void rebuildRentalFilter();

    QSize m_screenSize;
    TenantDatasets* m_tenants = nullptr;
    TenantBrowser* m_tenantBrowser = nullptr;
    CommandRegistry m_commandRegistry;
    MainTenantContext* m_context = nullptr;
    QPointer<TfrmUnit> m_rentals;
    MainCommands* m_commands = nullptr;
    TenantPane* m_tenantPane = nullptr;
    QSplitter* m_splitter = nullptr;
    QTabWidget* m_pageControl = nullptr;
    ProductPage* m_productPage = nullptr;
    TenantPage* m_tenantPage = nullptr;
    ContractPage* m_contractPage = nullptr;
    RentPage* m_rentPage = nullptr;
    AccountPage* m_accountPage = nullptr;
    NotesPage* m_notesPage = nullptr;
    QPointer<TfrmHelp> m_helpWindow;

    QDate m_today;
    QDate m_sameDayNextMonth;
    QString m_fileVersion;
    QString m_editionCode;
    bool m_firstActivation = true;
    bool m_activating = false;
    bool m_closed = false;
};
