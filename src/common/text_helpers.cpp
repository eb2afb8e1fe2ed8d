#include "common/text_helpers.h"

namespace TextHelpers {

QString ordinalSuffix(int number) {
    const int magnitude = number < 0 ? -number : number;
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

QString mapQuery(const QString& serviceUrl, const QString& addressLine, const QString& city, const QString& state,
                 const QString& zip) {
    QString query = serviceUrl + QStringLiteral("?searchtype=address") + QStringLiteral("&country=US") +
                    QStringLiteral("&addtohistory=") + QStringLiteral("&searchtab=home") + QStringLiteral("&address=") +
                    safeText(addressLine) + QStringLiteral("&city=") + safeText(city) + QStringLiteral("&state=") +
                    safeText(state) + QStringLiteral("&zipcode=") + safeText(zip);
    query.replace(QLatin1Char(' '), QLatin1Char('+'));
    return query;
}

} // namespace TextHelpers
