#pragma once

#include "common/money.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QVariantMap>

#include <functional>

class DatasetModel;

// A query with a current row, the way the program's windows use their data:
// it opens a statement (with ":Name" parameters), exposes the rows as a
// QSqlQueryModel for grids, keeps one row current and tells, as signals,
// when it opened, moved or closed. With a master, its parameters are taken
// from the master's current row (by name) and it reopens whenever that row
// changes. Database failures raise DbError.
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

    void open();
    void close();
    // Reopens, keeping the current row on the same key when keyField is set.
    void refresh();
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

    // The field that identifies a row (kept current across refresh()).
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

    QSqlQueryModel* model() const;
    Display display(int column) const;

signals:
    void afterOpen();
    void afterScroll();
    void afterClose();

private:
    void followMaster();
    void takeMasterParameters();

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
};
