#include "data/table_cursor.h"

#include "data/sql.h"

TableCursor::TableCursor(const QString& connectionName, const QString& table, const QString& keyField,
                         QObject* parent)
    : Dataset(connectionName, parent), m_table(table), m_orderBy(keyField) {
    setKeyField(keyField);
    rebuildSql();
}

void TableCursor::setMasterLink(Dataset* master, const QString& linkField, const QString& masterField) {
    m_linkField = linkField;
    m_masterField = masterField.isEmpty() ? linkField : masterField;
    rebuildSql();
    setMaster(master, {m_masterField});
}

void TableCursor::setOrderBy(const QString& orderBy) {
    m_orderBy = orderBy;
    rebuildSql();
}

void TableCursor::setFilter(const QString& condition) {
    m_filter = condition;
    rebuildSql();
}

void TableCursor::rebuildSql() {
    // Tables without a key of their own are addressed by SQLite's rowid.
    const bool byRowId = keyField().compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0;
    QString statement =
        (byRowId ? QStringLiteral("SELECT rowid, * FROM %1") : QStringLiteral("SELECT * FROM %1"))
            .arg(m_table);
    QStringList conditions;
    if (!m_linkField.isEmpty())
        conditions << QStringLiteral("%1 = :%2").arg(m_linkField, m_masterField);
    if (!m_filter.isEmpty())
        conditions << QLatin1Char('(') + m_filter + QLatin1Char(')');
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!m_orderBy.isEmpty())
        statement += QStringLiteral(" ORDER BY %1").arg(m_orderBy);
    setSql(statement);
}

void TableCursor::append() {
    m_buffer.clear();
    m_editKey = QVariant();
    if (!m_linkField.isEmpty() && master() && !master()->isEmpty())
        m_buffer[m_linkField] = master()->value(m_masterField);
    m_state = State::Inserting;
    emit newRecord();
}

void TableCursor::edit() {
    if (isEmpty())
        throw DbError(QStringLiteral("There is no record to edit."));
    m_buffer.clear();
    m_editKey = value(keyField());
    m_state = State::Editing;
    emit afterEdit();
}

void TableCursor::setField(const QString& field, const QVariant& value) {
    if (m_state == State::Browse)
        edit();
    m_buffer[field] = value;
}

QVariant TableCursor::fieldValue(const QString& field) const {
    for (auto it = m_buffer.begin(); it != m_buffer.end(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    if (m_state == State::Inserting)
        return QVariant();
    return value(field);
}

qint64 TableCursor::post() {
    if (m_state == State::Browse)
        return value(keyField()).toLongLong();
    qint64 key = 0;
    const bool inserting = m_state == State::Inserting;
    if (inserting) {
        key = Sql::insert(database(), m_table, m_buffer);
    } else {
        key = m_editKey.toLongLong();
        Sql::update(database(), m_table, keyField(), m_editKey, m_buffer);
    }
    m_state = State::Browse;
    m_buffer.clear();
    if (!readAgain(key) && (isOpen() || inserting)) {
        const QSignalBlocker blocker(this);
        open();
    }
    if (!locate(keyField(), key))
        setCurrentRow(currentRow());
    if (inserting)
        emit afterInsert();
    emit afterPost();
    return key;
}

void TableCursor::cancel() {
    m_state = State::Browse;
    m_buffer.clear();
}

void TableCursor::remove() {
    if (isEmpty())
        return;
    const int row = currentRow();
    const QVariant key = value(keyField());
    Sql::remove(database(), m_table, keyField(), key);
    if (!readAgain(key)) {
        const QSignalBlocker blocker(this);
        open();
    }
    setCurrentRow(qMin(row, rowCount() - 1));
    emit afterDelete();
}

bool TableCursor::readAgain(const QVariant& key) {
    // In key order a written row keeps its place and a new one comes last, so
    // the other rows need not be read again.
    if (!isOpen() || m_orderBy.compare(keyField(), Qt::CaseInsensitive) != 0)
        return false;
    const QSignalBlocker blocker(this);
    return refreshRow(key);
}
