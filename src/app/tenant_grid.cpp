/*
 * A read-only table view over a TenantGridModel that it builds on the given tenant list, selecting
 * whole rows one at a time. It converts between grid rows and list rows. A user move of the
 * current row is emitted as tenantRowChosen with the list row. showTenantRow sets the selection
 * with m_showing raised, so the currentRowChanged it causes is not reported back. Every resize
 * refits the four columns to the viewport width.
 */
#include "app/tenant_grid.h"

#include "app/tenant_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <array>

namespace {
// The widths the columns take when the pane has room for them.
constexpr std::array<int, 4> ColumnWidths = {125, 125, 125, 100};
} // namespace

TenantGrid::TenantGrid(Dataset* tenantList, QWidget* parent)
    : QTableView(parent), m_model(new TenantGridModel(tenantList, this)) {
    setObjectName(QStringLiteral("grdTenant"));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Row height is the font height plus 6 pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < int(ColumnWidths.size()); ++column)
        setColumnWidth(column, ColumnWidths[std::size_t(column)]);
    // A click on a heading sorts by that column; the list starts by last name.
    horizontalHeader()->setSortIndicator(TenantGridModel::LastName, Qt::AscendingOrder);
    // Qt sorts by the header's indicator when sorting is enabled, so setting the indicator first
    // makes the first order ascending by last name.
    setSortingEnabled(true);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TenantGrid::currentRowChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& item) {
        if (item.isValid())
            emit rowDoubleClicked();
    });
}

// A list row with no grid row, such as -1, gives gridRow -1 and clears the selection.
void TenantGrid::showTenantRow(int tenantRow) {
    const int row = m_model->gridRow(tenantRow);
    m_showing = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex target = m_model->index(row, TenantGridModel::LastName);
        selectionModel()->setCurrentIndex(target,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    }
    m_showing = false;
}

int TenantGrid::firstTenantRow() const {
    return m_model->tenantRow(0);
}

void TenantGrid::keyboardSearch(const QString& search) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != TenantGridModel::LastName) {
        // QTableView searches in the current index's column, so current moves to Last Name first,
        // with NoUpdate and m_showing set so that the selection stays and nothing is emitted.
        m_showing = true;
        selectionModel()->setCurrentIndex(current.siblingAtColumn(TenantGridModel::LastName),
                                          QItemSelectionModel::NoUpdate);
        m_showing = false;
    }
    QTableView::keyboardSearch(search);
}

void TenantGrid::currentRowChanged(const QModelIndex& current) {
    // An invalid index, as after the selection is cleared, is not reported.
    if (m_showing || !current.isValid())
        return;
    emit tenantRowChosen(m_model->tenantRow(current.row()));
}

void TenantGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

int TenantGrid::headingWidth(int column) const {
    const QHeaderView* header = horizontalHeader();
    const QString text = model()->headerData(column, Qt::Horizontal).toString();
    // Room for the caption, the margins and, on the sorted column, the arrow.
    const int arrow = header->sortIndicatorSection() == column ? header->fontMetrics().height() : 0;
    // Example: a 60-pixel caption on the sorted column with a 14-pixel font needs 60 + 12 + 14 =
    // 86 pixels.
    return header->fontMetrics().horizontalAdvance(text) + 12 + arrow;
}

void TenantGrid::fitColumns() {
    const int available = viewport()->width();
    int preferred = 0;
    for (int width : ColumnWidths)
        preferred += width;
    const int last = int(ColumnWidths.size()) - 1;
    int used = 0;
    for (int column = 0; column <= last; ++column) {
        const int own = ColumnWidths[std::size_t(column)];
        const int heading = headingWidth(column);
        // Preferred is 475. Below that, each column is scaled to own × available / preferred,
        // truncated, but never below its heading width.
        int width = available >= preferred ? own : qMax(heading, own * available / preferred);
        if (column == last && available < preferred)
            width = qMax(heading, available - used);
        setColumnWidth(column, width);
        used += width;
    }
}
