#include "dbconfig/database_locations.h"

#include "data/connections.h"

#include <QDir>
#include <QFileInfo>

DatabaseLocations::DatabaseLocations() {
    for (Database database : {Main, Information})
        m_files[database] = m_saved[database] = Connections::GetDBName(alias(database));
}

QString DatabaseLocations::alias(Database database) {
    return database == Main ? Connections::MainAlias : Connections::InfoAlias;
}

Schema::DatabaseKind DatabaseLocations::kind(Database database) {
    return database == Main ? Schema::DatabaseKind::Main : Schema::DatabaseKind::Info;
}

bool DatabaseLocations::isChanged() const {
    return m_files[Main] != m_saved[Main] || m_files[Information] != m_saved[Information];
}

bool DatabaseLocations::changeFile(Database database, const QString& path, QString* why) {
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!Connections::isMarvaneDatabase(kind(database), file, why))
        return false;
    m_files[database] = file;
    return true;
}

bool DatabaseLocations::save(QString* error) {
    for (Database database : {Main, Information}) {
        if (m_files[database] == m_saved[database])
            continue;
        if (!Connections::setDatabaseFile(alias(database), m_files[database], error))
            return false;
        m_saved[database] = m_files[database];
    }
    return true;
}
