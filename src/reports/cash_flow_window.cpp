/*
 * Runs the cash flow dialog. The user picks a filter tab, a property or owner, a month and year
 * and the window days; each change recomputes a CashFlowReport and twelve months of history, then
 * fills the total and owner columns, the captions and the two charts. The constructor builds the
 * widgets, fills the lists and sets the opening month before it connects any signal, then calls
 * filterChanged once to compute the first report. Detail buttons open dialogs whose rows
 * CashFlowDetails reads for the report on screen. The toolbar exports that same report to a QIF
 * file or to a word processor.
 */
#include "reports/cash_flow_window.h"

#include "common/regional.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_display.h"
#include "common/widgets/text_tool_bar.h"
#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "platform/platform.h"
#include "qif/export_transactions_window.h"
#include "reports/cash_flow_bars_widget.h"
#include "reports/cash_flow_detail_dialog.h"
#include "reports/cash_flow_history_widget.h"
#include "reports/management_services_detail.h"
#include "reports/owner_income_report.h"
#include "reports/potential_income_dialog.h"
#include "reports/rent_receipt_cache.h"
#include "reports/report_output_ui.h"
#include "reports/report_values.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Line = CashFlowFigures;
using Filter = CashFlowSelection::Filter;

// All amounts and dates in the window and its detail lists go through these two helpers, so they
// share the regional format.
QString money(Money amount) {
    return MoneyDisplay::text(amount);
}

QString date(const QDate& day) {
    return Regional::formatShortDate(day);
}

// "rentCollected" -> "RentCollected", for the object names of a line's controls.
QString lineName(CashFlowFigures::Line line) {
    QString name = CashFlowFigures::Keys[line];
    name[0] = name[0].toUpper();
    return name;
}

bool isTotal(CashFlowFigures::Line line) {
    // These three summary lines get bold captions and amounts and no detail button.
    return line == Line::TotalInflows || line == Line::TotalOutflows || line == Line::NetReceipts;
}

// The lines whose records a detail window lists.
bool hasDetail(CashFlowFigures::Line line) {
    // OpportunityCost gets no button either. PotentialIncome does get one, which opens the
    // potential income window rather than a record list.
    return line != Line::OpportunityCost && !isTotal(line);
}

QLabel* amountLabel(QWidget* parent, const QString& name, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The minimum width fits the sample text "($9,999,999.99)" plus 4 pixels, so amounts up to
    // that size don't widen the column as figures change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("($9,999,999.99)")) + 4);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

TVornMask* daysBox(QWidget* parent, const QString& name) {
    // The box takes whole numbers 0 to MostDays, typed as at most two characters; its width fits
    // three digits plus 12 pixels.
    auto* box = new TVornMask(parent);
    box->setObjectName(name);
    box->setMaskType(TVornMask::mtNumber);
    box->setDecimalPlaces(0);
    box->setMinimumValue(0);
    box->setMaximumValue(CashFlowSelection::MostDays);
    box->setMaximumLength(2);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999")) + 12);
    return box;
}

} // namespace

TfrmCashFlow::TfrmCashFlow(TfrmData& data, std::function<void()> showRentals, QWidget* parent)
    : QDialog(parent), m_data(data), m_showRentals(std::move(showRentals)) {
    setObjectName(QStringLiteral("frmCashFlow"));
    setWindowTitle(QStringLiteral("Cash Flows"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The toolbar and the selection row take their natural height; the income group takes all
    // spare height, and inside it the line grid keeps its width while the charts take the rest.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildToolBar());
    layout->addWidget(buildSelection());
    grpIncome = new QGroupBox(this);
    grpIncome->setObjectName(QStringLiteral("grpIncome"));
    auto* income = new QHBoxLayout(grpIncome);
    income->setContentsMargins(6, 4, 6, 4);
    income->addWidget(buildLines(), 0);
    income->addWidget(buildCharts(), 1);
    layout->addWidget(grpIncome, 1);

    // Opening: the lists and their first entries, the month of the program's
    // start, the usual window and the "By Property" tab.
    m_filling = true;
    fillLists();
    const QDate today = CurrentDate();
    // The month list is zero-based, so month 4 selects the fourth item.
    cboMonth->setCurrentIndex(today.month() - 1);
    cboYear->setCurrentText(QString::number(today.year()));
    ntmskLookBack->setNumericValue(0);
    // The look-forward days are the month's length less one, so the window first ends on the
    // month's last day, e.g. 30 for a 31-day month.
    ntmskLookForward->setNumericValue(CashFlowSelection::defaultLookForwardDays(today.month(), today.year()));
    m_filling = false;
    // Month, year, property and owner changes go to listChanged, which resets the look-forward
    // days first. Edits of the day boxes recompute directly, so the typed day counts stay.
    for (QComboBox* list : {cboProperty, cboOwner, cboMonth, cboYear})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmCashFlow::listChanged);
    for (TVornMask* box : {ntmskLookBack, ntmskLookForward})
        connect(box, &QLineEdit::editingFinished, this, &TfrmCashFlow::recompute);
    connect(tabFilter, &QTabBar::currentChanged, this, &TfrmCashFlow::filterChanged);
    // Called directly because no tab change has fired yet; it shows the right list and computes
    // the first report.
    filterChanged();
    resize(790, 560);
}

TfrmCashFlow::~TfrmCashFlow() = default;

QWidget* TfrmCashFlow::buildToolBar() {
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnQIF =
        bar->addButton(QStringLiteral("&QIF"), QStringLiteral("Export financial transactions to qif file"),
                       QStringLiteral("tlbtnQIF"));
    tlbtnExport = bar->addButton(QStringLiteral("&Export"), QStringLiteral("Export to word processor"),
                                 QStringLiteral("tlbtnExport"));
    // Close accepts the dialog; nothing needs saving.
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnExport, &QToolButton::clicked, this, &TfrmCashFlow::tlbtnExportClick);
    // The export window gets the address of m_report, so it exports the report last computed and
    // shown.
    connect(tlbtnQIF, &QToolButton::clicked, this, [this] {
        TfrmExportTransactions window(&m_report, this);
        platform().showModal(&window);
    });
    return bar;
}

QWidget* TfrmCashFlow::buildSelection() {
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildFilter(), 0);
    layout->addWidget(buildWindowDays(), 1);
    return panel;
}

QWidget* TfrmCashFlow::buildFilter() {
    auto* panel = new QWidget(this);
    tabFilter = new QTabBar(panel);
    tabFilter->setObjectName(QStringLiteral("tabFilter"));
    tabFilter->setExpanding(false);
    // The tabs must stay in the Filter enum's order, because selection() and filterChanged cast
    // the tab index straight to Filter.
    for (const char* caption : {"By Property", "By Owner", "All Properties"})
        tabFilter->addTab(QLatin1String(caption));
    grpFilter = new QGroupBox(panel);
    grpFilter->setObjectName(QStringLiteral("grpFilter"));
    cboProperty = new QComboBox(grpFilter);
    cboProperty->setObjectName(QStringLiteral("cboProperty"));
    cboOwner = new QComboBox(grpFilter);
    cboOwner->setObjectName(QStringLiteral("cboOwner"));
    for (QComboBox* list : {cboProperty, cboOwner}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumWidth(240);
    }
    auto* lists = new QHBoxLayout(grpFilter);
    lists->setContentsMargins(6, 2, 6, 4);
    lists->addWidget(cboProperty);
    lists->addWidget(cboOwner);
    lists->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabFilter);
    layout->addWidget(grpFilter);
    return panel;
}

QWidget* TfrmCashFlow::buildWindowDays() {
    auto* panel = new QWidget(this);
    cboMonth = new QComboBox(panel);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(Regional::monthName(month));
    cboYear = new QComboBox(panel);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    MainOperations::SetupYearCombo(cboYear);
    for (QComboBox* list : {cboMonth, cboYear}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMaxVisibleItems(12);
    }
    ntmskLookBack = daysBox(panel, QStringLiteral("ntmskLookBack"));
    ntmskLookForward = daysBox(panel, QStringLiteral("ntmskLookForward"));
    lblMonthWindow = new QLabel(panel);
    lblMonthWindow->setObjectName(QStringLiteral("lblMonthWindow"));

    auto* month = new QHBoxLayout;
    month->addWidget(new QLabel(QStringLiteral("Month"), panel));
    month->addWidget(cboMonth);
    month->addWidget(cboYear);
    month->addStretch();
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("From"), panel));
    days->addWidget(ntmskLookBack);
    days->addWidget(new QLabel(QStringLiteral("days before to"), panel));
    days->addWidget(ntmskLookForward);
    days->addWidget(new QLabel(QStringLiteral("days after the beginning of"), panel));
    days->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(month);
    layout->addLayout(days);
    layout->addWidget(lblMonthWindow);
    return panel;
}

QWidget* TfrmCashFlow::buildLines() {
    auto* panel = new QWidget(grpIncome);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    auto* totalHeading = new QLabel(QStringLiteral("Total"), panel);
    auto* ownerHeading = new QLabel(QStringLiteral("Remitted to Owner"), panel);
    for (QLabel* heading : {totalHeading, ownerHeading}) {
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
    }
    grid->addWidget(totalHeading, 0, 1);
    grid->addWidget(ownerHeading, 0, 3);
    // Row 0 holds the headings, so line i sits on row i + 1. Column 0 holds the caption, 1 the
    // total, 2 the detail button and 3 the owner's amount; lines without detail leave column 2
    // empty and have no entry in m_buttons.
    for (int index = 0; index < Line::LineCount; ++index) {
        const auto line = Line::Line(index);
        const int row = index + 1;
        auto* caption = new QLabel(Line::Captions[line], panel);
        if (isTotal(line)) {
            QFont font = caption->font();
            font.setBold(true);
            caption->setFont(font);
        }
        grid->addWidget(caption, row, 0);
        // The object names come from the line key; for example, rentCollected gives
        // lblTotalRentCollected and lblOwnerRentCollected.
        m_totals[line] = amountLabel(panel, QStringLiteral("lblTotal") + lineName(line), isTotal(line));
        grid->addWidget(m_totals[line], row, 1);
        if (hasDetail(line)) {
            auto* button = new QToolButton(panel);
            button->setObjectName(QStringLiteral("btn") + lineName(line) + QStringLiteral("Detail"));
            button->setText(QStringLiteral("..."));
            button->setToolTip(QStringLiteral("View Detail"));
            button->setFixedSize(24, caption->sizeHint().height() + 2);
            // The line is captured by value, so each button opens its own line's detail.
            connect(button, &QToolButton::clicked, this, [this, line] { openDetail(line); });
            m_buttons[line] = button;
            grid->addWidget(button, row, 2);
        }
        m_owners[line] = amountLabel(panel, QStringLiteral("lblOwner") + lineName(line), isTotal(line));
        grid->addWidget(m_owners[line], row, 3);
    }
    // The stretch on the row after the last line keeps the lines packed at the top of the group.
    grid->setRowStretch(Line::LineCount + 1, 1);
    return panel;
}

QWidget* TfrmCashFlow::buildCharts() {
    auto* panel = new QWidget(grpIncome);
    chtIncome = new CashFlowBarsWidget(panel);
    chtHistory = new CashFlowHistoryWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The bar chart gets two parts of the height and the history chart three.
    layout->addWidget(chtIncome, 2);
    layout->addWidget(chtHistory, 3);
    return panel;
}

// The active properties with units and the owners, as the data module lists them.
void TfrmCashFlow::fillLists() {
    DbAction::run([&] {
        // Each dataset is opened only when it is not open yet. Each item's data holds the row's
        // key, which selection() reads back through currentData.
        Dataset& properties = *m_data.sqlBuildingWithUnit;
        if (!properties.isOpen())
            properties.open();
        for (int row = 0; row < properties.rowCount(); ++row)
            cboProperty->addItem(properties.value(row, QStringLiteral("Name")).toString(),
                                 properties.value(row, QStringLiteral("BuildingID")));
        Dataset& owners = *m_data.sqlOwner;
        if (!owners.isOpen())
            owners.open();
        for (int row = 0; row < owners.rowCount(); ++row)
            cboOwner->addItem(owners.value(row, QStringLiteral("FirstName")).toString() + QLatin1Char(' ') +
                                  owners.value(row, QStringLiteral("LastName")).toString(),
                              owners.value(row, QStringLiteral("LandlordID")));
    });
    // An empty list gets index -1 and has no current item; its currentData is then invalid, and
    // selection() reads the key as 0.
    cboProperty->setCurrentIndex(cboProperty->count() > 0 ? 0 : -1);
    cboOwner->setCurrentIndex(cboOwner->count() > 0 ? 0 : -1);
}

CashFlowSelection TfrmCashFlow::selection() const {
    CashFlowSelection selection;
    // Both keys are always read whatever the tab; CashFlowScope uses only the one the filter
    // names.
    selection.filter = Filter(tabFilter->currentIndex());
    selection.buildingId = cboProperty->currentData().toLongLong();
    selection.ownerId = cboOwner->currentData().toLongLong();
    selection.month = cboMonth->currentIndex() + 1;
    // The year is parsed from the combo's text; text that isn't a number gives 0.
    selection.year = cboYear->currentText().toInt();
    selection.lookBackDays = int(ntmskLookBack->numericValue());
    selection.lookForwardDays = int(ntmskLookForward->numericValue());
    return selection;
}

void TfrmCashFlow::filterChanged() {
    const Filter filter = Filter(tabFilter->currentIndex());
    cboProperty->setVisible(filter == Filter::ByProperty);
    cboOwner->setVisible(filter == Filter::ByOwner);
    // The captions are indexed by tab, in the Filter order that the tab bar keeps.
    const char* captions[] = {"Property", "Owner", "All Properties"};
    grpFilter->setTitle(QLatin1String(captions[tabFilter->currentIndex()]));
    recompute();
}

// A change of month, year, property or owner starts the window anew: it ends
// on the month's last day again, while the look-back days stay.
void TfrmCashFlow::listChanged() {
    // Nothing is recomputed while the constructor fills the controls.
    if (m_filling)
        return;
    const CashFlowSelection chosen = selection();
    // Switching to a 30-day month sets the look-forward days to 29, replacing whatever was typed.
    ntmskLookForward->setNumericValue(CashFlowSelection::defaultLookForwardDays(chosen.month, chosen.year));
    recompute();
}

void TfrmCashFlow::recompute() {
    const BusyCursor busy;
    // The report and the twelve-month history are read inside one DbAction::run. showReport runs
    // whatever that returns, so it always shows what m_report and m_history hold after the
    // attempt.
    DbAction::run([&] {
        const CashFlowSelection chosen = selection();
        m_report = CashFlowReport::compute(chosen);
        m_history = CashFlowHistory::twelveMonthsTo(m_report.scope(), chosen.month, chosen.year);
    });
    showReport();
}

void TfrmCashFlow::showReport() {
    const CashFlowFigures& figures = m_report.figures();
    for (int index = 0; index < Line::LineCount; ++index) {
        const auto line = Line::Line(index);
        m_totals[line]->setText(money(figures.total(line)));
        // The owner column stays blank for lines whose remitted figure the figures mark as not
        // shown.
        m_owners[line]->setText(figures.remittedShown(line) ? money(figures.remitted(line)) : QString());
    }
    grpIncome->setTitle(m_report.incomeCaption(CurrentDate()));
    lblMonthWindow->setText(m_report.windowCaption());
    // The bar chart compares the potential income total with the rent remitted to the owner.
    chtIncome->setValues(figures.total(Line::PotentialIncome), figures.totals().rentRemitted);
    chtHistory->setMonths(m_history);
}

void TfrmCashFlow::showModal(QDialog& window) {
    platform().showModal(&window);
}

void TfrmCashFlow::openDetail(CashFlowFigures::Line line) {
    // Four rent lines share one dialog and both expense lines another; lines without a button fall
    // to default and open nothing.
    switch (line) {
    case Line::PotentialIncome:
        openPotentialIncome();
        break;
    case Line::ExpectedRent:
    case Line::Adjustments:
    case Line::RentCollected:
    case Line::UtilitiesCollected:
        openRentDetail();
        break;
    case Line::OtherReceipts:
        openOtherReceiptsDetail();
        break;
    case Line::DepositsReceived:
        openDepositsDetail();
        break;
    case Line::ManagementServices:
        openManagementDetail();
        break;
    case Line::UtilitiesPaid:
    case Line::PropertyExpenses:
        openExpensesDetail(line);
        break;
    case Line::WithheldFromDeposits:
    case Line::DepositsRefunded:
        openRefundsDetail();
        break;
    case Line::MiscellaneousIncome:
        openIncomeDetail();
        break;
    default:
        break;
    }
}

// The payments received in the window, and the month's rent as the owner's
// column counts it (the rent receipt cache, filled again for it).
void TfrmCashFlow::openRentDetail() {
    // Each page gets a caption, a grid name, headings, rows filled below and a set of column
    // indices. In every page here those indices pick the figure columns; on this one, Rent Paid
    // and Utils Pd.
    CashFlowDetailDialog::Page received{QStringLiteral("Total"),
                                        QStringLiteral("grdReceived"),
                                        {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                         QStringLiteral("Date"), QStringLiteral("Period"),
                                         QStringLiteral("Rent Paid"), QStringLiteral("Utils Pd"),
                                         QStringLiteral("Chk #"), QStringLiteral("Comments")},
                                        {},
                                        {4, 5}};
    CashFlowDetailDialog::Page remitted{QStringLiteral("Remitted to Owner"),
                                        QStringLiteral("grdRemitted"),
                                        {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                         QStringLiteral("Date"), QStringLiteral("Period"),
                                         QStringLiteral("Expected"), QStringLiteral("Adjustments"),
                                         QStringLiteral("Rent Paid"), QStringLiteral("Utils Pd"),
                                         QStringLiteral("Chk #"), QStringLiteral("Comments")},
                                        {},
                                        {4, 5, 6, 7}};
    // Both pages are read inside one run; when it returns false, no dialog opens.
    const bool read = DbAction::run([&] {
        const CashFlowDetails details(m_report);
        for (const CashFlowDetails::RentPayment& payment : details.rentReceived())
            received.rows.append({payment.tenantName(), payment.unit, date(payment.checkDate),
                                  payment.period(), money(payment.rent), money(payment.utilities),
                                  payment.checkNumber, payment.comments});
        // The remitted page comes from the rent receipt cache, filled again from this report and
        // its remitted payments each time the dialog opens.
        for (const RentReceiptCache::Row& row : RentReceiptCache::fill(m_report, details.rentRemitted()))
            remitted.rows.append({row.tenantName(), row.unit, date(row.checkDate), row.period,
                                  money(row.rentExpected), money(row.adjustment), money(row.rentPaid),
                                  money(row.utilitiesPaid), row.checkNumber, row.comments});
    });
    if (!read)
        return;
    CashFlowDetailDialog window(QStringLiteral("frmRentCashFlowDetail"),
                                QStringLiteral("Expected, Adjustments, Rent, & Utilities Detail"),
                                {received, remitted}, true, this);
    showModal(window);
}

void TfrmCashFlow::openOtherReceiptsDetail() {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                     QStringLiteral("Amount"), QStringLiteral("Date"),
                                     QStringLiteral("Retained"), QStringLiteral("Description")},
                                    {},
                                    {2}};
    // As with the rent detail, the rows are read inside DbAction::run and the dialog opens only
    // when that returns true.
    if (!DbAction::run([&] {
            // The retained flag shows as Yes or No, marking the receipts the owner's column leaves
            // out.
            for (const CashFlowDetails::AccountPayment& payment : CashFlowDetails(m_report).otherReceived())
                page.rows.append({payment.tenantName(), payment.unit, money(payment.paid), date(payment.date),
                                  payment.retained ? QStringLiteral("Yes") : QStringLiteral("No"),
                                  payment.description});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmFeesCashFlowDetail"),
                                QStringLiteral("Other Receipts Detail"), {page}, true, this);
    showModal(window);
}

void TfrmCashFlow::openDepositsDetail() {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                     QStringLiteral("Amount"), QStringLiteral("Date")},
                                    {},
                                    {2}};
    if (!DbAction::run([&] {
            for (const CashFlowDetails::DepositReceived& deposit :
                 CashFlowDetails(m_report).depositsReceived())
                page.rows.append(
                    {deposit.tenantName(), deposit.unit, money(deposit.paid), date(deposit.date)});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmDepositCashFlowDetail"),
                                QStringLiteral("Deposits Received Detail"), {page}, true, this);
    showModal(window);
}

void TfrmCashFlow::openManagementDetail() {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Date"), QStringLiteral("Description"),
                                     QStringLiteral("Fee"), QStringLiteral("Quantity"),
                                     QStringLiteral("# Months"), QStringLiteral("Amount")},
                                    {},
                                    {2, 3, 4, 5}};
    if (!DbAction::run([&] {
            // These rows take the report as well as the recorded service expenses, and their
            // fields are placed in the grid as they come, without money().
            const auto rows =
                ManagementServicesDetail::rows(m_report, CashFlowDetails(m_report).managementServices());
            for (const ManagementServicesDetail::Row& row : rows)
                page.rows.append({row.date, row.description, row.fee, row.quantity, row.months, row.amount});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmManagementFeesDetail"),
                                QStringLiteral("Management Services Detail"), {page}, false, this);
    showModal(window);
}

void TfrmCashFlow::openExpensesDetail(CashFlowFigures::Line line) {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Date"), QStringLiteral("Paid To"),
                                     QStringLiteral("Description"), QStringLiteral("Category"),
                                     QStringLiteral("Amount")},
                                    {},
                                    {4}};
    if (!DbAction::run([&] {
            const CashFlowDetails details(m_report);
            const auto expenses =
                line == Line::UtilitiesPaid ? details.utilitiesPaid() : details.propertyExpenses();
            for (const CashFlowDetails::LedgerItem& expense : expenses)
                page.rows.append({date(expense.date), expense.counterparty, expense.description,
                                  expense.category, money(expense.amount)});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmPropertyExpensesCashFlowDetail"),
                                line == Line::UtilitiesPaid ? QStringLiteral("Utilities Paid Detail")
                                                            : QStringLiteral("Property Expenses Detail"),
                                {page}, false, this);
    showModal(window);
}

void TfrmCashFlow::openRefundsDetail() {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Tenant Name"), QStringLiteral("Unit"),
                                     QStringLiteral("Paid"), QStringLiteral("Refunded"),
                                     QStringLiteral("Withheld"), QStringLiteral("Date")},
                                    {},
                                    {2, 3, 4}};
    if (!DbAction::run([&] {
            for (const CashFlowDetails::DepositRefund& refund : CashFlowDetails(m_report).depositsRefunded())
                page.rows.append({refund.tenantName(), refund.unit, money(refund.paid),
                                  money(refund.refunded), money(refund.withheld), date(refund.date)});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmDepositRefundCashFlowDetail"),
                                QStringLiteral("Deposits Refunded Detail"), {page}, true, this);
    showModal(window);
}

void TfrmCashFlow::openIncomeDetail() {
    CashFlowDetailDialog::Page page{QString(),
                                    QStringLiteral("grdDetail"),
                                    {QStringLiteral("Date"), QStringLiteral("From"),
                                     QStringLiteral("Description"), QStringLiteral("Category"),
                                     QStringLiteral("Amount")},
                                    {},
                                    {4}};
    if (!DbAction::run([&] {
            for (const CashFlowDetails::LedgerItem& income : CashFlowDetails(m_report).miscellaneousIncome())
                page.rows.append({date(income.date), income.counterparty, income.description, income.category,
                                  money(income.amount)});
        }))
        return;
    CashFlowDetailDialog window(QStringLiteral("frmPropertyIncomeCashFlowDetail"),
                                QStringLiteral("Miscellaneous Income Detail"), {page}, false, this);
    showModal(window);
}

void TfrmCashFlow::openPotentialIncome() {
    // The potential income window gets the three totals as the labels already show them, copied as
    // text rather than computed again.
    const TfrmPotentialIncome::Figures figures{m_totals[Line::PotentialIncome]->text(),
                                               m_totals[Line::ExpectedRent]->text(),
                                               m_totals[Line::OpportunityCost]->text()};
    TfrmPotentialIncome window(m_report.potentialIncome(), figures, m_showRentals, this);
    showModal(window);
}

// The owner's income report of the month on the screen; an owner that cannot
// be found is reported first and the report goes without the owner's address.
void TfrmCashFlow::tlbtnExportClick() {
    // An empty message text means the owner was found and nothing needs saying.
    const OwnerIncomeReport::LookupMessage message = OwnerIncomeReport::lookupMessage(m_report.scope());
    if (!message.text.isEmpty())
        platform().ask(message.icon, message.text, Platform::Ok);
    // The name heading the report is the current text of the owner list by owner, and of the
    // property list otherwise, including for All Properties.
    const QString listed =
        m_report.selection().filter == Filter::ByOwner ? cboOwner->currentText() : cboProperty->currentText();
    // The manager's block comes from the data module's manager dataset; the document is built from
    // the report on screen, not from a new one.
    const OwnerIncomeReport document(m_report, listed, ReportValues::managerBlock(*m_data.sqlManager));
    OutputReport(document.document());
}
