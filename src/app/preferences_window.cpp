/*
 * Builds and runs the preferences dialog over the shared program settings. The constructor makes
 * three tabs, records itself as the live instance and installs a platform opener so other windows
 * can show it on a page. Each showOnPage reloads every control from programSettings() before the
 * modal run. OK checks the two numbers and the contract year, then writes the controls back, and
 * emits displayDaysChanged only when the day count differs. Program paths come from browsing, from
 * an asked search, or from findMissingProgramsSilently, which writes found programs straight into
 * the settings. The administrative fields stay locked until the administrator key toggles them and
 * lock again on every hide.
 */
#include "app/preferences_window.h"

#include "common/text_helpers.h"
#include "common/widgets/vorn_mask.h"
#include "data/network_utility.h"
#include "platform/platform.h"
#include "platform/program_lookup.h"
#include "qif/qif_categories_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The live dialog, set by every constructor and cleared by the destructor only when it still
// points at that same window. A later window therefore replaces an earlier one here.
TfrmPreferences* g_preferences = nullptr;

// Lookup results are compared against this to tell a found program from none.
const QString NotFound = TExternalProgram::NotFound;
// A program setting counts as not chosen when it is empty or holds the old
// "C:\" placeholder.
bool programIsSet(const QString& path) {
    // Text of only whitespace counts as empty; the placeholder comparison is exact and is made on
    // the untrimmed text.
    return !path.trimmed().isEmpty() && path != QLatin1String("C:\\");
}

QLabel* wrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Lays the widgets out left to right. The trailing stretch keeps them packed to the left, and
// passing false leaves it out so the widgets share the row's width.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretchAtEnd = true) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (stretchAtEnd)
        layout->addStretch();
    return layout;
}

// Sets the object name and returns the same pointer with its own type, so construction, naming and
// assignment fit in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmPreferences::TfrmPreferences(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Marvane Preferences"));

    // The Page values are passed straight to setCurrentIndex as tab indexes, so this addTab order
    // must stay in step with General, ExternalApplications and Administrative.
    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->addTab(createGeneralPage(), QStringLiteral("General"));
    PageControl1->addTab(createExternalApplicationsPage(), QStringLiteral("External Applications"));
    PageControl1->addTab(createAdministrativePage(), QStringLiteral("Administrative Settings"));

    btnOK = named(new QPushButton(QStringLiteral("&OK")), "btnOK");
    // As the default button, OK is the one Return presses.
    btnOK->setDefault(true);
    btnCancel = named(new QPushButton(QStringLiteral("&Cancel")), "btnCancel");
    connect(btnOK, &QPushButton::clicked, this, &TfrmPreferences::btnOKClick);
    // Cancel stores nothing from the controls.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // The window starts on External Applications with the administrative fields locked, the same
    // state hideEvent restores after each close.
    PageControl1->setCurrentIndex(ExternalApplications);
    setAdministrativeFieldsEnabled(false);
    g_preferences = this;
    // The other windows open this one through the platform.
    setPreferencesOpener([this](Platform::PreferencesPage page) {
        // Every request other than General lands on External Applications, so the Administrative
        // page cannot be opened this way.
        showOnPage(page == Platform::PreferencesPage::General ? General : ExternalApplications);
    });
}

TfrmPreferences::~TfrmPreferences() {
    // Only the registered window clears the instance and the opener. Destroying an older window
    // therefore leaves a newer one reachable.
    if (g_preferences == this) {
        g_preferences = nullptr;
        setPreferencesOpener({});
    }
}

TfrmPreferences* TfrmPreferences::instance() {
    return g_preferences;
}

QWidget* TfrmPreferences::createGeneralPage() {
    // The field takes a whole number of up to three digits, with a range of 1 to 365 that
    // numbersInRange enforces on OK.
    ntmskDisplayDays = named(new TVornMask, "ntmskDisplayDays");
    ntmskDisplayDays->setMaskType(TVornMask::mtNone);
    ntmskDisplayDays->setDecimalPlaces(0);
    ntmskDisplayDays->setMinimumValue(1);
    ntmskDisplayDays->setMaximumValue(365);
    ntmskDisplayDays->setMaximumLength(3);
    ntmskDisplayDays->setFixedWidth(60);

    // Set up like the day count but from 0, which the label beside it gives as no backups.
    ntmskAutomaticBackups = named(new TVornMask, "ntmskAutomaticBackups");
    ntmskAutomaticBackups->setMaskType(TVornMask::mtNone);
    ntmskAutomaticBackups->setDecimalPlaces(0);
    ntmskAutomaticBackups->setMinimumValue(0);
    ntmskAutomaticBackups->setMaximumValue(365);
    ntmskAutomaticBackups->setMaximumLength(3);
    ntmskAutomaticBackups->setFixedWidth(60);

    cboRentBeginDay = named(new QComboBox, "cboRentBeginDay");
    // Only days 1 to 28 are offered, so the chosen day falls in every month. Index i holds day
    // i+1, a mapping FormActivate and storeRemainingFields both rely on; for example, RentBeginDay
    // 15 sits at index 14.
    for (int day = 1; day <= 28; ++day)
        cboRentBeginDay->addItem(QString::number(day) + TextHelpers::ordinalSuffix(day));

    chkPromptOnLatePayment =
        named(new QCheckBox(QStringLiteral("Prompt for late fees on late rent payments")),
              "chkPromptOnLatePayment");
    chkRoundRent =
        named(new QCheckBox(QStringLiteral("Round partial month rent due amounts")), "chkRoundRent");
    chkHideNetZeroFees =
        named(new QCheckBox(QStringLiteral("Do not show account entries that total to zero in reports")),
              "chkHideNetZeroFees");
    chkHidePotentialIncome =
        named(new QCheckBox(QStringLiteral(
                  "Do not show Potential Income and Opportunity Cost on the monthly statement")),
              "chkHidePotentialIncome");
    chkDocumentsAsPdf = named(
        new QCheckBox(QStringLiteral("Make documents as PDF files (with LibreOffice) instead of RTF files")),
        "chkDocumentsAsPdf");

    rbRemitReceived = named(new QRadioButton(QStringLiteral("received")), "rbRemitReceived");
    rbRemitDue = named(new QRadioButton(QStringLiteral("due")), "rbRemitDue");
    auto* remit = named(new QGroupBox(QStringLiteral("Remit rent to owner as it is")), "grpRemitRent");
    // Setting the layout makes both radios children of the group box, so Qt's auto-exclusivity
    // turns them into a single choice.
    remit->setLayout(row({rbRemitReceived, rbRemitDue}));

    btnQIFCategories = named(new QPushButton(QStringLiteral("QIF Export Categories...")), "btnQIFCategories");
    btnNetwork = named(new QPushButton(QStringLiteral("Network Database...")), "btnNetwork");
    btnRestoreWindow =
        named(new QPushButton(QStringLiteral("&Restore default Marvane window size and position.")),
              "btnRestoreWindow");
    connect(btnQIFCategories, &QPushButton::clicked, this, &TfrmPreferences::btnQIFCategoriesClick);
    connect(btnNetwork, &QPushButton::clicked, this, &TfrmPreferences::btnNetworkClick);
    connect(btnRestoreWindow, &QPushButton::clicked, this, &TfrmPreferences::btnRestoreWindowClick);

    auto* page = named(new QWidget, "tabGeneral");
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row({new QLabel(QStringLiteral("Tenant filter display days")), ntmskDisplayDays}));
    layout->addLayout(row({new QLabel(QStringLiteral("Rental periods begin on the")), cboRentBeginDay,
                           new QLabel(QStringLiteral("day of the month"))}));
    for (QCheckBox* box : {chkPromptOnLatePayment, chkRoundRent, chkHideNetZeroFees, chkHidePotentialIncome,
                           chkDocumentsAsPdf})
        layout->addWidget(box);
    layout->addWidget(remit);
    layout->addLayout(
        row({new QLabel(QStringLiteral("Daily automatic backups to keep")), ntmskAutomaticBackups,
             new QLabel(QStringLiteral("(taken when Marvane closes; 0 for none)"))}));
    layout->addLayout(row({btnQIFCategories, btnNetwork}));
    layout->addLayout(row({btnRestoreWindow}));
    layout->addStretch();
    return page;
}

QGroupBox* TfrmPreferences::createProgramGroup(const QString& title, const QString& name,
                                               const QString& description, const QString& findLine,
                                               const QString& findCaption, QLineEdit*& field,
                                               QPushButton*& browseButton, QPushButton*& findButton) {
    // The new field and buttons go back through the reference parameters into the caller's
    // members. The object names are built from name: "RTFEditor" gives txtRTFEditor,
    // btnBrowseRTFEditor, btnFindRTFEditor and grpRTFEditor.
    field = new QLineEdit;
    field->setObjectName(QStringLiteral("txt") + name);
    browseButton = new QPushButton(QStringLiteral(". . ."));
    browseButton->setObjectName(QStringLiteral("btnBrowse") + name);
    browseButton->setToolTip(QStringLiteral("Browse"));
    findButton = new QPushButton(findCaption);
    findButton->setObjectName(QStringLiteral("btnFind") + name);
    // The pointer is copied into a local so the lambda holds this group's own field, and each
    // Browse button fills only its group.
    QLineEdit* target = field;
    connect(browseButton, &QPushButton::clicked, this, [this, target] { browseForProgram(target); });

    auto* group = new QGroupBox(title);
    group->setObjectName(QStringLiteral("grp") + name);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(wrappedLabel(description));
    auto* pathRow = new QHBoxLayout;
    // A stretch factor of 1 gives the path field all the spare width, leaving the browse button at
    // its natural size.
    pathRow->addWidget(field, 1);
    pathRow->addWidget(browseButton);
    layout->addLayout(pathRow);
    // No stretch is added here, and the Find button is left unconnected; the caller wires it to
    // the search that fits the group.
    layout->addLayout(row({new QLabel(findLine), findButton}, false));
    return group;
}

QWidget* TfrmPreferences::createExternalApplicationsPage() {
    auto* page = named(new QWidget, "tabExternalApplications");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(createProgramGroup(
        QStringLiteral("Word Processor (rich text files)"), QStringLiteral("RTFEditor"),
        QStringLiteral(
            "Specify the application you would like to use to open word processor reports.  The "
            "application you specify must support rtf files.  Marvane looks for the program your desktop "
            "opens rtf files with, usually LibreOffice Writer."),
        QStringLiteral(
            "If you would like Marvane to try to find a word processor on your computer, click here ->"),
        QStringLiteral("Find my &RTF Editor"), txtRTFEditor, btnBrowseRTFEditor, btnFindRTFEditor));
    layout->addWidget(createProgramGroup(
        QStringLiteral("Spreadsheet (tab-delimited files)"), QStringLiteral("Spreadsheet"),
        QStringLiteral(
            "Specify the application you would like to use to open tabular (spreadsheet) reports.  The "
            "application you specify must support tab-delimited files.  Marvane looks for the program "
            "your desktop opens spreadsheets with, usually LibreOffice Calc or Gnumeric."),
        QStringLiteral(
            "If you would like Marvane to try to find a spreadsheet on your computer, click here ----->"),
        QStringLiteral("Find my &Spreadsheet"), txtSpreadsheet, btnBrowseSpreadsheet, btnFindSpreadsheet));
    layout->addWidget(createProgramGroup(
        QStringLiteral("Internet Browser (web pages)"), QStringLiteral("Browser"),
        QStringLiteral(
            "Specify the application you would like to use to view web pages.  Marvane looks for your "
            "desktop's default web browser, for example Firefox or Chromium."),
        QStringLiteral(
            "If you would like Marvane to try to find a browser on your computer, click here ----------->"),
        QStringLiteral("Find my &Browser"), txtBrowser, btnBrowseBrowser, btnFindBrowser));
    layout->addStretch();
    // These are asked searches: the user confirms a found program or is offered a manual browse.
    // Either way, only the dialog field changes.
    connect(btnFindRTFEditor, &QPushButton::clicked, this, [this] { FindRTFEditor(true); });
    connect(btnFindSpreadsheet, &QPushButton::clicked, this, [this] { FindSpreadsheet(true); });
    connect(btnFindBrowser, &QPushButton::clicked, this, [this] { FindBrowser(true); });
    return page;
}

QWidget* TfrmPreferences::createAdministrativePage() {
    txtLatestYear = named(new QLineEdit, "txtLatestYear");
    // At most four characters. newestContractIsValid checks only that the text, with its spaces
    // removed, parses as an integer.
    txtLatestYear->setMaxLength(4);
    txtLatestYear->setFixedWidth(60);
    txtTabDelimitedExtension = named(new QLineEdit, "txtTabDelimitedExtension");
    txtReportExtension = named(new QLineEdit, "txtReportExtension");
    txtReportDirectory = named(new QLineEdit, "txtReportDirectory");
    txtTemplateDirectory = named(new QLineEdit, "txtTemplateDirectory");
    txtSpreadsheetExtensions = named(new QLineEdit, "txtSpreadsheetExtensions");
    // editingFinished fires on Return or when focus leaves the field, so the new list applies
    // before any Find click that moves the focus.
    connect(txtSpreadsheetExtensions, &QLineEdit::editingFinished, this,
            &TfrmPreferences::txtSpreadsheetExtensionsExit);

    auto* page = named(new QWidget, "tabAdministrative");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(QStringLiteral(
        "Administrative Settings are initialized based on the standard Marvane configuration.  Because "
        "Marvane "
        "will only function properly if these settings are correct, they should only be edited by a system "
        "administrator.")));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Newest available contract"), txtLatestYear);
    form->addRow(QStringLiteral("Tab-delimited file extension"), txtTabDelimitedExtension);
    form->addRow(QStringLiteral("Output report file extension"), txtReportExtension);
    form->addRow(QStringLiteral("Output report directory"), txtReportDirectory);
    form->addRow(QStringLiteral("Template files location"), txtTemplateDirectory);
    form->addRow(QStringLiteral("Extensions used when searching for Spreadsheet application"),
                 txtSpreadsheetExtensions);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

int TfrmPreferences::showOnPage(Page page) {
    // The controls are reloaded from the settings on every show, so edits left from a cancelled
    // visit never carry over.
    FormActivate();
    PageControl1->setCurrentIndex(page);
    // Returns the result of the modal run.
    return platform().showModal(this);
}

void TfrmPreferences::FormActivate() {
    const ProgramSettings& settings = programSettings();
    // Shown as stored: a number outside its range is refused by "&OK", not changed unseen.
    ntmskDisplayDays->showStoredValue(settings.DisplayDays);
    ntmskAutomaticBackups->showStoredValue(settings.AutomaticBackups);
    // Stored days 1 to 28 map to indexes 0 to 27, and other values are clamped: 31 selects index
    // 27 (the 28th) and 0 selects index 0.
    cboRentBeginDay->setCurrentIndex(qBound(0, settings.RentBeginDay - 1, cboRentBeginDay->count() - 1));
    txtLatestYear->setText(QString::number(settings.LatestYear));
    txtRTFEditor->setText(settings.RTFEditor);
    txtBrowser->setText(settings.Browser);
    txtSpreadsheet->setText(settings.Spreadsheet);
    txtReportDirectory->setText(settings.ReportDirectory);
    txtReportExtension->setText(settings.ReportExtension);
    txtTabDelimitedExtension->setText(settings.TabDelimitedFileExtension);
    txtTemplateDirectory->setText(settings.TemplateDirectory);
    txtSpreadsheetExtensions->setText(settings.SpreadsheetExtensionsText);
    chkRoundRent->setChecked(settings.RoundRent);
    chkHideNetZeroFees->setChecked(settings.HideNetZeroFees);
    chkPromptOnLatePayment->setChecked(settings.PromptOnLatePayment);
    rbRemitReceived->setChecked(settings.RemitRentAsReceived);
    // Both radios are set, so exactly one is checked whatever the previous state.
    rbRemitDue->setChecked(!settings.RemitRentAsReceived);
    // The box states the opposite of the setting: it is ticked when ShowPotentialIncome is false.
    chkHidePotentialIncome->setChecked(!settings.ShowPotentialIncome);
    chkDocumentsAsPdf->setChecked(settings.DocumentsAsPdf);
}

void TfrmPreferences::btnOKClick() {
    // The numbers are checked first, then the year. The first failure shows its warning and
    // returns with nothing stored and the window still open.
    if (!numbersInRange() || !newestContractIsValid())
        return;
    // The day count is stored on its own so that displayDaysChanged fires only on a real change.
    // The main window reaches that signal through connectPreferences.
    storeDisplayDays();
    storeRemainingFields();
    // The extension list is applied again from the text just stored, the same call that leaving
    // the field makes.
    programSettings().setSpreadsheetExtensions(programSettings().SpreadsheetExtensionsText);
    accept();
}

// The day count and the backups to keep must lie in their ranges; the window
// stays open on the General page otherwise.
bool TfrmPreferences::numbersInRange() {
    // Each caption also starts its warning. A backup count of 400, for example, gives "Daily
    // automatic backups to keep must be a whole number from 0 to 365."
    const QList<QPair<TVornMask*, QString>> fields{
        {ntmskDisplayDays, QStringLiteral("Tenant filter display days")},
        {ntmskAutomaticBackups, QStringLiteral("Daily automatic backups to keep")}};
    for (const auto& [field, caption] : fields) {
        if (field->inRange())
            continue;
        platform().showWarning(caption + QStringLiteral(" must be a whole number from ") +
                               QString::number(field->minimumValue()) + QStringLiteral(" to ") +
                               QString::number(field->maximumValue()) + QLatin1Char('.'));
        // The tab changes before setFocus because the field lives on the General page.
        PageControl1->setCurrentIndex(General);
        field->setFocus();
        return false;
    }
    return true;
}

// The newest contract year must be a whole number; the window stays open otherwise.
bool TfrmPreferences::newestContractIsValid() {
    bool isNumber = false;
    // Spaces are stripped first, so "20 05" parses as 2005, and only whole-number parsing is
    // required.
    txtLatestYear->text().remove(QLatin1Char(' ')).toInt(&isNumber);
    if (isNumber)
        return true;
    platform().showWarning(
        QStringLiteral("Please enter the newest available contract as a year of four digits, "
                       "for example 2005."));
    PageControl1->setCurrentIndex(Administrative);
    // The field is focused only when enabled, since it stays locked unless the administrator key
    // has opened it. The warning and the page switch happen either way.
    if (txtLatestYear->isEnabled())
        txtLatestYear->setFocus();
    return false;
}

void TfrmPreferences::storeDisplayDays() {
    // The value is rounded to a whole number; an equal value returns below without storing or
    // signalling.
    const int days = qRound(ntmskDisplayDays->numericValue());
    if (days == programSettings().DisplayDays)
        return;
    programSettings().DisplayDays = days;
    emit displayDaysChanged();
}

void TfrmPreferences::storeRemainingFields() {
    ProgramSettings& settings = programSettings();
    // The index turns back into a day, so index 14 stores 15.
    settings.RentBeginDay = cboRentBeginDay->currentIndex() + 1;
    settings.AutomaticBackups = qRound(ntmskAutomaticBackups->numericValue());
    // The same stripping as in the check ensures the stored year is the one that passed
    // validation.
    settings.LatestYear = txtLatestYear->text().remove(QLatin1Char(' ')).toInt();
    settings.RTFEditor = txtRTFEditor->text();
    settings.Browser = txtBrowser->text();
    settings.Spreadsheet = txtSpreadsheet->text();
    settings.ReportDirectory = txtReportDirectory->text();
    settings.ReportExtension = txtReportExtension->text();
    settings.TabDelimitedFileExtension = txtTabDelimitedExtension->text();
    settings.TemplateDirectory = txtTemplateDirectory->text();
    settings.SpreadsheetExtensionsText = txtSpreadsheetExtensions->text();
    settings.RoundRent = chkRoundRent->isChecked();
    settings.HideNetZeroFees = chkHideNetZeroFees->isChecked();
    settings.PromptOnLatePayment = chkPromptOnLatePayment->isChecked();
    // rbRemitDue is not read, since the two radios are exclusive.
    settings.RemitRentAsReceived = rbRemitReceived->isChecked();
    // Inverted back from the box, matching FormActivate.
    settings.ShowPotentialIncome = !chkHidePotentialIncome->isChecked();
    settings.DocumentsAsPdf = chkDocumentsAsPdf->isChecked();
}

// Leaving the field takes the new list at once, so that "Find my Spreadsheet"
// uses it; the change stands even when the window is then cancelled.
void TfrmPreferences::txtSpreadsheetExtensionsExit() {
    programSettings().setSpreadsheetExtensions(txtSpreadsheetExtensions->text());
}

void TfrmPreferences::btnQIFCategoriesClick() {
    // A local window shown modally and destroyed when this handler returns.
    TfrmQIFCategories categories(this);
    platform().showModal(&categories);
}

void TfrmPreferences::btnNetworkClick() {
    // The button is disabled while NetworkUtility::start runs and enabled again once it returns.
    btnNetwork->setEnabled(false);
    NetworkUtility::start();
    btnNetwork->setEnabled(true);
}

void TfrmPreferences::btnRestoreWindowClick() {
    // Handlers of this signal may rearrange the main window; raising and activating afterwards
    // bring this dialog back in front.
    emit restoreDefaultWindowRequested();
    raise();
    activateWindow();
}

void TfrmPreferences::browseForProgram(QLineEdit* field) {
    // Browsing starts in the folder of the current program, or in /usr/bin when none is set. For
    // example, "/opt/office/bin/soffice" opens in /opt/office/bin.
    const QString current = field->text().trimmed();
    const QString folder =
        programIsSet(current) ? QFileInfo(current).absolutePath() : QStringLiteral("/usr/bin");
    const QString chosen =
        platform().openFileName(QStringLiteral("Browse"), folder, QStringLiteral("Applications (*)"));
    // A cancelled file dialog leaves the field as it was.
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // Only an existing executable file is accepted. A folder or a non-executable file brings a
    // warning and leaves the field unchanged.
    if (!file.isFile() || !file.isExecutable()) {
        platform().showWarning(
            QStringLiteral("The file \"%1\" is not a program that can be started.").arg(chosen));
        return;
    }
    field->setText(chosen);
}

// Searches without asking, only for the programs not yet set. Any path found goes straight into
// the settings, not into the dialog fields.
void TfrmPreferences::findMissingProgramsSilently() {
    const ProgramSettings& settings = programSettings();
    if (!programIsSet(settings.RTFEditor))
        FindRTFEditor(false);
    if (!programIsSet(settings.Browser))
        FindBrowser(false);
    if (!programIsSet(settings.Spreadsheet))
        FindSpreadsheet(false);
}

// Each search bundles the extensions to look up, three phrases for the messages, the field an
// asked search fills and the settings member a silent search writes.
TfrmPreferences::ProgramSearch TfrmPreferences::rtfEditorSearch() {
    return {{QStringLiteral("rtf")},
            QStringLiteral("RTF Editor"),
            QStringLiteral("an RTF Editor"),
            QStringLiteral("your RTF Editor"),
            txtRTFEditor,
            &ProgramSettings::RTFEditor};
}

TfrmPreferences::ProgramSearch TfrmPreferences::browserSearch() {
    return {{QStringLiteral("html")},
            QStringLiteral("Browser"),
            QStringLiteral("a Browser"),
            QStringLiteral("your Browser"),
            txtBrowser,
            &ProgramSettings::Browser};
}

TfrmPreferences::ProgramSearch TfrmPreferences::spreadsheetSearch() {
    // Unlike the fixed rtf and html lists, the spreadsheet search reads the configurable list at
    // call time. An edited extension field, applied on exit, changes what is searched.
    return {programSettings().SpreadsheetExtensions,
            QStringLiteral("spreadsheet program"),
            QStringLiteral("a spreadsheet"),
            QStringLiteral("your spreadsheet program"),
            txtSpreadsheet,
            &ProgramSettings::Spreadsheet};
}

void TfrmPreferences::FindRTFEditor(bool ask) {
    findProgram(rtfEditorSearch(), ask);
}

void TfrmPreferences::FindBrowser(bool ask) {
    findProgram(browserSearch(), ask);
}

void TfrmPreferences::FindSpreadsheet(bool ask) {
    findProgram(spreadsheetSearch(), ask);
}

// The program of the first extension that has one, or "Not Found".
QString TfrmPreferences::searchPrograms(const QStringList& extensions) const {
    // Extensions are tried in list order, and the first one with a program wins, so earlier
    // entries take precedence.
    for (const QString& extension : extensions) {
        const QString program = platform().findProgramFor(extension);
        if (program != NotFound)
            return program;
    }
    return NotFound;
}

void TfrmPreferences::findProgram(const ProgramSearch& search, bool ask) {
    const QString program = searchPrograms(search.extensions);
    // A silent search writes a found program through the pointer-to-member; when nothing is found,
    // the setting keeps its old value.
    if (!ask) {
        if (program != NotFound)
            programSettings().*search.setting = program;
        return;
    }
    if (program != NotFound) {
        const QString question =
            QStringLiteral("Marvane found the following %1 on your computer: ").arg(search.foundName) +
            QStringLiteral("\r\r\"") + program + QStringLiteral("\"\r\r\r") +
            QStringLiteral("Would you like Marvane to use this %1?").arg(search.foundName);
        if (platform().ask(Platform::Icon::Information, question, Platform::Yes | Platform::No) ==
            Platform::Yes)
            search.field->setText(program);
        return;
    }
    const QString question =
        QStringLiteral("Marvane could not find %1 on your computer.").arg(search.missingName) +
        QStringLiteral("\r\r") +
        QStringLiteral("Would you like to look for %1 manually?").arg(search.manualName);
    // When nothing is found, Yes opens the same file dialog as the ". . ." button, with its
    // executable check.
    if (platform().ask(Platform::Icon::Information, question, Platform::Yes | Platform::No) == Platform::Yes)
        browseForProgram(search.field);
}

void TfrmPreferences::keyPressEvent(QKeyEvent* event) {
    // The administrator key combination toggles the administrative fields. Whether they are open
    // is judged from txtLatestYear alone.
    if (event->key() == AdministratorKey && event->modifiers() == AdministratorModifiers) {
        setAdministrativeFieldsEnabled(!administrativeFieldsEnabled());
        return;
    }
    // F1 without modifiers requests help by signal. All other keys, Escape included, go on to
    // QDialog's default handling.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Closing locks the administrative fields again and returns to the page with
// the program fields, where the next caller expects the window to open.
void TfrmPreferences::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Spontaneous hides come from the window system rather than from closing the dialog, so the
    // open tab and the unlocked fields stay as they are.
    if (event->spontaneous())
        return;
    setAdministrativeFieldsEnabled(false);
    PageControl1->setCurrentIndex(ExternalApplications);
}

void TfrmPreferences::setAdministrativeFieldsEnabled(bool enabled) {
    // The same six fields that administrativeFieldsEnabled judges through txtLatestYear.
    for (QLineEdit* field : {txtLatestYear, txtTabDelimitedExtension, txtReportExtension, txtReportDirectory,
                             txtTemplateDirectory, txtSpreadsheetExtensions})
        field->setEnabled(enabled);
}

bool TfrmPreferences::administrativeFieldsEnabled() const {
    // txtLatestYear stands for the whole group because setAdministrativeFieldsEnabled always sets
    // all six together.
    return txtLatestYear->isEnabled();
}
