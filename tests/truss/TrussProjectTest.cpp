// The members of a truss as project members: the fields by role (kind, limit
// rule, γc, μ, lattice force, section), the rounding to the fields of the
// windows, the values refused, and the batch's reader taking every member.

#include "TrussTestSupport.h"

#include "batch/BatchProject.h"
#include "batch/Messages.h"
#include "truss/TrussProject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

using namespace truss;
using namespace truss::test;

namespace {

// The hand-worked Pratt truss of the statics tests: 12 m, 4 panels of 3 m,
// 3 m high, 10 kN at the inner upper panel points; braces every 6 m above and
// 12 m below.
TrussMembers handPratt() {
    const Outline o = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
    const Solution s = solve(o, nodeLoads(o, {1, 10.0 / 3, {}}).forces);
    MemberOptions options;
    options.upperBraces = 6;
    options.lowerBraces = 12;
    return trussMembers(o, s, options);
}

TEST(TrussProject, FieldsByRole) {
    const ProjectMembers r = projectMembers(handPratt());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    struct Expected {
        const char* name;
        double force;  // kN, magnitude, to 0.01
        double length; // mm, to 0.01
        const char* kind;
        double muX, muY;
        int rule; // compression limit rule, 0 in tension
        double gammaC;
    };
    // 15√2 = 21.2132 kN and 3000√2 = 4242.6407 mm.
    const Expected expected[] = {
        {"ВП1", 15, 3000, "compression", 1, 2, 1, 1.0},
        {"НП1", 0, 3000, "compression", 1, 4, 1, 1.0}, // no force: compression
        {"НП2", 15, 3000, "tension", 1, 4, 0, 1.0},
        {"Р1", 21.21, 4242.64, "tension", 1, 1, 0, 1.0}, // support diagonal
        {"Р2", 7.07, 4242.64, "tension", 0.8, 1, 0, 1.0},
        {"С1", 20, 3000, "compression", 1, 1, 1, 1.0},   // support vertical
        {"С2", 15, 3000, "compression", 0.8, 1, 3, 0.8}, // other web, two angles
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const QJsonObject* found = nullptr;
        for (const QJsonObject& m : r.members)
            if (m.value("name").toString() == QString::fromUtf8(e.name))
                found = &m;
        ASSERT_NE(found, nullptr);
        const QJsonObject& m = *found;
        EXPECT_DOUBLE_EQ(m.value("force").toDouble(), e.force);
        EXPECT_DOUBLE_EQ(m.value("length").toDouble(), e.length);
        EXPECT_EQ(m.value("kind").toString(), QString::fromUtf8(e.kind));
        EXPECT_DOUBLE_EQ(m.value("mu_x").toDouble(), e.muX);
        EXPECT_DOUBLE_EQ(m.value("mu_y").toDouble(), e.muY);
        EXPECT_DOUBLE_EQ(m.value("gamma_c").toDouble(), e.gammaC);
        const QJsonObject limit = m.value("limit").toObject();
        if (e.rule) {
            EXPECT_EQ(limit.value("rule").toInt(), e.rule);
            EXPECT_EQ(m.value("assumed_slenderness").toInt(), 90);
        } else {
            EXPECT_DOUBLE_EQ(limit.value("value").toDouble(), 400);
            EXPECT_FALSE(m.contains("assumed_slenderness"));
        }
        EXPECT_DOUBLE_EQ(m.value("lattice_force").toDouble(), 21.21);
        EXPECT_EQ(m.value("steel").toString(), "C245");
        const QJsonObject section = m.value("section").toObject();
        EXPECT_EQ(section.value("type").toInt(), 1);
        EXPECT_EQ(section.value("designation").toString(), "lightest");
    }
}

TEST(TrussProject, SectionTypesByRoleAndTheReducedGammaCOnlyForAnglesInAT) {
    ProjectDefaults d;
    d.upperChord = {5, 0}; // tees
    d.lowerChord = {3, 0};
    d.web = {9, 3}; // seamless pipes
    const ProjectMembers r = projectMembers(handPratt(), d);
    ASSERT_TRUE(r.ok());
    for (const QJsonObject& m : r.members) {
        const QString name = m.value("name").toString();
        const QJsonObject section = m.value("section").toObject();
        const int type = name.startsWith(u"ВП") ? 5 : name.startsWith(u"НП") ? 3 : 9;
        EXPECT_EQ(section.value("type").toInt(), type) << name.toStdString();
        EXPECT_EQ(section.value("variant").toInt(), type == 9 ? 3 : 0) << name.toStdString();
        EXPECT_DOUBLE_EQ(m.value("gamma_c").toDouble(), 1.0) << name.toStdString();
    }
}

TEST(TrussProject, MuIsRoundedUpToTheField) {
    const struct {
        double mu, field;
    } cases[] = {{1, 1},           {0.8, 0.8},      {2.0000000001, 2},
                 {1.48839, 1.489}, {1.0004, 1.001}, {0.9999999, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fieldMu(c.mu), c.field) << c.mu;
}

TEST(TrussProject, ValuesBeyondTheFieldsAreRefusedNamingTheMember) {
    TrussMembers t = handPratt();
    TrussMembers big = t;
    big.members[1].force = -100000;
    ProjectMembers r = projectMembers(big);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.members.empty());
    EXPECT_TRUE(r.error.contains(t.members[1].name)) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("усилие"))) << r.error.toStdString();

    TrussMembers longBraces = t;
    longBraces.members[0].muY = 12;
    r = projectMembers(longBraces);
    EXPECT_TRUE(r.error.contains(QStringLiteral("μ"))) << r.error.toStdString();

    TrussMembers failed;
    failed.error = QStringLiteral("Ферма изменяема");
    EXPECT_EQ(projectMembers(failed).error, failed.error);

    // 99999.994 kN rounds to the field's largest value and is taken.
    TrussMembers edge = t;
    edge.members[0].force = -99999.994;
    EXPECT_TRUE(projectMembers(edge).ok());
}

// The truss of the engineers' trial: 24 m trapezoidal, 8 panels, 2.25 m at the
// supports, 1:10, q = 3.5 kPa on trusses 6 m apart, braces every 3 m. The
// batch's reader takes every member as it stands, under each design code.
TEST(TrussProject, TheBatchReaderTakesEveryMember) {
    OutlineParams p = params(Chords::Trapezoid, Web::WarrenVerticals, 24, 2.25, 8, 10);
    const Outline o = makeOutline(p).outline;
    const Solution s = solve(o, nodeLoads(o, {3.5, 6, {}}).forces);
    ASSERT_TRUE(s.ok());
    MemberOptions options;
    options.upperBraces = 3;
    options.lowerBraces = 6;
    const ProjectMembers r = projectMembers(trussMembers(o, s, options));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QJsonArray members;
    for (const QJsonObject& m : r.members)
        members.append(m);
    for (const char* norms : {batch::kNormsSnip, batch::kNormsSp, batch::kNormsSp16}) {
        const QJsonObject project{{"passport", QJsonObject{{"norms", QString::fromUtf8(norms)}}},
                                  {"members", members}};
        const batch::Loaded loaded = batch::loadProjectJson(QJsonDocument(project).toJson());
        EXPECT_TRUE(loaded.errors.empty())
            << norms << ": "
            << batch::messageTexts(loaded.errors, batch::Language::English)
                   .join('\n')
                   .toStdString();
        EXPECT_EQ(loaded.project.members.size(), r.members.size()) << norms;
    }
}

} // namespace
