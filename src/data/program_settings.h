#pragma once

#include "common/money.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Every setting of the program in memory. Filled once at start from the
// settings stores, read (and some fields changed) by the windows during the
// run, and written back as a whole when the main window closes. The members
// carry the defaults a store without any key yields.
struct ProgramSettings {
    // Application store, section "Startup Params".
    int TenantView = 0;
    int RentalView = 0;
    bool ShowNewNote = false;
    bool ShowNewRent = false;
    bool ShowNewFee = false;
    int WindowState = 0; // 1 = start maximised; default depends on the screen width
    int WindowLeft = -1; // -1: centred on the screen
    int WindowTop = -1;
    int WindowWidth = 800;
    int WindowHeight = 600;
    int DividerLocation = 394;
    int DisplayDays = 60; // 1..365

    // Application store, section "QIF".
    QString RentCategory;
    QString UtilitiesCategory;
    QString OtherReceiptsCategory;
    QString DepositsCategory;
    QString ExpenseCategory;
    QString ManagementFeesCategory;

    // Application store, section "Settings".
    QString TitlePhrase = QStringLiteral("Powered by Marvane");
    QString TemplateDirectory; // default: data root + "lib/templates/"
    QString ReportDirectory;   // default: data root + "reports/"
    QString ReportExtension = QStringLiteral("rtf");
    int DefaultSSBeginMonth = 5;
    int DefaultFWBeginMonth = 9;
    int RentBeginDay = 1; // 1..28
    QString ContactName;
    QString ContactAddress;
    QString ContactPhone;
    bool RoundRent = true;
    bool HideNetZeroFees = true;
    bool PromptOnLatePayment = true;
    bool RemitRentAsReceived = false;
    bool ShowPotentialIncome = false;
    // The street-map service the map button opens; the query keys are fixed.
    QString MapServiceUrl = QStringLiteral("https://www.openstreetmap.org/search");
    // How many daily automatic backups are kept (0: none are taken).
    int AutomaticBackups = 10;
    // Documents are made as PDF files (converted by LibreOffice) and opened in
    // the PDF viewer instead of being opened as RTF in the RTF editor.
    bool DocumentsAsPdf = false;

    // Shared store, section "External Programs".
    QString RTFEditor;
    QString Browser;
    QString Spreadsheet;
    QString TabDelimitedFileExtension = QStringLiteral("txt");
    QString SpreadsheetExtensionsText = QStringLiteral("xls, wb3, 123, wb2, wb1");
    QStringList SpreadsheetExtensions = {QStringLiteral("xls"), QStringLiteral("wb3"), QStringLiteral("123"),
                                         QStringLiteral("wb2"), QStringLiteral("wb1")};
    // Shared store, section "Settings".
    QString Delimiter = QStringLiteral("\t");

    // lib/Hestrum.ini, section "Company".
    QString CompanyName = QStringLiteral("Hestrum Digital");
    QString CompanyURL = QStringLiteral("https://www.hestrum-digital.example/");

    // lib/School.ini.
    QString VersionCode;                     // "Version", "Version Code"; "VIZ" is the school edition
    int LatestYear = 2000;                   // "Contract", "Latest Year"
    Money MaxLateFee = Money::fromUnits(-1); // "Contract", "Max Late Fee"; applies only when > 0
    QString SchoolURL;                       // "School", "URL"
    QString SchoolCalendarURL;               // "School", "CalendarURL"
    QString SchoolName;                      // "School", "Name"
    bool SchoolCalendar = false;             // "School", "Calendar"

    // The settings that could not be read at start ("<store>:<section>/<key>")
    // with the value they were given instead; they are not written back
    // unless changed.
    QVariantMap UnreadSettings;

    // Splits an extension list at commas into trimmed entries (an empty list
    // gives one empty extension) and keeps both forms.
    void setSpreadsheetExtensions(const QString& text);
    // Where the main window goes in the normal state on a screen of the given
    // size: the stored size and position (centred where no position is
    // stored), made to fit the screen and moved onto it.
    QRect windowGeometry(QSize screen) const;
    bool isVizEdition() const { return VersionCode == QLatin1String("VIZ"); }
    bool hasMaxLateFee() const { return MaxLateFee > Money(); }
};

// The settings of this run, owned by the main window (tests and the
// command-line companion use their own).
ProgramSettings& programSettings();
