#pragma once

#include "data/schema.h"

#include <QString>

// Where Marvane finds its main and its information database: the file that
// each alias of the connections file names. The network configuration
// utility points them at other files (copies in a shared folder, for
// example); only a Marvane database of the right kind is taken, and nothing
// is written until save().
class DatabaseLocations {
public:
    enum Database { Main = 0, Information = 1 };

    // Reads the current locations from the connections file.
    DatabaseLocations();

    // The file the database is to be opened from (changed or not).
    QString file(Database database) const { return m_files[database]; }
    // The file the connections file names now.
    QString savedFile(Database database) const { return m_saved[database]; }
    bool isChanged() const;

    // Points the database at another file; false, with the reason, when the
    // file is not a Marvane database of that kind.
    bool changeFile(Database database, const QString& path, QString* why);
    // Writes the changed locations to the connections file.
    bool save(QString* error);

    static QString alias(Database database);
    static Schema::DatabaseKind kind(Database database);

private:
    QString m_files[2];
    QString m_saved[2];
};
