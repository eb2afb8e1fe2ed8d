#include "support/old_database.h"

#include "data/schema.h"
#include "data/sql.h"

bool writeMainDatabaseOfVersion(const QString& path, int version,
                                const std::function<void(QSqlDatabase&)>& fill) {
    const QString name = QStringLiteral("old database");
    bool opened = false;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(path);
        opened = old.open();
        if (opened) {
            for (int step = 1; step <= version; ++step)
                for (const QString& statement : Schema::upgradeStatements(Schema::DatabaseKind::Main, step))
                    Sql::exec(old, statement);
            Sql::exec(old, QStringLiteral("PRAGMA user_version = %1").arg(version));
            Sql::exec(old, QStringLiteral("PRAGMA application_id = %1")
                               .arg(Schema::applicationId(Schema::DatabaseKind::Main)));
            if (fill)
                fill(old);
            old.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return opened;
}
