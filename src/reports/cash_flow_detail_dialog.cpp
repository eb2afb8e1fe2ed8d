/*
 * Builds a dialog of read-only grids from the pages it is given, under a toolbar with a Close
 * button. A single page puts its grid straight into the layout; several pages each get a tab.
 * Grids are added to m_grids in page order, so grid(i) returns the grid of page i. Escape is
 * swallowed unless the dialog was created to close on it.
 */
#include "reports/cash_flow_detail_dialog.h"

#include "common/widgets/text_tool_bar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int WidestColumn = 180;
} // namespace

CashFlowDetailDialog::CashFlowDetailDialog(const QString& objectName, const QString& caption,
                                           const QList<Page>& pages, bool closesOnEscape, QWidget* parent)
    : QDialog(parent), m_closesOnEscape(closesOnEscape) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    // Close accepts the dialog, while Escape (when allowed) goes through QDialog's own handling.
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(bar);
    // With exactly one page no tab widget is made, and pgcPages stays null.
    if (pages.size() == 1) {
        layout->addWidget(buildGrid(pages.first()), 1);
    } else {
        pgcPages = new QTabWidget(this);
        pgcPages->setObjectName(QStringLiteral("pgcPages"));
        for (const Page& page : pages)
            pgcPages->addTab(buildGrid(page), page.title);
        layout->addWidget(pgcPages, 1);
    }
    resize(780, 420);
}

QTableWidget* CashFlowDetailDialog::buildGrid(const Page& page) {
    auto* grid = new QTableWidget(int(page.rows.size()), int(page.columns.size()), this);
    grid->setObjectName(page.gridName);
    grid->setHorizontalHeaderLabels(page.columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    for (int row = 0; row < page.rows.size(); ++row) {
        for (int column = 0; column < page.columns.size(); ++column) {
            // value() gives an empty cell when a row has fewer texts than there are columns.
            auto* item = new QTableWidgetItem(page.rows[row].value(column));
            if (page.rightAligned.contains(column))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    }
    // Each column as wide as its heading and contents, a long text cut short
    // rather than the grid scrolling sideways.
    grid->resizeColumnsToContents();
    // For example, a column fitted to 250 pixels is cut to 180, while one fitted to 90 keeps its
    // width.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnWidth(column, std::min(grid->columnWidth(column), WidestColumn));
    // The last column stretches over any width left, whatever cap it got above.
    grid->horizontalHeader()->setStretchLastSection(true);
    m_grids << grid;
    return grid;
}

void CashFlowDetailDialog::keyPressEvent(QKeyEvent* event) {
    // Ignoring the key keeps it from QDialog::keyPressEvent, which would otherwise reject and
    // close the dialog on Escape.
    if (event->key() == Qt::Key_Escape && !m_closesOnEscape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
