#pragma once

#include <QString>

// The rent seasons: every month belongs to the spring/summer ("SS") or the
// fall/winter ("FW") season; the months they begin in come from the owner of
// the property or, when the owner sets none, from the settings.
namespace Season {

enum class IdKind { Building = 1, Unit = 2, Contract = 3 };

// The month in which the season ("SS" or "FW") begins for the owner of the
// building, unit or contract with this key; the default month of the settings
// when the owner's month is 0 or there is no owner.
int SeasonBeginMonth(qint64 id, IdKind kind, const QString& season);

// The default begin month of a season from the settings ("SS" or any other text for FW).
int defaultBeginMonth(const QString& season);

// The tool tip of a "S/S Rent" (season "SS") or "F/W Rent" field: which term
// the rent is for and its months by the settings, e.g. "Spring/summer term
// rent: the monthly rent for May through August (unless the owner's terms
// set other months)."
QString termRentTip(const QString& season);

// True when the month falls in the fall/winter season: before the SS begin
// month or not before the FW begin month.
bool isFallWinter(int month, int ssBeginMonth, int fwBeginMonth);

} // namespace Season
