/*
 * Converts between QDate and counts of whole days from 30 December 1899. On the database side the
 * counts travel as doubles, and NULL stands for an invalid date in both directions.
 */
#include "common/serial_date.h"

#include <cmath>

namespace SerialDate {

QDate epoch() {
    return QDate(1899, 12, 30);
}

int fromDate(const QDate& date) {
    return int(epoch().daysTo(date));
}

QDate toDate(double serial) {
    // floor drops any fraction of a day; a negative serial moves back, so -0.5 gives 29 December
    // 1899.
    return epoch().addDays(qint64(std::floor(serial)));
}

QDate fromDb(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QDate();
    bool ok = false;
    const double serial = value.toDouble(&ok);
    return ok ? toDate(serial) : QDate();
}

QVariant toDb(const QDate& date) {
    if (!date.isValid())
        return QVariant(QMetaType(QMetaType::Double));
    return QVariant(double(fromDate(date)));
}

QString sqlText(const QDate& date) {
    return QString::number(fromDate(date));
}

} // namespace SerialDate
