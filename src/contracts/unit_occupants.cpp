/*
 * The period helpers turn a period, month and year into one day. on queries the contracts of a
 * unit that cover that day, and joinedAddresses and ownerAddress build e-mail recipients from the
 * occupants or from the building's landlord. Days go to and come from the database through
 * SerialDate.
 */
#include "contracts/unit_occupants.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>

QStringList UnitOccupants::periodNames() {
    return {QStringLiteral("Beginning"), QStringLiteral("Middle"), QStringLiteral("End")};
}

QString UnitOccupants::periodName(Period period) {
    // A period outside the three names gives an empty string.
    return periodNames().value(int(period));
}

QDate UnitOccupants::dayOf(Period period, int month, int year) {
    const QDate first(year, month, 1);
    switch (period) {
    case Period::Beginning:
        return first;
    case Period::Middle:
        return QDate(year, month, 15);
    case Period::End:
        // daysInMonth accounts for leap years, so the end of February 2004 is the 29th.
        return QDate(year, month, first.daysInMonth());
    }
    // This is reached only when period holds a value outside the enum; day 1 is then used.
    return first;
}

QList<UnitOccupant> UnitOccupants::on(qint64 unitId, const QDate& day) {
    // A contract covers the day when it begins on or before it and ends on or after it, so its
    // first and last days both count. The inner joins leave out contracts whose tenant or bedroom
    // type has no matching row.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Tenant.FirstName, Tenant.LastName, Contract.BeginDate, "
                                   "Contract.EndDate, Contract.UnitID, BedroomType.Name, Tenant.EMail"),
                    QStringLiteral("FROM Tenant INNER JOIN (Contract INNER JOIN BedroomType On "
                                   "Contract.BedroomType = BedroomType.BedroomTypeID) ON Tenant.TenantID = "
                                   "Contract.TenantID"),
                    QStringLiteral("WHERE ((Contract.UnitID=:UnitID) AND (Contract.BeginDate <= :Day) AND "),
                    QStringLiteral("(Contract.EndDate >= :Day))"),
                    QStringLiteral("ORDER BY Tenant.FirstName, Tenant.LastName;")}),
        {{QStringLiteral("UnitID"), unitId}, {QStringLiteral("Day"), SerialDate::fromDate(day)}});
    QList<UnitOccupant> occupants;
    // The fields follow UnitOccupant's order: first name, last name, begin day, end day, bedroom
    // type name, e-mail.
    while (rows.next())
        occupants.append({rows.value(0).toString(), rows.value(1).toString(),
                          SerialDate::fromDb(rows.value(2)), SerialDate::fromDb(rows.value(3)),
                          rows.value(5).toString(), rows.value(6).toString()});
    return occupants;
}

QString UnitOccupants::groupCaption(const QString& propertyName, const QString& unitName) {
    return QStringLiteral("Tenants living in ") + propertyName + QStringLiteral(": ") + unitName +
           QStringLiteral(" at the");
}

QString UnitOccupants::joinedAddresses(const QList<UnitOccupant>& occupants) {
    QStringList addresses;
    for (const UnitOccupant& occupant : occupants) {
        // The address is trimmed before the test, so one made only of spaces is left out;
        // duplicate addresses are kept.
        const QString address = occupant.email.trimmed();
        if (!address.isEmpty())
            addresses << address;
    }
    return addresses.join(QLatin1Char(';'));
}

QString UnitOccupants::ownerAddress(qint64 buildingId) {
    QSqlQuery row = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Landlord.EMail"),
             QStringLiteral("FROM Building INNER JOIN Landlord ON Building.LandlordID = Landlord.LandlordID"),
             QStringLiteral("WHERE (Building.BuildingID=:BuildingID);")}),
        {{QStringLiteral("BuildingID"), buildingId}});
    // Only the first row is read; a building id with no matching building and landlord gives an
    // empty string.
    return row.next() ? row.value(0).toString().trimmed() : QString();
}
