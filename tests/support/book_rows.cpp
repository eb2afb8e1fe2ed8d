/*
 * Turns each of a fixed list of tables into lines of the form "Table:value|value", sorted by the
 * first column, so that two databases can be compared as string lists. ofFile opens its own
 * read-only ScopedConnection; if that fails, it returns a single line giving the reason instead of
 * rows.
 */
#include "support/book_rows.h"

#include "data/scoped_connection.h"
#include "data/sql.h"

#include <QSqlRecord>

namespace BookRows {

QStringList of(const QSqlDatabase& db) {
    QStringList rows;
    // Only these tables are compared; a table missing from this list is never checked.
    for (const char* table : {"Tenant", "TenantNote", "Landlord", "Building", "Unit", "Contract",
                              "ContractComplexRent", "Payment", "Fee"}) {
        QSqlQuery query =
            Sql::exec(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values << query.value(column).toString();
            rows << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QStringList ofFile(const QString& path) {
    ScopedConnection connection(path, ScopedConnection::Mode::ReadOnly);
    QString why;
    if (!connection.open(&why))
        return {QStringLiteral("cannot open ") + path + QStringLiteral(": ") + why};
    return of(connection.database());
}

} // namespace BookRows
