/*
 * Deals with database files that the connections file names but that do not exist, asking the user
 * until the case is settled. Yes lets the user pick a file, which must pass the Marvane check for
 * the database kind and is then written to the connections file. No accepts the missing name as it
 * stands. Cancel stops the start. resolveAll does this for the main database, then the information
 * database.
 */
#include "data/missing_database.h"

#include "data/connections.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace MissingDatabase {

namespace {

// A Marvane database chosen by the user in place of the missing file; empty
// when none was chosen.
QString locate(const QString& alias, Schema::DatabaseKind kind, const QString& missing) {
    const QString chosen = platform().openFileName(
        QStringLiteral("Locate the Marvane Database"), QFileInfo(missing).absolutePath(),
        QStringLiteral("Marvane databases (*.sdb);;All files (*)"));
    if (chosen.isEmpty())
        return QString();
    QString why;
    // The check and the write each fill why with the reason shown to the user. Any failure returns
    // an empty name, so the question is asked again.
    if (!Connections::isMarvaneDatabase(kind, chosen, &why)) {
        platform().showError(why);
        return QString();
    }
    if (!Connections::setDatabaseFile(alias, chosen, &why)) {
        platform().showError(why);
        return QString();
    }
    return chosen;
}

} // namespace

QString question(const QString& path) {
    return QStringLiteral("The database file \"%1\" cannot be found.  It is named in the connections file "
                          "\"%2\"; the drive or folder that holds it may not be connected.\r\r"
                          "Click Yes to locate the file, No to create a new, empty database in its place, "
                          "or Cancel to close Marvane.")
        .arg(path, Connections::aliasFile());
}

bool resolve(const QString& alias, Schema::DatabaseKind kind) {
    if (!Connections::namesDatabaseFile(alias))
        return true;
    const QString missing = Connections::GetDBName(alias);
    // missing is never read again. The loop repeats only after a locate that failed or was
    // abandoned, because every answer that settles the case returns at once.
    while (!QFileInfo::exists(missing)) {
        switch (platform().ask(Platform::Icon::Warning, question(missing),
                               Platform::Yes | Platform::No | Platform::Cancel)) {
        case Platform::Yes:
            if (!locate(alias, kind, missing).isEmpty())
                return true;
            break;
        case Platform::No:
            return true;
        // Ok is not among the buttons offered, but it is handled like Cancel, so every answer
        // leaves the switch.
        case Platform::Ok:
        case Platform::Cancel:
            return false;
        }
    }
    return true;
}

bool resolveAll() {
    // The && stops at the first false, so the information database is not asked about once the
    // user cancels for the main one.
    return resolve(Connections::MainAlias, Schema::DatabaseKind::Main) &&
           resolve(Connections::InfoAlias, Schema::DatabaseKind::Info);
}

} // namespace MissingDatabase
