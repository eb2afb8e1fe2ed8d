#include "data/dataset.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/db_error.h"
#include "data/sql.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

// The rows of a dataset for grids: the statement's columns, then the
// calculated ones, each shown in its display format.
class DatasetModel : public QSqlQueryModel {
public:
    explicit DatasetModel(Dataset* owner) : QSqlQueryModel(owner), m_owner(owner) {}

    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        if (parent.isValid())
            return 0;
        const int base = QSqlQueryModel::columnCount(parent);
        return base == 0 ? 0 : base + int(m_owner->m_calculated.size());
    }

    QVariant data(const QModelIndex& item, int role) const override {
        if (!item.isValid())
            return QVariant();
        const int base = QSqlQueryModel::columnCount();
        QVariant raw;
        if (item.column() >= base) {
            if (role != Qt::DisplayRole && role != Qt::EditRole)
                return QVariant();
            raw = m_owner->m_calculated[item.column() - base].compute(record(item.row()));
        } else {
            raw = QSqlQueryModel::data(item, role == Qt::DisplayRole ? Qt::EditRole : role);
            if (role != Qt::DisplayRole)
                return raw;
        }
        return role == Qt::DisplayRole ? shown(raw, m_owner->display(item.column())) : raw;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const int base = QSqlQueryModel::columnCount();
        if (orientation == Qt::Horizontal && section >= base && role == Qt::DisplayRole &&
            section - base < m_owner->m_calculated.size())
            return m_owner->m_calculated[section - base].name;
        return QSqlQueryModel::headerData(section, orientation, role);
    }

    QString fieldName(int column) const {
        const int base = QSqlQueryModel::columnCount();
        if (column >= base)
            return m_owner->m_calculated.value(column - base).name;
        return record().fieldName(column);
    }

private:
    static QVariant shown(const QVariant& raw, Dataset::Display display) {
        if (raw.isNull() && display != Dataset::Display::Raw)
            return QString();
        switch (display) {
        case Dataset::Display::Raw:
            return raw;
        case Dataset::Display::Currency:
            return Money::fromDb(raw).toCurrencyString();
        case Dataset::Display::Number:
            return Money::fromDb(raw).toNumberString();
        case Dataset::Display::ShortDate:
            return Regional::formatShortDate(SerialDate::fromDb(raw));
        case Dataset::Display::Percent:
            return QLocale::system().toString(raw.toDouble() * 100.0, 'f', 2) + QLatin1Char('%');
        case Dataset::Display::YesNo:
            return raw.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        }
        return raw;
    }

    Dataset* m_owner;
};

Dataset::Dataset(const QString& connectionName, QObject* parent)
    : QObject(parent), m_connection(connectionName), m_model(new DatasetModel(this)) {}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::database() const {
    return QSqlDatabase::database(m_connection, false);
}

void Dataset::setSql(const QString& statement) {
    m_sql = statement;
}

void Dataset::setParam(const QString& name, const QVariant& value) {
    m_params[name.startsWith(QLatin1Char(':')) ? name.mid(1) : name] = value;
}

void Dataset::setMaster(Dataset* master, const QStringList& masterFields) {
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterFields = masterFields;
    if (m_master) {
        connect(m_master, &Dataset::afterScroll, this, &Dataset::followMaster);
        connect(m_master, &Dataset::afterOpen, this, &Dataset::followMaster);
        connect(m_master, &Dataset::afterClose, this, &Dataset::close);
    }
}

void Dataset::addCalculatedField(const QString& name, std::function<QVariant(const QSqlRecord&)> compute) {
    m_calculated.append({name, std::move(compute)});
}

void Dataset::setDisplay(const QString& field, Display display) {
    m_displays[field.toLower()] = display;
}

Dataset::Display Dataset::display(int column) const {
    return m_displays.value(m_model->fieldName(column).toLower(), Display::Raw);
}

void Dataset::followMaster() {
    if (m_open || m_master->isOpen())
        open();
}

void Dataset::takeMasterParameters() {
    if (!m_master)
        return;
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    auto matches = parameter.globalMatch(m_sql);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (!m_masterFields.isEmpty() && !m_masterFields.contains(name, Qt::CaseInsensitive))
            continue;
        m_params[name] = m_master->isEmpty() ? QVariant() : m_master->value(name);
    }
}

void Dataset::open() {
    takeMasterParameters();
    QSqlQuery query(database());
    if (!query.prepare(m_sql)) {
        throw DbError(Sql::errorMessage(query.lastError(), database()));
    }
    for (auto it = m_params.begin(); it != m_params.end(); ++it)
        if (m_sql.contains(QLatin1Char(':') + it.key()))
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!query.exec()) {
        throw DbError(Sql::errorMessage(query.lastError(), database()));
    }
    m_model->setQuery(std::move(query));
    while (m_model->canFetchMore())
        m_model->fetchMore();
    m_open = true;
    m_current = m_model->rowCount() > 0 ? 0 : -1;
    emit afterOpen();
    emit afterScroll();
}

void Dataset::close() {
    if (!m_open)
        return;
    m_model->clear();
    m_open = false;
    m_current = -1;
    emit afterClose();
}

void Dataset::refresh() {
    const QVariant key = (!m_keyField.isEmpty() && !isEmpty()) ? value(m_keyField) : QVariant();
    const int row = m_current;
    {
        const QSignalBlocker blocker(this);
        open();
    }
    if (key.isValid() && locate(m_keyField, key))
        return;
    setCurrentRow(qMin(row, rowCount() - 1));
    if (m_current < 0)
        emit afterScroll();
}

int Dataset::rowCount() const {
    return m_open ? m_model->rowCount() : 0;
}

void Dataset::setCurrentRow(int row) {
    if (rowCount() == 0) {
        m_current = -1;
        emit afterScroll();
        return;
    }
    row = qBound(0, row, rowCount() - 1);
    m_current = row;
    emit afterScroll();
}

bool Dataset::first() {
    if (isEmpty())
        return false;
    setCurrentRow(0);
    return true;
}

bool Dataset::next() {
    if (m_current + 1 >= rowCount())
        return false;
    setCurrentRow(m_current + 1);
    return true;
}

bool Dataset::locate(const QString& field, const QVariant& wanted) {
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        const QVariant candidate = value(row, field);
        if (candidate == wanted || (!candidate.isNull() && candidate.toString() == wanted.toString())) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

int Dataset::fieldIndex(const QString& name) const {
    const QSqlRecord fields = m_model->record();
    for (int i = 0; i < fields.count(); ++i)
        if (fields.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < m_calculated.size(); ++i)
        if (m_calculated[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return fields.count() + i;
    return -1;
}

QVariant Dataset::value(const QString& field) const {
    if (m_current < 0)
        return QVariant();
    return value(m_current, field);
}

QVariant Dataset::value(int row, const QString& field) const {
    if (!m_open || row < 0 || row >= rowCount())
        return QVariant();
    const QSqlRecord fields = m_model->record(row);
    // A field named "Table.Field" in the statement is reachable by both names.
    int index = fields.indexOf(field);
    if (index < 0) {
        const QString tail = field.section(QLatin1Char('.'), -1);
        for (int i = 0; i < fields.count() && index < 0; ++i)
            if (fields.fieldName(i).compare(tail, Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (index >= 0)
        return fields.value(index);
    for (const Calculated& calculated : m_calculated)
        if (calculated.name.compare(field, Qt::CaseInsensitive) == 0)
            return calculated.compute(fields);
    return QVariant();
}

QDate Dataset::date(const QString& field) const {
    return SerialDate::fromDb(value(field));
}

QSqlRecord Dataset::record(int row) const {
    return m_model->record(row);
}

QSqlQueryModel* Dataset::model() const {
    return m_model;
}
