#pragma once

#include <QList>

// A list of real numbers in ascending order.
using TSortedArray = QList<double>;

// Sorts reals for the vacancy report's medians and ranges.
class SortedArray {
public:
    // The same values in ascending order; equal values keep their order.
    static TSortedArray ascending(const QList<double>& values);
};
