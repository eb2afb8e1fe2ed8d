/*
 * Shows the QIF export history in a read-only table. Rows are loaded each time the application
 * shows the dialog and again after Clear All. Clear All asks for confirmation before emptying the
 * QIFExport table through QifExportHistory.
 */
#include "qif/qif_export_history_window.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "common/widgets/text_tool_bar.h"
#include "data/connections.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "qif/qif_export_history.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmQIFExportHistory::TfrmQIFExportHistory(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmQIFExportHistory"));
    setWindowTitle(QStringLiteral("QIF Export History"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnClearAll = bar->addButton(QStringLiteral("Clear &All"), QStringLiteral("Empty the export history"),
                                   QStringLiteral("tlbtnClearAll"));
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnClearAll, &QToolButton::clicked, this, &TfrmQIFExportHistory::clearAll);

    // Starts with no rows and five columns. The cells built in reload must follow the order of
    // these headers.
    grdHistory = new QTableWidget(0, 5, this);
    grdHistory->setObjectName(QStringLiteral("grdHistory"));
    grdHistory->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("For"),
                                           QStringLiteral("Time Period"), QStringLiteral("# Trans"),
                                           QStringLiteral("Exported To")});
    // Cells cannot be edited, and selection picks one whole row.
    grdHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHistory->verticalHeader()->hide();
    grdHistory->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(bar);
    layout->addWidget(grdHistory);
    // The dialog has a fixed size; the last column stretches to fill the remaining width.
    setFixedSize(720, 360);
}

// Spontaneous shows, such as restoring from minimized, do not requery.
void TfrmQIFExportHistory::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        reload();
}

void TfrmQIFExportHistory::reload() {
    // Emptying the table first keeps repeated reloads from duplicating rows.
    grdHistory->setRowCount(0);
    QSqlQuery query = Sql::exec(Connections::main(), QifExportHistory::selectStatement());
    while (query.next()) {
        const int row = grdHistory->rowCount();
        grdHistory->insertRow(row);
        // DataIncluded, BeginDate and EndDate are selected but not shown. The export date goes
        // from its stored form through SerialDate::fromDb and is then formatted as a short date.
        const QStringList cells = {
            Regional::formatShortDate(SerialDate::fromDb(query.value(QStringLiteral("ExportDate")))),
            query.value(QStringLiteral("PropertyName")).toString(),
            query.value(QStringLiteral("TimePeriod")).toString(),
            query.value(QStringLiteral("TransactionCount")).toString(),
            query.value(QStringLiteral("ExportedTo")).toString()};
        for (int column = 0; column < cells.size(); ++column)
            grdHistory->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Column widths follow the loaded text.
    grdHistory->resizeColumnsToContents();
}

void TfrmQIFExportHistory::clearAll() {
    // The table is reloaded whether or not the user confirms.
    if (platform().confirm(QStringLiteral("Are you sure you want to empty your export history?")))
        QifExportHistory::clear();
    reload();
}
