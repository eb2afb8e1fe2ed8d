#pragma once

// A small portfolio whose vacancies for 2005 are worked out by hand in the
// comments below, for the vacancy tests. Today is 15 June 2005.

#include "../contracts/contract_fixture.h"

#include <QList>

namespace VacancyFixture {

struct Portfolio {
    qint64 aspen = 0;  // "Aspen Hall", active
    qint64 birch = 0;  // "Birch Court", active
    qint64 cedar = 0;  // "Cedar House", inactive
    qint64 unit1A = 0; // Aspen Hall: one private and one double bedroom, 3 beds
    qint64 unit1B = 0; // Aspen Hall: no bedrooms
    qint64 unit2A = 0; // Birch Court: one triple bedroom, 3 beds
    qint64 unit3A = 0; // Cedar House: two private bedrooms
};

inline QDate day(int year, int month, int dayOfMonth) {
    return QDate(year, month, dayOfMonth);
}

// 1A: private  Ann  20 Aug 2004 - 10 May 2005, Bob 22 May - 5 Aug 2005;
//     double   Cal  1 Sep 2004 - 30 Apr 2005, Dee (recycle bin) all of 2005,
//              Eve  1 Mar - 1 Sep 2005 (ends on a rent begin day).
// 1B: no bedrooms, Fay all of 2005: -1 every month.
// 2A: triple   Gus and Hal 25 Aug 2004 - 31 May 2005, Ivy 25 Aug 2005 - 31 May 2006.
// 3A: inactive property, Jon all of 2005: never counted.
inline Portfolio seed() {
    using namespace ContractFixture;
    Portfolio p;
    p.aspen = addProperty(QStringLiteral("Aspen Hall"));
    p.birch = addProperty(QStringLiteral("Birch Court"));
    p.cedar = addProperty(QStringLiteral("Cedar House"), 0, {{QStringLiteral("Unactive"), 1}});
    const QVariantMap details{{QStringLiteral("AddressLine1"), QStringLiteral("12 Elm Street")},
                              {QStringLiteral("City"), QStringLiteral("Provo")},
                              {QStringLiteral("PhoneNumber"), QStringLiteral("555-0101")},
                              {QStringLiteral("BathroomCount"), 2},
                              {QStringLiteral("Microwave"), 1},
                              {QStringLiteral("AirConditioning"), 1},
                              {QStringLiteral("Gas"), 1},
                              {QStringLiteral("Cable"), 1}};
    p.unit1A = addUnit(p.aspen, QStringLiteral("1A"), 1, 1, 0, details);
    p.unit1B = addUnit(p.aspen, QStringLiteral("1B"), 0, 0, 0);
    p.unit2A = addUnit(p.birch, QStringLiteral("2A"), 0, 0, 1);
    p.unit3A = addUnit(p.cedar, QStringLiteral("3A"), 2, 0, 0);

    addContract(addTenant("Ann", "Archer"), p.unit1A, 1, day(2004, 8, 20), day(2005, 5, 10));
    addContract(addTenant("Bob", "Baker"), p.unit1A, 1, day(2005, 5, 22), day(2005, 8, 5));
    addContract(addTenant("Cal", "Cole"), p.unit1A, 2, day(2004, 9, 1), day(2005, 4, 30));
    addContract(addTenant("Dee", "Dunn", true), p.unit1A, 2, day(2005, 1, 1), day(2005, 12, 31));
    addContract(addTenant("Eve", "Ek"), p.unit1A, 2, day(2005, 3, 1), day(2005, 9, 1));
    addContract(addTenant("Fay", "Fox"), p.unit1B, 0, day(2005, 1, 1), day(2005, 12, 31));
    addContract(addTenant("Gus", "Gill"), p.unit2A, 3, day(2004, 8, 25), day(2005, 5, 31));
    addContract(addTenant("Hal", "Hart"), p.unit2A, 3, day(2004, 8, 25), day(2005, 5, 31));
    addContract(addTenant("Ivy", "Ide"), p.unit2A, 3, day(2005, 8, 25), day(2006, 5, 31));
    addContract(addTenant("Jon", "Jay"), p.unit3A, 1, day(2005, 1, 1), day(2005, 12, 31));
    return p;
}

// Beds free on the 1st of each month of 2005 (rent begin day 1), unit by unit:
//          Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec
//   1A       1   1   0   0   1   1   1   1   2   3   3   3
//   1B      -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1  -1
//   2A       1   1   1   1   1   3   3   3   2   2   2   2
//   total    1   1   0   0   1   3   3   3   3   4   4   4
inline QList<int> vacantBeds2005() {
    return {1, 1, 0, 0, 1, 3, 3, 3, 3, 4, 4, 4};
}
inline QList<int> unitsWithVacancies2005() {
    return {2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
}
// Birch Court alone: 2A's row.
inline QList<int> birchVacantBeds2005() {
    return {1, 1, 1, 1, 1, 3, 3, 3, 2, 2, 2, 2};
}

} // namespace VacancyFixture
