#pragma once

#include "property/field_columns_model.h"

#include <QPointer>
#include <QTableView>

class Dataset;

// A read-only, row-selecting grid over some fields of a dataset whose
// selected row is the dataset's current row, both ways.
class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    DatasetGrid(Dataset* dataset, QList<FieldColumnsModel::Column> columns, QWidget* parent = nullptr);

    Dataset* dataset() const { return m_dataset; }
    // Sets the widths of the first columns; the last column takes the rest.
    void setColumnWidths(const QList<int>& widths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCurrentRow();
    void fitLastColumn();
    void takeSelectedRow(const QModelIndex& current);

    // A grid may outlive the datasets it shows while its window is torn down.
    QPointer<Dataset> m_dataset;
    FieldColumnsModel* m_model;
    bool m_syncing = false;
    QList<int> m_widths;
};
