#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The tenants living in a unit on a chosen day: every contract on the unit
// covering the day, tenants in the recycle bin included, ordered by first and
// last name. The occupancy window lists them, exports them and writes to them.
struct UnitOccupant {
    QString firstName;
    QString lastName;
    QDate beginDate;
    QDate endDate;
    QString bedroom; // the bedroom type's name
    QString email;
};

class UnitOccupants {
public:
    // The part of the month the day is taken from.
    enum class Period { Beginning, Middle, End };

    // "Beginning", "Middle", "End".
    static QStringList periodNames();
    static QString periodName(Period period);
    // Day 1, day 15 or the last day of the month.
    static QDate dayOf(Period period, int month, int year);

    // The occupants of the unit on the day. Raises DbError.
    static QList<UnitOccupant> on(qint64 unitId, const QDate& day);

    // "Tenants living in Elm Court: 2B at the".
    static QString groupCaption(const QString& propertyName, const QString& unitName);
    // The non-empty, trimmed e-mail addresses joined by ";", in list order.
    static QString joinedAddresses(const QList<UnitOccupant>& occupants);
    // The trimmed e-mail address of the property's owner; empty when the
    // property has no owner or the owner none. Raises DbError.
    static QString ownerAddress(qint64 buildingId);
};
