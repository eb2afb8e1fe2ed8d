#include "accounts/deposit_interest.h"

#include "common/regional.h"
#include "reports/report_values.h"

namespace {

// The rate in percent is reckoned in ten-thousandths of a percent (a rate
// comes with at most two decimals, so nothing is lost).
constexpr int RatePlaces = 4;
constexpr qint64 RateScale = 10000;

} // namespace

DepositInterest DepositInterest::compute(Money deposit, const ScaledDecimal& ratePercent, const QDate& from,
                                         const QDate& to) {
    DepositInterest interest;
    interest.ratePercent = ratePercent;
    interest.from = from;
    interest.to = to;
    if (!from.isValid() || !to.isValid() || to <= from)
        return interest;
    interest.days = int(from.daysTo(to));
    if (deposit <= Money() || ratePercent.units() <= 0)
        return interest;

    // Whole years up to the last anniversary not after the return date, then
    // the days beyond it as a share of the year that begins there.
    int years = to.year() - from.year();
    if (from.addYears(years) > to)
        --years;
    const QDate anniversary = from.addYears(years);
    const qint64 yearLength = anniversary.daysTo(from.addYears(years + 1));
    const qint64 extraDays = anniversary.daysTo(to);

    // deposit x rate / 100 x (years + extraDays / yearLength), in cents.
    const __int128 numerator = __int128(deposit.raw()) * ratePercent.withPlaces(RatePlaces).units() *
                               (qint64(years) * yearLength + extraDays);
    const __int128 denominator = __int128(100) * RateScale * yearLength * (Money::Scale / 100);
    interest.amount = Money::fromCents(Money::roundQuotient(numerator, denominator));
    return interest;
}

QString DepositInterest::rateText() const {
    return ReportValues::percent(ratePercent.toDouble());
}

QString DepositInterest::description() const {
    return QStringLiteral("Interest at ") + rateText() + QStringLiteral(" a year, ") +
           Regional::formatShortDate(from) + QStringLiteral(" - ") + Regional::formatShortDate(to);
}
