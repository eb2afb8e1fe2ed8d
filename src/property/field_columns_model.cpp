/*
 * Presents a Dataset's query model as a table with its own column list. It maps each column to a
 * source column by field name and relays the source's reset, row and data signals unchanged in row
 * numbers. The mapping is found again at every source reset. When the dataset is destroyed, the
 * model resets to no rows.
 */
#include "property/field_columns_model.h"

#include "data/dataset.h"

#include <QSqlQueryModel>

FieldColumnsModel::FieldColumnsModel(Dataset* dataset, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset), m_columns(std::move(columns)) {
    // The source columns must be resolved before the signals are followed, since a reset only
    // re-resolves them.
    resolveColumns();
    followSource();
}

void FieldColumnsModel::resolveColumns() {
    m_sourceColumns.clear();
    for (const Column& column : m_columns)
        m_sourceColumns << (m_dataset ? m_dataset->fieldIndex(column.field) : -1);
}

void FieldColumnsModel::followSource() {
    // The dataset must be non-null here, as its model is taken at once.
    QAbstractItemModel* source = m_dataset->model();
    // Without its dataset the grid shows no rows.
    connect(m_dataset, &QObject::destroyed, this, [this] {
        beginResetModel();
        // After the reset, rowCount sees a null QPointer and reports no rows.
        m_sourceColumns.fill(-1);
        endResetModel();
    });
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // The statement's fields may have changed: the columns are found again, once.
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        resolveColumns();
        endResetModel();
    });
    // Rows map one to one onto the source's rows, so the same numbers are passed on.
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // Source columns sit at other positions here, so the whole width of the changed
                // rows is reported.
                if (!m_columns.isEmpty())
                    emit dataChanged(index(from.row(), 0), index(to.row(), int(m_columns.size()) - 1));
            });
}

int FieldColumnsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_dataset)
        return 0;
    return m_dataset->model()->rowCount();
}

int FieldColumnsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant FieldColumnsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_dataset || index.row() >= rowCount() || index.column() >= m_columns.size())
        return QVariant();
    const Column& column = m_columns[index.column()];
    const int sourceColumn = m_sourceColumns[index.column()];
    // A field not found in the source gives an empty cell.
    if (sourceColumn < 0)
        return QVariant();
    const QModelIndex source = m_dataset->model()->index(index.row(), sourceColumn);
    // A flag shows only a check mark taken from its edit value; its display text is suppressed.
    if (column.isFlag) {
        if (role == Qt::CheckStateRole)
            return source.data(Qt::EditRole).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return source.data(role == Qt::ToolTipRole ? Qt::DisplayRole : role);
    return QVariant();
}

QVariant FieldColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}
