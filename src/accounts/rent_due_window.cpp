/*
 * Builds the Rent Due dialog, which has a Monthly tab and an Advanced tab. The Monthly tab runs
 * RentDueReport::monthly for the chosen month and year, and keeps the rows for the grid, the
 * export and the statement. The Advanced tab fills the rent-due cache for the chosen scope. It
 * then shows each tenant's total from the cache and, for the selected tenant, that tenant's
 * months. Export sends the current tab's list to OutputReport, and Report opens a statement for
 * the selected row.
 */
#include "accounts/rent_due_window.h"

#include "accounts/rent_due_export.h"
#include "common/regional.h"
#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/vorn_mask.h"
#include "common/widgets/window_tool_bar.h"
#include "data/connections.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "reports/report_output_ui.h"
#include "reports/tenant_document_commands_ui.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One grid column: the header text, the starting width in pixels, and whether its cells are
// amounts, which are right-aligned.
struct Column {
    const char* title;
    int width;
    bool amount;
};
// The order matches RentDueExport::monthlyCells, so cell i of a row lands under column i.
constexpr Column MonthlyColumns[] = {{"Tenant Name", 150, false},  {"Rent Due", 100, true},
                                     {"Phone Number", 100, false}, {"Cell Phone", 100, false},
                                     {"Property", 100, false},     {"Unit", 100, false},
                                     {"Bedroom", 75, false}};
constexpr Column SummaryColumns[] = {
    {"Last Name", 110, false}, {"First Name", 100, false}, {"Rent Due", 90, true}};
constexpr Column DetailColumns[] = {
    {"Period", 110, false}, {"Rent", 80, true}, {"Paid", 80, true}, {"Due", 80, true}};

// Creates a read-only table with N columns and no rows, where the user can select one whole row at
// a time. Row height is the font height plus 6, and the last column stretches to fill the width.
template <std::size_t N>
QTableWidget* grid(const QString& name, const Column (&columns)[N], QWidget* parent) {
    auto* table = new QTableWidget(0, int(N), parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    for (int column = 0; column < int(N); ++column) {
        auto* header = new QTableWidgetItem(QLatin1String(columns[column].title));
        if (columns[column].amount)
            header->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(column, header);
        table->setColumnWidth(column, columns[column].width);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Fills a grid row by row; amounts are right-aligned.
template <std::size_t N>
void fillGrid(QTableWidget* table, const Column (&columns)[N], const QList<QStringList>& rows) {
    // Setting the count to 0 first discards every old item before the new rows are made. A row
    // with fewer than N cells gets empty cells, because value returns an empty string past the
    // end.
    table->setRowCount(0);
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < int(N); ++column) {
            auto* item = new QTableWidgetItem(rows.at(row).value(column));
            if (columns[column].amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    // Selecting the first row gives currentRow a valid value, which the Report command and
    // showDetail read.
    if (!rows.isEmpty())
        table->selectRow(0);
}

QPushButton* goButton(const QString& name, QWidget* page) {
    auto* button = new QPushButton(QStringLiteral("Go"), page);
    button->setObjectName(name);
    return button;
}

QProgressBar* progressBar(const QString& name, QWidget* page) {
    auto* bar = new QProgressBar(page);
    bar->setObjectName(name);
    // Progress bars show a percent from 0 to 100.
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

// The month names come in MonthID order. The window reads combo index i as month i + 1.
QStringList monthNames() {
    QStringList names;
    QSqlQuery query =
        Sql::exec(Connections::main(), QStringLiteral("SELECT Name FROM Month ORDER BY MonthID"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

// Report starts disabled and is enabled only once a list has rows. The tabs are created before the
// month and year combos are set below, because those combos are built inside createMonthlyTab.
TfrmRentDue::TfrmRentDue(TenantContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_documents(new TenantDocumentCommands(context, this)) {
    setObjectName(QStringLiteral("frmRentDue"));
    setWindowTitle(QStringLiteral("Rent Due"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* toolBar = new WindowToolBar(this);
    tlbtnClose = toolBar->addButton(QStringLiteral("&Close"), QStringLiteral("tlbtnClose"));
    tblbtnPrint = toolBar->addButton(QStringLiteral(" E&xport "), QStringLiteral("tblbtnPrint"));
    tlbtnReport = toolBar->addButton(QStringLiteral("Report"), QStringLiteral("tlbtnReport"));
    connect(tlbtnClose, &QAction::triggered, this, &QDialog::reject);
    connect(tblbtnPrint, &QAction::triggered, this, &TfrmRentDue::tblbtnPrintClick);
    connect(tlbtnReport, &QAction::triggered, this, &TfrmRentDue::tlbtnReportClick);

    pgcRentDue = new QTabWidget(this);
    pgcRentDue->setObjectName(QStringLiteral("pgcRentDue"));
    pgcRentDue->addTab(createMonthlyTab(), QStringLiteral("Monthly"));
    pgcRentDue->addTab(createAdvancedTab(), QStringLiteral("Advanced"));
    // Switching tabs re-evaluates Report for the list now shown.
    connect(pgcRentDue, &QTabWidget::currentChanged, this, &TfrmRentDue::enableReport);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(pgcRentDue);

    const QDate today = CurrentDate();
    // Starts on today's month and year. If today's year is not in the year list, findText returns
    // -1 and the year combo is left with no selection.
    cboMonth->setCurrentIndex(today.month() - 1);
    cboYear->setCurrentIndex(cboYear->findText(QString::number(today.year())));
    pgcRentDue->setCurrentIndex(MonthlyTab);
    tlbtnReport->setEnabled(false);
    resize(780, 520);
}

TfrmRentDue::~TfrmRentDue() = default;

QWidget* TfrmRentDue::createMonthlyTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabMonthly"));
    cboMonth = new QComboBox(page);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    // The month names are read from the database through DbAction::run.
    DbAction::run([this] { cboMonth->addItems(monthNames()); });
    cboMonth->setMaxVisibleItems(12);
    cboYear = new QComboBox(page);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    MainOperations::SetupYearCombo(cboYear);
    btnGoMonthly = goButton(QStringLiteral("btnGoMonthly"), page);
    pbMonthly = progressBar(QStringLiteral("pbMonthly"), page);
    grdMonthly = grid(QStringLiteral("grdMonthly"), MonthlyColumns, page);
    connect(btnGoMonthly, &QPushButton::clicked, this, &TfrmRentDue::btnGoMonthlyClick);
    // Any change of month or year puts the progress bar back to 0.
    for (QComboBox* list : {cboMonth, cboYear})
        connect(list, &QComboBox::currentIndexChanged, pbMonthly, [this] { pbMonthly->setValue(0); });

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Show outstanding rent due for the period of"), page));
    choice->addWidget(cboMonth);
    choice->addWidget(cboYear);
    choice->addWidget(btnGoMonthly);
    choice->addWidget(pbMonthly, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choice);
    layout->addWidget(grdMonthly, 1);
    return page;
}

QWidget* TfrmRentDue::createAdvancedTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabAdvanced"));
    rbCurrentTenants = new QRadioButton(QStringLiteral("All current tenants"), page);
    rbCurrentTenants->setObjectName(QStringLiteral("rbCurrentTenants"));
    rbCurrentTenants->setChecked(true);
    rbEndedContracts = new QRadioButton(QStringLiteral("Tenants with contracts ending in the last"), page);
    rbEndedContracts->setObjectName(QStringLiteral("rbEndedContracts"));
    // The month count takes whole numbers from 0 to 999 and starts at 6. chosenMonths rounds its
    // numeric value.
    ntmskMonths = new TVornMask(page);
    ntmskMonths->setObjectName(QStringLiteral("ntmskMonths"));
    ntmskMonths->setMaskType(TVornMask::mtNone);
    ntmskMonths->setDecimalPlaces(0);
    ntmskMonths->setMinimumValue(0);
    ntmskMonths->setMaximumValue(999);
    ntmskMonths->setMaximumLength(3);
    ntmskMonths->setFixedWidth(50);
    ntmskMonths->setNumericValue(6);
    btnGoAdvanced = goButton(QStringLiteral("btnGoAdvanced"), page);
    pbAdvanced = progressBar(QStringLiteral("pbAdvanced"), page);
    grdSummary = grid(QStringLiteral("grdSummary"), SummaryColumns, page);
    grdDetail = grid(QStringLiteral("grdDetail"), DetailColumns, page);
    splAdvanced = new QSplitter(Qt::Horizontal, page);
    splAdvanced->setObjectName(QStringLiteral("splAdvanced"));
    splAdvanced->addWidget(grdSummary);
    splAdvanced->addWidget(grdDetail);
    connect(btnGoAdvanced, &QPushButton::clicked, this, &TfrmRentDue::btnGoAdvancedClick);
    connect(grdSummary, &QTableWidget::itemSelectionChanged, this, &TfrmRentDue::showDetail);
    // Both radio buttons share a parent and are exclusive, so toggling either one also toggles
    // rbCurrentTenants. Connecting that one button covers both.
    auto resetProgress = [this] { pbAdvanced->setValue(0); };
    connect(rbCurrentTenants, &QRadioButton::toggled, pbAdvanced, resetProgress);
    connect(ntmskMonths, &TVornMask::changed, pbAdvanced, resetProgress);

    auto* ended = new QHBoxLayout;
    ended->addWidget(rbEndedContracts);
    ended->addWidget(ntmskMonths);
    ended->addWidget(new QLabel(QStringLiteral("months"), page));
    ended->addStretch();
    auto* options = new QVBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Show outstanding rent due from:"), page));
    options->addWidget(rbCurrentTenants);
    options->addLayout(ended);
    auto* go = new QHBoxLayout;
    go->addLayout(options);
    go->addWidget(btnGoAdvanced, 0, Qt::AlignBottom);
    go->addWidget(pbAdvanced, 1, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(go);
    layout->addWidget(splAdvanced, 1);
    return page;
}

// Converts done/count into a whole percent, e.g. 3 of 40 gives 7. The qint64 product avoids
// overflow, and a count of 0 shows 100. The bar repaints only when the percent changes, and user
// input is held back while events are processed.
RentDueReport::Progress TfrmRentDue::progressOf(QProgressBar* bar) {
    return [bar](int done, int count) {
        const int percent = count > 0 ? int(qint64(done) * 100 / count) : 100;
        if (percent == bar->value())
            return;
        bar->setValue(percent);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

RentDueReport::Scope TfrmRentDue::chosenScope() const {
    return rbCurrentTenants->isChecked() ? RentDueReport::Scope::CurrentTenants
                                         : RentDueReport::Scope::EndedContracts;
}

int TfrmRentDue::chosenMonths() const {
    return qRound(ntmskMonths->numericValue());
}

// The combo index is zero-based, hence the + 1. The month and year are stored inside the DbAction
// together with the rows, so they always describe the list held. The grid is redrawn and the bar
// set to 100 whether or not the run succeeded.
void TfrmRentDue::btnGoMonthlyClick() {
    const int month = cboMonth->currentIndex() + 1;
    const int year = cboYear->currentText().toInt();
    BusyCursor busy;
    DbAction::run([&] {
        m_monthlyRows = RentDueReport::monthly(month, year, progressOf(pbMonthly));
        m_listMonth = month;
        m_listYear = year;
    });
    showMonthlyRows();
    pbMonthly->setValue(100);
    enableReport();
}

void TfrmRentDue::showMonthlyRows() {
    QList<QStringList> rows;
    for (const RentDueReport::MonthlyRow& row : std::as_const(m_monthlyRows))
        rows << RentDueExport::monthlyCells(row);
    fillGrid(grdMonthly, MonthlyColumns, rows);
}

void TfrmRentDue::btnGoAdvancedClick() {
    BusyCursor busy;
    // The advanced list is marked closed before the fill, so a failed fill is not re-read after a
    // monthly statement. Scope and months are stored only after fillCache returns, so the export
    // names the list that was actually filled.
    m_advancedOpen = false;
    const bool filled = DbAction::run([&] {
        RentDueReport::fillCache(chosenScope(), chosenMonths(), CurrentDate(), progressOf(pbAdvanced));
        m_listScope = chosenScope();
        m_listMonths = chosenMonths();
    });
    // Only a successful fill refreshes the grids. The bar ends at 100 either way.
    if (filled)
        refreshAdvanced();
    pbAdvanced->setValue(100);
}

// Re-reads the per-tenant totals from the cache without refilling it. F5 and a monthly statement
// also call it, since that statement recomputes the cache for its tenant.
void TfrmRentDue::refreshAdvanced() {
    DbAction::run([this] {
        m_summary = RentDueCacheReader::totalsByTenant();
        m_advancedOpen = true;
    });
    showSummary();
    enableReport();
}

// Redraws the summary grid from the stored totals, then refreshes the detail grid for the row now
// selected.
void TfrmRentDue::showSummary() {
    QList<QStringList> rows;
    for (const RentDueCacheReader::TenantTotal& tenant : std::as_const(m_summary))
        rows << QStringList{tenant.lastName, tenant.firstName, tenant.totalDue.toCurrencyString()};
    fillGrid(grdSummary, SummaryColumns, rows);
    showDetail();
}

// Reads the selected tenant's months from the cache each time the summary selection changes. With
// no valid row, the detail grid is emptied.
void TfrmRentDue::showDetail() {
    const int row = grdSummary->currentRow();
    QList<QStringList> rows;
    if (row >= 0 && row < m_summary.size()) {
        DbAction::run([&] {
            for (const RentDueItem& item : RentDueCacheReader::ofTenant(m_summary.at(row).tenantId))
                rows << QStringList{RentDueCacheReader::period(item), item.rent.toCurrencyString(),
                                    item.paid.toCurrencyString(), item.due.toCurrencyString()};
        });
    }
    fillGrid(grdDetail, DetailColumns, rows);
}

// Report is enabled only when the current tab's list has rows.
void TfrmRentDue::enableReport() {
    const bool monthly = pgcRentDue->currentIndex() == MonthlyTab;
    tlbtnReport->setEnabled(monthly ? !m_monthlyRows.isEmpty() : !m_summary.isEmpty());
}

// Before any monthly list has been computed, m_listMonth and m_listYear are 0, and the name uses
// today's month and year instead. The advanced export uses the scope and months of the last
// successful fill, not the current controls.
void TfrmRentDue::tblbtnPrintClick() {
    if (pgcRentDue->currentIndex() == MonthlyTab) {
        const QDate today = CurrentDate();
        const int month = m_listMonth != 0 ? m_listMonth : today.month();
        const int year = m_listYear != 0 ? m_listYear : today.year();
        OutputReport(RentDueExport::monthlyDocument(m_monthlyRows, month, year));
        return;
    }
    OutputReport(RentDueExport::advancedDocument(m_listScope, m_listMonths));
}

void TfrmRentDue::tlbtnReportClick() {
    using Document = TenantDocumentCommands::Document;
    if (pgcRentDue->currentIndex() == MonthlyTab) {
        // A row outside the stored list, including no selection (-1), does nothing.
        const int row = grdMonthly->currentRow();
        if (row < 0 || row >= m_monthlyRows.size())
            return;
        const RentDueReport::MonthlyRow& chosen = m_monthlyRows.at(row);
        // The statement of that contract computes the cache anew for the tenant.
        m_documents->requested(Document::Statement, chosen.tenantId,
                               TenantDocumentCommands::Contracts::one(chosen.contractId), true);
        // An advanced list that is already shown is re-read, so its totals reflect the cache after
        // the statement.
        if (m_advancedOpen)
            refreshAdvanced();
        return;
    }
    // The summary row index is the index into m_summary, because showSummary fills the grid in
    // that order.
    const int row = grdSummary->currentRow();
    if (row < 0 || row >= m_summary.size())
        return;
    // The cache holds every tenant's months already.
    m_documents->requested(Document::Statement, m_summary.at(row).tenantId,
                           TenantDocumentCommands::Contracts::all(), false);
}

// F5 re-reads the advanced lists from the cache on either tab, without refilling the cache. Other
// keys go to QDialog, which closes on Escape.
void TfrmRentDue::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refreshAdvanced();
        return;
    }
    QDialog::keyPressEvent(event);
}
