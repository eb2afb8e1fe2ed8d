#pragma once

#include <QLocale>
#include <QString>

// The number symbols of the user's regional settings that the numeric entry
// control shows: currency symbol, thousands and decimal separators for money
// and for plain numbers, and the negative sign. Each has a fallback for a
// locale that leaves it empty.
struct NumberSymbols {
    QString currencySymbol = QStringLiteral("$");
    QString monetaryThousandSeparator = QStringLiteral(",");
    QString monetaryDecimalSeparator = QStringLiteral(".");
    QString thousandSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
    QString negativeSign = QStringLiteral("-");

    static NumberSymbols fromLocale(const QLocale& locale);
    // The symbols of QLocale::system().
    static NumberSymbols system();
};
