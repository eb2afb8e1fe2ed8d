#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Beds against the contracts that occupy them on one day, for a unit or a
// whole property. A contract of a tenant in the recycle bin occupies no bed;
// every other contract covering the day occupies one, so a unit can be more
// than full.
struct OccupancyCount {
    int available = 0; // beds
    int occupied = 0;  // contracts covering the day

    int vacant() const { return available - occupied; }
    // occupied / available as a whole percentage; no value without beds.
    bool hasRate() const { return available > 0; }
    int ratePercent() const;
    // "125%", or "NA" without beds.
    QString rateText() const;
};

// The occupants of a unit on the rent begin day of one of the coming months.
struct ProjectedMonth {
    int year = 0;
    int month = 0;
    QDate sampleDate;
    int occupants = 0;

    // "March 2004".
    QString label() const;
};

// What the occupancy window shows for one unit: today's beds and occupants of
// the unit and of its property, and the unit's occupants on the rent begin day
// of the current month and the eleven after it. Read with a handful of
// statements whatever the number of months.
struct OccupancyFigures {
    static constexpr int ProjectedMonths = 12;

    qint64 unitId = 0; // 0 when there is no such unit
    qint64 buildingId = 0;
    QString propertyName;
    QString unitName;
    OccupancyCount unit;
    OccupancyCount property;
    QList<ProjectedMonth> projected;

    // The two slices of the pie: occupied beds and the beds left, never below 0.
    int pieOccupied() const { return unit.occupied; }
    int pieVacant() const { return qMax(unit.vacant(), 0); }
    // The end of the projected chart's value axis: the unit's beds, or the
    // largest count when the unit is more than full (at least 1).
    int projectedAxisMaximum() const;

    // The figures of the unit as of today. Raises DbError.
    static OccupancyFigures load(qint64 unitId, const QDate& today, int rentBeginDay);

    // The sample days of the projected months: the rent begin day of the
    // current month and of the eleven months after it.
    static QList<QDate> projectedSampleDates(const QDate& today, int rentBeginDay);
    // "(as of the 1st of each month)".
    static QString projectedNote(int rentBeginDay);
};
