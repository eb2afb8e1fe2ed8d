#pragma once

#include "common/money.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class Dataset;
class QSqlQuery;

// The rows of a dataset for grids: the statement's columns, then the
// calculated ones, each shown in its display format (EditRole gives the raw
// value). The rows are read once when the dataset opens and then held here,
// so that the statement is finished and one row can be read again alone.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* owner);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Drops every row and field (one reset).
    void clear();

private:
    friend class Dataset;
    // Replaces the rows with those of an executed query, in one reset.
    void load(QSqlQuery& query);
    // Drops every row and keeps the fields (one reset).
    void dropRows();
    // The fields of the statement (names and types, no values).
    const QSqlRecord& fields() const { return m_fields; }
    int fieldCount() const { return m_fieldCount; }
    // The stored value of a statement column.
    const QVariant& value(int row, int column) const;
    QSqlRecord record(int row) const;
    QString fieldName(int column) const;
    void replaceRow(int row, std::vector<QVariant> values);
    void appendRow(std::vector<QVariant> values);
    void removeRow(int row);
    // The display of each column, looked up again after a change of displays.
    void updateDisplays();

    Dataset* m_owner;
    QSqlRecord m_fields;
    int m_fieldCount = 0;
    int m_rowCount = 0;
    // Row after row, m_fieldCount values each; in blocks, so that a long list
    // is never copied to grow.
    std::deque<QVariant> m_values;
    std::vector<int> m_displays; // a Dataset::Display per column
};

// A query with a current row, the way the program's windows use their data:
// it opens a statement (with ":Name" parameters), exposes the rows as a model
// for grids, keeps one row current and tells, as signals, when it opened,
// moved or closed. With a master, its parameters are taken from the master's
// current row (by name) and it reopens whenever that row changes; while the
// master has no row, neither has it. Database failures raise DbError.
class Dataset : public QObject {
    Q_OBJECT
public:
    // How a field is shown in grids (the values read through value() stay raw).
    enum class Display { Raw, Currency, Number, ShortDate, Percent, YesNo };

    explicit Dataset(const QString& connectionName, QObject* parent = nullptr);
    ~Dataset() override;

    QSqlDatabase database() const;
    QString connectionName() const { return m_connection; }

    void setSql(const QString& statement);
    QString sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return m_params.value(name); }

    // Follows a master: every parameter named in masterFields takes the value
    // of the master's field of that name (all parameters when the list is empty).
    void setMaster(Dataset* master, const QStringList& masterFields = {});
    Dataset* master() const { return m_master; }

    // A computed column shown in grids and read like a field.
    void addCalculatedField(const QString& name, std::function<QVariant(const QSqlRecord&)> compute);
    void setDisplay(const QString& field, Display display);

    // Opens on the first row.
    void open();
    // Opens on the row that startRow chooses once the rows are read (before
    // afterOpen and afterScroll); the first row when it returns -1.
    void open(const std::function<int(const Dataset&)>& startRow);
    // Opens with only the row of one key of keyField (none for a key no row has).
    void openKey(const QVariant& key);
    void close();
    // Reopens, keeping the current row on the same key when keyField is set.
    void refresh();
    // Reads the row of one key of keyField again alone: it is changed in place,
    // added at the end when the statement now returns it, removed when it no
    // longer does. The current row stays on its key (on the same position when
    // its row was removed); afterScroll tells when the current row was read
    // again or moved. False when the dataset is not open.
    bool refreshRow(const QVariant& key);
    bool isOpen() const { return m_open; }

    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    int currentRow() const { return m_current; }
    // Moves the current row; -1 only when the dataset is empty.
    void setCurrentRow(int row);
    bool first();
    bool next();
    // Makes the first row whose field equals value current.
    bool locate(const QString& field, const QVariant& value);
    // The first row whose field equals value, -1 for none.
    int rowOf(const QString& field, const QVariant& value) const;

    // The field that identifies a row (kept current across refresh(); its
    // rows are found through an index).
    void setKeyField(const QString& field) { m_keyField = field; }
    QString keyField() const { return m_keyField; }

    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QVariant value(const QString& field) const;
    QVariant value(int row, const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
    int integer(const QString& field) const { return value(field).toInt(); }
    bool flag(const QString& field) const { return value(field).toInt() != 0; }
    Money money(const QString& field) const { return Money::fromDb(value(field)); }
    QDate date(const QString& field) const;
    QSqlRecord record(int row) const;

    DatasetModel* model() const;
    Display display(int column) const;

signals:
    void afterOpen();
    void afterScroll();
    void afterClose();

private:
    void followMaster();
    void takeMasterParameters();
    // Runs the statement (restricted to one key when given) and returns the
    // executed query.
    QSqlQuery run(const std::optional<QVariant>& key);
    void openRows(const std::optional<QVariant>& key, const std::function<int(const Dataset&)>& startRow);
    int resolveField(const QString& name) const;
    QVariant calculated(int index, int row) const;
    // The row of a key through the key index, -1 for none; nullopt when the
    // keys cannot be indexed (not whole numbers).
    std::optional<int> indexedRow(const QVariant& key) const;
    void dropKeyIndex() const;
    // The rows or fields changed: names and keys are looked up afresh.
    void forgetRows();

    friend class DatasetModel;
    QString m_connection;
    QString m_sql;
    QVariantMap m_params;
    Dataset* m_master = nullptr;
    QStringList m_masterFields;
    QString m_keyField;
    DatasetModel* m_model;
    bool m_open = false;
    int m_current = -1;
    struct Calculated {
        QString name;
        std::function<QVariant(const QSqlRecord&)> compute;
    };
    QList<Calculated> m_calculated;
    QHash<QString, Display> m_displays;
    // Field names already looked up since the rows were read, with their column.
    mutable QHash<QString, int> m_fieldColumns;
    // Key of keyField -> row, built at the first look-up after the rows were read.
    mutable QHash<qint64, int> m_keyRows;
    mutable bool m_keyRowsBuilt = false;
    mutable bool m_keysIndexable = false;
};
