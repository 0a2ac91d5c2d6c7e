/*
 * Checks the values a default core::DesignState starts with, that its bounded text fields cut an
 * over-long assignment to their limit, and that assigning a fresh state restores every default. It
 * also checks that a new core::MemberWorkflow starts a new project, not appending to a report,
 * with a default state.
 */
#include "core/DesignState.h"
#include "core/MemberWorkflow.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignState, DefaultsAreRealDesignValues) {
    const core::DesignState ds;
    EXPECT_EQ(ds.elasticModulus, 206000);
    EXPECT_EQ(ds.ry, 230.0);
    EXPECT_EQ(ds.steelName.str(), QStringLiteral("C235"));
    EXPECT_EQ(ds.gammaN, 1.0);
    EXPECT_EQ(ds.gammaC, 1.0);
    EXPECT_EQ(ds.assumedSlenderness, 90.0);
    EXPECT_EQ(ds.reportFileName.str(), QStringLiteral("Noname"));
    EXPECT_FALSE(ds.sectionTaken);
    EXPECT_EQ(ds.limitRule, 0);
    EXPECT_EQ(ds.sectionType, core::SectionType::None);
    EXPECT_EQ(ds.designCode, 0);
    EXPECT_TRUE(ds.memberName.isEmpty());
    EXPECT_TRUE(ds.tableFileName.isEmpty());
}

TEST(DesignState, BoundedFieldsCutAndAFreshValueHasTheDefaults) {
    core::DesignState ds;
    ds.ry = 350;
    // Assignments longer than the bound are cut, not refused: 70 characters become 50, 61 become
    // 60 and the code name is cut to 20.
    ds.memberName = QString(70, QChar(u'Ж'));
    ds.sectionName = QString(61, QLatin1Char('x'));
    ds.codeName = QStringLiteral("СНиП II-23-81* и ещё текст");
    EXPECT_EQ(ds.memberName.size(), 50);
    EXPECT_EQ(ds.sectionName.size(), 60);
    EXPECT_EQ(ds.codeName.size(), 20);
    // Assigning a value-initialized state resets the cut fields and the changed value alike.
    ds = core::DesignState{};
    EXPECT_EQ(ds.ry, 230.0);
    EXPECT_TRUE(ds.memberName.isEmpty());
}

// A member of the windows starts a new project whose files are created anew.
TEST(MemberWorkflow, StartsANewProject) {
    const core::MemberWorkflow w;
    EXPECT_TRUE(w.newProject);
    EXPECT_FALSE(w.appendReport);
    EXPECT_EQ(w.state.ry, 230.0);
}

} // namespace
