/*
 * Builds the symbol set from a locale's currency symbol, group separator, decimal point and
 * negative sign, taking the struct's default for any the locale gives empty. The monetary
 * separators are not read separately: they are copies of the plain ones.
 */
#include "common/number_symbols.h"

namespace {

QString orFallback(const QString& value, const QString& fallback) {
    return value.isEmpty() ? fallback : value;
}

} // namespace

NumberSymbols NumberSymbols::fromLocale(const QLocale& locale) {
    const NumberSymbols fallback;
    NumberSymbols symbols;
    symbols.currencySymbol =
        orFallback(locale.currencySymbol(QLocale::CurrencySymbol), fallback.currencySymbol);
    // QLocale keeps one pair of separators; money uses the same ones.
    symbols.thousandSeparator = orFallback(locale.groupSeparator(), fallback.thousandSeparator);
    symbols.decimalSeparator = orFallback(locale.decimalPoint(), fallback.decimalSeparator);
    // Copied after the fallback is applied, so money and plain numbers always show the same pair.
    symbols.monetaryThousandSeparator = symbols.thousandSeparator;
    symbols.monetaryDecimalSeparator = symbols.decimalSeparator;
    symbols.negativeSign = orFallback(locale.negativeSign(), fallback.negativeSign);
    return symbols;
}

NumberSymbols NumberSymbols::system() {
    return fromLocale(QLocale::system());
}
