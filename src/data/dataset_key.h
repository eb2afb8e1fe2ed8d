#pragma once

#include "data/dataset.h"

// The row a page's list stands on, found by the list's key field: the pages
// whose Edit and Delete act on the selected row, and that stand on the row
// they just wrote.
namespace DatasetKey {

// The key of the current row; 0 when the list is closed or empty.
inline qint64 current(const Dataset& rows) {
    if (!rows.isOpen() || rows.isEmpty())
        return 0;
    return rows.value(rows.keyField()).toLongLong();
}

// Reads the list again and stands on the row of the key when one is given
// (otherwise the list keeps its current key where it can).
inline void refreshOn(Dataset& rows, qint64 key) {
    rows.refresh();
    if (key != 0)
        rows.locate(rows.keyField(), key);
}

} // namespace DatasetKey
