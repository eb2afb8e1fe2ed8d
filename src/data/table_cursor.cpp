/*
 * Keeps one table's rows as a dataset whose SELECT is rebuilt from the table, an optional master
 * link, a filter and an order. Edits collect in a buffer while the state is Inserting or Editing,
 * and post writes them with an insert or update and returns to Browse. Rows with a row version are
 * updated only while the stored version is the one read or the one this program wrote last;
 * otherwise refuseStaleEdit drops the edit and throws. After a write, only the written row is read
 * again when the order is by key; otherwise the whole dataset is reopened with its signals
 * blocked.
 */
#include "data/table_cursor.h"

#include "data/schema.h"
#include "data/sql.h"

#include <QHash>
#include <QStringList>

namespace {

// The version this program itself last wrote to each row (by connection,
// table and key). Another cursor of the program on the same table may still
// hold the row as it was before that write; its edit is no one else's change.
QHash<QString, qint64>& ownVersions() {
    // One table for the whole process, shared by every cursor and never pruned.
    static QHash<QString, qint64> versions;
    return versions;
}

QString rowName(const QString& connection, const QString& table, const QVariant& key) {
    // Gives keys like "conn|tenant|42"; the table is lowered so that any spelling of its name maps
    // to the same row.
    return connection + QLatin1Char('|') + table.toLower() + QLatin1Char('|') + key.toString();
}

} // namespace

TableCursor::TableCursor(const QString& connectionName, const QString& table, const QString& keyField,
                         QObject* parent)
    : Dataset(connectionName, parent), m_table(table), m_orderBy(keyField) {
    // The key field must be set before rebuildSql, which reads it to choose between "SELECT rowid,
    // *" and "SELECT *".
    setKeyField(keyField);
    rebuildSql();
}

void TableCursor::setMasterLink(Dataset* master, const QString& linkField, const QString& masterField) {
    m_linkField = linkField;
    // An empty master field means both tables use the same column name.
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
    // A new row under a master starts with the master's current link value, unless there is no
    // master or it has no rows.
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
    // A version is captured only when the table keeps row versions and the result actually carries
    // the field; otherwise update writes without a check.
    m_editVersion = Schema::hasRowVersion(m_table) && hasField(Schema::RowVersionField)
                        ? QVariant(value(Schema::RowVersionField).toLongLong())
                        : QVariant();
    m_state = State::Editing;
    emit afterEdit();
}

void TableCursor::editAsRead(const QVariant& versionRead) {
    edit();
    // The caller's version replaces the freshly read one only when both are valid.
    if (m_editVersion.isValid() && versionRead.isValid())
        m_editVersion = versionRead.toLongLong();
}

void TableCursor::setField(const QString& field, const QVariant& value) {
    // Setting a field while browsing starts an edit of the current row.
    if (m_state == State::Browse)
        edit();
    m_buffer[field] = value;
}

QVariant TableCursor::fieldValue(const QString& field) const {
    // Buffered names match without regard to case. While inserting, an unbuffered field is invalid
    // instead of showing the current row's value.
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
        update();
    }
    // Reached only when the write did not throw; after a throw the state and buffer stay as they
    // were.
    m_state = State::Browse;
    m_buffer.clear();
    // The dataset is reopened when the row cannot be read again alone, either while it is open or
    // after an insert.
    if (!readAgain(key) && (isOpen() || inserting)) {
        const QSignalBlocker blocker(this);
        open();
    }
    // Moves to the written row. If it is not found, the current row is set again.
    if (!locate(keyField(), key))
        setCurrentRow(currentRow());
    if (inserting)
        emit afterInsert();
    emit afterPost();
    return key;
}

// Writes the buffer over the edited row. With a row version, only while the
// stored version is the one read with the row or the one this program wrote
// last, counting it up in the same statement.
void TableCursor::update() {
    // Without a version or with nothing to write, this is a plain keyed update, and an empty
    // buffer sends nothing.
    if (!m_editVersion.isValid() || m_buffer.isEmpty()) {
        Sql::update(database(), m_table, keyField(), m_editKey, m_buffer);
        return;
    }
    const QString row = rowName(connectionName(), m_table, m_editKey);
    const qint64 read = m_editVersion.toLongLong();
    // Without a recorded write, both alternatives equal the version read. With read 5 and this
    // program's last write 6, the row is updated while it holds 5 or 6.
    const qint64 own = ownVersions().value(row, read);
    QStringList assignments;
    QVariantList bound;
    for (auto it = m_buffer.begin(); it != m_buffer.end(); ++it) {
        // A buffered version is dropped so that the count-up below is its only assignment.
        if (it.key().compare(Schema::RowVersionField, Qt::CaseInsensitive) == 0)
            continue;
        assignments << it.key() + QStringLiteral(" = ?");
        bound << it.value();
    }
    assignments << QStringLiteral("%1 = %1 + 1").arg(Schema::RowVersionField);
    // The order matches the placeholders: the SET values, then the key, then the two accepted
    // versions.
    bound << m_editKey << read << own;
    const QSqlQuery query = Sql::exec(
        database(),
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND (%4 = ? OR %4 = ?)")
            .arg(m_table, assignments.join(QStringLiteral(", ")), keyField(), Schema::RowVersionField),
        bound);
    // No affected row means another writer changed the version or deleted the row.
    if (query.numRowsAffected() != 1)
        refuseStaleEdit();
    // The version is read back after the write, so that other cursors of this program editing from
    // an older read are still accepted.
    const QVariant written = Sql::scalar(
        database(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(Schema::RowVersionField, m_table, keyField()),
        {m_editKey});
    ownVersions().insert(row, written.toLongLong());
}

// Drops the edit, shows the row as it is stored now and raises the message.
void TableCursor::refuseStaleEdit() {
    // Checked before cancel and refresh so that the message can tell a changed row from a deleted
    // one.
    const bool exists =
        Sql::scalar(database(),
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(m_table, keyField()),
                    {m_editKey})
            .toInt() > 0;
    cancel();
    refresh();
    throw DbError(exists ? changedMessage(m_table) : deletedMessage(m_table));
}

QString TableCursor::changedMessage(const QString& table) {
    return QStringLiteral("The %1 record was changed by another user or another copy of Marvane since you "
                          "opened it; your change was not saved.\r\r"
                          "Please open the record again to see its current values, then make your "
                          "change again.")
        .arg(table);
}

QString TableCursor::deletedMessage(const QString& table) {
    return QStringLiteral("The %1 record was deleted by another user or another copy of Marvane since you "
                          "opened it; your change was not saved.")
        .arg(table);
}

void TableCursor::cancel() {
    m_state = State::Browse;
    m_buffer.clear();
    m_editVersion = QVariant();
}

void TableCursor::remove() {
    // Deleting from an empty dataset does nothing and emits nothing.
    if (isEmpty())
        return;
    const int row = currentRow();
    const QVariant key = value(keyField());
    Sql::remove(database(), m_table, keyField(), key);
    if (!readAgain(key)) {
        const QSignalBlocker blocker(this);
        open();
    }
    // Keeps the old position, clamped to the new last row; removing the only row gives -1.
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
