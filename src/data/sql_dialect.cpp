/*
 * Answers each engine question from the connection's driver name: QPSQL counts as the server, and
 * any other driver takes the SQLite path. Spelling and key lookups fall back on the schema's table
 * lists when a statement alone cannot answer them.
 */
#include "data/sql_dialect.h"

#include "data/schema.h"

#include <QRegularExpression>

namespace SqlDialect {

bool isServer(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

QVariant bindable(const QVariant& value) {
    // Booleans become 1 or 0 on both engines; every other value passes through as it is.
    if (value.typeId() == QMetaType::Bool)
        return QVariant(value.toBool() ? 1 : 0);
    return value;
}

bool readsRowByRow(const QSqlDatabase& db) {
    return !isServer(db);
}

QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table) {
    // Only the server lookup is lowered: "Tenant" becomes "tenant".
    return db.record(isServer(db) ? table.toLower() : table);
}

QString writtenName(const QString& name, const QString& statement) {
    // The escaped name is matched as a whole word without regard to case. For "lastname" in
    // "SELECT LastName FROM Tenant", the captured "LastName" is returned.
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = word.match(statement);
    if (found.hasMatch())
        return found.captured(0);
    // Only the main and information tables are searched, and the first field matching without
    // regard to case wins.
    for (Schema::DatabaseKind kind : {Schema::DatabaseKind::Main, Schema::DatabaseKind::Info})
        for (const Schema::Table& table : Schema::tables(kind))
            for (const Schema::Field& field : table.fields)
                if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
                    return QString::fromLatin1(field.name);
    return name;
}

QString keyField(const QString& table) {
    // The cache tables are searched too. The first kind that has the table decides, and a table
    // found without a Key field falls back to rowid, the same as an unknown table.
    for (Schema::DatabaseKind kind :
         {Schema::DatabaseKind::Main, Schema::DatabaseKind::Info, Schema::DatabaseKind::Cache}) {
        if (const Schema::Table* found = Schema::findTable(kind, table)) {
            for (const Schema::Field& field : found->fields)
                if (field.type == Schema::FieldType::Key)
                    return QString::fromLatin1(field.name);
            return QStringLiteral("rowid");
        }
    }
    return QStringLiteral("rowid");
}

QString returningKey(const QSqlDatabase& db, const QString& table) {
    if (!isServer(db))
        return QString();
    return QStringLiteral(" RETURNING ") + keyField(table);
}

} // namespace SqlDialect
