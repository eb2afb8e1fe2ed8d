#pragma once

#include <QString>

// Small text helpers used throughout the program.
namespace TextHelpers {

// "st", "nd", "rd" or "th" for a number: "th" when the tens digit is 1.
QString ordinalSuffix(int number);
// The digits with a separator between each group of three from the right:
// "1234567" with "," gives "1,234,567".
QString groupDigits(const QString& digits, const QString& separator);
// The text without \ / : * ? " < > | and # (file names, the map query).
QString safeText(const QString& text);
// The street-map address of a postal address: the service address followed by
// the fixed query keys (searchtype, country, addtohistory, searchtab, address,
// city, state, zipcode) and a free-text "query" of the same parts, which is
// what OpenStreetMap's search (the default service) reads; every blank is
// replaced by "+".
QString mapQuery(const QString& serviceUrl, const QString& addressLine, const QString& city,
                 const QString& state, const QString& zip);

} // namespace TextHelpers
