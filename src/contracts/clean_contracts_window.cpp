/*
 * Builds the Hidden Contract Cleaner window: a Close tool bar, a progress bar, and a grid of
 * cleaned contracts that stays hidden until there is something to list. The first showEvent queues
 * cleanContracts. That method runs HiddenContractCleaner on the main connection, with a callback
 * that drives the progress bar, and stores what the cleaner deleted. It then fills the grid
 * through listCleaned and finally reports an error or that nothing was found.
 */
#include "contracts/clean_contracts_window.h"

#include "common/regional.h"
#include "common/widgets/window_tool_bar.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sizes of the name and date columns and of each row; the starting width of the window is derived
// from them.
constexpr int NameColumnWidth = 150;
constexpr int DateColumnWidth = 60;
constexpr int RowHeight = 20;

} // namespace

TfrmCleanContracts::TfrmCleanContracts(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCleanContracts"));
    setWindowTitle(QStringLiteral("Hidden Contract Cleaner"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* toolBar = new WindowToolBar(this);
    QAction* close = toolBar->addButton(QStringLiteral("  &Close  "), QStringLiteral("btnClose"));
    connect(close, &QAction::triggered, this, &QDialog::accept);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    lblCleaned = new QLabel(QStringLiteral("Contracts cleaned:"), this);
    lblCleaned->setObjectName(QStringLiteral("lblCleaned"));
    lblCleaned->hide();

    grdCleaned = new QTableWidget(0, 3, this);
    grdCleaned->setObjectName(QStringLiteral("grdCleaned"));
    grdCleaned->setHorizontalHeaderLabels(
        {QStringLiteral("Tenant Name"), QStringLiteral("Begin"), QStringLiteral("End")});
    grdCleaned->verticalHeader()->hide();
    grdCleaned->verticalHeader()->setDefaultSectionSize(RowHeight);
    grdCleaned->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCleaned->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The dates keep their full width where the font is wider than the design's.
    const int dateWidth =
        qMax(DateColumnWidth, fontMetrics().horizontalAdvance(QStringLiteral("12/31/2099")) + 12);
    // Example: a date text 70 wide gives a Begin column of 82 instead of 60. Only the name and
    // Begin columns get a width, because End stretches to take whatever remains.
    grdCleaned->setColumnWidth(0, NameColumnWidth);
    grdCleaned->setColumnWidth(1, dateWidth);
    grdCleaned->horizontalHeader()->setStretchLastSection(true);
    grdCleaned->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(ProgressBar1);
    layout->addWidget(lblCleaned);
    layout->addWidget(grdCleaned, 1);
    // The width is the name column, the Begin and End columns and 60 more for frame and margins.
    // With 60-wide dates that is 330.
    resize(NameColumnWidth + 2 * dateWidth + 60, 320);
}

void TfrmCleanContracts::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first showing starts the cleaner.
    if (m_started)
        return;
    m_started = true;
    // After the window has painted itself.
    QMetaObject::invokeMethod(this, &TfrmCleanContracts::cleanContracts, Qt::QueuedConnection);
}

void TfrmCleanContracts::cleanContracts() {
    QString failure;
    {
        BusyCursor busy;
        try {
            // The callback writes only a changed percent, which spares repaints when the cleaner
            // reports the same value repeatedly.
            m_cleaned = HiddenContractCleaner::clean(Connections::main(), [this](int percent) {
                if (percent != ProgressBar1->value())
                    ProgressBar1->setValue(percent);
            });
        } catch (const DbError& error) {
            // On failure m_cleaned keeps its earlier content, which is empty on the first run, and
            // the listing below still runs.
            failure = error.message();
        }
        // The bar ends full even after a failure. The busy cursor is restored when this block
        // closes, before any message box appears.
        ProgressBar1->setValue(100);
        listCleaned();
    }
    // Set whether or not the cleaner failed, so hasRun tells only that the attempt finished.
    m_hasRun = true;
    // The error comes first. "No hidden contracts found." appears only after a run that succeeded
    // and deleted nothing.
    if (!failure.isEmpty())
        platform().showError(failure);
    else if (m_cleaned.isEmpty())
        platform().showInformation(QStringLiteral("No hidden contracts found."));
}

void TfrmCleanContracts::listCleaned() {
    // setRowCount drops the rows of any earlier listing; each new item belongs to the table.
    grdCleaned->setRowCount(int(m_cleaned.size()));
    for (int row = 0; row < m_cleaned.size(); ++row) {
        const HiddenContractCleaner::Cleaned& contract = m_cleaned[row];
        grdCleaned->setItem(row, 0, new QTableWidgetItem(contract.tenantName));
        grdCleaned->setItem(row, 1, new QTableWidgetItem(Regional::formatShortDate(contract.beginDate)));
        grdCleaned->setItem(row, 2, new QTableWidgetItem(Regional::formatShortDate(contract.endDate)));
    }
    lblCleaned->setVisible(!m_cleaned.isEmpty());
    grdCleaned->setVisible(!m_cleaned.isEmpty());
}
