#include "core/DesignState.h"
#include "core/MemberWorkflow.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignState, DefaultsAreRealDesignValues) {
    const DesignState ds;
    EXPECT_EQ(ds.ModulE, 206000);
    EXPECT_EQ(ds.Ry, 230.0);
    EXPECT_EQ(ds.SteelName.str(), QStringLiteral("C235"));
    EXPECT_EQ(ds.GammaN, 1.0);
    EXPECT_EQ(ds.GammaC, 1.0);
    EXPECT_EQ(ds.Gibkost, 90.0);
    EXPECT_EQ(ds.FileName.str(), QStringLiteral("Noname"));
    EXPECT_FALSE(ds.SortOk);
    EXPECT_EQ(ds.LandaType, 0);
    EXPECT_EQ(ds.SechType, 0);
    EXPECT_EQ(ds.NormIndex, 0);
    EXPECT_TRUE(ds.Nazvanie.isEmpty());
    EXPECT_TRUE(ds.TabFileName.isEmpty());
}

TEST(DesignState, BoundedFieldsCutAndAFreshValueHasTheDefaults) {
    DesignState ds;
    ds.Ry = 350;
    ds.Nazvanie = QString(70, QChar(u'Ж'));
    ds.SechName = QString(61, QLatin1Char('x'));
    ds.Normy = QStringLiteral("СНиП II-23-81* и ещё текст");
    EXPECT_EQ(ds.Nazvanie.size(), 50);
    EXPECT_EQ(ds.SechName.size(), 60);
    EXPECT_EQ(ds.Normy.size(), 20);
    ds = DesignState{};
    EXPECT_EQ(ds.Ry, 230.0);
    EXPECT_TRUE(ds.Nazvanie.isEmpty());
}

// A member of the windows starts a new project whose files are created anew.
TEST(MemberWorkflow, StartsANewProject) {
    const MemberWorkflow w;
    EXPECT_TRUE(w.newProject);
    EXPECT_FALSE(w.appendReport);
    EXPECT_EQ(w.state.Ry, 230.0);
}

} // namespace
