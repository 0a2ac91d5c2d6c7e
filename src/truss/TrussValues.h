#pragma once
// How the truss routines check and quote the engineer's values: a range test
// that refuses NaN, and a number as the messages show it.

#include "common/NumberFormat.h"

#include <QString>

namespace truss {

// lo ≤ v ≤ hi; false for NaN.
inline bool within(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}

// A value in a message: its shortest form, at most 12 characters.
inline QString valueText(double v) {
    return num::general(v, 12);
}

} // namespace truss
