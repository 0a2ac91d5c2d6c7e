// The steel takeoff on a hand-summed fixture: groups, their order, subtotals
// by family and grade, the total, the CSV, and which members count.

#include "batch/SteelTakeoff.h"
#include "batch/BatchRun.h"
#include "core/DesignState.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace batch;

// Family keys come from the section type and the catalogue variant, so welded and seamless pipes
// are two families. The cases below compare against these strings.
const QString kEqual = takeoffFamily(core::SectionType::EqualAnglesT, core::SortDefault);
const QString kTee = takeoffFamily(core::SectionType::Tee, core::SortDefault);
const QString kWelded = takeoffFamily(core::SectionType::Pipe, core::SortPipesWeldedFull);
const QString kSeamless = takeoffFamily(core::SectionType::Pipe, core::SortPipesSeamless);

// Members of a small truss, in project order (masses are the members' steel
// masses: both angles of a pair).
const std::vector<TakeoffItem> kItems = {
    {kSeamless, "57 x 3", "", 3.9, 15.62}, {kEqual, "100 x 7", "C245", 2.85, 61.56},
    {kEqual, "90 x 9", "C245", 3.0, 73.2}, {kTee, "20ШТ1", "C345", 6.0, 135.6},
    {kEqual, "90 x 9", "C345", 3.0, 73.2}, {kEqual, "90 x 9", "C245", 2.5, 61.0},
};

TEST(SteelTakeoff, GroupsSubtotalsAndTotalAddUpByHand) {
    const Takeoff t = steelTakeoff(kItems);
    struct Expected {
        QString family, designation, steel;
        int members;
        double lengthM, massKg;
    };
    // Families in the order of the section types; designations by their
    // numbers (90 before 100); grades by name.
    const Expected groups[] = {
        {kEqual, "90 x 9", "C245", 2, 5.5, 134.2},   {kEqual, "90 x 9", "C345", 1, 3.0, 73.2},
        {kEqual, "100 x 7", "C245", 1, 2.85, 61.56}, {kTee, "20ШТ1", "C345", 1, 6.0, 135.6},
        {kSeamless, "57 x 3", "", 1, 3.9, 15.62},
    };
    // ASSERT, so the indexing below never goes past the groups found.
    ASSERT_EQ(t.groups.size(), std::size(groups));
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        // Tags each failure with the group index it came from.
        SCOPED_TRACE(i);
        EXPECT_EQ(t.groups[i].family, groups[i].family);
        EXPECT_EQ(t.groups[i].designation, groups[i].designation);
        EXPECT_EQ(t.groups[i].steel, groups[i].steel);
        EXPECT_EQ(t.groups[i].members, groups[i].members);
        // A tolerance instead of equality, because the lengths and masses are sums of doubles.
        EXPECT_NEAR(t.groups[i].lengthM, groups[i].lengthM, 1e-9);
        EXPECT_NEAR(t.groups[i].massKg, groups[i].massKg, 1e-9);
    }
    // 134.2 + 73.2 + 61.56 = 268.96; 135.6; 15.62.
    ASSERT_EQ(t.byFamily.size(), 3u);
    // Equal angles come first with 2 + 1 + 1 = 4 members, then the tee, then the seamless pipe.
    EXPECT_EQ(t.byFamily[0].key, kEqual);
    EXPECT_EQ(t.byFamily[0].members, 4);
    EXPECT_NEAR(t.byFamily[0].massKg, 268.96, 1e-9);
    EXPECT_NEAR(t.byFamily[1].massKg, 135.6, 1e-9);
    EXPECT_NEAR(t.byFamily[2].massKg, 15.62, 1e-9);
    // Typed Ry (""), C245: 134.2 + 61.56 = 195.76, C345: 73.2 + 135.6 = 208.8.
    ASSERT_EQ(t.bySteel.size(), 3u);
    // The pipe has no grade name (a typed Ry), and its empty key sorts before C245 and C345.
    EXPECT_EQ(t.bySteel[0].key, QString());
    EXPECT_NEAR(t.bySteel[0].massKg, 15.62, 1e-9);
    EXPECT_EQ(t.bySteel[1].key, QStringLiteral("C245"));
    EXPECT_EQ(t.bySteel[1].members, 3);
    EXPECT_NEAR(t.bySteel[1].massKg, 195.76, 1e-9);
    EXPECT_EQ(t.bySteel[2].key, QStringLiteral("C345"));
    EXPECT_NEAR(t.bySteel[2].massKg, 208.8, 1e-9);
    // All 6 items are counted, with 268.96 + 135.6 + 15.62 = 420.18 kg in total.
    EXPECT_EQ(t.members, 6);
    EXPECT_NEAR(t.totalKg, 420.18, 1e-9);
}

// One line per group in the groups' order, after a fixed header. Length is written with three
// decimals and mass rounded to one (61.56 → 61.6, 15.62 → 15.6). An empty steel leaves an empty
// cell, and no subtotal or total lines are written.
TEST(SteelTakeoff, CsvHasOneLinePerGroupAndNoTotals) {
    const QByteArray expected =
        "family,designation,steel,members,length_m,mass_kg\n"
        "Уголки равнополочные ГОСТ 8509-93,90 x 9,C245,2,5.500,134.2\n"
        "Уголки равнополочные ГОСТ 8509-93,90 x 9,C345,1,3.000,73.2\n"
        "Уголки равнополочные ГОСТ 8509-93,100 x 7,C245,1,2.850,61.6\n"
        "Тавры ГОСТ 26020-83,20ШТ1,C345,1,6.000,135.6\n"
        "Трубы бесшовные горячедеформированные ГОСТ 8732-78,57 x 3,,1,3.900,15.6\n";
    EXPECT_EQ(takeoffCsv(steelTakeoff(kItems)), expected);
}

// A field holding a comma or a quote is wrapped in quotes, with its inner quotes doubled.
TEST(SteelTakeoff, CsvQuotesFieldsWithCommasOrQuotes) {
    const Takeoff t = steelTakeoff({{QStringLiteral("A, \"B\""), "1", "C245", 1, 1}});
    EXPECT_EQ(takeoffCsv(t), QByteArray("family,designation,steel,members,length_m,mass_kg\n"
                                        "\"A, \"\"B\"\"\",1,C245,1,1.000,1.0\n"));
}

// No items give no groups, a zero total and a CSV that is just the header.
TEST(SteelTakeoff, EmptyProjectHasTheHeaderOnly) {
    const Takeoff t = steelTakeoff({});
    EXPECT_TRUE(t.groups.empty());
    EXPECT_EQ(t.totalKg, 0);
    EXPECT_EQ(takeoffCsv(t), QByteArray("family,designation,steel,members,length_m,mass_kg\n"));
}

// Only the members written to the report count; the length comes from the
// member (mm → m), the mass is the member's steel mass.
TEST(SteelTakeoff, ItemsAreTheMembersWrittenToTheReport) {
    // takeoffItems pairs project.members[i] with result.members[i] and keeps only the written
    // ones, in project order. The family comes from the project's section type and variant, the
    // designation from the result's section, the steel from the project, the length from
    // millimetres divided by 1000, and the mass from the result.
    Project project;
    project.members.resize(3);
    project.members[0].sectionType = core::SectionType::EqualAnglesCross;
    project.members[0].length = 2850;
    project.members[0].steelName = QStringLiteral("C245");
    project.members[1].sectionType = core::SectionType::Pipe;
    project.members[1].catalogueVariant = core::SortPipesSeamless;
    project.members[1].length = 3900;
    project.members[2].sectionType = core::SectionType::Tee;
    project.members[2].length = 6000;
    RunResult result;
    result.members.resize(3);
    // (written, section, steel mass)
    const std::tuple<bool, const char*, double> outcomes[] = {
        {true, "90 x 9", 61.0},  // written although it fails
        {false, "57 x 3", 15.6}, // left out of the files
        {true, "20ШТ1", 135.6}};
    // Fills the written flag, the chosen section and the steel mass from the table above.
    for (std::size_t i = 0; i < 3; ++i) {
        result.members[i].written = std::get<0>(outcomes[i]);
        result.members[i].section = QString::fromUtf8(std::get<1>(outcomes[i]));
        result.members[i].mass = std::get<2>(outcomes[i]);
    }
    const std::vector<TakeoffItem> items = takeoffItems(project, result);
    // The unwritten pipe is dropped, leaving the angle pair and the tee.
    ASSERT_EQ(items.size(), 2u);
    // The member is EqualAnglesCross, yet its family equals kEqual, which is built from
    // EqualAnglesT.
    EXPECT_EQ(items[0].family, kEqual);
    EXPECT_EQ(items[0].designation, QStringLiteral("90 x 9"));
    EXPECT_EQ(items[0].steel, QStringLiteral("C245"));
    // 2850 mm / 1000 = 2.85 m.
    EXPECT_DOUBLE_EQ(items[0].lengthM, 2.85);
    EXPECT_DOUBLE_EQ(items[0].massKg, 61.0);
    // The tee has no variant set, so its family is the one built with SortDefault.
    EXPECT_EQ(items[1].family, kTee);
    EXPECT_DOUBLE_EQ(items[1].lengthM, 6.0);
}

} // namespace
