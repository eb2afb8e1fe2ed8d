/*
 * Turns a year and month into a VacancyMonth whose periodStart is RentPeriod's start for the given
 * rent begin day, and builds the month lists the vacancy report uses from that. The report list
 * and historyStart both count from the first day of a month, so addMonths never has to clamp a
 * day.
 */
#include "property/vacancy_months.h"

#include "accounts/rent_period.h"
#include "common/regional.h"

QString VacancyMonth::chartLabel() const {
    return Regional::monthAbbreviation(month) + QStringLiteral(" '") +
           QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

QString VacancyMonth::title() const {
    return Regional::monthName(month) + QLatin1Char(' ') + QString::number(year);
}

VacancyMonth VacancyMonths::of(int year, int month, int rentBeginDay) {
    return {year, month, RentPeriod::of(year, month, rentBeginDay).start};
}

QList<VacancyMonth> VacancyMonths::report(const QDate& today, int rentBeginDay) {
    QList<VacancyMonth> months;
    // Today in March 2004: start is 1 March 2003, k = 1 gives April 2003, k = 12 gives March 2004
    // (index 11, CurrentIndex) and k = 24 gives March 2005.
    const QDate start(today.year() - 1, today.month(), 1);
    for (int k = 1; k <= ReportMonths; ++k) {
        const QDate month = start.addMonths(k);
        months << of(month.year(), month.month(), rentBeginDay);
    }
    return months;
}

QList<VacancyMonth> VacancyMonths::year(int year, int rentBeginDay) {
    QList<VacancyMonth> months;
    for (int month = 1; month <= 12; ++month)
        months << of(year, month, rentBeginDay);
    return months;
}

QDate VacancyMonths::historyStart(const QList<VacancyMonth>& months, int rentBeginDay) {
    if (months.isEmpty())
        return QDate();
    // The first month April 2003 gives March 2003 here.
    const QDate before = QDate(months.first().year, months.first().month, 1).addMonths(-1);
    return RentPeriod::of(before.year(), before.month(), rentBeginDay).start;
}
