#include "support/old_database.h"

#include "data/schema.h"
#include "data/server_database.h"
#include "data/sql.h"

namespace {

QSqlDatabase connectTo(const DatabaseLocation& location, const QString& name) {
    if (!location.isServer()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(location.file);
        return db;
    }
    return ServerDatabase::addConnection(name, location);
}

} // namespace

bool writeMainDatabaseOfVersion(const DatabaseLocation& location, int version,
                                const std::function<void(QSqlDatabase&)>& fill) {
    // The fixed connection name means two calls must not run at the same time.
    const QString name = QStringLiteral("old database");
    // The engine selects each upgrade step's statements in the matching SQL dialect.
    const Schema::Engine engine = location.isServer() ? Schema::Engine::PostgreSQL : Schema::Engine::SQLite;
    bool opened = false;
    {
        QSqlDatabase old = connectTo(location, name);
        opened = old.open();
        if (opened) {
            // Version 0 runs no steps.
            for (int step = 1; step <= version; ++step)
                for (const QString& statement :
                     Schema::upgradeStatements(Schema::DatabaseKind::Main, step, engine))
                    Sql::exec(old, statement);
            if (location.isServer()) {
                ServerDatabase::recordVersion(old, Schema::DatabaseKind::Main, version);
            } else {
                Sql::exec(old, QStringLiteral("PRAGMA user_version = %1").arg(version));
                // Besides user_version, the file gets the main database's application id.
                Sql::exec(old, QStringLiteral("PRAGMA application_id = %1")
                                   .arg(Schema::applicationId(Schema::DatabaseKind::Main)));
            }
            // Rows are filled in after the version is set, so they are written against the old
            // schema.
            if (fill)
                fill(old);
            old.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Reports only whether the connection opened; this flag does not show whether each statement
    // succeeded.
    return opened;
}

bool writeMainDatabaseOfVersion(const QString& path, int version,
                                const std::function<void(QSqlDatabase&)>& fill) {
    return writeMainDatabaseOfVersion(DatabaseLocation::sqliteFile(path), version, fill);
}
