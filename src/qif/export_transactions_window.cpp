/*
 * Builds the dialog that walks the user through a QIF export of the month shown in a cash flow
 * report, and runs that export. The constructor lays out a tool bar and numbered steps, then fills
 * the step texts from the report's filter, scope and selected month. Export can be started from
 * the tool bar or from the link in step 4. It builds a QifExport from the report, the chosen bank
 * account, the categories in the settings and today's date, asks for a path, and hands the export
 * to QifExportHistory::write. It then shows either the returned error or the success message. Both
 * fillTexts and the export need m_report to be non-null.
 */
#include "qif/export_transactions_window.h"

#include "common/regional.h"
#include "common/widgets/text_tool_bar.h"
#include "platform/platform.h"
#include "qif/qif_categories_window.h"
#include "qif/qif_export.h"
#include "qif/qif_export_history.h"
#include "qif/qif_export_history_window.h"
#include "reports/cash_flow_report.h"
#include "reports/report_output.h"
#include "reports/report_values.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One width for every wrapped text, so all steps break their lines at the same width. The layout's
// fixed size constraint then sizes the dialog from these labels.
constexpr int TextWidth = 460;

// The object name is set only when one is given, so unnamed labels keep Qt's default empty name.
QLabel* textLabel(QWidget* parent, const QString& text, const QString& name = QString()) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(TextWidth);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Starts empty until fillTexts writes it. The bold text is indented 24 px so it sits under its
// step, the same indent as the bank account row in buildSteps.
QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = textLabel(parent, QString(), name);
    label->setContentsMargins(24, 0, 0, 0);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The widgets are built even without a report, so the dialog can still open with empty value
// labels. Only the message is shown and fillTexts is skipped, because it dereferences m_report.
TfrmExportTransactions::TfrmExportTransactions(const CashFlowReport* report, QWidget* parent)
    : QDialog(parent), m_report(report) {
    setObjectName(QStringLiteral("frmExportTransactions"));
    setWindowTitle(QStringLiteral("Export Financial Transactions"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 8);
    layout->addWidget(buildToolBar());
    layout->addWidget(buildSteps());
    // The dialog cannot be resized and takes the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The message appears during construction, before the dialog itself is shown.
    if (!m_report) {
        platform().showInformation(QStringLiteral(
            "The Cash Flows screen must be opened prior to doing a QIF export.\r\rPlease close "
            "this screen and access it again from the Cash Flows screen."));
        return;
    }
    fillTexts();
}

QWidget* TfrmExportTransactions::buildToolBar() {
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("&Close"), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnHistory = bar->addButton(QStringLiteral("&History"), QStringLiteral("Show the QIF export history"),
                                  QStringLiteral("tlbtnHistory"));
    tlbtnCategory =
        bar->addButton(QStringLiteral("C&ategory"), QStringLiteral("Categories of the transactions"),
                       QStringLiteral("tlbtnCategory"));
    tlbtnExport = bar->addButton(QStringLiteral(" E&xport "), QStringLiteral("Export the transactions"),
                                 QStringLiteral("tlbtnExport"));
    // Close simply accepts the dialog; there is nothing to cancel or roll back.
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnHistory, &QToolButton::clicked, this, &TfrmExportTransactions::showHistory);
    connect(tlbtnCategory, &QToolButton::clicked, this, &TfrmExportTransactions::showCategories);
    // This slot is also reached from the link in step 4.
    connect(tlbtnExport, &QToolButton::clicked, this, &TfrmExportTransactions::tlbtnExportClick);
    return bar;
}

QWidget* TfrmExportTransactions::buildSteps() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(6);
    layout->addWidget(textLabel(
        panel,
        QStringLiteral("Marvane exports data to a standard file format (.qif) that can be used to import "
                       "transactions into your bank account software (Quicken, MS Money, etc.).  To "
                       "export transactions, do the following:")));
    // Step 1 says "property" or "owner" depending on the report's filter, so it starts empty and
    // fillTexts sets it through m_stepFor.
    m_stepFor = textLabel(panel, QString(), QStringLiteral("lblStepFor"));
    layout->addWidget(m_stepFor);
    lblFor = valueLabel(panel, QStringLiteral("lblFor"));
    layout->addWidget(lblFor);
    layout->addWidget(textLabel(panel, QStringLiteral("2.  Confirm the time period to be exported")));
    lblTimePeriod = valueLabel(panel, QStringLiteral("lblTimePeriod"));
    layout->addWidget(lblTimePeriod);
    layout->addWidget(
        textLabel(panel, QStringLiteral("3.  Indicate whose bank account the export is intended for")));
    cboBankAccount = new QComboBox(panel);
    cboBankAccount->setObjectName(QStringLiteral("cboBankAccount"));
    // Item order matters: tlbtnExportClick maps index 1 to Owner and every other index to Manager.
    cboBankAccount->addItems({QStringLiteral("Manager"), QStringLiteral("Owner")});
    cboBankAccount->setCurrentIndex(0);
    auto* account = new QHBoxLayout;
    account->setContentsMargins(24, 0, 0, 0);
    account->addWidget(cboBankAccount);
    account->addStretch();
    layout->addLayout(account);
    lblExport =
        new QLabel(QStringLiteral("4.  Click the Export button <a href=\"export\">Export</a>"), panel);
    lblExport->setObjectName(QStringLiteral("lblExport"));
    // Only mouse activation of the link is enabled; the text itself stays unselectable.
    lblExport->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(lblExport, &QLabel::linkActivated, this, &TfrmExportTransactions::tlbtnExportClick);
    layout->addWidget(lblExport);
    layout->addWidget(
        textLabel(panel, QStringLiteral("5.  Open your bank account software and import the new qif file")));
    layout->addWidget(
        textLabel(panel, QStringLiteral("Note: an export for an owner holds the kinds of transactions "
                                        "that the owner's management agreement remits to the owner.")));
    return panel;
}

// Requires a non-null m_report. When the filter is not ByProperty, step 1 reads "Confirm the owner
// for which..." and lblFor shows the owner's formatted name instead of the property name.
void TfrmExportTransactions::fillTexts() {
    const bool byProperty = m_report->selection().filter == CashFlowSelection::Filter::ByProperty;
    QString step = QStringLiteral("1.  Confirm the property for which you would like to export transactions");
    // replace acts on every occurrence of "property"; the step text holds exactly one.
    if (!byProperty)
        step.replace(QStringLiteral("property"), QStringLiteral("owner"));
    m_stepFor->setText(step);
    const CashFlowScope::Owner& owner = m_report->scope().owner();
    lblFor->setText(byProperty ? m_report->scope().propertyName()
                               : ReportValues::personName(owner.firstName, owner.middleName, owner.lastName));
    // Month name, a space and the year: the same form as QifExport::timePeriod, so the dialog
    // shows the period the file name and the history will record.
    lblTimePeriod->setText(m_report->monthName() + QLatin1Char(' ') +
                           QString::number(m_report->selection().year));
}

void TfrmExportTransactions::tlbtnExportClick() {
    if (!m_report)
        return;
    // The report directory is created first because it is offered as the default folder in the
    // save dialog.
    ReportOutput::ensureReportDirectory();
    const auto recipient =
        cboBankAccount->currentIndex() == 1 ? QifExport::Recipient::Owner : QifExport::Recipient::Manager;
    // The export is built before the path is asked for, since the proposed file name comes from
    // it. Its records are therefore built even if the user then cancels.
    const QifExport qif(*m_report, recipient, QifExport::Categories::fromSettings(), CurrentDate());
    QString path = platform().saveFileName(QStringLiteral("Export QIF"),
                                           ReportOutput::reportDirectory() + qif.proposedFileName(),
                                           QStringLiteral("Quicken Interchange Format (*.qif *.QIF)"));
    // An empty path means the save dialog was cancelled; nothing is written and no history row is
    // added.
    if (path.isEmpty())
        return;
    // A name without a suffix gets ".qif": "March" becomes "March.qif". A name with any suffix,
    // such as "March.txt", is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".qif");
    QString error;
    {
        // The block ends busy's lifetime before any message box appears.
        BusyCursor busy;
        error = QifExportHistory::write(qif, path, CurrentDate());
    }
    if (!error.isEmpty()) {
        platform().showError(error);
        return;
    }
    // The message reports the transaction and split counts gathered while the export was built.
    platform().showInformation(qif.successMessage());
}

void TfrmExportTransactions::showHistory() {
    // The history dialog lives on the stack only for the call to showModal.
    TfrmQIFExportHistory history(this);
    platform().showModal(&history);
}

void TfrmExportTransactions::showCategories() {
    // Edits made here go into the program settings when the window closes; the next export reads
    // them through Categories::fromSettings.
    TfrmQIFCategories categories(this);
    platform().showModal(&categories);
}
