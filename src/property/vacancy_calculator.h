#pragma once

#include "common/money.h"
#include "property/vacancy_beds.h"
#include "property/vacancy_months.h"

#include <QList>
#include <QString>

#include <functional>

// A unit of an active property as the vacancy report describes it.
struct VacancyUnit {
    qint64 unitId = 0;
    qint64 buildingId = 0;
    QString propertyName;
    QString unitName;
    QString address; // AddressLine1 + ", " + City
    QString phoneNumber;
    int rooms[4] = {0, 0, 0, 0}; // bedrooms by type 1 (private), 2 (double), 3 (triple)
    int numberOfSpaces = 0;
    int bathroomCount = 0;
    Money ssRent[4];
    Money fwRent[4];
    QString amenities; // "MW, DW, AC"
    QString utilities; // "Gas, Elec"

    // Rooms, not beds.
    int bedroomCount() const { return rooms[1] + rooms[2] + rooms[3]; }
    // The beds of a bedroom type: rooms of the type times the type.
    int beds(int bedroomType) const { return rooms[bedroomType] * bedroomType; }
};

// One empty bed of a unit in a month.
struct VacantBed {
    int bedroomType = 0;
    Money ssRent;
    Money fwRent;
    QDate vacancyDate; // invalid: "Undetermined"
    QDate vacantUntil; // invalid: "Indefinite"
};

// A unit in one month: the beds no contract covers on the first day of the
// month's rent period (below zero when more contracts than beds) and, when
// there are empty beds, each empty bed by bedroom type.
struct UnitVacancy {
    int unitIndex = 0; // into VacancyCalculator::units()
    int monthIndex = 0;
    int availableSpaces = 0;
    QList<VacantBed> beds;
};

// Vacant units and beds of the active properties (or one property) for a list
// of months. It reads the units and their contracts in two statements and
// works out every unit, month and bedroom type from them. Contracts of
// tenants in the recycle bin hold no bed.
class VacancyCalculator {
public:
    // A contract on a unit as the rules see it.
    struct Contract {
        int bedroomType = 0;
        QDate begin;
        QDate end;
    };

    // Raises DbError. buildingId 0 takes every active property.
    VacancyCalculator(const QList<VacancyMonth>& months, const QDate& historyStart, qint64 buildingId = 0);

    const QList<VacancyMonth>& months() const { return m_months; }
    const QList<VacancyUnit>& units() const { return m_units; }
    // Unit by unit (in property and unit name order), month by month.
    const QList<UnitVacancy>& rows() const { return m_rows; }
    // The sum of the units' available spaces in a month (the chart's bar).
    int vacantBeds(int monthIndex) const;
    // The units with at least one available space in a month.
    int unitsWithVacancies(int monthIndex) const;

    // One unit in one month from its contracts in begin-date order.
    static UnitVacancy unitMonth(const VacancyUnit& unit, const QList<Contract>& contractsByBegin,
                                 const VacancyMonth& month, const QDate& historyStart);

    // The abbreviations of the amenities a unit offers and the utilities its
    // tenant pays, in the report's order, from flags by field name.
    static QString amenitiesList(const std::function<bool(const char*)>& flag);
    static QString utilitiesList(const std::function<bool(const char*)>& flag);

private:
    void readUnits(qint64 buildingId);
    QList<QList<Contract>> readContracts(qint64 buildingId) const;

    QList<VacancyMonth> m_months;
    QDate m_historyStart;
    QList<VacancyUnit> m_units;
    QList<UnitVacancy> m_rows;
};
