/*
 * Shows chosen fields of a Dataset in a read-only table and keeps the selected row and the
 * dataset's current row in step. Dataset scrolls and model resets reach showCurrentRow. User
 * selection reaches takeSelectedRow. m_syncing stops each direction from feeding back into the
 * other. fitLastColumn keeps the last column filling the viewport after resizes, resets and width
 * changes.
 */
#include "property/dataset_grid_widget.h"

#include "data/dataset.h"

#include <QHeaderView>

#include <algorithm>

DatasetGrid::DatasetGrid(Dataset* dataset, QList<FieldColumnsModel::Column> columns, QWidget* parent)
    : QTableView(parent), m_dataset(dataset),
      m_model(new FieldColumnsModel(dataset, std::move(columns), this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Row height is the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    connect(dataset, &Dataset::afterScroll, this, &DatasetGrid::showCurrentRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        showCurrentRow();
        fitLastColumn();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DatasetGrid::takeSelectedRow);
    showCurrentRow();
}

// The last column's width is overridden at once by fitLastColumn.
void DatasetGrid::setColumnWidths(const QList<int>& widths) {
    m_widths = widths;
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
    fitLastColumn();
}

void DatasetGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitLastColumn();
}

// The last column takes the room the others leave.
void DatasetGrid::fitLastColumn() {
    // A model with no columns gives -1, and there is nothing to fit.
    const int last = m_model->columnCount() - 1;
    if (last < 0)
        return;
    int used = 0;
    for (int column = 0; column < last; ++column)
        used += columnWidth(column);
    const QString title = m_model->headerData(last, Qt::Horizontal).toString();
    // The last column is never narrower than its title plus 16 pixels. With a 600-pixel viewport
    // and 450 pixels used, it gets 150, unless the title needs more.
    const int minimum = horizontalHeader()->fontMetrics().horizontalAdvance(title) + 16;
    setColumnWidth(last, std::max(minimum, viewport()->width() - used));
}

void DatasetGrid::showCurrentRow() {
    // setCurrentIndex below emits currentRowChanged. The flag makes takeSelectedRow ignore that
    // echo, and it also covers a dataset that has been destroyed.
    if (m_syncing || !m_dataset)
        return;
    m_syncing = true;
    const int row = m_dataset->currentRow();
    // A current row outside the model, such as -1 on an empty dataset, leaves nothing selected.
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, 0);
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}

void DatasetGrid::takeSelectedRow(const QModelIndex& current) {
    // Moving the dataset to the row it is already on is skipped.
    if (m_syncing || !m_dataset || !current.isValid() || current.row() == m_dataset->currentRow())
        return;
    m_syncing = true;
    m_dataset->setCurrentRow(current.row());
    m_syncing = false;
}
