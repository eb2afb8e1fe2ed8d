#pragma once

#include "common/money.h"

#include <QString>

#include <compare>
#include <optional>

// A decimal number held exactly as a whole count of units of 10^-places (at
// most MaxPlaces decimals). The numeric entry control keeps its value in it:
// typed text is read digit by digit with halves rounded to even, and money
// goes in and out without passing through a double. Magnitudes beyond
// MaxUnits saturate.
class ScaledDecimal {
public:
    static constexpr int MaxPlaces = 6;
    static constexpr qint64 MaxUnits = 999'999'999'999'999'999LL;

    ScaledDecimal() = default;
    // Places are limited to 0..MaxPlaces, units to +-MaxUnits.
    ScaledDecimal(qint64 units, int places);

    // A plain decimal ("1234.5", "-0.05", ".5", "5."), "." as separator and
    // "-" as sign, rounded half to even to the given places; nullopt for any
    // other text.
    static std::optional<ScaledDecimal> fromText(const QString& text, int places);
    // value x 10^places rounded to the nearest whole number, ties to even.
    static ScaledDecimal fromDouble(double value, int places);
    static ScaledDecimal fromMoney(Money amount, int places);

    qint64 units() const { return m_units; }
    int places() const { return m_places; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    double toDouble() const;
    // Exact when places <= 4, else rounded half to even to 0.0001.
    Money toMoney() const;
    // The same value at other places, rounded half to even when fewer.
    ScaledDecimal withPlaces(int places) const;
    // Limited to minimum..maximum (both at the same places as this value).
    ScaledDecimal bounded(const ScaledDecimal& minimum, const ScaledDecimal& maximum) const;

    // The shortest form: no grouping, no trailing zeros ("1234.5", "5"), the
    // given negative sign in front of a negative value.
    QString plainText(const QString& negativeSign) const;
    // Exactly `places` decimals after decimalSeparator, the whole part grouped
    // in threes with thousandSeparator (no grouping when it is empty), without
    // any sign: the caller puts the sign where its format wants it.
    QString magnitudeText(const QString& thousandSeparator, const QString& decimalSeparator) const;

    // Compares the values, whatever places each holds them at: 1.5 equals
    // 1.50, and 2 is more than 1.5.
    bool operator==(const ScaledDecimal& other) const;
    std::strong_ordering operator<=>(const ScaledDecimal& other) const;

private:
    qint64 m_units = 0;
    int m_places = 0;
};
