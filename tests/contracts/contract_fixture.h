/*
 * Test helpers that insert rows through Sql::insert on the main connection and return the new
 * row's ID. Callers build bottom-up: addProperty creates an owner when it is given none, addUnit
 * needs a property, and addContract looks up the building of its unit, so the unit must already
 * exist. Each helper starts from default columns, lets an optional map add or override them, and
 * then writes its own key columns last so those always win. selectTenant positions the tenant
 * datasets so that the contract dataset follows the chosen tenant.
 */
#pragma once

// Tenants, properties, units with bedrooms and contracts for the contract
// tests, written straight into the main database of the test environment.

#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace ContractFixture {

// deleted sets Deleted to 1, which puts the tenant in the recycle bin; selectTenant below then
// cannot find them.
inline qint64 addTenant(const QString& first, const QString& last, bool deleted = false) {
    return Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                       {{QStringLiteral("FirstName"), first},
                        {QStringLiteral("LastName"), last},
                        {QStringLiteral("Deleted"), deleted ? 1 : 0}});
}

// Every owner gets TypeCode 2.
inline qint64 addOwner(const QString& last = QStringLiteral("Owner")) {
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                       {{QStringLiteral("TypeCode"), 2}, {QStringLiteral("LastName"), last}});
}

// An owner of 0 makes a fresh owner for each property. Name and LandlordID overwrite the same keys
// in more.
inline qint64 addProperty(const QString& name, qint64 owner = 0, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("Name"), name);
    values.insert(QStringLiteral("LandlordID"), owner == 0 ? addOwner() : owner);
    return Sql::insert(Connections::main(), QStringLiteral("Building"), values);
}

// A unit with the given bedrooms; rents per type: 100 x type (S/S) and
// 110 x type (F/W) unless `more` says otherwise.
inline qint64 addUnit(qint64 property, const QString& name, int singles, int doubles, int triples,
                      const QVariantMap& more = {}) {
    // Rents are stored through Money::toDb. more may override any of these defaults, but not the
    // unit's key columns set after the loop.
    QVariantMap values{{QStringLiteral("SSRentSingle"), Money::fromUnits(100).toDb()},
                       {QStringLiteral("SSRentDouble"), Money::fromUnits(200).toDb()},
                       {QStringLiteral("SSRentTriple"), Money::fromUnits(300).toDb()},
                       {QStringLiteral("FWRentSingle"), Money::fromUnits(110).toDb()},
                       {QStringLiteral("FWRentDouble"), Money::fromUnits(220).toDb()},
                       {QStringLiteral("FWRentTriple"), Money::fromUnits(330).toDb()}};
    for (auto it = more.begin(); it != more.end(); ++it)
        values.insert(it.key(), it.value());
    values.insert(QStringLiteral("BuildingID"), property);
    values.insert(QStringLiteral("Name"), name);
    values.insert(QStringLiteral("SingleRooms"), singles);
    values.insert(QStringLiteral("DoubleRooms"), doubles);
    values.insert(QStringLiteral("TripleRooms"), triples);
    // Spaces count beds: 2 singles, 0 doubles and 1 triple give 2 + 0 + 3 = 5.
    values.insert(QStringLiteral("NumberOfSpaces"), singles + 2 * doubles + 3 * triples);
    return Sql::insert(Connections::main(), QStringLiteral("Unit"), values);
}

inline qint64 buildingOf(qint64 unit) {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT BuildingID FROM Unit WHERE UnitID = ?"),
                       {unit})
        .toLongLong();
}

// The building is read from the unit, so a contract's BuildingID always matches its unit. Dates
// are stored through SerialDate::toDb.
inline qint64 addContract(qint64 tenant, qint64 unit, int bedroomType, const QDate& begin, const QDate& end,
                          const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("TenantID"), tenant);
    values.insert(QStringLiteral("BuildingID"), buildingOf(unit));
    values.insert(QStringLiteral("UnitID"), unit);
    values.insert(QStringLiteral("BedroomType"), bedroomType);
    values.insert(QStringLiteral("BeginDate"), SerialDate::toDb(begin));
    values.insert(QStringLiteral("EndDate"), SerialDate::toDb(end));
    // The rents default to 400 and 450 only when more does not give them.
    if (!values.contains(QStringLiteral("SSRent")))
        values.insert(QStringLiteral("SSRent"), Money::fromUnits(400).toDb());
    if (!values.contains(QStringLiteral("FWRent")))
        values.insert(QStringLiteral("FWRent"), Money::fromUnits(450).toDb());
    // Keeps a RentDueDay given in more; otherwise it is 1.
    values.insert(QStringLiteral("RentDueDay"), values.value(QStringLiteral("RentDueDay"), 1));
    return Sql::insert(Connections::main(), QStringLiteral("Contract"), values);
}

// Binds values to the ? placeholders in order and reads the first column of the first row as an
// int.
inline int count(const QString& statement, const QVariantList& values = {}) {
    return Sql::scalar(Connections::main(), statement, values).toInt();
}

// Lists every tenant that is not in the recycle bin and selects one, so the
// contract datasets follow it the way they follow the main window's list.
inline bool selectTenant(TenantDatasets& tenants, qint64 tenant) {
    // Binned tenants are left out, so selecting one returns false. The order follows last name,
    // then first name, with the ID breaking ties.
    tenants.sqlTenant->setSql(
        QStringLiteral("SELECT Tenant.*, (COALESCE(FirstName, '') || ' ' || "
                       "COALESCE(LastName, '')) AS FullName FROM Tenant WHERE Deleted=0 "
                       "ORDER BY LastName, FirstName, TenantID"));
    tenants.sqlTenant->open();
    return tenants.sqlTenant->locate(QStringLiteral("TenantID"), tenant);
}

} // namespace ContractFixture
