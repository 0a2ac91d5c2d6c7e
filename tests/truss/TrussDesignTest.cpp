// A truss's groups designed as one section each: the row taken is, by a brute
// search over every row of the catalogue, the lightest that passes for every
// member of the group; each member then passes with it.

#include "TrussTestSupport.h"

#include "batch/BatchProject.h"
#include "batch/BatchRun.h"
#include "batch/MemberDesign.h"
#include "batch/Messages.h"
#include "catalogue/GridCells.h"
#include "catalogue/LightestSection.h"
#include "truss/TrussDesign.h"
#include "truss/TrussProject.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

using namespace truss;
using namespace truss::test;

namespace {

// The 24 m trapezoidal truss of the engineers' trial: 8 panels, 2.25 m at the
// supports, 1:10, q = 3.5 kPa, trusses 6 m apart, braces every 3 m; the web
// grouped by role.
struct Trial {
    TrussMembers truss;
    batch::Project project;
    core::DesignState passport;
    Trial(const char* norms) {
        const Outline o =
            makeOutline(params(Chords::Trapezoid, Web::WarrenVerticals, 24, 2.25, 8, 10)).outline;
        const Solution s = solve(o, nodeLoads(o, {3.5, 6, {}}).forces);
        MemberOptions options;
        options.upperBraces = 3;
        options.lowerBraces = 6;
        options.web = WebGrouping::ByRole;
        truss = trussMembers(o, s, options);
        QJsonArray members;
        for (const QJsonObject& m : projectMembers(truss).members)
            members.append(m);
        const QJsonObject file{{"passport", QJsonObject{{"norms", QString::fromUtf8(norms)}}},
                               {"members", members}};
        const batch::Loaded loaded = batch::loadProjectJson(QJsonDocument(file).toJson());
        EXPECT_TRUE(loaded.errors.empty())
            << batch::messageTexts(loaded.errors, batch::Language::English)
                   .join('\n')
                   .toStdString();
        project = loaded.project;
        batch::applyPassport(passport, project.passport);
    }
};

// The lightest row passing for every member, by taking every row for each.
int bruteLightest(const core::DesignState& passport, const std::vector<batch::Member>& members) {
    const catalogue::GridList list = members.front().grid();
    int best = -1;
    double bestMass = 0;
    for (int r = 0; r < catalogue::gridRowCount(list); ++r) {
        bool all = true;
        double mass = 0;
        for (const batch::Member& m : members) {
            core::DesignState s = passport;
            batch::applyMember(s, m);
            const catalogue::TakenRow taken =
                catalogue::takeRow(list, r, catalogue::sectionSearch(s, m.tension));
            all = all && taken.check.passes();
            mass = taken.section.massM;
        }
        if (all && (best < 0 || mass < bestMass)) {
            best = r;
            bestMass = mass;
        }
    }
    return best;
}

TEST(TrussDesign, EachGroupTakesTheLightestRowPassingForAllItsMembers) {
    for (const char* norms : {batch::kNormsSnip, batch::kNormsSp16}) {
        SCOPED_TRACE(norms);
        const Trial t(norms);
        std::vector<batch::Member> members = t.project.members;
        const std::vector<batch::Member> before = members;
        const std::vector<GroupSection> sections = applyGroupSections(t.passport, t.truss, members);
        ASSERT_EQ(sections.size(), t.truss.groups.size());
        for (const GroupSection& g : sections) {
            const MemberGroup& group = t.truss.groups[std::size_t(g.group)];
            SCOPED_TRACE(group.name.toStdString());
            std::vector<batch::Member> ofGroup;
            for (const int k : group.members)
                ofGroup.push_back(before[std::size_t(k)]);
            EXPECT_EQ(g.row, bruteLightest(t.passport, ofGroup));
            ASSERT_GE(g.row, 0); // this truss has a section for every group
            for (const int k : group.members) {
                const batch::Member& m = members[std::size_t(k)];
                EXPECT_FALSE(m.lightest);
                EXPECT_EQ(m.row, g.row);
                EXPECT_EQ(m.designation, g.designation);
                const batch::DesignedMember d = batch::designMember(t.passport, m);
                EXPECT_TRUE(d.outcome.passes) << m.name.toStdString();
                EXPECT_EQ(d.outcome.section, g.designation) << m.name.toStdString();
            }
        }
        // The chords are one section each over their whole length.
        EXPECT_EQ(t.truss.groups[0].members.size(), 8u);
        EXPECT_EQ(t.truss.groups[1].members.size(), 8u);
    }
}

TEST(TrussDesign, GroupsGivenASectionOrOfMixedCataloguesAreLeftAlone) {
    const Trial t(batch::kNormsSnip);
    std::vector<batch::Member> members = t.project.members;
    const MemberGroup& upper = t.truss.groups[0];
    const MemberGroup& lower = t.truss.groups[1];
    // The upper chord's first member given a section; the lower chord's
    // second one in pipes.
    batch::Member& given = members[std::size_t(upper.members[0])];
    given.lightest = false;
    given.designation = QStringLiteral("100 x 8");
    given.row = catalogue::findDesignation(given.grid(), given.designation);
    batch::Member& pipe = members[std::size_t(lower.members[1])];
    pipe.sectionType = core::SectionType::Pipe;
    const std::vector<batch::Member> before = members;
    const std::vector<GroupSection> sections = applyGroupSections(t.passport, t.truss, members);
    EXPECT_EQ(sections[0].row, -1);
    EXPECT_EQ(sections[1].row, -1);
    for (const MemberGroup* group : {&upper, &lower})
        for (const int k : group->members) {
            EXPECT_EQ(members[std::size_t(k)].lightest, before[std::size_t(k)].lightest);
            EXPECT_EQ(members[std::size_t(k)].row, before[std::size_t(k)].row);
        }
    EXPECT_GE(sections[2].row, 0); // the web as before
}

} // namespace
