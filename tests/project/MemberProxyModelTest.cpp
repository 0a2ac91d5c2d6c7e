// The member table as the engineer sorts and filters it, on the small fixture
// (В1 250 kN, Р2 120 kN, Т1 600 kN, С1 400 kN; В1 and Р2 pass, С1's explicit
// 63 x 5 fails, no tee holds Т1's stem): numbers sort as numbers and before texts, names in Russian
// order with their numbers read as numbers, empty cells last in either order,
// equal cells in the project's order, the third click back to the project's
// order; "только не проходящие" keeps the failing and the undesigned rows. A
// failing member's whole row is tinted; its sort values are what it shows.

#include "project/MemberProxyModel.h"
#include "core/DesignState.h"
#include "project/DesignSeam.h"
#include "project/ProjectModel.h"
#include "ProjectTestSupport.h"

#include <gtest/gtest.h>
#include <QBrush>
#include <QColor>

namespace {

using namespace project;
using namespace project_test;

class MemberProxyModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setDesigner(batchDesignEngine().design);
        ASSERT_TRUE(model.load(readAll(fixture("small.json"))).isEmpty());
        proxy.setSourceModel(&model);
    }

    // The names down the table as it shows them.
    QStringList names() const {
        QStringList list;
        for (int r = 0; r < proxy.rowCount(); ++r)
            list << proxy.index(r, ColName).data().toString();
        return list;
    }
    void rename(int row, const QString& name) {
        ASSERT_TRUE(model.setData(model.index(row, ColName), name));
    }

    ProjectModel model;
    MemberProxyModel proxy;
};

TEST_F(MemberProxyModelTest, ColumnsSortByWhatTheyShow) {
    ASSERT_TRUE(model.setData(model.index(0, ColLatticeForce), "100"));
    ASSERT_TRUE(model.setData(model.index(2, ColLatticeForce), "50"));
    struct Case {
        const char* what;
        int column;
        Qt::SortOrder order;
        QStringList names;
    };
    const Case cases[] = {
        {"forces up", ColForce, Qt::AscendingOrder, {"Р2", "В1", "С1", "Т1"}},
        {"forces down", ColForce, Qt::DescendingOrder, {"Т1", "С1", "В1", "Р2"}},
        // "120" and "400" are numbers, the rule "180 − 60α" a text: numbers
        // first; В1 and С1 show the same text and keep the project's order.
        {"limits up: numbers, then texts", ColLimit, Qt::AscendingOrder, {"Т1", "Р2", "В1", "С1"}},
        // Р2 and С1 have no lattice force: last both ways.
        {"empty cells last going up",
         ColLatticeForce,
         Qt::AscendingOrder,
         {"Т1", "В1", "Р2", "С1"}},
        {"empty cells last going down",
         ColLatticeForce,
         Qt::DescendingOrder,
         {"В1", "Т1", "Р2", "С1"}},
        // растяжение before сжатие; the three in compression in their order.
        {"equal texts keep the project's order",
         ColKind,
         Qt::AscendingOrder,
         {"Р2", "В1", "Т1", "С1"}},
        // γn 0.95 for Р2, 1 for the others.
        {"equal numbers keep the project's order",
         ColGammaN,
         Qt::DescendingOrder,
         {"В1", "Т1", "С1", "Р2"}},
    };
    for (const Case& c : cases) {
        proxy.sort(c.column, c.order);
        EXPECT_EQ(names(), c.names) << c.what;
    }
    proxy.sort(-1);
    EXPECT_EQ(names(), QStringList({"В1", "Р2", "Т1", "С1"})) << "the project's order";
}

TEST_F(MemberProxyModelTest, NamesSortInRussianWithTheirNumbersAsNumbers) {
    rename(0, "В10");
    rename(1, "в2");
    rename(2, "Н1");
    rename(3, "В1");
    proxy.sort(ColName, Qt::AscendingOrder);
    EXPECT_EQ(names(), QStringList({"В1", "в2", "В10", "Н1"}));
}

TEST_F(MemberProxyModelTest, ASortedTableFollowsAnEditAndTheResults) {
    // Masses as kelvor-batch designs them: В1 47.5 kg, С1 28.9, Р2 15.6, Т1
    // without a section last.
    proxy.sort(ColSteelMass, Qt::DescendingOrder);
    EXPECT_EQ(names(), QStringList({"В1", "С1", "Р2", "Т1"}));
    // Т1 as a pipe gets a section: the table takes it among the masses.
    ASSERT_TRUE(
        model.setData(model.index(2, ColSectionType), sectionTypeName(core::SectionType::Pipe)));
    ASSERT_FALSE(model.index(2, ColSteelMass).data().toString().isEmpty());
    EXPECT_NE(names().back(), "Т1");
    for (int r = 1; r < proxy.rowCount(); ++r)
        EXPECT_GE(proxy.index(r - 1, ColSteelMass).data(ProjectModel::SortRole).toDouble(),
                  proxy.index(r, ColSteelMass).data(ProjectModel::SortRole).toDouble())
            << names().join(' ').toStdString();
    // An edited force takes its member to its place.
    proxy.sort(ColForce, Qt::AscendingOrder);
    ASSERT_TRUE(model.setData(model.index(2, ColForce), "100")); // Т1
    EXPECT_EQ(names(), QStringList({"Т1", "Р2", "В1", "С1"}));
}

TEST_F(MemberProxyModelTest, OnlyTheFailingAndTheUndesignedWhenAsked) {
    proxy.setFailingOnly(true);
    EXPECT_EQ(names(), QStringList({"Т1", "С1"}));
    // 500 kN through Р2's explicit 57 x 3: σ far above Ry·γc.
    ASSERT_TRUE(model.setData(model.index(1, ColForce), "500"));
    EXPECT_EQ(model.index(1, ColVerdict).data().toString(), "не проходит");
    EXPECT_EQ(names(), QStringList({"Р2", "Т1", "С1"}));
    // A member not yet designed is not known to pass.
    model.holdDesign();
    ASSERT_TRUE(model.setData(model.index(0, ColForce), "260"));
    EXPECT_EQ(names(), QStringList({"В1", "Р2", "Т1", "С1"}));
    model.releaseDesign();
    EXPECT_EQ(names(), QStringList({"Р2", "Т1", "С1"}));
    proxy.setFailingOnly(false);
    EXPECT_EQ(names(), QStringList({"В1", "Р2", "Т1", "С1"}));
}

TEST_F(MemberProxyModelTest, AFailingMembersWholeRowIsTinted) {
    ASSERT_EQ(model.index(3, ColVerdict).data().toString(), "не проходит");
    ASSERT_EQ(model.index(0, ColVerdict).data().toString(), "проходит");
    const QVariant tint = model.index(3, ColName).data(Qt::BackgroundRole);
    ASSERT_TRUE(tint.isValid());
    const QColor red = tint.value<QBrush>().color();
    EXPECT_GT(red.red(), red.green());
    EXPECT_GT(red.red(), red.blue());
    EXPECT_GT(red.lightness(), 200) << "a light tint: the texts stay readable";
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(model.index(3, c).data(Qt::BackgroundRole), tint) << columnTitle(c).toStdString();
        EXPECT_NE(model.index(0, c).data(Qt::BackgroundRole), tint) << columnTitle(c).toStdString();
    }
    EXPECT_FALSE(model.index(0, ColForce).data(Qt::BackgroundRole).isValid())
        << "a passing member's inputs on the table's own background";
    // A member that is not designed is not tinted.
    model.holdDesign();
    ASSERT_TRUE(model.setData(model.index(3, ColForce), "410"));
    EXPECT_NE(model.index(3, ColName).data(Qt::BackgroundRole), tint);
    model.releaseDesign();
    EXPECT_EQ(model.index(3, ColName).data(Qt::BackgroundRole), tint);
}

TEST_F(MemberProxyModelTest, ASortValueIsTheNumberShownElseTheText) {
    struct Case {
        int row;
        int column;
        QVariant value;
    };
    const Case cases[] = {
        {0, ColForce, 250.0},
        {0, ColGammaC, 0.95},
        {1, ColMuX, 0.8},
        {0, ColName, QStringLiteral("В1")},
        {1, ColSteel, QStringLiteral("Ry = 240")},
        {0, ColLimit, QStringLiteral("180 − 60α")},
        {1, ColLimit, 400.0},
        {1, ColAssumedSlenderness, QStringLiteral("—")},
        {1, ColLatticeForce, QVariant()},
        {3, ColTaken, QStringLiteral("63 x 5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.index(c.row, c.column).data(ProjectModel::SortRole), c.value)
            << c.row << " " << columnTitle(c.column).toStdString();
    // Every result that shows a number sorts by that number.
    for (int row = 0; row < model.memberCount(); ++row)
        for (int c = ColSteelMass; c < ColumnCount; ++c) {
            bool number = false;
            const double shown = model.index(row, c).data().toString().toDouble(&number);
            if (number) {
                EXPECT_EQ(model.index(row, c).data(ProjectModel::SortRole), QVariant(shown))
                    << row << " " << columnTitle(c).toStdString();
            }
        }
}

} // namespace
