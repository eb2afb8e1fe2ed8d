/*
 * Sorts a copy ascending with a stable sort; the argument stays unchanged.
 */
#include "common/sorted_array.h"

#include <algorithm>

TSortedArray SortedArray::ascending(const QList<double>& values) {
    TSortedArray sorted = values;
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}
