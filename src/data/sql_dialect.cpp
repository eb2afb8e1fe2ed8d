#include "data/sql_dialect.h"

#include "data/schema.h"

namespace SqlDialect {

bool isServer(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL");
}

QVariant bindable(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return QVariant(value.toBool() ? 1 : 0);
    return value;
}

bool readsRowByRow(const QSqlDatabase& db) {
    return !isServer(db);
}

QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table) {
    return db.record(isServer(db) ? table.toLower() : table);
}

QString keyField(const QString& table) {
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
