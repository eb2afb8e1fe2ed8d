/*
 * Builds the "Multiple Contracts" chooser. The constructor fills a read-only grid from the month,
 * one row per entry. The drop-down is filled only later by SetupData, from the contract choices
 * for the month's tenant and rent period. Clicking a grid row selects the drop-down entry at the
 * same index, so the two lists are matched by position. choose runs the whole sequence: construct,
 * set the header, call SetupData, preselect, show modally, then return the drop-down's contract id
 * or nullopt.
 */
#include "contracts/multiple_contracts_dialog.h"

#include "accounts/contract_month.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_choices.h"
#include "platform/platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Column {
    const char* title;
    int width;
};
// Widths are minimum pixel widths; fillGrid widens any column whose heading needs more room.
constexpr Column Columns[] = {
    {"Description", 250}, {"Rent Amount", 65}, {"Rent Paid", 50}, {"Rent Due", 50}, {"Days Occupied", 80}};

// Number cells are right-aligned so that amounts and day counts line up by their last digit.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TfrmMultipleContracts::TfrmMultipleContracts(const TContractMonth& month, QWidget* parent)
    : QDialog(parent), m_month(month) {
    setObjectName(QStringLiteral("frmMultipleContracts"));
    setWindowTitle(QStringLiteral("Multiple Contracts"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // This text is only shown until setHeader replaces it.
    lblHeader =
        new QLabel(QStringLiteral("More than one contract was found for the month of xxxx, xxxx."), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setWordWrap(true);
    auto* question =
        new QLabel(QStringLiteral("To which contract should this rent payment be assigned?"), this);
    cboContract = new QComboBox(this);
    cboContract->setObjectName(QStringLiteral("cboContract"));
    // The drop-down grows to fit its longest reference text.
    cboContract->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grdContracts = new QTableWidget(this);
    grdContracts->setObjectName(QStringLiteral("grdContracts"));
    grdContracts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContracts->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContracts->setSelectionMode(QAbstractItemView::SingleSelection);
    grdContracts->verticalHeader()->hide();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked column is ignored; only the row is passed on.
    connect(grdContracts, &QTableWidget::cellClicked, this, [this](int row, int) { grdContractsClick(row); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(question);
    layout->addWidget(cboContract);
    layout->addWidget(grdContracts, 1);
    layout->addLayout(buttons);

    // The grid needs only m_month, so it is filled here, while the drop-down waits for SetupData.
    fillGrid();
    resize(560, 320);
    setMaximumSize(800, 600);
}

void TfrmMultipleContracts::setHeader(const QString& text) {
    // The header's line breaks are carriage returns, as in the program's messages.
    QString shown = text;
    // replace works on the copy, so "Line one\rLine two" is shown on two lines.
    lblHeader->setText(shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TfrmMultipleContracts::SetupData() {
    // Clearing first keeps a repeated SetupData call from listing each contract twice.
    cboContract->clear();
    const QList<ContractChoice> choices = ContractChoices::inRentPeriod(m_month.TenantID(), m_month.period());
    for (const ContractChoice& choice : choices)
        cboContract->addItem(choice.referenceInfo, choice.contractId);
    // One more than the number of choices, capped at 8: 3 choices give 4, and 10 choices give 8.
    cboContract->setMaxVisibleItems(std::min(int(choices.size()) + 1, 8));
}

void TfrmMultipleContracts::fillGrid() {
    const int columnCount = int(std::size(Columns));
    grdContracts->setColumnCount(columnCount);
    grdContracts->setRowCount(int(m_month.rows().size()));
    const QFontMetrics metrics = grdContracts->horizontalHeader()->fontMetrics();
    for (int column = 0; column < columnCount; ++column) {
        const QString title = QLatin1String(Columns[column].title);
        grdContracts->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
        // Never narrower than the heading, so that no heading is cut.
        grdContracts->setColumnWidth(column,
                                     std::max(Columns[column].width, metrics.horizontalAdvance(title) + 16));
    }
    // The minimum width is the frame on both sides, plus the vertical scroll bar, plus every
    // column. With a frame of 1, a scroll bar of 17 and no widened columns, that is 2 + 17 + 495 =
    // 514.
    int gridWidth = 2 * grdContracts->frameWidth() + grdContracts->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount; ++column)
        gridWidth += grdContracts->columnWidth(column);
    grdContracts->setMinimumWidth(gridWidth);
    for (int row = 0; row < grdContracts->rowCount(); ++row) {
        grdContracts->setItem(
            row, 0,
            cell(m_month.DateRangeByOrder(row) + QStringLiteral(" in ") + m_month.BuildingNameByOrder(row),
                 false));
        grdContracts->setItem(row, 1, cell(MoneyDisplay::text(m_month.RentAmountByOrder(row)), true));
        grdContracts->setItem(row, 2, cell(MoneyDisplay::text(m_month.RentPaidByOrder(row)), true));
        grdContracts->setItem(row, 3, cell(MoneyDisplay::text(m_month.RentDueByOrder(row)), true));
        grdContracts->setItem(row, 4, cell(QString::number(m_month.OccupancyDaysByOrder(row)), true));
    }
}

void TfrmMultipleContracts::grdContractsClick(int row) {
    // A row without an entry at the same place in the list changes nothing.
    if (row >= 0 && row < cboContract->count())
        cboContract->setCurrentIndex(row);
}

void TfrmMultipleContracts::selectContract(qint64 contractId) {
    // findData gives -1 for an id that is not listed, such as 0, so the entry made current when
    // the first item was added stays selected.
    const int index = cboContract->findData(contractId);
    if (index >= 0)
        cboContract->setCurrentIndex(index);
}

qint64 TfrmMultipleContracts::chosenContractId() const {
    // An empty drop-down has index -1 and yields 0.
    return cboContract->currentIndex() < 0 ? 0 : cboContract->currentData().toLongLong();
}

std::optional<qint64> TfrmMultipleContracts::choose(const TContractMonth& month, const QString& header,
                                                    qint64 preselectedContractId, QWidget* parent) {
    // The window keeps only a reference to month, which stays valid here because both live in this
    // call.
    TfrmMultipleContracts window(month, parent);
    window.setHeader(header);
    window.SetupData();
    window.selectContract(preselectedContractId);
    // Any result other than Accepted gives nullopt.
    if (platform().showModal(&window) != QDialog::Accepted)
        return std::nullopt;
    // Accepting with an empty drop-down returns 0, not nullopt.
    return window.chosenContractId();
}
