/*
 * Builds and runs the program's main window: a splitter with the tenant pane on the left and six
 * tab pages on the right, below the menu and tool bar of MainCommands. The constructor opens the
 * main connection, then creates the tenant datasets, frame, detail queries, tenant browser and
 * tenant context in that order. After that, FormCreate reads the stored settings and applies them.
 * The first activation places the window, applies the edition, upgrades the data and runs the
 * first-run check. Closing writes the window state back into the program settings and saves them
 * once. An application-wide event filter catches the administrator key and the F1, F10 and F11
 * keys for widgets in this window.
 */
#include "app/main_window.h"

#include "accounts/account_page.h"
#include "accounts/rent_page.h"
#include "app/about_window.h"
#include "app/app_images.h"
#include "app/help_window.h"
#include "app/main_commands.h"
#include "app/main_tenant_context.h"
#include "app/preferences_window.h"
#include "app/product_page.h"
#include "app/splash_window.h"
#include "app/tenant_browser.h"
#include "app/tenant_grid.h"
#include "app/tenant_pane.h"
#include "common/widgets/collapsible_input_group.h"
#include "common/widgets/main_operations.h"
#include "contracts/contract_page.h"
#include "data/automatic_backup.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/settings_store.h"
#include "data/tenant_datasets.h"
#include "people/notes_page.h"
#include "people/tenant_page.h"
#include "people/tenant_views.h"
#include "platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>

namespace {

// This is set only at the end of the constructor and cleared by the destructor, so instance()
// returns null until the window is fully built.
TfrmMain* g_mainWindow = nullptr;

constexpr int DefaultWindowWidth = 800;
constexpr int DefaultWindowHeight = 600;
constexpr int SplitterWidth = 6;
// Below this pane width both drop-downs keep this width; above it they are 64 pixels narrower than the pane.
constexpr int NarrowSelectorWidth = 330;
// Example: a 400-pixel pane at or above the tenant pane's default width gets 336-pixel drop-downs.
constexpr int SelectorMargin = 64;

// The key combination that opens the initial setup window for an administrator.
constexpr int AdministratorKey = Qt::Key_F12;
// The modifiers must match exactly (keypad aside); Ctrl+Alt+Shift+F12 does not open the wizard.
constexpr Qt::KeyboardModifiers AdministratorModifiers = Qt::ControlModifier | Qt::ShiftModifier;

// Half of the difference of screen and window size, rounded toward zero.
int centred(int screenSize, int windowSize) {
    // Example: a 1366-pixel screen and an 800-pixel window give 283. A screen smaller than the
    // window gives a negative position.
    return (screenSize - windowSize) / 2;
}

bool isNormalState(Qt::WindowStates states) {
    // collectSettings stores the window geometry only in this state.
    return !(states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

// An invalid screenSize means the primary screen's size is used; see screenSize().
TfrmMain::TfrmMain(QSize screenSize, QWidget* parent) : QMainWindow(parent), m_screenSize(screenSize) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marvane"));
    setWindowIcon(AppImages::icon(QStringLiteral("marvane-icon")));
    setMinimumHeight(530);
    resize(DefaultWindowWidth, DefaultWindowHeight);

    // The connection is opened before the try block, so that a DbError thrown by any of the
    // following steps can close it again.
    Connections::openAlias(Schema::DatabaseKind::Main, Connections::MainConnection, Connections::MainAlias);
    try {
        m_tenants = new TenantDatasets(this);
        buildFrame();
        // The current-rental and future-contract queries follow the tenant list
        // before the browser does, so that each selection opens them once.
        m_today = MainOperations::CurrentDate();
        // m_today is set first because the address queries are built with today's date.
        openTenantDetailQueries();
        m_tenantBrowser = new TenantBrowser(*this);
        m_context = new MainTenantContext(*this);
        // Each tenant refresh from the browser reaches the pages through the context's
        // tenantChanged signal.
        connect(m_tenantBrowser, &TenantBrowser::tenantRefreshed, m_context, &TenantContext::tenantChanged);
        FormCreate();
    } catch (const DbError&) {
        Connections::closeDatabase(Connections::MainConnection);
        throw;
    }
    // These connections come after the try block because they need the pages, the commands and the
    // browser to exist.
    connectCommands();
    connectPages();
    connectSubsystems();
    // The filter is application-wide; eventFilter passes on everything that is not a key press in
    // this window.
    qApp->installEventFilter(this);
    g_mainWindow = this;
}

TfrmMain::~TfrmMain() {
    // The filter is removed first so that no key press reaches a window that is being torn down.
    qApp->removeEventFilter(this);
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    delete m_helpWindow;
    // The tenant grid drops its model and every dataset's model is cleared before the datasets are
    // deleted.
    m_tenantPane->grdTenant->setModel(nullptr);
    const auto datasets = m_tenants->findChildren<Dataset*>();
    for (Dataset* dataset : datasets)
        dataset->model()->clear();
    delete m_tenants;
    // The connection is closed only after every dataset that used it has been deleted.
    Connections::closeDatabase(Connections::MainConnection);
}

TfrmMain* TfrmMain::instance() {
    return g_mainWindow;
}

TenantContext& TfrmMain::tenantContext() const {
    return *m_context;
}

TfrmHelp* TfrmMain::helpWindow() const {
    return m_helpWindow.data();
}

QSize TfrmMain::screenSize() const {
    if (m_screenSize.isValid())
        return m_screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1024×768 is used when there is no primary screen.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// ---------------------------------------------------------------------------
// The frame

void TfrmMain::buildFrame() {
    // The commands are created first, because connectCommands, applySettings and applyEdition all
    // use their actions.
    m_commands = new MainCommands(this);
    m_tenantPane = new TenantPane(m_tenants, this);
    buildPages();

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(SplitterWidth);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_tenantPane);
    m_splitter->addWidget(m_pageControl);
    // The tenant pane keeps its width when the window is resized.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);
    // Before the window is laid out, the splitter sizes can add up to less than this width.
    // setTenantPaneWidth then falls back to the window width.
    setTenantPaneWidth(TenantPane::DefaultWidth);
}

void TfrmMain::buildPages() {
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setMinimumWidth(300);
    // Narrow tabs, so that all six fit beside the tenant pane in an 800-pixel window.
    m_pageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    // showPage uses a Page value directly as a tab index, so the pages must be added in the order
    // the Page values expect.
    m_productPage = new ProductPage(m_pageControl);
    m_tenantPage = new TenantPage(m_pageControl);
    m_contractPage = new ContractPage(m_pageControl);
    m_rentPage = new RentPage(m_pageControl);
    m_accountPage = new AccountPage(m_pageControl);
    m_notesPage = new NotesPage(m_pageControl);
    m_pageControl->addTab(m_productPage, QStringLiteral("Marvane"));
    m_pageControl->addTab(m_tenantPage, QStringLiteral("Tenant"));
    m_pageControl->addTab(m_contractPage, QStringLiteral("Contract"));
    m_pageControl->addTab(m_rentPage, QStringLiteral("Rent"));
    m_pageControl->addTab(m_accountPage, QStringLiteral("Account"));
    m_pageControl->addTab(m_notesPage, QStringLiteral("Notes"));
}

// Each command of this window is connected to its handler here, which enables
// it; the subsystems connect theirs in main_window_subsystems.cpp. Commands
// whose windows come with later parts of the program stay disabled: N7,
// RestoreBackup1, DatabaseUtilities1, BatchEntries1, RentDue1,
// AccountStatus1, IncomeStatement2 and HOA1.
void TfrmMain::connectCommands() {
    MainCommands& c = *m_commands;
    // Connecting and enabling are done together, so a command becomes usable exactly when it gets
    // a handler. The handler may be a member function or a lambda.
    auto hook = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
        action->setEnabled(true);
    };
    hook(c.Exit1, [this] { close(); });
    hook(c.Preference1, &TfrmMain::Preference1Click);
    hook(c.Schedule1, &TfrmMain::Schedule1Click);
    hook(c.VIZOffCampusHousing1, &TfrmMain::VIZOffCampusHousing1Click);
    // The help command number comes from the data set on each action in MainCommands: 1 for
    // Contents and 2 for Index.
    hook(c.Contents1, [this] { Index2Click(m_commands->Contents1->data().toInt()); });
    hook(c.Index2, [this] { Index2Click(m_commands->Index2->data().toInt()); });
    hook(c.About1, &TfrmMain::About1Click);
}

void TfrmMain::connectPages() {
    // Each drag of the splitter recomputes the width of the tenant pane's drop-downs.
    connect(m_splitter, &QSplitter::splitterMoved, this, &TfrmMain::Splitter1Moved);
    connect(m_tenantPage, &TenantPage::makeANoteClicked, this, &TfrmMain::MakeANoteClick);
    connect(m_tenantPage, &TenantPage::enterARentPaymentClicked, this, &TfrmMain::EnterARentPaymentClick);
    connect(m_tenantPage, &TenantPage::makeAnAccountEntryClicked, this, &TfrmMain::MakeAnAccountEntryClick);
    connect(m_productPage, &ProductPage::makerLogoClicked, this, &TfrmMain::imgHestrumClick);
    connect(m_productPage, &ProductPage::productLogoClicked, this, &TfrmMain::pnlMarvaneClick);
    // The three flags follow the input groups and are stored at close.
    connect(m_notesPage->inputGroup(), &CollapsibleInputGroup::expandedChanged, this,
            [](bool expanded) { programSettings().ShowNewNote = expanded; });
    connect(m_rentPage->inputGroup(), &CollapsibleInputGroup::expandedChanged, this,
            [](bool expanded) { programSettings().ShowNewRent = expanded; });
    connect(m_accountPage->inputGroup(), &CollapsibleInputGroup::expandedChanged, this,
            [](bool expanded) { programSettings().ShowNewFee = expanded; });
}

void TfrmMain::connectPreferences(TfrmPreferences* preferences) {
    connect(preferences, &TfrmPreferences::restoreDefaultWindowRequested, this,
            &TfrmMain::RestoreDefaultWindowSize);
    connect(preferences, &TfrmPreferences::displayDaysChanged, m_tenantPane,
            &TenantPane::PopulateTenantComboBox);
    // Help requested from the preferences window opens the Contents page, just as F1 does.
    connect(preferences, &TfrmPreferences::helpRequested, this, [this] { Index2Click(TfrmHelp::Contents); });
}

void TfrmMain::showPage(Page page) {
    m_pageControl->setTabVisible(page, true);
    m_pageControl->setCurrentIndex(page);
}

int TfrmMain::tenantPaneWidth() const {
    // This returns 0 if the splitter holds no widgets.
    return m_splitter->sizes().value(0);
}

// Example: sizes {250, 550} and width 300 give {300, 500}. With sizes {0, 0} before layout, the
// total becomes the window width or width + 1, whichever is larger, so the page side keeps at
// least one pixel.
void TfrmMain::setTenantPaneWidth(int width) {
    const QList<int> sizes = m_splitter->sizes();
    int total = sizes.value(0) + sizes.value(1);
    if (total <= width)
        total = std::max(this->width(), width + 1);
    m_splitter->setSizes({width, total - width});
}

// ---------------------------------------------------------------------------
// Start-up

void TfrmMain::FormCreate() {
    // This advances the splash window's progress by one step.
    TfrmSplash::stepCurrent();
    // The stores are opened and read with the settings below.
    m_sameDayNextMonth = m_today.addMonths(1);
    // The year list and, below it, the month list are filled before setSelectedMonthYear, so that
    // the current month and year are there to select.
    m_rentPage->fillYearList();
    m_firstActivation = true;

    fillRentMonthList();
    m_rentPage->setSelectedMonthYear(m_today.month(), m_today.year());

    MainOperations::LoadPostSound();

    // Each call makes its tab visible and current. The Product tab is shown last, so it is the
    // page in front at start-up.
    showPage(ContractTab);
    showPage(TenantTab);
    showPage(ProductTab);

    // The rental list is filled before readSettings, because applySettings selects the stored
    // rental view in it.
    m_tenantPane->PopulateRentalComboBox();
    readSettings();
    // This runs after the settings have chosen the tenant view; it builds and opens the tenant
    // query for that view.
    applyTenantView();
    m_notesPage->setNoteDate(m_today);
    m_accountPage->setEntryDate(m_today);
}

// The tenant browser opens the selected tenant's current-rental and
// future-contract queries here; the Rent page refreshes its inputs and total
// and the Account page its totals.
void TfrmMain::openTenantDetailQueries() {
    TenantViews::setUpAddressQueries(*m_tenants, m_today);
}

// The tenant browser applies the selected tenant view here (the change
// handler of cboTenantList), which builds and opens the tenant query.
void TfrmMain::applyTenantView() {
    m_tenantBrowser->cboTenantListChange();
}

void TfrmMain::fillRentMonthList() {
    TableCursor* months = m_tenants->tblMonth;
    months->open();
    QStringList names;
    for (int row = 0; row < months->rowCount(); ++row)
        names << months->value(row, QStringLiteral("Name")).toString();
    m_rentPage->fillMonthList(names);
}

void TfrmMain::readSettings() {
    QString why;
    const bool readAll = SettingsStore::load(programSettings(), screenSize().width(), &why);
    // A partial read is reported but does not stop start-up; applySettings then falls back to
    // default views and collapsed groups.
    if (!readAll)
        platform().showWarning(why);
    m_fileVersion = MainOperations::FileVersion();
    m_editionCode = programSettings().VersionCode;
    applySettings(readAll);
}

void TfrmMain::applySettings(bool readAll) {
    ProgramSettings& settings = programSettings();
    // After a partial read, the first tenant and rental views are used and all three input groups
    // start collapsed.
    if (!readAll) {
        settings.TenantView = 0;
        settings.RentalView = 0;
        settings.ShowNewNote = false;
        settings.ShowNewRent = false;
        settings.ShowNewFee = false;
    }
    m_commands->VIZOffCampusHousing1->setText(settings.SchoolName);
    m_commands->Schedule1->setVisible(settings.SchoolCalendar);
    m_tenantPane->PopulateTenantComboBox();
    // PopulateTenantComboBox runs first, so that the stored view index has an entry to select.
    m_tenantPane->selectTenantView(settings.TenantView);
    m_tenantPane->selectRental(settings.RentalView);
    setTenantPaneWidth(settings.DividerLocation);
    m_notesPage->inputGroup()->setExpandedAtOnce(settings.ShowNewNote);
    m_rentPage->inputGroup()->setExpandedAtOnce(settings.ShowNewRent);
    m_accountPage->inputGroup()->setExpandedAtOnce(settings.ShowNewFee);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Some desktops never activate a window that was not clicked: the first
    // activation then follows the first show.
    if (m_firstActivation)
        QTimer::singleShot(0, this, &TfrmMain::FormActivate);
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMain::FormActivate() {
    // This list is refreshed on every activation, before the guard, so it is also refreshed when
    // the first-activation work is skipped.
    m_tenantPane->PopulateTenantComboBox();
    // m_activating stops re-entry: if the window is activated again while this work is still
    // running, for example when a modal window opened by the first-run check closes, only the list
    // is refreshed.
    if (!m_firstActivation || m_activating)
        return;
    m_activating = true;
    placeWindow();
    applyEdition();
    runDataStructureUpgrade();
    m_productPage->setMakerName(programSettings().CompanyName);
    if (TfrmPreferences* preferences = TfrmPreferences::instance())
        preferences->findMissingProgramsSilently();
    Splitter1Moved();
    runFirstRunCheck();
    // The flag is cleared only after every step has finished, so the deferred call from showEvent
    // and the activation event cannot both run them.
    m_firstActivation = false;
    m_activating = false;
}

void TfrmMain::placeWindow() {
    const ProgramSettings& settings = programSettings();
    // Any non-zero stored state restores a maximized window, and the stored geometry is not used.
    // collectSettings stores 1 for a minimized window too, so that also comes back maximized.
    if (settings.WindowState != 0) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    const QRect geometry = settings.windowGeometry(screenSize());
    setWindowState(Qt::WindowNoState);
    move(geometry.topLeft());
    resize(geometry.size());
}

void TfrmMain::applyEdition() {
    const ProgramSettings& settings = programSettings();
    m_productPage->setSchoolEdition(settings.isVizEdition());
    m_commands->Schedule1->setText(m_editionCode + QStringLiteral(" Calendar"));
    m_commands->VIZOffCampusHousing1->setVisible(!settings.SchoolURL.isEmpty());
    // This must follow the two visibility changes, so that the menu's visibility reflects both
    // items.
    m_commands->updateInformationMenu();
}

// ---------------------------------------------------------------------------
// Window size, splitter and keys

void TfrmMain::Splitter1Moved() {
    const int paneWidth = tenantPaneWidth();
    // The pane's default width is the threshold: narrower panes get the fixed narrow width, wider
    // ones get the pane width minus the margin.
    m_tenantPane->setSelectorWidth(paneWidth < TenantPane::DefaultWidth ? NarrowSelectorWidth
                                                                        : paneWidth - SelectorMargin);
}

void TfrmMain::RestoreDefaultWindowSize() {
    const QSize screen = screenSize();
    // Example: on a 1366×768 screen the window becomes 800×600 at (283, 84). Screens 800 pixels
    // wide or less get a maximized window instead.
    if (screen.width() > DefaultWindowWidth) {
        setWindowState(Qt::WindowNoState);
        resize(DefaultWindowWidth, DefaultWindowHeight);
        move(centred(screen.width(), DefaultWindowWidth), centred(screen.height(), DefaultWindowHeight));
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    setTenantPaneWidth(TenantPane::DefaultWidth);
    // setSizes does not emit splitterMoved, so the selector width is recomputed here directly.
    Splitter1Moved();
}

void TfrmMain::MaximizeWindow() {
    setWindowState(Qt::WindowMaximized);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A widget inside a dialog has the dialog as its window(), so key presses in other windows
    // pass through untouched.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so the focused widget never receives it.
        if (handlePreviewKey(key->key(), key->modifiers()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::handlePreviewKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is ignored, so keypad keys count the same as the main keys.
    modifiers &= ~Qt::KeypadModifier;
    if (key == AdministratorKey && modifiers == AdministratorModifiers) {
        openInitialSetupWindow();
        return true;
    }
    // The function keys work only with no modifier; Shift+F1, for example, reaches the focused
    // widget.
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_F1:
        Index2Click(TfrmHelp::Contents);
        return true;
    case Qt::Key_F10:
        MaximizeWindow();
        return true;
    case Qt::Key_F11:
        RestoreDefaultWindowSize();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Pages and their actions

RecordPage* TfrmMain::recordPage(Page page) const {
    // Only these three pages have a record input group. Every other page gives null, and
    // goToRecordPage must not be called with one.
    switch (page) {
    case RentTab:
        return m_rentPage;
    case AccountTab:
        return m_accountPage;
    case NotesTab:
        return m_notesPage;
    default:
        return nullptr;
    }
}

void TfrmMain::goToRecordPage(Page page) {
    RecordPage* target = recordPage(page);
    // When the page is already current, the message is shown first; the group is then still
    // expanded and the first input focused.
    if (m_pageControl->currentWidget() == target)
        platform().showInformation(
            QStringLiteral("You are already on the ") + target->tabName() +
            QStringLiteral(" tab.\r\rFill in the appropriate information and click \"") +
            target->recordButtonCaption() + QStringLiteral(".\""));
    showPage(page);
    target->inputGroup()->expand();
    if (QWidget* input = target->firstInput())
        input->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::MakeANoteClick() {
    goToRecordPage(NotesTab);
}

void TfrmMain::EnterARentPaymentClick() {
    goToRecordPage(RentTab);
}

void TfrmMain::MakeAnAccountEntryClick() {
    goToRecordPage(AccountTab);
}

void TfrmMain::pnlMarvaneClick() {
    // The product logo switches to the Tenant tab only when the tenant query is open and has at
    // least one row.
    if (m_tenants->sqlTenant->isOpen() && !m_tenants->sqlTenant->isEmpty())
        showPage(TenantTab);
}

void TfrmMain::imgHestrumClick() {
    MainOperations::OpenInBrowser(programSettings().CompanyURL, QStringLiteral("web site"));
}

// ---------------------------------------------------------------------------
// Menu commands of this window

void TfrmMain::Preference1Click() {
    // If there is no preferences window instance, this does nothing.
    if (TfrmPreferences* preferences = TfrmPreferences::instance())
        preferences->showOnPage(TfrmPreferences::General);
}

void TfrmMain::Schedule1Click() {
    MainOperations::OpenSchoolCalendar();
}

void TfrmMain::VIZOffCampusHousing1Click() {
    MainOperations::OpenInBrowser(programSettings().SchoolURL, QStringLiteral("web site"));
}

void TfrmMain::About1Click() {
    TfrmAbout about(this);
    platform().showModal(&about);
}

void TfrmMain::Index2Click(int command) {
    // The help window is created on first use and reused after that, reloading its content on each
    // later call.
    if (!m_helpWindow)
        m_helpWindow = new TfrmHelp(this);
    else
        m_helpWindow->reload();
    // Without a help library, the help window is hidden and the error page is opened instead.
    if (!m_helpWindow->library().isAvailable()) {
        m_helpWindow->hide();
        showHelpErrorPage();
        return;
    }
    m_helpWindow->showCommand(command);
}

// Without help pages the help error page is shown instead: in the browser
// when one is set, else by the system.
void TfrmMain::showHelpErrorPage() {
    const QString page = DataRoot::libDir() + QStringLiteral("HelpError.htm");
    if (MainOperations::BrowserIsSet())
        MainOperations::OpenInBrowser(page, QStringLiteral("web page"));
    else
        platform().openDocument(QUrl::fromLocalFile(page));
}

// ---------------------------------------------------------------------------
// Closing

void TfrmMain::collectSettings() {
    ProgramSettings& settings = programSettings();
    // These indexes are what applySettings selects again at the next start.
    settings.TenantView = m_tenantPane->cboTenantList->currentIndex();
    settings.RentalView = m_tenantPane->cboRental->currentIndex();
    settings.ShowNewNote = m_notesPage->inputGroup()->isExpanded();
    settings.ShowNewRent = m_rentPage->inputGroup()->isExpanded();
    settings.ShowNewFee = m_accountPage->inputGroup()->isExpanded();
    const bool normal = isNormalState(windowState());
    settings.WindowState = normal ? 0 : 1;
    // A maximized or minimized window keeps the last stored normal geometry, so it is restored at
    // its previous size later.
    if (normal) {
        settings.WindowWidth = width();
        settings.WindowHeight = height();
        settings.WindowLeft = x();
        settings.WindowTop = y();
    }
    settings.DividerLocation = tenantPaneWidth();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // m_closed makes the settings save, backup and help window close run only once, even if the
    // close event is sent again.
    if (!m_closed) {
        m_closed = true;
        collectSettings();
        // A failed save is reported, but the window still closes.
        if (!SettingsStore::save(programSettings()))
            platform().showError(QStringLiteral("Unable to write to registry or initialization file"));
        SettingsStore::publishFolders();
        AutomaticBackup::runAtClose();
        if (m_helpWindow)
            m_helpWindow->close();
    }
    // The event is accepted in every case; this window never refuses to close.
    event->accept();
}
