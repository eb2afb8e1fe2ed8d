#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One month of the vacancy report: beds are counted on the first day of its
// rent period.
struct VacancyMonth {
    int year = 0;
    int month = 0;
    QDate periodStart; // the rent begin day of the month

    // "Mar '04", the chart's label.
    QString chartLabel() const;
    // "March 2004".
    QString title() const;
    bool operator==(const VacancyMonth& other) const { return year == other.year && month == other.month; }
};

// The months the vacancy report covers and the day its history starts.
class VacancyMonths {
public:
    static constexpr int ReportMonths = 24;
    // The bar of the current month among the 24 (0-based).
    static constexpr int CurrentIndex = 11;

    // The eleven months before today's month, today's month and the twelve after it.
    static QList<VacancyMonth> report(const QDate& today, int rentBeginDay);
    // January to December of a year.
    static QList<VacancyMonth> year(int year, int rentBeginDay);
    // The rent begin day of the month before the first month: contracts that
    // ended before it are not looked at for the beds' vacancy dates. For the
    // report this is the rent begin day of today's month a year ago.
    static QDate historyStart(const QList<VacancyMonth>& months, int rentBeginDay);
    // The month of a day.
    static VacancyMonth of(int year, int month, int rentBeginDay);
};
