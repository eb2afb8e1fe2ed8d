/*
 * Formats text for display and for links: digit groups, English ordinal suffixes, text stripped of
 * file-name-unsafe characters, and a street-map search address. mapQuery first runs each address
 * part through mapQueryValue (safeText, trim, percent-escapes). It then reuses those escaped parts
 * both as separate keys and inside the joined free-text query, and turns blanks into '+' only at
 * the very end.
 */
#include "common/text_helpers.h"

#include <QStringList>

namespace TextHelpers {

namespace {

// An address part as a query value: the safe text, with the characters that
// would end the value or change its meaning escaped ("1st & Main").
QString mapQueryValue(const QString& part) {
    QString value = safeText(part).trimmed();
    // '%' must be escaped first; done later, it would turn the %26, %2B and %3D written by the
    // next lines into %2526 and so on.
    value.replace(QLatin1Char('%'), QStringLiteral("%25"));
    value.replace(QLatin1Char('&'), QStringLiteral("%26"));
    value.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    value.replace(QLatin1Char('='), QStringLiteral("%3D"));
    return value;
}

// "12 Elm St, Lawrence, KS 66044": the free-text search that services such as
// OpenStreetMap's answer.
QString mapSearchText(const QString& address, const QString& city, const QString& state, const QString& zip) {
    // A blank state or zip leaves no stray space: state "KS" with zip "" joins to "KS " and trims
    // to "KS"; both blank give "", and that part is skipped below.
    const QString stateAndZip = QStringList{state, zip}.join(QLatin1Char(' ')).trimmed();
    QStringList parts;
    for (const QString& part : {address, city, stateAndZip})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString groupDigits(const QString& digits, const QString& separator) {
    QString grouped;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // for "1234567" (length 7) that is at i = 1 and i = 4, giving "1,234,567"; an empty string
        // gives an empty result.
        if (i > 0 && (length - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

QString ordinalSuffix(int number) {
    const int magnitude = number < 0 ? -number : number;
    // A tens digit of 1 makes 11, 12 and 13 (and 111, 212, ...) take "th": 112 gives 112 / 10 =
    // 11, and 11 % 10 = 1.
    if ((magnitude / 10) % 10 == 1)
        return QStringLiteral("th");
    switch (magnitude % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

QString safeText(const QString& text) {
    QString safe = text;
    for (const QChar unsafe : QStringLiteral("\\/:*?\"<>|#"))
        safe.remove(unsafe);
    return safe;
}

QString mapQuery(const QString& serviceUrl, const QString& addressLine, const QString& city,
                 const QString& state, const QString& zip) {
    const QString address = mapQueryValue(addressLine);
    const QString town = mapQueryValue(city);
    const QString region = mapQueryValue(state);
    const QString postcode = mapQueryValue(zip);
    QString query = serviceUrl + QStringLiteral("?searchtype=address") + QStringLiteral("&country=US") +
                    QStringLiteral("&addtohistory=") + QStringLiteral("&searchtab=home") +
                    QStringLiteral("&address=") + address + QStringLiteral("&city=") + town +
                    QStringLiteral("&state=") + region + QStringLiteral("&zipcode=") + postcode +
                    QStringLiteral("&query=") + mapSearchText(address, town, region, postcode);
    // Runs after the escaping, so a typed '+' already reads %2B and only blanks become '+'.
    query.replace(QLatin1Char(' '), QLatin1Char('+'));
    return query;
}

} // namespace TextHelpers
