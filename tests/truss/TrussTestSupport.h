#pragma once
// Finding nodes and bars of a generated outline by their coordinates, so that a
// test names them as a drawing would.

#include "truss/TrussOutline.h"

#include <cmath>
#include <gtest/gtest.h>

namespace truss::test {

// The index of the node at (x, y) m, or -1.
inline int nodeAt(const Outline& o, double x, double y) {
    for (std::size_t k = 0; k < o.nodes.size(); ++k)
        if (std::abs(o.nodes[k].x - x) < 1e-9 && std::abs(o.nodes[k].y - y) < 1e-9)
            return static_cast<int>(k);
    return -1;
}

// The index of the bar between (x1, y1) and (x2, y2), or -1.
inline int barAt(const Outline& o, double x1, double y1, double x2, double y2) {
    const int a = nodeAt(o, x1, y1), b = nodeAt(o, x2, y2);
    for (std::size_t k = 0; k < o.bars.size(); ++k)
        if ((o.bars[k].i == a && o.bars[k].j == b) || (o.bars[k].i == b && o.bars[k].j == a))
            return static_cast<int>(k);
    return -1;
}

inline int countRole(const Outline& o, Role role) {
    int n = 0;
    for (const Bar& b : o.bars)
        n += b.role == role;
    return n;
}

inline OutlineParams params(Chords chords, Web web, double span, double height, int panels,
                            double slope = 10) {
    OutlineParams p;
    p.chords = chords;
    p.web = web;
    p.span = span;
    p.height = height;
    p.panels = panels;
    p.slope = slope;
    return p;
}

} // namespace truss::test
