/*
 * Writes and reads dates in the locale's short format widened to a four-digit year. Reading falls
 * back to the locale's own two-digit format, then to written forms with month names, then to ISO.
 * parseTypedDate builds on parseShortDate, which builds on shortDateFormat. Month numbers map to
 * fixed English names, whatever the locale.
 */
#include "common/regional.h"

#include <array>

namespace Regional {

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "M/d/yy" becomes "M/d/yyyy"; the check keeps an existing "yyyy" from being turned into
    // "yyyyyyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString formatShortDate(const QDate& date, const QLocale& locale) {
    if (!date.isValid())
        return QString();
    return locale.toString(date, shortDateFormat(locale));
}

QDate parseShortDate(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    QDate date = locale.toDate(trimmed, shortDateFormat(locale));
    if (date.isValid())
        return date;
    // The unwidened format reads a two-digit year. A year before 1950 is moved a century on, so
    // "9/1/26" read as 1926 gives 2026, while 1950 to 1999 keep their year.
    date = locale.toDate(trimmed, locale.dateFormat(QLocale::ShortFormat));
    if (date.isValid() && date.year() < 1950)
        date = date.addYears(100);
    return date;
}

QDate parseTypedDate(const QString& text, const QLocale& locale) {
    QDate date = parseShortDate(text, locale);
    if (date.isValid())
        return date;
    // Commas and repeated blanks do not matter in a written date.
    const QString written =
        text.simplified().remove(QLatin1Char(',')).replace(QLatin1Char('-'), QLatin1Char(' '));
    for (const char* format : {"d MMM yyyy", "d MMMM yyyy", "MMM d yyyy", "MMMM d yyyy"}) {
        date = locale.toDate(written, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    // ISO is tried on the original trimmed text, because the hyphen replacement above would break
    // "2026-09-01". An invalid QDate is returned when this fails too.
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

namespace {
const std::array<const char*, 12> Names = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
const std::array<const char*, 12> Abbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

QString monthName(int month) {
    // Guards the array index: 0 or 13 would read outside the twelve names.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(Names[std::size_t(month - 1)]);
}

QString monthAbbreviation(int month) {
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(Abbreviations[std::size_t(month - 1)]);
}

} // namespace Regional
