/*
 * Keeps decimals as integer units and does the arithmetic in 128 bits. Text is parsed digit by
 * digit with halves to even, doubles go through nearbyint, and every downward change of places
 * goes through Money::roundQuotient, so it rounds the way money does. Constructed values clamp to
 * plus or minus MaxUnits through saturated. Comparisons rescale both sides to the finer places
 * first.
 */
#include "common/scaled_decimal.h"

#include "common/text_helpers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Every caller passes limited places or a difference of them, so the exponent never exceeds
// MaxPlaces and the result is at most 10^6.
__int128 powerOfTen(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

int limitedPlaces(int places) {
    return qBound(0, places, ScaledDecimal::MaxPlaces);
}

// Clamps instead of wrapping: anything past MaxUnits reads as MaxUnits, with the sign kept.
qint64 saturated(__int128 units) {
    if (units > ScaledDecimal::MaxUnits)
        return ScaledDecimal::MaxUnits;
    if (units < -ScaledDecimal::MaxUnits)
        return -ScaledDecimal::MaxUnits;
    return qint64(units);
}

// Whether the digits dropped from a positive number make it round up: above
// one half always, exactly one half only when the kept part is odd.
bool roundsUp(const QString& dropped, __int128 kept) {
    // At two places, "0.125" keeps 12 and drops "5"; 12 is even, so the value stays 0.12, while
    // "0.135" keeps 13 and becomes 0.14.
    if (dropped.isEmpty() || dropped[0] < QLatin1Char('5'))
        return false;
    if (dropped[0] > QLatin1Char('5'))
        return true;
    for (qsizetype i = 1; i < dropped.size(); ++i)
        if (dropped[i] != QLatin1Char('0'))
            return true;
    return kept % 2 != 0;
}

} // namespace

ScaledDecimal::ScaledDecimal(qint64 units, int places)
    : m_units(saturated(units)), m_places(limitedPlaces(places)) {}

std::optional<ScaledDecimal> ScaledDecimal::fromText(const QString& text, int places) {
    // An optional sign, digits, an optional point with digits, and blanks at either end. The check
    // below refuses text with no digit at all, such as "-", "." or "".
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?)([0-9]*)(?:\\.([0-9]*))?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    places = limitedPlaces(places);
    QString whole = match.captured(2);
    // Leading zeros go first so that the length test below counts only significant digits; "0"
    // itself is kept.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    const QString fraction = match.captured(3);
    const QString keptFraction = fraction.left(places).leftJustified(places, QLatin1Char('0'));
    __int128 units = 0;
    // Twenty or more digits cannot come from toULongLong reliably. One past MaxUnits makes
    // saturated clamp the result instead.
    if (whole.size() > 19) {
        units = __int128(MaxUnits) + 1;
    } else {
        // At places 2, "12.345" gives 12 x 100 + 34 = 1234 and drops "5"; 1234 is even, so it
        // stays 12.34.
        units = __int128(whole.isEmpty() ? 0 : whole.toULongLong()) * powerOfTen(places);
        units += keptFraction.isEmpty() ? 0 : keptFraction.toLongLong();
        if (roundsUp(fraction.mid(places), units))
            ++units;
    }
    // The sign is applied after rounding the magnitude, so halves round the same way on both
    // sides: "-0.125" gives -12 as "0.125" gives 12.
    if (match.captured(1) == QLatin1String("-"))
        units = -units;
    return ScaledDecimal(saturated(units), places);
}

ScaledDecimal ScaledDecimal::fromDouble(double value, int places) {
    places = limitedPlaces(places);
    // NaN reads as zero. Infinities fall into the clamps below.
    if (std::isnan(value))
        return ScaledDecimal(0, places);
    // nearbyint rounds ties to even in the default rounding mode.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * double(powerOfTen(places)));
    // The range is checked before the conversion to qint64, which is undefined for a value it
    // cannot hold.
    if (scaled >= static_cast<long double>(MaxUnits))
        return ScaledDecimal(MaxUnits, places);
    if (scaled <= -static_cast<long double>(MaxUnits))
        return ScaledDecimal(-MaxUnits, places);
    return ScaledDecimal(static_cast<qint64>(scaled), places);
}

ScaledDecimal ScaledDecimal::fromMoney(Money amount, int places) {
    // Money's raw count is units at four places. At two places, 297.5050 becomes
    // roundQuotient(2975050, 100), and the half rounds to even: 29750, which is 297.50.
    return ScaledDecimal(amount.raw(), 4).withPlaces(places);
}

double ScaledDecimal::toDouble() const {
    return double(m_units) / double(powerOfTen(m_places));
}

Money ScaledDecimal::toMoney() const {
    // Places above four are rounded half to even by withPlaces. Places of four or fewer are
    // widened exactly.
    return Money::fromRaw(withPlaces(4).units());
}

ScaledDecimal ScaledDecimal::withPlaces(int places) const {
    places = limitedPlaces(places);
    // Widening multiplies: 1.5 held as 15 at one place becomes 1500 at three. The product
    // saturates if it grows past MaxUnits.
    if (places >= m_places)
        return ScaledDecimal(saturated(__int128(m_units) * powerOfTen(places - m_places)), places);
    // Narrowing divides by 10^difference with Money's rounding: 12.345 held as 12345 at three
    // places gives 123.45, rounded to 123, which is 12.3 at one place.
    return ScaledDecimal(Money::roundQuotient(m_units, powerOfTen(m_places - places)), places);
}

ScaledDecimal ScaledDecimal::bounded(const ScaledDecimal& minimum, const ScaledDecimal& maximum) const {
    // Units are compared raw, so the bounds must hold the same places as this value. The upper
    // bound is never below the minimum, so reversed bounds yield the minimum.
    return ScaledDecimal(qBound(minimum.m_units, m_units, qMax(minimum.m_units, maximum.m_units)), m_places);
}

QString ScaledDecimal::plainText(const QString& negativeSign) const {
    // 1.50 gives "1.50", trimmed to "1.5", and 5.00 gives "5". Trimming is skipped at zero places,
    // where "10" would otherwise lose its zero.
    QString text = magnitudeText(QString(), QStringLiteral("."));
    if (m_places > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return m_units < 0 ? negativeSign + text : text;
}

QString ScaledDecimal::magnitudeText(const QString& thousandSeparator,
                                     const QString& decimalSeparator) const {
    // The value is widened before negating, so the magnitude is taken in 128 bits.
    const __int128 magnitude = m_units < 0 ? -__int128(m_units) : __int128(m_units);
    const __int128 scale = powerOfTen(m_places);
    const QString whole = QString::number(qint64(magnitude / scale));
    QString text = TextHelpers::groupDigits(whole, thousandSeparator);
    if (m_places > 0)
        text += decimalSeparator +
                QString::number(qint64(magnitude % scale)).rightJustified(m_places, QLatin1Char('0'));
    return text;
}

bool ScaledDecimal::operator==(const ScaledDecimal& other) const {
    return (*this <=> other) == 0;
}

std::strong_ordering ScaledDecimal::operator<=>(const ScaledDecimal& other) const {
    // Both at the finer places; 128 bits hold any such product exactly.
    const int places = std::max(m_places, other.m_places);
    const __int128 mine = __int128(m_units) * powerOfTen(places - m_places);
    const __int128 theirs = __int128(other.m_units) * powerOfTen(places - other.m_places);
    return mine <=> theirs;
}
