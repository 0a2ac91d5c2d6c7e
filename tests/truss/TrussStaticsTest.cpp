// Loads on the panel points and the member forces by the stiffness method,
// against a truss worked by hand, closed forms of symmetric trusses and the
// balance of every node; mechanisms and bad loads refused.

#include "TrussTestSupport.h"

#include "truss/TrussStatics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace truss;
using namespace truss::test;

namespace {

struct Solved {
    Outline outline;
    std::vector<Force2> loads;
    Solution solution;
};

Solved solveOutline(const OutlineParams& p, double q, double spacing) {
    Solved s;
    const OutlineResult o = makeOutline(p);
    EXPECT_TRUE(o.ok()) << o.error.toStdString();
    s.outline = o.outline;
    const LoadsResult l = nodeLoads(s.outline, {q, spacing, {}});
    EXPECT_TRUE(l.ok()) << l.error.toStdString();
    s.loads = l.forces;
    s.solution = solve(s.outline, s.loads);
    EXPECT_TRUE(s.solution.ok()) << s.solution.error.toStdString();
    return s;
}

// Closed forms to 1e-9 of the force (1e-9 kN below 1 kN).
void expectForce(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected)));
}

double force(const Solved& s, double x1, double y1, double x2, double y2) {
    const int b = barAt(s.outline, x1, y1, x2, y2);
    EXPECT_GE(b, 0) << x1 << "," << y1 << " – " << x2 << "," << y2;
    return b >= 0 ? s.solution.forces[b] : std::nan("");
}

TEST(TrussStatics, TributaryLengthsShareTheSpan) {
    // Panel points over the supports take half a panel; the Warren's upper
    // nodes, half a panel in from the supports, a whole panel each.
    const Outline pratt = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
    EXPECT_EQ(tributaryLengths(pratt), (std::vector<double>{1.5, 3, 3, 3, 1.5}));
    const Outline warren = makeOutline(params(Chords::Parallel, Web::Warren, 12, 3, 4)).outline;
    EXPECT_EQ(tributaryLengths(warren), (std::vector<double>{3, 3, 3, 3}));
}

// Pratt, 12 m, 4 panels of 3 m, 3 m high (diagonals at 45°), q = 1 kPa at
// B = 10/3 m: 10 kN at the inner panel points, 5 kN at the end ones; 40 kN in
// all, 20 kN on each support. Worked by hand, joint by joint (x right, y up,
// tension +; nodes B0…B4 on the lower chord, T0…T4 on the upper):
//   B0: ΣY: N(B0T0) + 20 = 0 → −20;  ΣX: N(B0B1) = 0.
//   T0: ΣY: 20 − 5 − N(T0B1)/√2 = 0 → N(T0B1) = 15√2 = 21.213;
//       ΣX: N(T0T1) + 15 = 0 → −15.
//   B1: ΣY: 15 + N(B1T1) = 0 → −15;  ΣX: −15 + N(B1B2) = 0 → 15.
//   T1: ΣY: 15 − 10 − N(T1B2)/√2 = 0 → N(T1B2) = 5√2 = 7.071;
//       ΣX: 15 + N(T1T2) + 5 = 0 → −20.
//   B2: ΣY: 5 + 5 + N(B2T2) = 0 → −10 (the two diagonals 7.071 at 45°).
// The right half mirrors the left.
TEST(TrussStatics, APrattTrussWorkedByHand) {
    const Solved s = solveOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4), 1, 10.0 / 3);
    const double r2 = std::sqrt(2.0);
    struct Expected {
        double x1, y1, x2, y2, n;
    };
    const Expected bars[] = {
        {0, 0, 0, 3, -20},     {12, 0, 12, 3, -20},    // support verticals
        {0, 0, 3, 0, 0},       {9, 0, 12, 0, 0},       // end panels of the lower chord
        {0, 3, 3, 0, 15 * r2}, {12, 3, 9, 0, 15 * r2}, // support diagonals
        {0, 3, 3, 3, -15},     {9, 3, 12, 3, -15},     // upper chord, end panels
        {3, 0, 3, 3, -15},     {9, 0, 9, 3, -15},      // verticals
        {3, 0, 6, 0, 15},      {6, 0, 9, 0, 15},       // lower chord, middle
        {3, 3, 6, 0, 5 * r2},  {9, 3, 6, 0, 5 * r2},   // diagonals at midspan
        {3, 3, 6, 3, -20},     {6, 3, 9, 3, -20},      // upper chord, middle
        {6, 0, 6, 3, -10},                             // middle vertical
    };
    ASSERT_EQ(s.solution.forces.size(), std::size(bars));
    for (const Expected& e : bars)
        EXPECT_NEAR(force(s, e.x1, e.y1, e.x2, e.y2), e.n, 1e-9)
            << e.x1 << "," << e.y1 << " – " << e.x2 << "," << e.y2;
    ASSERT_EQ(s.solution.reactions.size(), 2u);
    EXPECT_EQ(s.solution.reactions[0].node, 0);
    EXPECT_NEAR(s.solution.reactions[0].x, 0, 1e-9);
    EXPECT_NEAR(s.solution.reactions[0].y, 20, 1e-9);
    EXPECT_EQ(s.solution.reactions[1].x, 0); // a roller holds no horizontal force
    EXPECT_NEAR(s.solution.reactions[1].y, 20, 1e-9);
    EXPECT_TRUE(s.solution.determinate);
}

// Symmetric trusses under the roof load q·B on 24 m, 8 panels of 3 m:
// q = 3.5 kPa, B = 6 m → w = 21 kN/m, R = wL/2 = 252 kN. The panel loads of a
// uniform load give at the panel points the moments of the uniform load, so at
// midspan M = wL²/8 = 21·576/8 = 1512 kN·m. A chord bar whose moment centre (the
// opposite node of its panel) lies at midspan carries M/h; the support diagonal
// carries the shear of the end panel over sin θ.
TEST(TrussStatics, SymmetricTrussesAgainstTheirClosedForms) {
    const double w = 3.5 * 6, L = 24, h = 3, d = 3;
    const double M = w * L * L / 8, R = w * L / 2;
    {
        SCOPED_TRACE("Pratt");
        const Solved s = solveOutline(params(Chords::Parallel, Web::Pratt, L, h, 8), 3.5, 6);
        // Upper chord left of midspan, centre the lower node at 12 m: −M/h.
        expectForce(force(s, 9, 3, 12, 3), -M / h);
        // End panel: shear R − wd/2 (the half load over the support goes down
        // the support vertical); sin θ = 3/√18.
        const double V = R - w * d / 2, sinT = h / std::hypot(d, h);
        expectForce(force(s, 0, 3, 3, 0), V / sinT);
        // The support vertical carries the reaction.
        expectForce(force(s, 0, 0, 0, 3), -R);
    }
    {
        SCOPED_TRACE("Howe");
        const Solved s = solveOutline(params(Chords::Parallel, Web::Howe, L, h, 8), 3.5, 6);
        // Lower chord left of midspan, centre the upper node at 12 m: +M/h.
        expectForce(force(s, 9, 0, 12, 0), M / h);
        const double V = R - w * d / 2, sinT = h / std::hypot(d, h);
        expectForce(force(s, 0, 0, 3, 3), -V / sinT);
    }
    {
        SCOPED_TRACE("Warren");
        // Upper nodes at 1.5, 4.5, … m, a whole panel's load each; no load on
        // the supports, so the shear of the end panel is R; sin θ = 3/√(1.5² + 3²).
        const Solved s = solveOutline(params(Chords::Parallel, Web::Warren, L, h, 8), 3.5, 6);
        expectForce(force(s, 10.5, 3, 13.5, 3), -M / h);
        expectForce(force(s, 0, 0, 1.5, 3), -R / (h / std::hypot(1.5, h)));
        // Lower chord from 9 to 12 m, centre the upper node at 10.5 m.
        // The shear is zero between 10.5 and 13.5 m (R = 4 panel loads), so
        // M(10.5) = M(12) = M.
        expectForce(force(s, 9, 0, 12, 0), M / h);
    }
    {
        SCOPED_TRACE("Warren with verticals");
        const Solved s =
            solveOutline(params(Chords::Parallel, Web::WarrenVerticals, L, h, 8), 3.5, 6);
        // Panel 4 (9…12 m) rises from 9 m below to 12 m above: the lower chord's
        // centre is the upper node at 12 m.
        expectForce(force(s, 9, 0, 12, 0), M / h);
        const double V = R - w * d / 2, sinT = h / std::hypot(d, h);
        expectForce(force(s, 0, 3, 3, 0), V / sinT);
    }
}

TEST(TrussStatics, TrapezoidalAndTriangularTrussesAgainstMomentsAboutTheirNodes) {
    const double w = 3.5 * 6, L = 24;
    const double M = w * L * L / 8, R = w * L / 2;
    {
        // 24 m, 2.25 m at the supports, 1:10: the upper chord from 9 m
        // (3.15 m) to the ridge at 12 m (3.45 m); its moment centre is the
        // lower node at 12 m, at the distance 3·3.45/√(3² + 0.3²) from the bar's
        // line (the cross product of the bar's direction and the ridge height).
        SCOPED_TRACE("trapezoidal Pratt");
        const Solved s =
            solveOutline(params(Chords::Trapezoid, Web::Pratt, L, 2.25, 8, 10), 3.5, 6);
        const double arm = 3 * 3.45 / std::hypot(3, 0.3);
        expectForce(force(s, 9, 3.15, 12, 3.45), -M / arm);
    }
    // Triangular: at the support node the upper chord (slope tan α = h/(L/2))
    // and the lower chord balance R less the half panel load over the support:
    // N_upper = −(R − wd/2)/sin α, N_lower = (R − wd/2)/tan α.
    const auto supportNode = [&](const Solved& s, double d, double h, double upperX, double upperY,
                                 double lowerX) {
        const double V = R - w * d / 2;
        const double alpha = std::atan2(h, L / 2);
        expectForce(force(s, 0, 0, upperX, upperY), -V / std::sin(alpha));
        expectForce(force(s, 0, 0, lowerX, 0), V / std::tan(alpha));
    };
    {
        SCOPED_TRACE("triangular Pratt");
        // 24 m, 6 m ridge, 8 panels: the first upper node at (3, 1.5).
        const Solved s = solveOutline(params(Chords::Triangle, Web::Pratt, L, 6, 8), 3.5, 6);
        supportNode(s, 3, 6, 3, 1.5, 3);
        // Lower chord 9…12 m: centre the upper node at 9 m, 4.5 m high;
        // M(9) = R·9 − w·9²/2.
        expectForce(force(s, 9, 0, 12, 0), (R * 9 - w * 81 / 2) / 4.5);
    }
    {
        SCOPED_TRACE("Fink");
        // 24 m, 6 m ridge, 4 panels: the upper node at (6, 3), the lower at 8 m.
        const Solved s = solveOutline(params(Chords::Triangle, Web::Fink, L, 6, 4), 3.5, 6);
        supportNode(s, 6, 6, 6, 3, 8);
        // The middle of the lower chord (8…16 m), centre the ridge: M/h.
        expectForce(force(s, 8, 0, 16, 0), M / 6);
    }
}

TEST(TrussStatics, EveryNodeOfEveryOutlineIsInBalance) {
    const OutlineParams outlines[] = {
        params(Chords::Parallel, Web::Pratt, 24, 3, 8),
        params(Chords::Parallel, Web::Howe, 30, 3.15, 10),
        params(Chords::Parallel, Web::Warren, 21, 2.5, 7),
        params(Chords::Parallel, Web::WarrenVerticals, 36, 3, 12),
        params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 10),
        params(Chords::Trapezoid, Web::Howe, 30, 2.25, 10, 8),
        params(Chords::Trapezoid, Web::Warren, 27, 2.25, 9, 12),
        params(Chords::Trapezoid, Web::WarrenVerticals, 36, 2.25, 12, 10),
        params(Chords::Triangle, Web::Pratt, 18, 4.5, 6),
        params(Chords::Triangle, Web::Fink, 18, 4.5, 6),
        params(Chords::Parallel, Web::Pratt, 60, 3, 40), // the largest: L/20, 40 panels
    };
    for (const OutlineParams& p : outlines) {
        SCOPED_TRACE(testing::Message()
                     << "chords " << int(p.chords) << " web " << int(p.web) << " span " << p.span);
        const double q = 3.5, B = 6;
        Solved s = solveOutline(p, q, B);
        ASSERT_TRUE(s.solution.ok());
        // One extra force on a node as well: 50 kN to the right, 30 down.
        s.loads[s.outline.topNodes[1]].x += 50;
        s.loads[s.outline.topNodes[1]].y -= 30;
        s.solution = solve(s.outline, s.loads);
        ASSERT_TRUE(s.solution.ok());
        EXPECT_LE(largestImbalance(s.outline, s.loads, s.solution), 1e-9);
        EXPECT_TRUE(s.solution.determinate);
        // The supports carry the whole: q·B·L + 30 down, 50 across.
        double ry = 0, rx = 0;
        for (const Reaction& r : s.solution.reactions) {
            ry += r.y;
            rx += r.x;
        }
        // To 1e-11 of the whole: a bar's force is the difference of its nodes'
        // displacements, which in a 60 m truss of 40 panels are some thousand
        // times larger; the last three digits go in that difference.
        EXPECT_NEAR(ry, q * B * p.span + 30, 1e-11 * (q * B * p.span + 30));
        EXPECT_NEAR(rx, -50, 1e-11 * 50);
    }
}

TEST(TrussStatics, ExtraNodeForcesAndTheirReactions) {
    // Pratt 12 m × 3 m; 40 kN to the right at the upper node at 6 m (node 6 of
    // 10: numbered left to right, bottom to top) and 12 kN down there, no roof
    // load. Moments about the pin: Ry,right·12 − 12·6 − 40·3 = 0 → 16 kN;
    // Ry,left = 12 − 16 = −4 kN; Rx = −40 kN.
    const Outline o = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
    ASSERT_EQ(nodeAt(o, 6, 3), 5);
    const LoadsResult l = nodeLoads(o, {0, 6, {{6, 40, -12}}});
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l.forces[5].x, 40);
    EXPECT_EQ(l.forces[5].y, -12);
    const Solution s = solve(o, l.forces);
    ASSERT_TRUE(s.ok());
    EXPECT_NEAR(s.reactions[0].x, -40, 1e-9);
    EXPECT_NEAR(s.reactions[0].y, -4, 1e-9);
    EXPECT_NEAR(s.reactions[1].y, 16, 1e-9);
}

TEST(TrussStatics, MechanismsAndUnstableTrussesAreRefused) {
    const QString mechanism = QStringLiteral("Ферма геометрически изменяема (механизм)");
    // A Pratt truss with one panel's diagonal taken out: the panel racks.
    Outline o = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
    const std::vector<Force2> loads(o.nodes.size(), Force2{0, -10});
    for (int panel : {0, 1}) {
        Outline cut = o;
        const int b = panel == 0 ? barAt(cut, 0, 3, 3, 0) : barAt(cut, 3, 3, 6, 0);
        ASSERT_GE(b, 0);
        cut.bars.erase(cut.bars.begin() + b);
        const Solution s = solve(cut, loads);
        EXPECT_FALSE(s.ok());
        EXPECT_TRUE(s.error.startsWith(mechanism)) << s.error.toStdString();
        EXPECT_TRUE(s.forces.empty());
    }
    // Three nodes on one line, loaded across it: unstable at the middle node.
    Outline line;
    line.span = 2;
    line.nodes = {{0, 0}, {1, 0}, {2, 0}};
    line.bars = {{0, 1, Role::LowerChord, false}, {1, 2, Role::LowerChord, false}};
    line.supports = {{0, SupportKind::Pinned}, {2, SupportKind::Roller}};
    const Solution s = solve(line, {{0, 0}, {0, -10}, {0, 0}});
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.startsWith(mechanism));
    // Two rollers: nothing holds it along the span.
    Outline rollers = o;
    rollers.supports[0].kind = SupportKind::Roller;
    EXPECT_TRUE(solve(rollers, loads).error.startsWith(mechanism));
    // A node with no bar.
    Outline loose = o;
    loose.nodes.push_back({6, 6});
    EXPECT_TRUE(solve(loose, std::vector<Force2>(loose.nodes.size())).error.startsWith(mechanism));
}

TEST(TrussStatics, BadGeometryAndLoadsAreRefusedWithTheirMessages) {
    const Outline o = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Loading loading;
        const char* message;
    };
    const Case cases[] = {
        {"negative q",
         {-0.1, 6, {}},
         "Расчетная нагрузка на покрытие должна быть от 0 до 50 кПа; задано -0.1 кПа."},
        {"q above 50", {50.5, 6, {}}, "задано 50.5 кПа."},
        {"q NaN", {std::nan(""), 6, {}}, "Расчетная нагрузка на покрытие"},
        {"spacing 0.4", {3, 0.4, {}}, "Шаг ферм должен быть от 0.5 до 24 м; задано 0.4 м."},
        {"spacing 25", {3, 25, {}}, "задано 25 м."},
        {"node 0",
         {3, 6, {{0, 1, 1}}},
         "Узловая нагрузка 1: узла 0 в ферме нет (узлы от 1 до 10)."},
        {"node 11", {3, 6, {{1, 0, 0}, {11, 1, 1}}}, "Узловая нагрузка 2: узла 11 в ферме нет"},
        {"Fx infinite",
         {3, 6, {{2, inf, 0}}},
         "Узловая нагрузка 1 (узел 2): Fx и Fy должны быть числами не больше 100000 кН по "
         "модулю."},
        {"Fy NaN", {3, 6, {{2, 0, std::nan("")}}}, "Узловая нагрузка 1 (узел 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadsResult r = nodeLoads(o, c.loading);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
        EXPECT_TRUE(r.forces.empty());
    }
    // The solver itself: loads not for every node, a NaN load, coincident nodes.
    EXPECT_FALSE(solve(o, std::vector<Force2>(3)).ok());
    std::vector<Force2> nan(o.nodes.size());
    nan[4].y = std::nan("");
    EXPECT_EQ(solve(o, nan).error, QStringLiteral("Нагрузка в узле 5 не является числом."));
    Outline twin = o;
    twin.nodes[1] = twin.nodes[0];
    EXPECT_TRUE(solve(twin, std::vector<Force2>(twin.nodes.size()))
                    .error.startsWith(QStringLiteral("Стержень")));
}

} // namespace
