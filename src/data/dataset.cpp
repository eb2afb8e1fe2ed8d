/*
 * Runs one SQL statement and keeps all of its rows in memory as a table model, with a cursor on
 * the current row. Dataset holds the statement, its named parameters, a key field, calculated
 * columns and per-field display formats. DatasetModel holds the field list and the values of every
 * row in one flat deque, row after row. open() runs the statement, loads the model and emits
 * afterOpen and then afterScroll; a dataset given a master with setMaster() reopens on each
 * afterScroll of that master, taking matching parameters from the master's current row. Lookups by
 * field name and by whole-number key are cached and dropped whenever the rows change.
 */
#include "data/dataset.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "data/sql_dialect.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

QVariant shown(const QVariant& raw, Dataset::Display display) {
    // A null shows as empty text in every format but Raw; with Percent, 0.125 shows as "12.50%" in
    // a locale whose decimal separator is a point.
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
        // Any nonzero whole number counts as Yes; a value that does not convert to a number gives
        // 0 and so No.
        return raw.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    }
    return raw;
}

bool isWholeNumberType(const QVariant& value) {
    // Only integer types count: a double 12.0 is not one, so wholeNumberKey compares it through
    // its text "12", which still finds 12.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A wanted key as a whole number, the way locate() compares keys: by value,
// or by text ("12" finds 12, "12.5" finds nothing).
std::optional<qint64> wholeNumberKey(const QVariant& key) {
    if (key.isNull())
        return std::nullopt;
    if (isWholeNumberType(key))
        return key.toLongLong();
    const QString text = key.toString();
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // The round trip rejects text that parses but is written another way: "012" parses to 12, but
    // QString::number gives "12", so no key is found.
    if (!ok || QString::number(number) != text)
        return std::nullopt;
    return number;
}

// Bound only when run() wraps the statement to fetch a single key.
const QString RowKeyParameter = QStringLiteral("DatasetRowKey");

} // namespace

// ---------------------------------------------------------------------------
// DatasetModel

DatasetModel::DatasetModel(Dataset* owner) : QAbstractTableModel(owner), m_owner(owner) {}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an item with a parent has no rows beneath it.
    return parent.isValid() ? 0 : m_rowCount;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    // With no loaded fields there are no columns at all, calculated ones included, since those
    // follow the stored fields.
    if (parent.isValid() || m_fieldCount == 0)
        return 0;
    return m_fieldCount + int(m_owner->m_calculated.size());
}

QVariant DatasetModel::data(const QModelIndex& item, int role) const {
    if (!item.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || item.row() >= m_rowCount ||
        item.column() >= columnCount())
        return QVariant();
    const int column = item.column();
    // Calculated columns come after the stored fields, and they are computed from the row's record
    // each time they are asked for: with 5 fields and 2 calculated fields, columns 5 and 6 are
    // calculated.
    const QVariant raw = column < m_fieldCount ? value(item.row(), column)
                                               : m_owner->calculated(column - m_fieldCount, item.row());
    // EditRole gives the stored value; DisplayRole gives it formatted by the column's Display.
    if (role == Qt::EditRole)
        return raw;
    return shown(raw, Dataset::Display(m_displays[std::size_t(column)]));
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DatasetModel::clear() {
    beginResetModel();
    m_fields = QSqlRecord();
    m_fieldCount = 0;
    m_rowCount = 0;
    // Swapping with an empty deque releases all of the old storage.
    std::deque<QVariant>().swap(m_values);
    // forgetRows() drops the field-name and key caches, whose columns and rows no longer apply.
    m_owner->forgetRows();
    // Has to come after the fields change, since it maps each column's name to its Display.
    updateDisplays();
    endResetModel();
}

void DatasetModel::load(QSqlQuery& query) {
    beginResetModel();
    // The old rows go first, so that the new ones do not have to share memory with them.
    std::deque<QVariant>().swap(m_values);
    m_fields = query.record();
    m_fieldCount = m_fields.count();
    // A server names the fields in lower case: headers and exports show them as written.
    if (SqlDialect::isServer(m_owner->database())) {
        for (int column = 0; column < m_fieldCount; ++column) {
            QSqlField field = m_fields.field(column);
            field.setName(SqlDialect::writtenName(field.name(), m_owner->sql()));
            m_fields.replace(column, field);
        }
    }
    m_rowCount = 0;
    // Every row is read at once, in order, so row r, column c sits at index r * fieldCount + c.
    while (query.next()) {
        for (int column = 0; column < m_fieldCount; ++column)
            m_values.push_back(query.value(column));
        ++m_rowCount;
    }
    m_owner->forgetRows();
    updateDisplays();
    endResetModel();
}

// Keeps the fields and the displays, so a grid keeps its columns; followMaster uses this for a
// detail that has no master row.
void DatasetModel::dropRows() {
    beginResetModel();
    std::deque<QVariant>().swap(m_values);
    m_rowCount = 0;
    m_owner->forgetRows();
    endResetModel();
}

const QVariant& DatasetModel::value(int row, int column) const {
    // With 4 fields, row 2 column 1 is at 2 * 4 + 1 = 9. There is no bounds check here: callers
    // keep row and column in range.
    return m_values[std::size_t(row) * std::size_t(m_fieldCount) + std::size_t(column)];
}

QSqlRecord DatasetModel::record(int row) const {
    QSqlRecord record = m_fields;
    // A row out of range gives the field list with empty values instead of failing.
    if (row >= 0 && row < m_rowCount)
        for (int column = 0; column < m_fieldCount; ++column)
            record.setValue(column, value(row, column));
    return record;
}

QString DatasetModel::fieldName(int column) const {
    if (column >= m_fieldCount)
        return m_owner->m_calculated.value(column - m_fieldCount).name;
    return m_fields.fieldName(column);
}

void DatasetModel::replaceRow(int row, std::vector<QVariant> values) {
    // Overwrites the row in place; values must hold exactly fieldCount entries, or the
    // neighbouring rows would be changed.
    std::move(values.begin(), values.end(), m_values.begin() + std::ptrdiff_t(row) * m_fieldCount);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DatasetModel::appendRow(std::vector<QVariant> values) {
    beginInsertRows(QModelIndex(), m_rowCount, m_rowCount);
    m_values.insert(m_values.end(), std::make_move_iterator(values.begin()),
                    std::make_move_iterator(values.end()));
    ++m_rowCount;
    endInsertRows();
}

void DatasetModel::removeRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    const auto first = m_values.begin() + std::ptrdiff_t(row) * m_fieldCount;
    m_values.erase(first, first + m_fieldCount);
    --m_rowCount;
    endRemoveRows();
}

void DatasetModel::updateDisplays() {
    const int columns = columnCount();
    // Every column starts as Raw; a Display set for the field's name, compared in lower case,
    // replaces it.
    m_displays.assign(std::size_t(columns), int(Dataset::Display::Raw));
    for (int column = 0; column < columns; ++column)
        m_displays[std::size_t(column)] =
            int(m_owner->m_displays.value(fieldName(column).toLower(), Dataset::Display::Raw));
}

// ---------------------------------------------------------------------------
// Dataset

Dataset::Dataset(const QString& connectionName, QObject* parent)
    : QObject(parent), m_connection(connectionName), m_model(new DatasetModel(this)) {}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::database() const {
    // false: looks the connection up without opening it.
    return QSqlDatabase::database(m_connection, false);
}

void Dataset::setSql(const QString& statement) {
    m_sql = statement;
}

void Dataset::setParam(const QString& name, const QVariant& value) {
    // A leading colon is dropped, so ":id" and "id" set the same parameter.
    m_params[name.startsWith(QLatin1Char(':')) ? name.mid(1) : name] = value;
}

void Dataset::setMaster(Dataset* master, const QStringList& masterFields) {
    // All of the old master's connections to this dataset are removed before a new master is
    // followed.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterFields = masterFields;
    if (m_master) {
        // A master that opens also tells afterScroll, for its first row: one
        // signal is enough to follow it.
        connect(m_master, &Dataset::afterScroll, this, &Dataset::followMaster);
        connect(m_master, &Dataset::afterClose, this, &Dataset::close);
    }
}

void Dataset::addCalculatedField(const QString& name, std::function<QVariant(const QSqlRecord&)> compute) {
    m_calculated.append({name, std::move(compute)});
    // The field-name cache is dropped, because a name cached as -1 may now name the new column.
    m_fieldColumns.clear();
    m_model->updateDisplays();
}

void Dataset::setDisplay(const QString& field, Display display) {
    m_displays[field.toLower()] = display;
    m_model->updateDisplays();
}

Dataset::Display Dataset::display(int column) const {
    if (column < 0 || std::size_t(column) >= m_model->m_displays.size())
        return Display::Raw;
    return Display(m_model->m_displays[std::size_t(column)]);
}

void Dataset::followMaster() {
    // Nothing happens while this dataset and its master are both closed.
    if (!m_open && !m_master->isOpen())
        return;
    // When the master has rows, or this dataset has never loaded its fields, the statement runs;
    // only a master with no rows, when the fields are already known, takes the short path below.
    if (!m_master->isEmpty() || m_model->fieldCount() == 0) {
        open();
        return;
    }
    // A detail of no master row has no rows: they go without asking the
    // database again (the fields stay for the grids' columns).
    takeMasterParameters();
    m_open = true;
    m_model->dropRows();
    m_current = -1;
    emit afterOpen();
    emit afterScroll();
}

void Dataset::takeMasterParameters() {
    if (!m_master)
        return;
    // Finds each ":name" in the statement; when masterFields is given, only names in that list,
    // matched without case, are taken from the master.
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    auto matches = parameter.globalMatch(m_sql);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (!m_masterFields.isEmpty() && !m_masterFields.contains(name, Qt::CaseInsensitive))
            continue;
        // An empty master gives the parameter a null value.
        m_params[name] = m_master->isEmpty() ? QVariant() : m_master->value(name);
    }
}

QSqlQuery Dataset::run(const std::optional<QVariant>& key) {
    takeMasterParameters();
    QString statement = m_sql;
    if (key) {
        // For a single key the statement becomes a subquery, with trailing semicolons cut first
        // because they cannot stand inside the parentheses: "SELECT * FROM Leases;" with key field
        // LeaseID becomes SELECT * FROM (SELECT * FROM Leases) AS KeyedRows WHERE
        // KeyedRows.LeaseID = :DatasetRowKey.
        QString body = m_sql.trimmed();
        while (body.endsWith(QLatin1Char(';')))
            body = body.chopped(1).trimmed();
        statement = QStringLiteral("SELECT * FROM (\n%1\n) AS KeyedRows WHERE KeyedRows.%2 = :%3")
                        .arg(body, m_keyField, RowKeyParameter);
    }
    QSqlQuery query(database());
    // The rows are kept by the model: the query reads each once.
    query.setForwardOnly(SqlDialect::readsRowByRow(database()));
    if (!query.prepare(statement))
        throw DbError(Sql::errorMessage(query.lastError(), database()));
    for (auto it = m_params.begin(); it != m_params.end(); ++it)
        if (m_sql.contains(QLatin1Char(':') + it.key()))
            query.bindValue(QLatin1Char(':') + it.key(), SqlDialect::bindable(it.value()));
    if (key)
        query.bindValue(QLatin1Char(':') + RowKeyParameter, SqlDialect::bindable(*key));
    if (!query.exec())
        throw DbError(Sql::errorMessage(query.lastError(), database()));
    return query;
}

void Dataset::openRows(const std::optional<QVariant>& key,
                       const std::function<int(const Dataset&)>& startRow) {
    QSqlQuery query = run(key);
    m_open = true;
    m_model->load(query);
    // startRow picks the first current row: a result out of range, or no startRow, gives row 0,
    // and an empty result gives -1.
    const int chosen = startRow ? startRow(*this) : -1;
    m_current = rowCount() == 0 ? -1 : (chosen >= 0 && chosen < rowCount() ? chosen : 0);
    emit afterOpen();
    emit afterScroll();
}

void Dataset::open() {
    openRows(std::nullopt, {});
}

void Dataset::open(const std::function<int(const Dataset&)>& startRow) {
    openRows(std::nullopt, startRow);
}

void Dataset::openKey(const QVariant& key) {
    openRows(key, {});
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
    // The current key, if there is one, is remembered so that the cursor can return to the same
    // record after reopening.
    const QVariant key = (!m_keyField.isEmpty() && !isEmpty()) ? value(m_keyField) : QVariant();
    const int row = m_current;
    {
        // Signals are held back while reopening, so listeners see only the final position set
        // below.
        const QSignalBlocker blocker(this);
        open();
    }
    if (key.isValid() && locate(m_keyField, key))
        return;
    // Otherwise the old row number is kept, clamped to the new last row: row 7 with 5 rows left
    // becomes row 4.
    setCurrentRow(qMin(row, rowCount() - 1));
    if (m_current < 0)
        emit afterScroll();
}

bool Dataset::refreshRow(const QVariant& key) {
    // Rereads the one row with this key and puts it in place: replaced if it is still loaded,
    // appended if it is new, removed if it is gone. Returns false without querying when the
    // dataset is closed, has no stored key column, or its keys cannot be indexed.
    const int keyColumn = fieldIndex(m_keyField);
    if (!m_open || keyColumn < 0 || keyColumn >= m_model->fieldCount() || !indexedRow(key))
        return false;
    QSqlQuery query = run(key);
    std::vector<QVariant> values;
    // A row whose field count differs from the loaded fields is treated as missing.
    if (query.next() && query.record().count() == m_model->fieldCount())
        for (int column = 0; column < m_model->fieldCount(); ++column)
            values.push_back(query.value(column));
    query.finish();
    const int row = *indexedRow(key);
    if (!values.empty() && row >= 0) {
        m_model->replaceRow(row, std::move(values));
        // If the row's own key changed, the index no longer fits, so it is rebuilt on the next
        // use.
        if (wholeNumberKey(m_model->value(row, keyColumn)) != wholeNumberKey(key))
            dropKeyIndex();
    } else if (!values.empty()) {
        m_model->appendRow(std::move(values));
        dropKeyIndex();
        if (m_current < 0)
            m_current = 0;
    } else if (row >= 0) {
        m_model->removeRow(row);
        dropKeyIndex();
        // The cursor moves back one when the removed row was before it or when it now points past
        // the end: removing row 2 with the cursor on row 5 leaves it on row 4, and removing the
        // only row leaves -1.
        if (row < m_current || m_current >= rowCount())
            --m_current;
    }
    return true;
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
    // Rows out of range are clamped: -3 becomes 0, and 99 becomes 9 with 10 rows.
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
    // At the last row it stays put, returns false and emits nothing.
    if (m_current + 1 >= rowCount())
        return false;
    setCurrentRow(m_current + 1);
    return true;
}

bool Dataset::locate(const QString& field, const QVariant& wanted) {
    const int row = rowOf(field, wanted);
    if (row < 0)
        return false;
    setCurrentRow(row);
    return true;
}

int Dataset::rowOf(const QString& field, const QVariant& wanted) const {
    const int column = fieldIndex(field);
    if (!m_open || column < 0)
        return -1;
    // A search on the key field uses the key index when the keys can be indexed, and a key missing
    // from the index returns -1 without a scan; only keys that cannot be indexed fall back to the
    // scan.
    if (!m_keyField.isEmpty() && column == fieldIndex(m_keyField))
        if (const std::optional<int> row = indexedRow(wanted))
            return *row;
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        const QVariant candidate = column < m_model->fieldCount()
                                       ? m_model->value(row, column)
                                       : calculated(column - m_model->fieldCount(), row);
        // Values match when they are equal or when their texts are equal, so the number 12 finds
        // the text "12"; a null candidate matches only by equality.
        if (candidate == wanted || (!candidate.isNull() && candidate.toString() == wanted.toString()))
            return row;
    }
    return -1;
}

std::optional<int> Dataset::indexedRow(const QVariant& key) const {
    // Built on the first key lookup after the rows changed.
    if (!m_keyRowsBuilt) {
        m_keyRowsBuilt = true;
        m_keyRows.clear();
        const int column = fieldIndex(m_keyField);
        m_keysIndexable = column >= 0 && column < m_model->fieldCount();
        for (int row = 0; row < rowCount() && m_keysIndexable; ++row) {
            const QVariant& value = m_model->value(row, column);
            if (value.isNull())
                continue;
            // A single key that is not an integer type makes the whole column unindexable, and
            // lookups then fall back to the scan in rowOf.
            m_keysIndexable = isWholeNumberType(value);
            // For a duplicate key the first row wins, the same row a top-down scan would find.
            if (m_keysIndexable && !m_keyRows.contains(value.toLongLong()))
                m_keyRows.insert(value.toLongLong(), row);
        }
        if (!m_keysIndexable)
            m_keyRows.clear();
    }
    if (!m_keysIndexable)
        return std::nullopt;
    const std::optional<qint64> number = wholeNumberKey(key);
    // A key that is not a whole number gives -1 (no row) instead of falling back to a scan.
    return number ? m_keyRows.value(*number, -1) : -1;
}

void Dataset::dropKeyIndex() const {
    m_keyRowsBuilt = false;
    m_keyRows.clear();
}

void Dataset::forgetRows() {
    m_fieldColumns.clear();
    dropKeyIndex();
}

int Dataset::fieldIndex(const QString& name) const {
    const auto known = m_fieldColumns.constFind(name);
    if (known != m_fieldColumns.constEnd())
        return *known;
    const int column = resolveField(name);
    // Misses are cached too, as -1, until forgetRows() or addCalculatedField() clears the cache.
    m_fieldColumns.insert(name, column);
    return column;
}

int Dataset::resolveField(const QString& name) const {
    const QSqlRecord& fields = m_model->fields();
    for (int i = 0; i < fields.count(); ++i)
        if (fields.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // A field named "Table.Field" in the statement is reachable by both names.
    const QString tail = name.section(QLatin1Char('.'), -1);
    if (tail != name)
        for (int i = 0; i < fields.count(); ++i)
            if (fields.fieldName(i).compare(tail, Qt::CaseInsensitive) == 0)
                return i;
    // Calculated fields are searched last, so a stored field with the same name wins.
    for (int i = 0; i < m_calculated.size(); ++i)
        if (m_calculated[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return fields.count() + i;
    return -1;
}

QVariant Dataset::calculated(int index, int row) const {
    // Computed from a freshly built record of the whole row, on every call.
    return m_calculated[index].compute(m_model->record(row));
}

QVariant Dataset::value(const QString& field) const {
    // With no current row (-1), every field reads as null.
    if (m_current < 0)
        return QVariant();
    return value(m_current, field);
}

QVariant Dataset::value(int row, const QString& field) const {
    const int column = fieldIndex(field);
    if (!m_open || row < 0 || row >= rowCount() || column < 0)
        return QVariant();
    if (column < m_model->fieldCount())
        return m_model->value(row, column);
    return calculated(column - m_model->fieldCount(), row);
}

QDate Dataset::date(const QString& field) const {
    return SerialDate::fromDb(value(field));
}

QSqlRecord Dataset::record(int row) const {
    return m_model->record(row);
}

DatasetModel* Dataset::model() const {
    return m_model;
}
