/*
 * Dialog that loads the contracts for sale once, at construction, and shows them in a table. If
 * none are found, a centred notice takes the table's place. The loaded list is kept in
 * m_contracts, and the export button hands that same list to the report output.
 */
#include "property/for_sale_window.h"

#include "common/widgets/db_action.h"
#include "common/widgets/text_tool_bar.h"
#include "platform/platform.h"
#include "reports/report_output_ui.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The columns' widths; a column whose text needs more gets more.
const int ColumnWidths[] = {100, 100, 130, 50, 50, 95, 80, 200};
} // namespace

TfrmForSale::TfrmForSale(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmForSale"));
    setWindowTitle(QStringLiteral("Contracts For Sale"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("&Close"), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnExport = bar->addButton(QStringLiteral(" E&xport "), QStringLiteral("Export Contracts For Sale"),
                                 QStringLiteral("tlbtnExport"));
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnExport, &QToolButton::clicked, this, &TfrmForSale::tlbtnExportClick);

    // One column per header title.
    grdForSale = new QTableWidget(0, int(ContractsForSale::Header.size()), this);
    grdForSale->setObjectName(QStringLiteral("grdForSale"));
    grdForSale->setHorizontalHeaderLabels(ContractsForSale::Header);
    grdForSale->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdForSale->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdForSale->verticalHeader()->hide();
    grdForSale->verticalHeader()->setDefaultSectionSize(grdForSale->fontMetrics().height() + 6);
    grdForSale->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column stretches, so fitColumns leaves it out.
    grdForSale->horizontalHeader()->setStretchLastSection(true);
    lblNone = new QLabel(QStringLiteral("No contracts are listed for sale"), this);
    lblNone->setObjectName(QStringLiteral("lblNone"));
    lblNone->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(bar);
    layout->addWidget(grdForSale, 1);
    // The table and the notice share the same stretch factor; only one of them is visible at a
    // time.
    layout->addWidget(lblNone, 1);
    resize(790, 420);
    FormCreate();
}

void TfrmForSale::FormCreate() {
    // If loading fails, m_contracts keeps its empty list and the notice is shown.
    DbAction::run([this] { m_contracts = ContractsForSale::on(CurrentDate()); });
    grdForSale->setRowCount(int(m_contracts.size()));
    for (int row = 0; row < m_contracts.size(); ++row) {
        const QStringList cells = m_contracts[row].cells();
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // The tooltip shows text that a narrow column cuts off.
            cell->setToolTip(cells[column]);
            // Columns 3 and 4 are the two rents.
            if (column == 3 || column == 4)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdForSale->setItem(row, column, cell);
        }
    }
    fitColumns();
    grdForSale->setVisible(!m_contracts.isEmpty());
    lblNone->setVisible(m_contracts.isEmpty());
}

void TfrmForSale::fitColumns() {
    // Each column first fits its contents and then keeps at least its preset width: content of 80
    // gives 100 for the first column, content of 140 keeps 140.
    grdForSale->resizeColumnsToContents();
    const int last = grdForSale->columnCount() - 1;
    for (int column = 0; column < last; ++column)
        grdForSale->setColumnWidth(column, std::max(ColumnWidths[column], grdForSale->columnWidth(column)));
}

void TfrmForSale::tlbtnExportClick() {
    // The export uses the list loaded at opening, titled with the current date.
    OutputReport(ContractsForSale::document(m_contracts, CurrentDate()));
}
