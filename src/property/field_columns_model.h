#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class Dataset;

// Some fields of a dataset as grid columns, in a chosen order and with
// captions of their own ("Unit Description" for Name). Rows are the
// dataset's rows; values are shown in the dataset's display formats and
// yes/no flags as check marks. Follows every reopen of the dataset.
class FieldColumnsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        bool isFlag = false;
    };

    FieldColumnsModel(Dataset* dataset, QList<Column> columns, QObject* parent = nullptr);

    Dataset* dataset() const { return m_dataset; }
    QString fieldOf(int column) const { return m_columns.value(column).field; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void followSource();
    void resolveColumns();

    // A grid may outlive the datasets it shows while its window is torn down.
    QPointer<Dataset> m_dataset;
    QList<Column> m_columns;
    // The dataset's column of each column, found again at every reset.
    QList<int> m_sourceColumns;
};
