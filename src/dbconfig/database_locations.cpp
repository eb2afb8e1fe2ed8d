/*
 * Keeps two locations for each database: the working one and the one last saved, both read from
 * the connections file at construction. changeFile and changeServer replace only the working one,
 * after checking it. isChanged and save compare the two by their descriptions. save writes each
 * changed alias in turn and marks it saved, so if a later write fails, an earlier one stays
 * written and is no longer counted as changed.
 */
#include "dbconfig/database_locations.h"

#include "data/connections.h"
#include "data/server_database.h"

#include <QDir>
#include <QFileInfo>

DatabaseLocations::DatabaseLocations() {
    for (Database database : {Main, Information})
        m_locations[database] = m_saved[database] = Connections::aliasLocation(alias(database));
}

QString DatabaseLocations::alias(Database database) {
    return database == Main ? Connections::MainAlias : Connections::InfoAlias;
}

Schema::DatabaseKind DatabaseLocations::kind(Database database) {
    return database == Main ? Schema::DatabaseKind::Main : Schema::DatabaseKind::Info;
}

bool DatabaseLocations::isChanged() const {
    return file(Main) != savedFile(Main) || file(Information) != savedFile(Information);
}

bool DatabaseLocations::changeFile(Database database, const QString& path, QString* why) {
    // Made absolute and cleaned, so a relative path or one with ".." steps is stored as the same
    // plain path.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!Connections::isMarvaneDatabase(kind(database), file, why))
        return false;
    m_locations[database] = DatabaseLocation::sqliteFile(file);
    return true;
}

bool DatabaseLocations::changeServer(Database database, const DatabaseLocation& server, QString* why) {
    if (!ServerDatabase::check(kind(database), server, why))
        return false;
    m_locations[database] = server;
    return true;
}

// Returns on the first failure with the error, leaving that database and any after it marked as
// changed.
bool DatabaseLocations::save(QString* error) {
    for (Database database : {Main, Information}) {
        if (file(database) == savedFile(database))
            continue;
        if (!Connections::setAliasLocation(alias(database), m_locations[database], error))
            return false;
        m_saved[database] = m_locations[database];
    }
    return true;
}
