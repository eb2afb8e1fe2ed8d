/*
 * Derives a unit's bed count from its bedroom counts and, when asked, writes it back to the
 * current unit row.
 */
#include "property/unit_counts.h"

#include "data/table_cursor.h"

namespace UnitCounts {

int numberOfSpaces(int singleRooms, int doubleRooms, int tripleRooms) {
    // Example: 2 private, 1 double and 1 triple bedrooms give 2 + 2 + 3 = 7 beds.
    return singleRooms + 2 * doubleRooms + 3 * tripleRooms;
}

int UpdateCounts(TableCursor& units, bool store) {
    // An empty table gives 0 and writes nothing.
    if (units.isEmpty())
        return 0;
    const int spaces = numberOfSpaces(units.integer(QStringLiteral("SingleRooms")),
                                      units.integer(QStringLiteral("DoubleRooms")),
                                      units.integer(QStringLiteral("TripleRooms")));
    const QVariant stored = units.value(QStringLiteral("NumberOfSpaces"));
    // A null stored count is always written; an equal one is left alone, so no needless edit is
    // posted.
    if (store && (stored.isNull() || stored.toInt() != spaces)) {
        units.edit();
        units.setField(QStringLiteral("NumberOfSpaces"), spaces);
        units.post();
    }
    return spaces;
}

} // namespace UnitCounts
