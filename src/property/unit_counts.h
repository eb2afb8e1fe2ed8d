#pragma once

class TableCursor;

// The bed count of a unit: one bed per private, two per double and three per
// triple bedroom.
namespace UnitCounts {

int numberOfSpaces(int singleRooms, int doubleRooms, int tripleRooms);

// Checks the current unit's NumberOfSpaces against its bedrooms; with `store`
// a different stored count is replaced and posted. Returns the computed count.
int UpdateCounts(TableCursor& units, bool store);

} // namespace UnitCounts
