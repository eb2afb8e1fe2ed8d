/*
 * share counts the unoccupied days of a month, measured from the rent begin day, and hands the
 * occupied and total days to RentRules::occupancyShare. OccupancyFactor supplies the program's
 * rent begin day and returns the share as a number.
 */
#include "accounts/occupancy_factor.h"

#include "common/serial_date.h"
#include "data/program_settings.h"

#include <algorithm>

namespace OccupancyFactors {

RentRules::MonthShare share(int year, int month, bool roundRent, const QDate& endDate, const QDate& beginDate,
                            int rentBeginDay) {
    const QDate first(year, month, 1);
    // A month outside 1 to 12 or an invalid date yields the share {0, 1}, which is zero.
    if (month < 1 || month > 12 || !first.isValid())
        return {0, 1};
    const int days = first.daysInMonth();
    const int beginDay = std::clamp(rentBeginDay, 1, days);
    const QDate start(year, month, beginDay);
    const QDate last(year, month, days);
    const QDate begin = beginDate.isValid() ? beginDate : SerialDate::epoch();
    const QDate end = endDate.isValid() ? endDate : SerialDate::epoch();

    int unoccupied = 0;
    if (begin > last || end < start) {
        unoccupied = days;
    } else {
        // In a 30-day month with begin day 1, a contract beginning on the 11th leaves 10 days
        // unoccupied; one ending on the 20th leaves 30 + 1 - 20 - 1 = 10 days.
        if (begin > start)
            unoccupied += begin.day() - beginDay;
        if (end < last)
            unoccupied += days + beginDay - end.day() - 1;
    }
    // The occupied count never drops below 0.
    return RentRules::occupancyShare(std::max(0, days - unoccupied), days, roundRent);
}

} // namespace OccupancyFactors

double OccupancyFactor(int year, int month, bool roundRent, const QDate& endDate, const QDate& beginDate) {
    return OccupancyFactors::share(year, month, roundRent, endDate, beginDate, programSettings().RentBeginDay)
        .value();
}
