// From the forces to the members: names by role, lengths, kinds, the effective
// length factors of SNiP II-23-81* табл. 11 / SP 16.13330.2017 табл. 24, the
// lattice force and the groups.

#include "TrussTestSupport.h"

#include "truss/TrussMembers.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace truss;
using namespace truss::test;

namespace {

// The Pratt truss of TrussStaticsTest's hand calculation: 12 m, 4 panels of
// 3 m, 3 m high, 10 kN at the inner upper panel points, 5 kN at the ends.
struct HandPratt {
    Outline outline;
    Solution solution;
    HandPratt() {
        outline = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
        solution = solve(outline, nodeLoads(outline, {1, 10.0 / 3, {}}).forces);
    }
};

bool isChord(Role r) {
    return r == Role::UpperChord || r == Role::LowerChord;
}

MemberOptions options(double upper, double lower, WebGrouping web = WebGrouping::Individual) {
    MemberOptions o;
    o.upperBraces = upper;
    o.lowerBraces = lower;
    o.web = web;
    return o;
}

TEST(TrussMembers, NamesLengthsForcesAndEffectiveLengthFactors) {
    const HandPratt t;
    ASSERT_TRUE(t.solution.ok());
    // Braces every 6 m on the upper chord and 12 m on the lower: μy = 6/3 and
    // 12/3 over their 3 m panels.
    const TrussMembers r = trussMembers(t.outline, t.solution, options(6, 12));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const double r2 = std::sqrt(2.0);
    struct Expected {
        const char* name;
        double length; // mm
        double force;  // kN, from the hand calculation
        double muX, muY;
    };
    // Left to right within each role; the diagonals 3√2 m long.
    const Expected expected[] = {
        {"ВП1", 3000, -15, 1, 2},
        {"ВП2", 3000, -20, 1, 2},
        {"ВП3", 3000, -20, 1, 2},
        {"ВП4", 3000, -15, 1, 2},
        {"НП1", 3000, 0, 1, 4},
        {"НП2", 3000, 15, 1, 4},
        {"НП3", 3000, 15, 1, 4},
        {"НП4", 3000, 0, 1, 4},
        {"Р1", 3000 * r2, 15 * r2, 1, 1}, // support diagonal: l, l1
        {"Р2", 3000 * r2, 5 * r2, 0.8, 1},
        {"Р3", 3000 * r2, 5 * r2, 0.8, 1},
        {"Р4", 3000 * r2, 15 * r2, 1, 1},
        {"С1", 3000, -20, 1, 1}, // support vertical: l, l1
        {"С2", 3000, -15, 0.8, 1},
        {"С3", 3000, -10, 0.8, 1},
        {"С4", 3000, -15, 0.8, 1},
        {"С5", 3000, -20, 1, 1},
    };
    ASSERT_EQ(r.members.size(), std::size(expected));
    for (std::size_t k = 0; k < r.members.size(); ++k) {
        const TrussMember& m = r.members[k];
        const Expected& e = expected[k];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m.name, QString::fromUtf8(e.name));
        EXPECT_EQ(m.bar, static_cast<int>(k));
        EXPECT_NEAR(m.length, e.length, 1e-9);
        EXPECT_NEAR(m.force, e.force, 1e-9);
        EXPECT_EQ(m.tension, e.force > 0);
        EXPECT_DOUBLE_EQ(m.muX, e.muX);
        EXPECT_DOUBLE_EQ(m.muY, e.muY);
    }
    // The members without force are exactly zero, taken in compression.
    EXPECT_EQ(r.members[4].force, 0);
    EXPECT_FALSE(r.members[4].tension);
    // The lattice force: the support diagonal's 15√2, above the support verticals' 20.
    EXPECT_NEAR(r.latticeForce, 15 * r2, 1e-9);
}

TEST(TrussMembers, InclinedChordsTakeTheBraceSpacingOverTheirOwnLength) {
    // Trapezoidal 24 m, 1:10: each upper chord bar is √(3² + 0.3²) = 3.01496 m
    // long. Braces every 6 m give μy = 6/3.01496; "every 3 m", at each node,
    // gives 1 (never below: the braces hold the chord at its nodes), as do
    // braces closer than the panel.
    const Outline o = makeOutline(params(Chords::Trapezoid, Web::Pratt, 24, 2.25, 8, 10)).outline;
    const Solution s = solve(o, nodeLoads(o, {3.5, 6, {}}).forces);
    struct Case {
        double upper, lower, muUpper, muLower;
    };
    const Case cases[] = {
        {6, 6, 6 / std::hypot(3, 0.3), 2}, // lower: 6 m over 3 m panels
        {3, 3, 1, 1},
        {1.5, 0.5, 1, 1},
        {24, 24, 24 / std::hypot(3, 0.3), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower);
        const TrussMembers r = trussMembers(o, s, options(c.upper, c.lower));
        ASSERT_TRUE(r.ok());
        for (const TrussMember& m : r.members) {
            if (m.role == Role::UpperChord) {
                EXPECT_NEAR(m.length, 1000 * std::hypot(3, 0.3), 1e-9);
                EXPECT_DOUBLE_EQ(m.muY, c.muUpper);
            } else if (m.role == Role::LowerChord) {
                EXPECT_DOUBLE_EQ(m.muY, c.muLower);
            }
            EXPECT_EQ(m.muX, isChord(m.role) || m.support ? 1.0 : 0.8);
        }
    }
}

std::vector<QString> groupNames(const TrussMembers& r) {
    std::vector<QString> names;
    for (const MemberGroup& g : r.groups)
        names.push_back(g.name);
    return names;
}

TEST(TrussMembers, ChordsAreOneGroupEachAndTheWebAsChosen) {
    const HandPratt t;
    {
        const TrussMembers r = trussMembers(t.outline, t.solution, options(3, 6));
        ASSERT_EQ(r.groups.size(), 2u + 9u); // each web member its own
        const MemberGroup& upper = r.groups[0];
        EXPECT_EQ(upper.name, QStringLiteral("Верхний пояс"));
        EXPECT_EQ(upper.members, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(r.members[upper.governing].name, QStringLiteral("ВП2")); // −20, the first of two
        EXPECT_NEAR(upper.maxCompression, 20, 1e-9);
        EXPECT_EQ(upper.maxTension, 0);
        const MemberGroup& lower = r.groups[1];
        EXPECT_EQ(lower.name, QStringLiteral("Нижний пояс"));
        EXPECT_EQ(r.members[lower.governing].name, QStringLiteral("НП2"));
        EXPECT_NEAR(lower.maxTension, 15, 1e-9);
        EXPECT_EQ(lower.maxCompression, 0);
        EXPECT_EQ(r.groups[2].name, QStringLiteral("Р1"));
        EXPECT_EQ(r.groups[10].name, QStringLiteral("С5"));
        for (const TrussMember& m : r.members)
            EXPECT_EQ(r.groups[m.group].members.size(),
                      m.role == Role::UpperChord || m.role == Role::LowerChord ? 4u : 1u);
    }
    {
        // Mirror images about midspan share a section; the middle vertical
        // is its own mirror.
        const TrussMembers r =
            trussMembers(t.outline, t.solution, options(3, 6, WebGrouping::Mirrored));
        EXPECT_EQ(groupNames(r),
                  (std::vector<QString>{QStringLiteral("Верхний пояс"),
                                        QStringLiteral("Нижний пояс"), QStringLiteral("Р1, Р4"),
                                        QStringLiteral("Р2, Р3"), QStringLiteral("С1, С5"),
                                        QStringLiteral("С2, С4"), QStringLiteral("С3")}));
        EXPECT_EQ(r.groups[2].members, (std::vector<int>{8, 11}));
        EXPECT_EQ(r.members[11].group, 2);
    }
    {
        const TrussMembers r =
            trussMembers(t.outline, t.solution, options(3, 6, WebGrouping::ByRole));
        EXPECT_EQ(groupNames(r), (std::vector<QString>{
                                     QStringLiteral("Верхний пояс"), QStringLiteral("Нижний пояс"),
                                     QStringLiteral("Опорные раскосы"), QStringLiteral("Раскосы"),
                                     QStringLiteral("Опорные стойки"), QStringLiteral("Стойки")}));
        const MemberGroup& verticals = r.groups[5];
        EXPECT_EQ(verticals.members, (std::vector<int>{13, 14, 15}));
        EXPECT_EQ(r.members[verticals.governing].name, QStringLiteral("С2"));
        EXPECT_NEAR(verticals.maxCompression, 15, 1e-9);
    }
}

TEST(TrussMembers, BraceSpacingsBeyondTheirLimitsAndFailedSolutionsAreRefused) {
    const HandPratt t;
    struct Case {
        const char* what;
        MemberOptions o;
        const char* message;
    };
    const Case cases[] = {
        {"upper 0.4", options(0.4, 6),
         "Расстояние между связями верхнего пояса из плоскости фермы должно быть от 0.5 до 12 м "
         "(пролет); задано 0.4 м."},
        {"lower above the span", options(3, 12.5), "нижнего пояса из плоскости фермы"},
        {"upper NaN", options(std::nan(""), 6), "верхнего пояса"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrussMembers r = trussMembers(t.outline, t.solution, c.o);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
        EXPECT_TRUE(r.members.empty());
    }
    // The limits themselves are accepted.
    EXPECT_TRUE(trussMembers(t.outline, t.solution, options(0.5, 12)).ok());
    // A mechanism's message is passed on; no members.
    Solution failed;
    failed.error = QStringLiteral("Ферма геометрически изменяема");
    const TrussMembers r = trussMembers(t.outline, failed, options(3, 6));
    EXPECT_EQ(r.error, failed.error);
    EXPECT_TRUE(r.members.empty());
}

} // namespace
