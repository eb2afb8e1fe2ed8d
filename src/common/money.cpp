/*
 * Implements fixed-point money held as a 64-bit count of raw units. Arithmetic is done on
 * integers, with __int128 for the intermediate products, and rounds half to even. Any result
 * outside the 64-bit range raises MoneyOverflow. Text input goes through fromDecimalString, which
 * parse reaches after stripping the locale's currency symbol, grouping, signs and parentheses.
 * fromDb reads stored raw integers. Output is either the full decimal text with a four-digit
 * fraction, or display cents rounded half away from zero, which toCurrencyString places into the
 * locale's currency pattern.
 */
#include "common/money.h"

#include "common/text_helpers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

MoneyOverflow::MoneyOverflow() : std::overflow_error("amount too large") {}

QString MoneyOverflow::message() const {
    return QStringLiteral("The amount is too large to be kept: amounts stay below 100,000,000,000,000.");
}

namespace {

// Cents for display: halves away from zero, as printed amounts have always been.
qint64 displayCents(qint64 raw) {
    // Rounds the magnitude so a half moves away from zero: raw 1250 gives (1250+50)/100 = 13
    // cents, and -1250 gives -13.
    const qint64 magnitude = raw < 0 ? -raw : raw;
    const qint64 cents = (magnitude + 50) / 100;
    return raw < 0 ? -cents : cents;
}

} // namespace

// Moving the sign onto the numerator keeps the denominator positive for the half test. Division
// truncates toward zero. A remainder over half the divisor steps one away from zero, and an exact
// half goes to the even quotient: 5/2 gives 2, 7/2 gives 4, -5/2 gives -2.
qint64 Money::roundQuotient(__int128 numerator, __int128 denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    if (remainder != 0) {
        const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
        const int direction = numerator < 0 ? -1 : 1;
        if (twice > denominator || (twice == denominator && quotient % 2 != 0))
            quotient += direction;
    }
    if (quotient > std::numeric_limits<qint64>::max() || quotient < std::numeric_limits<qint64>::min())
        throw MoneyOverflow();
    return qint64(quotient);
}

Money Money::multipliedByRatio(qint64 numerator, qint64 denominator) const {
    // A zero denominator yields a zero amount instead of an error.
    if (denominator == 0)
        return Money();
    // The product is formed in 128 bits, so only the rounded result has to fit in 64 bits.
    return Money(roundQuotient(__int128(m_raw) * numerator, denominator));
}

// Works like multipliedByRatio but truncates toward zero: raw 10 times 1/3 gives 3, and raw -10
// gives -3.
Money Money::cutRatio(qint64 numerator, qint64 denominator) const {
    if (denominator == 0)
        return Money();
    const __int128 quotient = (__int128(m_raw) * numerator) / denominator;
    if (quotient > std::numeric_limits<qint64>::max() || quotient < std::numeric_limits<qint64>::min())
        throw MoneyOverflow();
    return Money(qint64(quotient));
}

Money Money::multipliedBy(double factor) const {
    // Rates are stored as reals (0.085 for 8.5 %); their binary error is far
    // below a ten-thousandth, so a tie is recognised within a small tolerance.
    const long double exact = static_cast<long double>(m_raw) * static_cast<long double>(factor);
    long double whole = std::floor(exact);
    const long double fraction = exact - whole;
    constexpr long double tolerance = 1e-7L;
    // floor leaves a non-negative fraction even for negative products. So 2.5 becomes 2 and 3.5
    // becomes 4, while -2.5 floors to -3 with fraction 0.5 and, -3 being odd, becomes -2.
    if (std::fabs(fraction - 0.5L) < tolerance) {
        if (std::fmod(whole, 2.0L) != 0)
            whole += 1;
    } else if (fraction > 0.5L) {
        whole += 1;
    }
    // The negated comparison also rejects NaN, which an infinite or NaN factor would produce.
    if (!(std::fabs(whole) < 9.2e18L))
        throw MoneyOverflow();
    return Money(static_cast<qint64>(whole));
}

Money Money::roundedToCents() const {
    // Rounds half to even at whole cents: raw 150 and raw 250 both become 200. displayCents would
    // give 200 and 300 for these.
    return Money(roundQuotient(m_raw, 100) * 100);
}

std::optional<Money> Money::fromDecimalString(const QString& text) {
    // Only "." is accepted as the decimal point. "12.", ".5" and "-3" all match, but a lone "." is
    // rejected just below.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Too many whole digits are rejected here, before toLongLong reads them.
    if (whole.size() > MaxWholeDigits)
        return std::nullopt;
    __int128 numerator = whole.isEmpty() ? 0 : whole.toLongLong();
    __int128 denominator = 1;
    for (const QChar digit : fraction) {
        // At most nineteen fraction digits are used; any beyond that are ignored.
        if (denominator > __int128(1'000'000'000'000'000'000LL))
            break;
        numerator = numerator * 10 + digit.digitValue();
        denominator *= 10;
    }
    qint64 raw = roundQuotient(numerator * Scale, denominator);
    // The sign is applied after rounding, so "-0.00005" and "0.00005" round to the same magnitude.
    if (match.captured(1) == QLatin1String("-"))
        raw = -raw;
    return Money(raw);
}

std::optional<Money> Money::parse(const QString& text, const QLocale& locale) {
    QString cleaned = text.trimmed();
    if (cleaned.isEmpty())
        return std::nullopt;
    bool negative = false;
    // Accounting-style parentheses mark a negative: "(12.50)" gives -12.50, and a minus sign
    // inside them flips it back to positive.
    if (cleaned.startsWith(QLatin1Char('(')) && cleaned.endsWith(QLatin1Char(')'))) {
        negative = true;
        cleaned = cleaned.mid(1, cleaned.size() - 2);
    }
    cleaned.remove(locale.currencySymbol(QLocale::CurrencySymbol));
    cleaned.remove(QLatin1Char('$'));
    cleaned.remove(locale.groupSeparator());
    cleaned.remove(QChar(0x00A0));
    cleaned.remove(QChar(0x202F));
    cleaned = cleaned.trimmed();
    const QString minus = locale.negativeSign();
    // Only one sign is taken, leading or trailing, with the locale's sign tried first. A second
    // sign, or a leading "+", is left in place and rejected by the test below, even though
    // fromDecimalString alone would accept "+".
    for (const QString& sign : {minus, QStringLiteral("-")}) {
        if (cleaned.startsWith(sign)) {
            negative = !negative;
            cleaned = cleaned.mid(sign.size()).trimmed();
            break;
        }
        if (cleaned.endsWith(sign)) {
            negative = !negative;
            cleaned.chop(sign.size());
            cleaned = cleaned.trimmed();
            break;
        }
    }
    cleaned.remove(QLatin1Char(' '));
    // Grouping is already gone, so in a German locale "1.234,5" has become "1234,5", and the
    // replacement makes it "1234.5".
    if (locale.decimalPoint() != QLatin1String("."))
        cleaned.replace(locale.decimalPoint(), QStringLiteral("."));
    if (cleaned.startsWith(QLatin1Char('+')) || cleaned.startsWith(QLatin1Char('-')))
        return std::nullopt;
    auto value = fromDecimalString(cleaned);
    if (value && negative)
        return -*value;
    return value;
}

Money Money::fromDb(const QVariant& value) {
    // A missing or NULL value reads as zero. Any other value is taken as the raw integer, without
    // scaling.
    if (!value.isValid() || value.isNull())
        return Money();
    return Money(value.toLongLong());
}

QString Money::toDecimalString() const {
    const qint64 magnitude = m_raw < 0 ? -m_raw : m_raw;
    // The fraction is zero-padded to four digits, so a remainder of 50 prints as "0050", and the
    // sign is written separately from the magnitude.
    return QStringLiteral("%1%2.%3")
        .arg(m_raw < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / Scale)
        .arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
}

QString Money::toPlainString() const {
    const qint64 cents = displayCents(m_raw);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString Money::toNumberString(const QLocale& locale) const {
    const qint64 cents = displayCents(m_raw);
    const qint64 magnitude = cents < 0 ? -cents : cents;
    const QString digits = QString::number(magnitude / 100);
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    const QString number =
        TextHelpers::groupDigits(digits, locale.groupSeparator()) + locale.decimalPoint() + fraction;
    return cents < 0 ? locale.negativeSign() + number : number;
}

QString Money::toCurrencyString(const QLocale& locale) const {
    // The locale's currency pattern, taken from a constant and filled with our
    // own digits, so that no amount is ever converted to a floating value.
    const qint64 cents = displayCents(m_raw);
    // Formatting the constant 7, or -7, shows where the locale puts the symbol, the sign and any
    // spacing. The sample "7", decimal point, "00" is then swapped for the real number. A pattern
    // without that sample falls back to sign, symbol and number.
    const QString pattern = locale.toCurrencyString(cents < 0 ? -7.0 : 7.0, QString(), 2);
    const QString sample = QStringLiteral("7") + locale.decimalPoint() + QStringLiteral("00");
    // Absolute cents are turned back into raw units with the same factor of 100 that displayCents
    // divides by. The sign comes from the pattern, not from the number.
    const QString number = Money(cents < 0 ? -cents * 100 : cents * 100).toNumberString(locale);
    QString result = pattern;
    const auto at = result.indexOf(sample);
    if (at < 0)
        return (cents < 0 ? locale.negativeSign() : QString()) + locale.currencySymbol() + number;
    result.replace(at, sample.size(), number);
    return result;
}
