#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Raised when a sum, difference or product of amounts goes beyond what Money
// holds: the result is refused rather than wrapped round to a wrong amount.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow();
    QString message() const;
};

// An amount of money as a whole count of ten-thousandths, the way the database
// stores it. Sums are exact; products round half to even to 0.0001 in one place
// (roundQuotient); "cut" goes toward zero. Shown with two decimals.
class Money {
public:
    static constexpr qint64 Scale = 10000;
    // The most whole units an amount may have when it is entered or read:
    // 99,999,999,999,999.9999 (sums of such amounts still fit).
    static constexpr int MaxWholeDigits = 14;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    static constexpr Money fromUnits(qint64 units) { return Money(units * Scale); }

    // "1234.5", "-0.05", "297.5000": a plain decimal with "." (four decimals kept,
    // further ones rounded half to even). Nothing else is accepted.
    static std::optional<Money> fromDecimalString(const QString& text);
    // Text as a user types it in the given locale: currency symbol, group
    // separators, a leading or trailing minus or parentheses are all accepted.
    static std::optional<Money> parse(const QString& text, const QLocale& locale = QLocale::system());

    // A database value (INTEGER ten-thousandths); NULL reads as zero.
    static Money fromDb(const QVariant& value);
    QVariant toDb() const { return QVariant::fromValue<qlonglong>(m_raw); }

    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }

    // Sums, differences and multiples raise MoneyOverflow instead of wrapping.
    constexpr Money operator+(Money other) const {
        qint64 sum = 0;
        if (__builtin_add_overflow(m_raw, other.m_raw, &sum))
            throw MoneyOverflow();
        return Money(sum);
    }
    constexpr Money operator-(Money other) const {
        qint64 difference = 0;
        if (__builtin_sub_overflow(m_raw, other.m_raw, &difference))
            throw MoneyOverflow();
        return Money(difference);
    }
    constexpr Money operator-() const { return Money() - *this; }
    constexpr Money& operator+=(Money other) { return *this = *this + other; }
    constexpr Money& operator-=(Money other) { return *this = *this - other; }
    constexpr Money operator*(qint64 count) const {
        qint64 product = 0;
        if (__builtin_mul_overflow(m_raw, count, &product))
            throw MoneyOverflow();
        return Money(product);
    }
    constexpr auto operator<=>(const Money&) const = default;

    // this x numerator / denominator, rounded half to even to 0.0001.
    Money multipliedByRatio(qint64 numerator, qint64 denominator) const;
    // this x factor, rounded half to even to 0.0001 (rates and percentages).
    Money multipliedBy(double factor) const;
    // The amount as a floating-point number of whole units, for drawing charts
    // only; never for sums or comparisons.
    double toChartValue() const { return double(m_raw) / double(Scale); }
    // this x numerator / denominator, cut toward zero to 0.0001.
    Money cutRatio(qint64 numerator, qint64 denominator) const;
    // Cut toward zero to whole cents.
    Money cutToCents() const { return Money(m_raw / 100 * 100); }
    // Rounded half to even to whole cents.
    Money roundedToCents() const;

    // "297.5000": four decimals, "." as separator, for files and machine output.
    QString toDecimalString() const;
    // "1234.50": two decimals, no grouping, "." (tab-delimited exports, QIF).
    QString toPlainString() const;
    // "1,234.50" in the locale: grouped, two decimals, minus sign when negative.
    QString toNumberString(const QLocale& locale = QLocale::system()) const;
    // "$1,234.50" / "($1,234.50)": the locale's currency format with two decimals.
    QString toCurrencyString(const QLocale& locale = QLocale::system()) const;

    // Rounds a quotient half to even: the one rounding rule of all products.
    // Raises MoneyOverflow when the result does not fit.
    static qint64 roundQuotient(__int128 numerator, __int128 denominator);

private:
    constexpr explicit Money(qint64 raw) : m_raw(raw) {}

    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Money)
