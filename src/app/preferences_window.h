#pragma once

#include "data/program_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TVornMask;

// The preferences window: edits the user-facing settings in memory (tenant
// view days, rent period start, reporting options, the three external
// programs and, behind the administrator keys, the administrative settings)
// and finds external programs through the desktop's file associations. It
// lives for the whole run and is shown modally.
class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    enum Page { General = 0, ExternalApplications = 1, Administrative = 2 };

    explicit TfrmPreferences(QWidget* parent = nullptr);
    ~TfrmPreferences() override;

    // The one instance of the run (nullptr before it is created).
    static TfrmPreferences* instance();

    // Shows the window modally on the given page; returns the dialog result.
    // The main window's menu opens it on General; every other caller on
    // ExternalApplications, the page the window always returns to on closing.
    int showOnPage(Page page);

    // Searches, without asking, for every external program whose setting is empty.
    void findMissingProgramsSilently();

    // The find operations. With ask they are the find buttons: a found program
    // is offered for the field, a missing one offers the browse dialog. Without
    // ask a found program goes straight into its setting and nothing is shown.
    void FindRTFEditor(bool ask);
    void FindBrowser(bool ask);
    void FindSpreadsheet(bool ask);

    // The administrator key combination (Ctrl+Shift+F12) switches the
    // administrative fields between locked and unlocked.
    static constexpr Qt::Key AdministratorKey = Qt::Key_F12;
    static constexpr Qt::KeyboardModifiers AdministratorModifiers = Qt::ControlModifier | Qt::ShiftModifier;

signals:
    // "Display Days" changed with OK: the day-count tenant views are to be rebuilt.
    void displayDaysChanged();
    // "Restore default Marvane window size and position." was pressed.
    void restoreDefaultWindowRequested();
    // F1 was pressed: the help contents are to be shown.
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What one find operation looks for and how its questions name it.
    struct ProgramSearch {
        QStringList extensions;
        QString foundName;   // "RTF Editor": "Marvane found the following RTF Editor ..."
        QString missingName; // "an RTF Editor": "Marvane could not find an RTF Editor ..."
        QString manualName;  // "your RTF Editor": "Would you like to look for your RTF Editor manually?"
        QLineEdit* field;
        QString ProgramSettings::*setting;
    };

    QWidget* createGeneralPage();
    QWidget* createExternalApplicationsPage();
    QWidget* createAdministrativePage();
    QGroupBox* createProgramGroup(const QString& title, const QString& name, const QString& description,
                                  const QString& findLine, const QString& findCaption, QLineEdit*& field,
                                  QPushButton*& browseButton, QPushButton*& findButton);

    void FormActivate();
    void btnOKClick();
    void btnQIFCategoriesClick();
    void btnNetworkClick();
    void btnRestoreWindowClick();
    void txtSpreadsheetExtensionsExit();
    void browseForProgram(QLineEdit* field);
    void findProgram(const ProgramSearch& search, bool ask);
    QString searchPrograms(const QStringList& extensions) const;
    bool numbersInRange();
    bool newestContractIsValid();
    void storeDisplayDays();
    void storeRemainingFields();
    void setAdministrativeFieldsEnabled(bool enabled);
    bool administrativeFieldsEnabled() const;

    ProgramSearch rtfEditorSearch();
    ProgramSearch browserSearch();
    ProgramSearch spreadsheetSearch();

    QTabWidget* PageControl1 = nullptr;
    // General
    TVornMask* ntmskDisplayDays = nullptr;
    TVornMask* ntmskAutomaticBackups = nullptr;
    QComboBox* cboRentBeginDay = nullptr;
    QCheckBox* chkPromptOnLatePayment = nullptr;
    QCheckBox* chkRoundRent = nullptr;
    QCheckBox* chkHideNetZeroFees = nullptr;
    QCheckBox* chkHidePotentialIncome = nullptr;
    QCheckBox* chkDocumentsAsPdf = nullptr;
    QRadioButton* rbRemitReceived = nullptr;
    QRadioButton* rbRemitDue = nullptr;
    QPushButton* btnQIFCategories = nullptr;
    QPushButton* btnNetwork = nullptr;
    QPushButton* btnRestoreWindow = nullptr;
    // External Applications
    QLineEdit* txtRTFEditor = nullptr;
    QLineEdit* txtSpreadsheet = nullptr;
    QLineEdit* txtBrowser = nullptr;
    QPushButton* btnBrowseRTFEditor = nullptr;
    QPushButton* btnBrowseSpreadsheet = nullptr;
    QPushButton* btnBrowseBrowser = nullptr;
    QPushButton* btnFindRTFEditor = nullptr;
    QPushButton* btnFindSpreadsheet = nullptr;
    QPushButton* btnFindBrowser = nullptr;
    // Administrative Settings
    QLineEdit* txtLatestYear = nullptr;
    QLineEdit* txtTabDelimitedExtension = nullptr;
    QLineEdit* txtReportExtension = nullptr;
    QLineEdit* txtReportDirectory = nullptr;
    QLineEdit* txtTemplateDirectory = nullptr;
    QLineEdit* txtSpreadsheetExtensions = nullptr;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
