// The standard outlines: node and bar counts, where the nodes lie, the roles
// and the support members, and the parameters refused beyond their limits.

#include "TrussTestSupport.h"

#include "truss/TrussOutline.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using namespace truss;
using namespace truss::test;

namespace {

struct CountCase {
    const char* what;
    OutlineParams p;
    int nodes, upper, lower, diagonals, verticals;
    int supportMembers; // support diagonals + support verticals
};

// The counts as the outlines' drawings give them, n panels:
// - chords with verticals (Warren with verticals, Pratt, Howe): 2(n + 1) nodes,
//   n upper and n lower chord bars, n diagonals, n + 1 verticals (the two at
//   the ends are support verticals); n = 8: 18 nodes.
// - Warren without verticals: n + 1 lower and n upper nodes; n − 1 upper chord
//   bars, 2n diagonals; n = 7: 15 nodes, 6, 7, 14.
// - triangular Pratt-like: n + 1 lower nodes (the supports among them) and
//   n − 1 upper; n upper and n lower chord bars, n − 1 verticals, n − 2
//   diagonals (none in the end triangles); n = 8: 16 nodes, 8, 8, 6, 7.
// - Fink-like: n − 1 upper nodes between the supports, the lower chord in
//   n − 1 parts (n − 2 nodes between the supports); 2(n − 2) web members, no
//   verticals; n = 4: 7 nodes, 4, 3, 4; n = 6: 11 nodes, 6, 5, 8.
const CountCase kCounts[] = {
    {"parallel Pratt", params(Chords::Parallel, Web::Pratt, 24, 3, 8), 18, 8, 8, 8, 9, 4},
    {"parallel Howe", params(Chords::Parallel, Web::Howe, 24, 3, 8), 18, 8, 8, 8, 9, 4},
    {"parallel Warren with verticals", params(Chords::Parallel, Web::WarrenVerticals, 24, 3, 8), 18,
     8, 8, 8, 9, 4},
    {"parallel Warren", params(Chords::Parallel, Web::Warren, 21, 3, 7), 15, 6, 7, 14, 0, 2},
    {"parallel Warren, even", params(Chords::Parallel, Web::Warren, 24, 3, 8), 17, 7, 8, 16, 0, 2},
    {"trapezoidal Pratt", params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 10), 18, 8, 8, 8, 9,
     4},
    {"trapezoidal Warren", params(Chords::Trapezoid, Web::Warren, 21, 2.25, 7, 10), 15, 6, 7, 14, 0,
     2},
    {"triangular Pratt", params(Chords::Triangle, Web::Pratt, 24, 6, 8), 16, 8, 8, 6, 7, 0},
    {"triangular Pratt, 2 panels", params(Chords::Triangle, Web::Pratt, 12, 3, 2), 4, 2, 2, 0, 1,
     0},
    {"Fink 4", params(Chords::Triangle, Web::Fink, 12, 3, 4), 7, 4, 3, 4, 0, 0},
    {"Fink 6", params(Chords::Triangle, Web::Fink, 18, 4.5, 6), 11, 6, 5, 8, 0, 0},
};

TEST(TrussOutline, CountsRolesAndSupportsOfEveryOutline) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.what);
        const OutlineResult r = makeOutline(c.p);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const Outline& o = r.outline;
        EXPECT_EQ(static_cast<int>(o.nodes.size()), c.nodes);
        EXPECT_EQ(countRole(o, Role::UpperChord), c.upper);
        EXPECT_EQ(countRole(o, Role::LowerChord), c.lower);
        EXPECT_EQ(countRole(o, Role::Diagonal), c.diagonals);
        EXPECT_EQ(countRole(o, Role::Vertical), c.verticals);
        int support = 0;
        for (const Bar& b : o.bars)
            support += b.support;
        EXPECT_EQ(support, c.supportMembers);
        // Statically determinate: bars + 3 restrained directions = 2 × nodes.
        EXPECT_EQ(static_cast<int>(o.bars.size()) + 3, 2 * c.nodes);

        // A pin at (0, 0), node 1; a roller at (L, 0), the last node or the
        // one below it.
        ASSERT_EQ(o.supports.size(), 2u);
        EXPECT_EQ(o.supports[0].kind, SupportKind::Pinned);
        EXPECT_EQ(o.supports[0].node, 0);
        EXPECT_EQ(nodeAt(o, 0, 0), 0);
        EXPECT_EQ(o.supports[1].kind, SupportKind::Roller);
        EXPECT_EQ(o.supports[1].node, nodeAt(o, c.p.span, 0));
        EXPECT_GE(o.supports[1].node, c.nodes - 2);

        // Nodes left to right, bottom to top; bars ordered by role, each role
        // left to right; every node reached by at least two bars.
        std::vector<int> degree(o.nodes.size());
        for (std::size_t k = 1; k < o.nodes.size(); ++k) {
            const Node &a = o.nodes[k - 1], &b = o.nodes[k];
            EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << "node " << k;
        }
        for (std::size_t k = 0; k < o.bars.size(); ++k) {
            ++degree[o.bars[k].i];
            ++degree[o.bars[k].j];
            if (k > 0 && o.bars[k - 1].role == o.bars[k].role) {
                const auto mid = [&](const Bar& b) { return o.nodes[b.i].x + o.nodes[b.j].x; };
                EXPECT_LE(mid(o.bars[k - 1]), mid(o.bars[k])) << "bar " << k;
            }
            if (k > 0) {
                EXPECT_LE(o.bars[k - 1].role, o.bars[k].role);
            }
        }
        for (int d : degree)
            EXPECT_GE(d, 2);
        // Upper chord panel points left to right, all above or at the lower chord.
        for (std::size_t k = 1; k < o.topNodes.size(); ++k)
            EXPECT_LT(o.nodes[o.topNodes[k - 1]].x, o.nodes[o.topNodes[k]].x);
    }
}

TEST(TrussOutline, TrapezoidalRisesToTheRidgeWithTheSlope) {
    // 24 m, 2.25 m at the supports, 1:10: the ridge 2.25 + 12/10 = 3.45 m at
    // midspan, the panel point at 9 m 2.25 + 0.9 = 3.15 m.
    const Outline o = makeOutline(params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 10)).outline;
    ASSERT_EQ(o.topNodes.size(), 9u);
    EXPECT_EQ(nodeAt(o, 0, 2.25), 1);
    EXPECT_GE(nodeAt(o, 12, 3.45), 0);
    EXPECT_GE(nodeAt(o, 9, 3.15), 0);
    EXPECT_GE(nodeAt(o, 15, 3.15), 0);
    EXPECT_GE(nodeAt(o, 24, 2.25), 0);
    // Pratt: the support diagonals fall from the upper chord's ends.
    const int left = barAt(o, 0, 2.25, 3, 0), right = barAt(o, 24, 2.25, 21, 0);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_TRUE(o.bars[left].support);
    EXPECT_TRUE(o.bars[right].support);
    // The diagonal of the panel left of the ridge falls towards midspan.
    EXPECT_GE(barAt(o, 9, 3.15, 12, 0), 0);
}

TEST(TrussOutline, WebPatternsRunAsDrawn) {
    // Howe, 12 m, 4 panels, 3 m: the diagonals rise towards midspan.
    const Outline howe = makeOutline(params(Chords::Parallel, Web::Howe, 12, 3, 4)).outline;
    for (auto [x1, y1, x2, y2] : {std::array{0., 0., 3., 3.}, std::array{3., 0., 6., 3.},
                                  std::array{6., 3., 9., 0.}, std::array{9., 3., 12., 0.}})
        EXPECT_GE(barAt(howe, x1, y1, x2, y2), 0) << x1 << " " << x2;
    // Warren with verticals: alternating, falling from the ends.
    const Outline wv =
        makeOutline(params(Chords::Parallel, Web::WarrenVerticals, 12, 3, 4)).outline;
    for (auto [x1, y1, x2, y2] : {std::array{0., 3., 3., 0.}, std::array{3., 0., 6., 3.},
                                  std::array{6., 3., 9., 0.}, std::array{9., 0., 12., 3.}})
        EXPECT_GE(barAt(wv, x1, y1, x2, y2), 0) << x1 << " " << x2;
    // Warren, 12 m, 4 panels: the upper nodes at 1.5, 4.5, 7.5, 10.5 m.
    const Outline w = makeOutline(params(Chords::Parallel, Web::Warren, 12, 3, 4)).outline;
    for (double x : {1.5, 4.5, 7.5, 10.5})
        EXPECT_GE(nodeAt(w, x, 3), 0) << x;
    EXPECT_GE(barAt(w, 0, 0, 1.5, 3), 0);
    EXPECT_GE(barAt(w, 1.5, 3, 3, 0), 0);
    // Fink, 12 m, 4 panels, 3 m: the lower chord in thirds, the upper nodes at
    // quarters (1.5 m high at 3 and 9 m), the web a "W".
    const Outline f = makeOutline(params(Chords::Triangle, Web::Fink, 12, 3, 4)).outline;
    for (auto [x1, y1, x2, y2] : {std::array{3., 1.5, 4., 0.}, std::array{4., 0., 6., 3.},
                                  std::array{6., 3., 8., 0.}, std::array{8., 0., 9., 1.5}})
        EXPECT_GE(barAt(f, x1, y1, x2, y2), 0) << x1 << " " << x2;
    // Triangular Pratt, 12 m, 4 panels, 3 m: verticals at 3, 6, 9 m; the
    // diagonals in the inner panels fall towards midspan.
    const Outline tp = makeOutline(params(Chords::Triangle, Web::Pratt, 12, 3, 4)).outline;
    EXPECT_GE(barAt(tp, 3, 1.5, 6, 0), 0);
    EXPECT_GE(barAt(tp, 9, 1.5, 6, 0), 0);
    EXPECT_GE(barAt(tp, 6, 0, 6, 3), 0);
}

struct LimitCase {
    const char* what;
    OutlineParams p;
    const char* message; // a part of the message
};

// Each case one step beyond one limit, the rest sound.
const LimitCase kLimits[] = {
    {"span below 6", params(Chords::Parallel, Web::Pratt, 5.9, 1, 2),
     "Пролет фермы должен быть от 6 до 60 м; задано 5.9 м."},
    {"span above 60", params(Chords::Parallel, Web::Pratt, 61, 4, 12),
     "Пролет фермы должен быть от 6 до 60 м; задано 61 м."},
    {"span NaN", params(Chords::Parallel, Web::Pratt, std::nan(""), 3, 8), "Пролет фермы"},
    {"1 panel", params(Chords::Parallel, Web::Warren, 6, 1, 1),
     "Число панелей должно быть от 2 до 40; задано 1."},
    {"41 panels", params(Chords::Parallel, Web::Warren, 60, 4, 41),
     "Число панелей должно быть от 2 до 40; задано 41."},
    {"odd Pratt", params(Chords::Parallel, Web::Pratt, 21, 3, 7), "нужно четное число панелей"},
    {"even trapezoidal Warren", params(Chords::Trapezoid, Web::Warren, 24, 2.25, 8),
     "нечетное число панелей"},
    {"Fink with 2 panels", params(Chords::Triangle, Web::Fink, 12, 3, 2),
     "Для решетки Финка нужно не менее 4 панелей; задано 2."},
    // 24 m in 3 panels: 8 m each.
    {"panel above 6 m", params(Chords::Parallel, Web::Warren, 24, 3, 3),
     "Длина панели (пролет / число панелей) должна быть от 0.5 до 6 м; получено 8.000 м."},
    // 6 m in 14 panels: 0.429 m each.
    {"panel below 0.5 m", params(Chords::Parallel, Web::Pratt, 6, 1, 14), "получено 0.429 м."},
    // 24 m: L/20 = 1.2 m, L/4 = 6 m.
    {"height below L/20", params(Chords::Parallel, Web::Pratt, 24, 1.19, 8),
     "Высота фермы на опоре должна быть от 1.200 до 6.000 м (от 1/20 до 1/4 пролета); "
     "задано 1.19 м."},
    {"height above L/4", params(Chords::Trapezoid, Web::Pratt, 24, 6.01, 8), "задано 6.01 м."},
    // 24 m: L/8 = 3 m, L/2 = 12 m.
    {"ridge below L/8", params(Chords::Triangle, Web::Pratt, 24, 2.99, 8),
     "Высота треугольной фермы в коньке должна быть от 3.000 до 12.000 м"},
    {"ridge above L/2", params(Chords::Triangle, Web::Fink, 24, 12.5, 8), "задано 12.5 м."},
    {"slope 1:4.9", params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 4.9),
     "Уклон кровли должен быть от 1:5 до 1:20; задано 1:4.9."},
    {"slope 1:21", params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 21), "задано 1:21."},
    {"Fink on parallel chords", params(Chords::Parallel, Web::Fink, 24, 3, 8),
     "Для фигуры «ферма с параллельными поясами» решетка Финка не применяется."},
    {"Howe in a triangle", params(Chords::Triangle, Web::Howe, 24, 6, 8), "не применяется"},
};

TEST(TrussOutline, ParametersBeyondTheLimitsAreRefusedWithTheirMessage) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.what);
        const OutlineResult r = makeOutline(c.p);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
        EXPECT_TRUE(r.outline.nodes.empty());
    }
}

TEST(TrussOutline, TheLimitsThemselvesAreAccepted) {
    const OutlineParams sound[] = {
        params(Chords::Parallel, Web::Pratt, 6, 1.5, 2),       // span 6, h = L/4
        params(Chords::Parallel, Web::Warren, 60, 3, 10),      // span 60, h = L/20, panel 6
        params(Chords::Parallel, Web::Howe, 20, 2, 40),        // 40 panels of 0.5 m
        params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 5), // slope 1:5
        params(Chords::Trapezoid, Web::Howe, 24, 2.25, 8, 20), // slope 1:20
        params(Chords::Triangle, Web::Pratt, 24, 3, 8),        // ridge L/8
        params(Chords::Triangle, Web::Fink, 24, 12, 8),        // ridge L/2
    };
    for (const OutlineParams& p : sound) {
        const OutlineResult r = makeOutline(p);
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
    }
}

} // namespace
