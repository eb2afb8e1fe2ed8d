#pragma once

#include "data/dataset.h"

// A table cursor: the rows of one table (optionally only those that match a
// master's current row) with a current row, through which records are
// inserted, edited, posted and deleted. The events the program reacts to are
// signals: newRecord (fill defaults into the buffer), afterEdit, afterInsert,
// afterPost, afterDelete.
//
// On a table with a row version, an edit is written only while the stored row
// is still the one that was read (or the one this program wrote last), and it
// counts the version up; otherwise post() refuses with a message and the
// cursor shows the row as it is now, so that no one silently overwrites the
// change of another user or another copy of the program.
class TableCursor : public Dataset {
    Q_OBJECT
public:
    enum class State { Browse, Inserting, Editing };

    TableCursor(const QString& connectionName, const QString& table, const QString& keyField,
                QObject* parent = nullptr);

    QString table() const { return m_table; }
    // Keeps rows whose linkField equals the master's masterField; inserts fill it.
    void setMasterLink(Dataset* master, const QString& linkField, const QString& masterField = QString());
    void setOrderBy(const QString& orderBy);
    // Keeps only the rows that satisfy an SQL condition ("TypeCode=1 OR TypeCode=3").
    void setFilter(const QString& condition);

    State state() const { return m_state; }
    // Starts a new record; its buffer holds the master link and what newRecord handlers set.
    void append();
    // Starts editing the current row.
    void edit();
    // Starts editing the current row of a window that showed the row as it
    // was at versionRead: the write is refused if anyone changed it since.
    void editAsRead(const QVariant& versionRead);
    void setField(const QString& field, const QVariant& value);
    // The buffer while inserting or editing, else the current row.
    QVariant fieldValue(const QString& field) const;
    // Writes the buffer; the posted row becomes current. Returns its key.
    // Raises DbError, with nothing written, when the row was changed or
    // deleted by someone else since it was read.
    qint64 post();
    void cancel();
    // Deletes the current row.
    void remove();

    // The message of an edit refused because someone else changed (or
    // deleted) the record since it was read.
    static QString changedMessage(const QString& table);
    static QString deletedMessage(const QString& table);

signals:
    void newRecord();
    void afterEdit();
    void afterInsert();
    void afterPost();
    void afterDelete();

private:
    void rebuildSql();
    void update();
    [[noreturn]] void refuseStaleEdit();
    // Reads only the row of a key again after it was written or deleted, where
    // the order allows; false when the cursor must be reopened instead.
    bool readAgain(const QVariant& key);

    QString m_table;
    QString m_orderBy;
    QString m_filter;
    QString m_linkField;
    QString m_masterField;
    State m_state = State::Browse;
    QVariantMap m_buffer;
    QVariant m_editKey;
    QVariant m_editVersion; // the row version read with the row; invalid: not versioned
};
