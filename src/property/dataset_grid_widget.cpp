#include "property/dataset_grid_widget.h"

#include "data/dataset.h"

#include <QHeaderView>

DatasetGrid::DatasetGrid(Dataset* dataset, QList<FieldColumnsModel::Column> columns, QWidget* parent)
    : QTableView(parent), m_dataset(dataset), m_model(new FieldColumnsModel(dataset, std::move(columns), this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(dataset, &Dataset::afterScroll, this, &DatasetGrid::showCurrentRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DatasetGrid::showCurrentRow);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DatasetGrid::takeSelectedRow);
    showCurrentRow();
}

void DatasetGrid::setColumnWidths(const QList<int>& widths) {
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

void DatasetGrid::showCurrentRow() {
    if (m_syncing)
        return;
    m_syncing = true;
    const int row = m_dataset->currentRow();
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}

void DatasetGrid::takeSelectedRow(const QModelIndex& current) {
    if (m_syncing || !current.isValid() || current.row() == m_dataset->currentRow())
        return;
    m_syncing = true;
    m_dataset->setCurrentRow(current.row());
    m_syncing = false;
}
