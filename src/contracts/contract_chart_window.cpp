/*
 * A dialog that keeps a ContractChartInput and a year offset and builds ContractChartData from
 * them with today's date. It hands the result to the chart widget, the captions and the grid. The
 * build happens in FormActivate, which runs on every show and after each scroll button moves the
 * offset by one year. m_data holds the last successful build, so a failed build leaves the shown
 * chart, captions and grid as they were. The chart group sits above the grid in a vertical
 * splitter.
 */
#include "contracts/contract_chart_window.h"

#include "common/regional.h"
#include "common/widgets/db_action.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_chart_widget.h"
#include "data/db_error.h"
#include "platform/platform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmContractChart::TfrmContractChart(const ContractChartInput& input, QWidget* parent)
    : QDialog(parent), m_input(input) {
    setObjectName(QStringLiteral("frmContractChart"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    tlbtnClose = new QToolButton(toolBar);
    tlbtnClose->setObjectName(QStringLiteral("tlbtnClose"));
    tlbtnClose->setText(QStringLiteral("  &Close  "));
    tlbtnClose->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addWidget(tlbtnClose);
    // Close accepts the dialog, which ends the modal run.
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);

    grpChart = new QGroupBox(this);
    grpChart->setObjectName(QStringLiteral("grpChart"));
    btnScrollLeft = new QPushButton(QStringLiteral("<"), grpChart);
    btnScrollLeft->setObjectName(QStringLiteral("btnScrollLeft"));
    btnScrollLeft->setToolTip(QStringLiteral("Scroll left"));
    btnScrollRight = new QPushButton(QStringLiteral(">"), grpChart);
    btnScrollRight->setObjectName(QStringLiteral("btnScrollRight"));
    btnScrollRight->setToolTip(QStringLiteral("Scroll right"));
    for (QPushButton* button : {btnScrollLeft, btnScrollRight}) {
        // Narrow, and as tall as the chart whatever the splitter does.
        button->setFixedWidth(20);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // With auto-default off, pressing Enter in the dialog does not scroll the chart.
        button->setAutoDefault(false);
    }
    connect(btnScrollLeft, &QPushButton::clicked, this, &TfrmContractChart::btnScrollLeftClick);
    connect(btnScrollRight, &QPushButton::clicked, this, &TfrmContractChart::btnScrollRightClick);
    chtContracts = new ContractChartWidget(grpChart);
    auto* chartRow = new QHBoxLayout(grpChart);
    chartRow->addWidget(btnScrollLeft);
    // The chart takes all the spare width between the two buttons.
    chartRow->addWidget(chtContracts, 1);
    chartRow->addWidget(btnScrollRight);

    // Seven read-only columns with whole-row selection; their order matches the cells list in
    // fillGrid.
    grdContracts = new QTableWidget(0, 7, this);
    grdContracts->setObjectName(QStringLiteral("grdContracts"));
    grdContracts->setHorizontalHeaderLabels({QStringLiteral("Begin Date"), QStringLiteral("End Date"),
                                             QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                             QStringLiteral("SS Rent"), QStringLiteral("FW Rent"),
                                             QStringLiteral("Bedroom")});
    grdContracts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContracts->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContracts->verticalHeader()->hide();
    grdContracts->horizontalHeader()->setStretchLastSection(true);

    splChart = new QSplitter(Qt::Vertical, this);
    splChart->setObjectName(QStringLiteral("splChart"));
    // Neither pane can be collapsed. The chart gets three parts of any extra height for the grid's
    // one.
    splChart->setChildrenCollapsible(false);
    splChart->addWidget(grpChart);
    splChart->addWidget(grdContracts);
    splChart->setStretchFactor(0, 3);
    splChart->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolBar);
    layout->addWidget(splChart, 1);
    resize(760, 520);
}

void TfrmContractChart::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every show, not just the first, so showing the dialog again rebuilds it for the date
    // at that moment.
    FormActivate();
}

void TfrmContractChart::FormActivate() {
    // m_data is assigned only if build returns. When DbAction::run reports a failure, the method
    // returns before touching captions, chart or grid.
    if (!DbAction::run([&] { m_data = ContractChartData::build(m_input, m_yearOffset, CurrentDate()); }))
        return;
    setWindowTitle(m_data.windowCaption);
    grpChart->setTitle(m_data.groupCaption);
    chtContracts->setChart(m_data);
    fillGrid();
}

void TfrmContractChart::btnScrollLeftClick() {
    // There is no limit on the offset; each click moves the window one more year back.
    --m_yearOffset;
    FormActivate();
}

void TfrmContractChart::btnScrollRightClick() {
    ++m_yearOffset;
    FormActivate();
}

void TfrmContractChart::fillGrid() {
    // setRowCount drops or adds rows to match the contract count, and every cell then gets a new
    // item, which the table takes over.
    grdContracts->setRowCount(int(m_data.contracts.size()));
    for (int row = 0; row < m_data.contracts.size(); ++row) {
        const ContractChartData::Contract& contract = m_data.contracts[row];
        const QStringList cells{Regional::formatShortDate(contract.begin),
                                Regional::formatShortDate(contract.end),
                                contract.firstName,
                                contract.lastName,
                                MoneyDisplay::text(contract.ssRent),
                                MoneyDisplay::text(contract.fwRent),
                                contract.bedroom};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 4 and 5 hold the two rents, which are right-aligned.
            if (column == 4 || column == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdContracts->setItem(row, column, item);
        }
    }
    // Columns are sized once all rows are filled; the last one still stretches to the table's
    // width.
    grdContracts->resizeColumnsToContents();
}
