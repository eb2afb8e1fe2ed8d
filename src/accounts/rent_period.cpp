/*
 * Builds the rent period of a month, filling dates and serial day numbers only for a valid month.
 */
#include "accounts/rent_period.h"

#include "common/serial_date.h"

#include <algorithm>

RentPeriod RentPeriod::of(int year, int month, int rentBeginDay) {
    RentPeriod period;
    period.year = year;
    period.month = month;
    const QDate first(year, month, 1);
    // days stays 0, so isValid() is false.
    if (month < 1 || month > 12 || !first.isValid())
        return period;
    period.days = first.daysInMonth();
    period.rentBeginDay = std::clamp(rentBeginDay, 1, period.days);
    period.start = QDate(year, month, period.rentBeginDay);
    // With begin day 15 in March (31 days), start is 15 March and end 15 March plus 30 days.
    period.end = period.start.addDays(period.days - 1);
    period.startSerial = SerialDate::fromDate(period.start);
    period.endSerial = SerialDate::fromDate(period.end);
    return period;
}
