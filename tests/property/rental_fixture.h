/*
 * Test helpers that insert owner, property and unit rows through the main connection and return
 * each new row's id, read single values back with scalar queries, save optional window pictures
 * and look up named child widgets. A property needs an owner id and a unit needs a property id, so
 * rows are added owner first.
 */
#pragma once

#include "data/connections.h"
#include "data/sql.h"

#include <QDialog>
#include <QTest>

// Rows for the property tests, written straight into the main database.
namespace RentalFixture {

inline qint64 addOwner(const QString& first, const QString& last, int typeCode = 2) {
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                       {{QStringLiteral("TypeCode"), typeCode},
                        {QStringLiteral("FirstName"), first},
                        {QStringLiteral("LastName"), last}});
}

// Name and LandlordID are inserted after more is copied, so they replace any same-named entries
// the caller passed.
inline qint64 addProperty(const QString& name, qint64 owner, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("Name"), name);
    values.insert(QStringLiteral("LandlordID"), owner);
    return Sql::insert(Connections::main(), QStringLiteral("Building"), values);
}

inline qint64 addUnit(qint64 property, const QString& name, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("BuildingID"), property);
    values.insert(QStringLiteral("Name"), name);
    return Sql::insert(Connections::main(), QStringLiteral("Unit"), values);
}

// Returns the first column of the first row as an int; a value that is not a number reads as 0.
inline int count(const QString& statement, const QVariantList& values = {}) {
    return Sql::scalar(Connections::main(), statement, values).toInt();
}

// The names fill %1, %2 and %3 in the order name, table, keyField, and only key is bound as a
// parameter.
inline QVariant field(const QString& table, const QString& keyField, qint64 key, const QString& name) {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(name, table, keyField), {key});
}

// Saves a picture of a window when MARVANE_SCREENSHOTS names a folder.
inline void screenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("MARVANE_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A missing child gives null after a warning that names it, so the failed lookup shows in the test
// log.
template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

} // namespace RentalFixture
