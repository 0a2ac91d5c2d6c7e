// The tool windows through the modal seam: the φ / φe calculator, About and
// system information, the desk calculator.
#include "Child.h"
#include "FakeStepContext.h"
#include "ScriptedModal.h"
#include "tools/AboutWindow.h"
#include "tools/AboutWindowNames.h"
#include "tools/DeskCalculator.h"
#include "tools/DeskCalculatorNames.h"
#include "tools/HelpContents.h"
#include "tools/HelpEngine.h"
#include "tools/HelpWindowNames.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/PhiCalculatorWindowNames.h"
#include "tools/SystemInfo.h"
#include "tools/SystemInfoWindow.h"
#include "tools/SystemInfoWindowNames.h"
#include "tools/ToolCommands.h"
#include "TopLevelWindow.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTabWidget>

namespace {

// The help viewer, once a topic has been shown.
tools::HelpWindow* helpWindow() {
    return topLevelWindow<tools::HelpWindow>(HelpWindowNames::kWindow);
}

std::string s(const QString& text) {
    return text.toStdString();
}

// Sends a synthetic focus-out straight to the field without moving real focus; the reason decides
// whether the form counts it as leaving the field, and the default tab reason always does in these
// tests.
void leave(QWidget* field, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(field, &out);
}

// ---- φ / φe calculator -------------------------------------------------------

class FormFiTest : public ::testing::Test {
protected:
    // Declared before the form, so it exists while the form is constructed and is destroyed after
    // it; every message box or dialog the form raises goes to it, which lets tests count errors
    // and informs or check that nothing was shown.
    ScriptedModal modal;
    // Built with its default inputs (λ 60, Ry 240, first code, φ mode), so every test of the
    // fixture starts from the result 0.8049.
    tools::PhiCalculatorWindow form;

    // The result label is the only output these tests compare, always as text with four decimals.
    QString result() const { return child<QLabel>(form, PhiCalculatorWindowNames::kResult).text(); }
    QComboBox& combo(const char* name) { return child<QComboBox>(form, name); }
    QLineEdit& field(const char* name) { return child<QLineEdit>(form, name); }
    // The inputs of the φ mode, without the recomputation a change of code runs.
    void setFi(int code, const char* lambda, const char* ry) {
        // The blocker lasts until setFi returns, so the change of code computes nothing by itself;
        // callers run form.recompute() once all three inputs are set, instead of getting an
        // intermediate result from the new code with the old λ and Ry.
        const QSignalBlocker quiet(combo(PhiCalculatorWindowNames::kDesignCode));
        combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(code);
        field(PhiCalculatorWindowNames::kSlenderness).setText(QString::fromLatin1(lambda));
        field(PhiCalculatorWindowNames::kRy).setText(QString::fromLatin1(ry));
    }
};

TEST_F(FormFiTest, DefaultsGiveTheSnipValue) {
    EXPECT_EQ(s(result()), "0.8049"); // λ = 60, Ry = 240 MPa
    EXPECT_EQ(combo(PhiCalculatorWindowNames::kMode).currentIndex(), 0);
    EXPECT_EQ(combo(PhiCalculatorWindowNames::kDesignCode).currentIndex(), 0);
    // In the φ mode with the first code only λ and Ry are editable; the curve list and both φe
    // inputs are off.
    EXPECT_FALSE(combo(PhiCalculatorWindowNames::kCurve).isEnabled());
    EXPECT_FALSE(field(PhiCalculatorWindowNames::kConditionalSlenderness).isEnabled());
    EXPECT_FALSE(field(PhiCalculatorWindowNames::kEccentricity).isEnabled());
    EXPECT_TRUE(field(PhiCalculatorWindowNames::kSlenderness).isEnabled());
    EXPECT_TRUE(field(PhiCalculatorWindowNames::kRy).isEnabled());
    // Computing the defaults at construction raises no message.
    EXPECT_TRUE(modal.shown().empty());
}

TEST_F(FormFiTest, SpCodeEnablesTheCurveListAndRecomputes) {
    // An unblocked change of code runs the recomputation itself, so the result updates without a
    // call to recompute().
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(1);
    EXPECT_TRUE(combo(PhiCalculatorWindowNames::kCurve).isEnabled());
    EXPECT_EQ(s(result()), "0.8715"); // curve type 1
    const char* byCurve[] = {"0.8715", "0.8188", "0.7359"};
    // Counting down from 2 makes each step change the current item, given the list starts on item
    // 0 whose value 0.8715 was just shown, so every step fires the list's change signal.
    for (int curve = 2; curve >= 0; --curve) {
        combo(PhiCalculatorWindowNames::kCurve).setCurrentIndex(curve);
        EXPECT_EQ(s(result()), byCurve[curve]) << curve;
    }
    // The curve choice left at item 0 does not matter under SNiP: the list is disabled and the
    // default value returns.
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(0);
    EXPECT_FALSE(combo(PhiCalculatorWindowNames::kCurve).isEnabled());
    EXPECT_EQ(s(result()), "0.8049");
}

// SP 16.13330.2017, the third code of the list: φ = 1 below λ̄ = 0.6 for the curves a and b,
// curve c by the formula; above 0.6 the curves of SP 53-102-2004. Ry = 515 MPa makes
// λ̄ = λ · √(515 / 206000) = λ / 20. Expected values worked by hand from formulas (8), (9):
// λ̄ 0.5, c: δ = 9.87 · (1 − 0.04 + 0.14 · 0.5) + 0.25 = 10.4161,
// φ = 0.5 · (10.4161 − √(10.4161² − 39.48 · 0.25)) / 0.25 = 0.97016.
TEST_F(FormFiTest, Sp16CodeTakesPhiOneBelowPointSixForCurvesAAndB) {
    // ASSERT stops the test if the list is shorter, so itemText(2) and setCurrentIndex(2) are
    // never used on a missing item.
    ASSERT_EQ(combo(PhiCalculatorWindowNames::kDesignCode).count(), 3);
    EXPECT_EQ(s(combo(PhiCalculatorWindowNames::kDesignCode).itemText(2)), "СП 16.13330.2017");
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(2);
    EXPECT_TRUE(combo(PhiCalculatorWindowNames::kCurve).isEnabled());

    // λ is chosen so that λ̄ = λ / 20 with Ry 515: 10 gives 0.5, 11.8 gives 0.59 and 12.2 gives
    // 0.61, on both sides of the 0.6 bound; code 1 rows show where SP 53-102-2004 differs from SP
    // 16 at the same λ̄.
    const struct {
        int code;
        int curve; // item of ComboBox3: 0 a, 1 b, 2 c
        const char* lambda;
        const char* result;
        const char* why;
    } cases[] = {
        {2, 0, " 10.", "1.0000", "λ̄ 0.5, a: below 0.6"},
        {2, 1, " 10.", "1.0000", "λ̄ 0.5, b: below 0.6"},
        {2, 2, " 10.", "0.9702", "λ̄ 0.5, c: the formula"},
        {1, 1, " 10.", "0.9949", "λ̄ 0.5, b, SP 53-102-2004: the formula from 0.4"},
        {1, 2, " 10.", "0.9702", "λ̄ 0.5, c, SP 53-102-2004"},
        {2, 0, " 11.8", "1.0000", "λ̄ 0.59, a"},
        {2, 1, " 11.8", "1.0000", "λ̄ 0.59, b"},
        {2, 2, " 11.8", "0.9578", "λ̄ 0.59, c"},
        {2, 0, " 12.2", "0.9932", "λ̄ 0.61, a: the formula"},
        {2, 1, " 12.2", "0.9848", "λ̄ 0.61, b: the formula"},
        {2, 2, " 12.2", "0.9550", "λ̄ 0.61, c"},
    };
    for (const auto& c : cases) {
        setFi(c.code, c.lambda, "515");
        {
            // The inner braces release the blocker before the explicit recompute, so the curve
            // list emits again in the later steps of this test.
            const QSignalBlocker quiet(combo(PhiCalculatorWindowNames::kCurve));
            combo(PhiCalculatorWindowNames::kCurve).setCurrentIndex(c.curve);
        }
        // One computation per case, from code, curve, λ and Ry all already set.
        form.recompute();
        EXPECT_EQ(s(result()), c.result) << c.why;
    }
    // Well above 0.6 the two SP codes agree (the values of the SP 53-102-2004 test above).
    const char* byCurve[] = {"0.8715", "0.8188", "0.7359"};
    // λ 60 and Ry 240 are the default inputs, so SP 16 must reproduce the SP 53-102-2004 curve
    // values; recompute() is called because selecting an item that is already current emits
    // nothing.
    for (int curve = 0; curve < 3; ++curve) {
        setFi(2, "60 .", "240");
        combo(PhiCalculatorWindowNames::kCurve).setCurrentIndex(curve);
        form.recompute();
        EXPECT_EQ(s(result()), byCurve[curve]) << curve;
    }
    // Back to SNiP: the curve list is off again.
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(0);
    EXPECT_FALSE(combo(PhiCalculatorWindowNames::kCurve).isEnabled());
    EXPECT_EQ(s(result()), "0.8049");
    // A φe mode resets SP 16 to SNiP as it does SP 53-102-2004.
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(2);
    // Switching to a φe mode moves the code back to item 0 and disables it, from SP 16 just as
    // from SP.
    combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(1);
    EXPECT_EQ(combo(PhiCalculatorWindowNames::kDesignCode).currentIndex(), 0);
    EXPECT_FALSE(combo(PhiCalculatorWindowNames::kDesignCode).isEnabled());
    EXPECT_TRUE(modal.shown().empty());
}

TEST_F(FormFiTest, FieModesResetAndLockTheCode) {
    // A φe mode only reads m and λ̄, so the table values below do not depend on the code chosen
    // here.
    combo(PhiCalculatorWindowNames::kDesignCode).setCurrentIndex(1); // SP, then a φe mode
    const struct {
        int mode;
        const char* m;
        const char* lambdaBar;
        const char* result;
    } cases[] = {
        {1, " 10.", " 2.75", "0.1150"},  // table 74, midway between rows 2.5 and 3.0
        {1, "  1.", " 0.5", "0.7220"},   // table 74 cell
        {2, "  1.", " 0.5", "0.5000"},   // table 75 cell
        {2, "  0.05", " 0.3", "0.9080"}, // clamped to the first row and column
    };
    for (const auto& c : cases) {
        field(PhiCalculatorWindowNames::kEccentricity).setText(QString::fromLatin1(c.m));
        field(PhiCalculatorWindowNames::kConditionalSlenderness)
            .setText(QString::fromLatin1(c.lambdaBar));
        // The mode is set after its two inputs and recompute() follows anyway, so the shown value
        // comes from this case's m and λ̄ whatever the mode change computed.
        combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(c.mode);
        form.recompute();
        EXPECT_EQ(s(result()), c.result) << c.mode << " m=" << c.m << " λ̄=" << c.lambdaBar;
        // The code picked before the loop was SP, yet every φe mode leaves it at SNiP.
        EXPECT_EQ(combo(PhiCalculatorWindowNames::kDesignCode).currentIndex(), 0);
        // All four φ inputs must be off in either φe mode; the object name identifies a failing
        // widget.
        for (QWidget* off :
             std::initializer_list<QWidget*>{&combo(PhiCalculatorWindowNames::kDesignCode),
                                             &combo(PhiCalculatorWindowNames::kCurve),
                                             &field(PhiCalculatorWindowNames::kSlenderness),
                                             &field(PhiCalculatorWindowNames::kRy)})
            EXPECT_FALSE(off->isEnabled()) << s(off->objectName());
        EXPECT_TRUE(field(PhiCalculatorWindowNames::kEccentricity).isEnabled());
        EXPECT_TRUE(field(PhiCalculatorWindowNames::kConditionalSlenderness).isEnabled());
        // Going back to φ at the end of each case makes the next case's mode selection a real
        // change, so the reset and locking run again each time.
        combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(0);
    }
    // Back to φ: the code stays SNiP and can be chosen again.
    EXPECT_EQ(combo(PhiCalculatorWindowNames::kDesignCode).currentIndex(), 0);
    EXPECT_TRUE(combo(PhiCalculatorWindowNames::kDesignCode).isEnabled());
    EXPECT_EQ(s(result()), "0.8049");
    EXPECT_TRUE(modal.shown().empty());
}

TEST_F(FormFiTest, LeavingAFieldRecomputes) {
    field(PhiCalculatorWindowNames::kSlenderness).setText(QStringLiteral("90 ."));
    field(PhiCalculatorWindowNames::kRy).setText(QStringLiteral("230"));
    // Focus taken by a message box or another window is not leaving the field.
    leave(&field(PhiCalculatorWindowNames::kRy), Qt::ActiveWindowFocusReason);
    EXPECT_EQ(s(result()), "0.8049");
    // A mouse focus change counts as leaving: λ 90 with Ry 230 gives 0.6243.
    leave(&field(PhiCalculatorWindowNames::kRy), Qt::MouseFocusReason);
    EXPECT_EQ(s(result()), "0.6243");
    field(PhiCalculatorWindowNames::kSlenderness).setText(QStringLiteral("150."));
    // The default tab reason also recomputes: λ 150 with Ry 230 gives 0.2874.
    leave(&field(PhiCalculatorWindowNames::kSlenderness));
    EXPECT_EQ(s(result()), "0.2874");

    combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(1);
    field(PhiCalculatorWindowNames::kEccentricity).setText(QStringLiteral("  1."));
    field(PhiCalculatorWindowNames::kConditionalSlenderness).setText(QStringLiteral(" 3."));
    // Leaving a φe field computes in that mode: m 1 and λ̄ 3 give 0.4250.
    leave(&field(PhiCalculatorWindowNames::kConditionalSlenderness));
    EXPECT_EQ(s(result()), "0.4250");
}

TEST_F(FormFiTest, TextThatDoesNotConvertKeepsThePreviousResult) {
    // Empty text does not convert to a number, so recompute reports an error and leaves the label
    // as it was.
    field(PhiCalculatorWindowNames::kRy).setText(QString());
    form.recompute();
    EXPECT_EQ(s(result()), "0.8049");
    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    // The error message must contain «   », the form in which it quotes the empty Ry text.
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error)[0].contains(QStringLiteral("«   »")));

    // A field the selected mode does not use never blocks its calculation.
    modal.clear();
    // The φe mode does not read Ry, so the empty Ry field raises nothing here.
    combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(1);
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(s(result()), "0.1180"); // m = 10, λ̄ = 2.5
}

TEST_F(FormFiTest, UndefinedPhiIsRejectedAndThePreviousResultKept) {
    const struct {
        int code;
        const char* lambda;
        const char* ry;
        const char* why;
    } rejected[] = {
        {0, "  0.", "240", "λ = 0, SNiP"},
        {0, "60 .", "  0", "Ry = 0, SNiP"},
        {1, "  0.", "240", "λ = 0, SP"},
        {1, "60 .", "  0", "Ry = 0, SP"},
        {2, "  0.", "240", "λ = 0, SP 16"},
        {2, "60 .", "  0", "Ry = 0, SP 16"},
        {0, "999.99", "999", "λ̄ = 69.6, beyond the pole of the SNiP formula"},
        {0, "731.6", "999", "λ̄ = 50.95, the SNiP formula gives φ > 1"},
    };
    // Each case first restores the defaults and checks 0.8049, so the kept result is known, then
    // clears messages so only those of the rejected input are counted.
    for (const auto& c : rejected) {
        setFi(0, "60 .", "240");
        form.recompute();
        ASSERT_EQ(s(result()), "0.8049");
        modal.clear();
        setFi(c.code, c.lambda, c.ry);
        form.recompute();
        EXPECT_EQ(s(result()), "0.8049") << c.why;
        // Exactly one Inform message per rejected input, a different kind from the Error raised
        // for text that does not convert.
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform).size(), 1u) << c.why;
    }
    // Far slenderness that the formula still covers is shown.
    modal.clear();
    // λ̄ 40 lies below the rejected 50.95 and 69.6, so it is still computed.
    setFi(0, "574.4", "999"); // λ̄ = 40.0: 332 / (40² · 11)
    form.recompute();
    // Far slenderness gives a small value but is still shown, with no message.
    EXPECT_EQ(s(result()), "0.0189");
    EXPECT_TRUE(modal.shown().empty());
}

// Table 75 is complete: the region that was once missing gives values like the rest, with no
// message. Expected values worked by hand from the printed cells (rows λ̄1, λ̄2, columns m1, m2).
TEST_F(FormFiTest, LatticeTableGivesAValueEverywhere) {
    // Mode 2 is set once; each case below only changes m and λ̄ and recomputes.
    combo(PhiCalculatorWindowNames::kMode).setCurrentIndex(2);
    const struct {
        const char* m;
        const char* lambdaBar;
        const char* result;
    } cases[] = {
        {"  5.5", " 9.", "0.0640"},      // cell (9, 5.5) = 64
        {"  3.", " 5.2", "0.1442"},      // 149 − 0.4·(149 − 137) = 144.2
        {"  0.3", " 9.5", "0.1033"},     // rows 113.2 and 93.4, midway: 103.3
        {"  6.2", "13.7", "0.0392"},     // rows 40.6 and 38.6, u = 0.7: 39.2
        {" 20.", "14.", "0.0250"},       // last cell
        {"999.999", "99.999", "0.0250"}, // beyond the table: its last cell
    };
    for (const auto& c : cases) {
        field(PhiCalculatorWindowNames::kEccentricity).setText(QString::fromLatin1(c.m));
        field(PhiCalculatorWindowNames::kConditionalSlenderness)
            .setText(QString::fromLatin1(c.lambdaBar));
        form.recompute();
        EXPECT_EQ(s(result()), c.result) << "m=" << c.m << " λ̄=" << c.lambdaBar;
    }
    EXPECT_TRUE(modal.shown().empty());
}

TEST(FormFiCreation, RunsTheStartUpCheckBeforeTheFirstResult) {
    // Counts calls of the start-up check over both windows.
    int calls = 0;
    {
        // The second argument is the start-up check; when it returns false the window reports
        // creationRefused() and computes nothing, leaving the result label empty.
        tools::PhiCalculatorWindow refused(nullptr, [&calls] {
            ++calls;
            return false;
        });
        EXPECT_TRUE(refused.creationRefused());
        EXPECT_TRUE(child<QLabel>(refused, PhiCalculatorWindowNames::kResult).text().isEmpty());
    }
    {
        // A check returning true lets the window compute its defaults as usual.
        tools::PhiCalculatorWindow passed(nullptr, [&calls] {
            ++calls;
            return true;
        });
        EXPECT_FALSE(passed.creationRefused());
        EXPECT_EQ(s(child<QLabel>(passed, PhiCalculatorWindowNames::kResult).text()), "0.8049");
    }
    // A total of two over both windows matches one call of the check per construction.
    EXPECT_EQ(calls, 2);
}

// ---- About and system information --------------------------------------------

class FixedSystem : public tools::SystemInfoSource {
public:
    // Fixed facts, so the window's grid has a known content to compare.
    tools::SystemFacts system() const override {
        tools::SystemFacts f;
        f.memoryLoad = 45;
        // 4 GiB in bytes; the grid shows it divided by 1024, so 4096·1024·1024 / 1024 gives
        // 4,194,304 Kb.
        f.totalMemoryBytes = 4096ull * 1024 * 1024;
        f.osVersion = QStringLiteral("6.1.0.0");
        f.platform = QStringLiteral("Linux (Debian GNU/Linux 12 (bookworm))");
        f.osFolder = QStringLiteral("/usr");
        f.systemFolder = QStringLiteral("/usr/lib/x86_64-linux-gnu");
        f.currentFolder = QStringLiteral("/home/engineer/trusses");
        f.computerName = QStringLiteral("workstation");
        f.userName = QStringLiteral("engineer");
        return f;
    }
    // Two volumes in this order fix the drive list's items: "/" first, the removable one second.
    QList<tools::VolumeFacts> volumes() const override {
        return {volume(QStringLiteral("/")), volume(QStringLiteral("/media/floppy"))};
    }
    // Only "/" has full facts; any other root keeps the default fields, which the grid shows as
    // zero sizes, an empty name and "0-".
    tools::VolumeFacts volume(const QString& root) const override {
        tools::VolumeFacts v;
        v.rootPath = root;
        if (root == QLatin1String("/")) {
            v.kind = tools::DriveKind::Fixed;
            v.totalBytes = 1234567890;
            v.freeBytes = 987654;
            v.name = QStringLiteral("root");
            v.serial = 0x00ABCDEF;
        } else {
            v.kind = tools::DriveKind::Removable; // no medium
        }
        return v;
    }
};

class SystemInfoWindowTest : public ::testing::Test {
protected:
    // setSystemInfoSource returns the earlier source, which TearDown restores so later tests do
    // not read these fixed facts.
    void SetUp() override { previous_ = tools::setSystemInfoSource(&fixed_); }
    void TearDown() override { tools::setSystemInfoSource(previous_); }

    // cell takes the column before the row; row 0 holds the captions, so values run from row 1 up
    // to rowCount() inclusive.
    QStringList column1(const QTableWidget* grid) const {
        QStringList values;
        for (int row = 1; row <= grid->rowCount(); ++row)
            values << tools::SystemInfoWindow::cell(grid, 1, row);
        return values;
    }

    // A text with "," standing for the regional thousands separator.
    static QString grouped(const char* text) {
        // Makes expectations hold in any locale: "987,654 bytes" becomes 987, then the regional
        // separator, then "654 bytes".
        return QString::fromLatin1(text).replace(QLatin1Char(','), tools::regionalGroupSeparator());
    }

    FixedSystem fixed_;
    const tools::SystemInfoSource* previous_ = nullptr;
};

TEST_F(SystemInfoWindowTest, ShowsTheGatheredFacts) {
    // Built after SetUp, so it gathers its facts from FixedSystem.
    tools::SystemInfoWindow info;
    // The window opens on the system tab.
    EXPECT_EQ(child<QTabWidget>(info, SystemInfoWindowNames::kTabs).currentWidget(),
              &child<QWidget>(info, SystemInfoWindowNames::kSystemTab));
    EXPECT_EQ(s(tools::SystemInfoWindow::cell(
                  &child<QTableWidget>(info, SystemInfoWindowNames::kSystemGrid), 0, 0)),
              "Ресурс");
    EXPECT_EQ(s(tools::SystemInfoWindow::cell(
                  &child<QTableWidget>(info, SystemInfoWindowNames::kSystemGrid), 1, 0)),
              "Значение");
    // The memory load is shown as a percentage and the total memory in grouped Kb; the other facts
    // appear verbatim, in the order system() fills them.
    EXPECT_EQ(
        column1(&child<QTableWidget>(info, SystemInfoWindowNames::kSystemGrid)),
        QStringList({QStringLiteral("45%"), grouped("4,194,304 Kb"), QStringLiteral("6.1.0.0"),
                     QStringLiteral("Linux (Debian GNU/Linux 12 (bookworm))"),
                     QStringLiteral("/usr"), QStringLiteral("/usr/lib/x86_64-linux-gnu"),
                     QStringLiteral("/home/engineer/trusses"), QStringLiteral("workstation"),
                     QStringLiteral("engineer")}));
    // Building the window records the facts it gathered, readable afterwards through
    // recordedSystemFacts().
    EXPECT_EQ(tools::recordedSystemFacts().computerName, QStringLiteral("workstation"));

    // One item per volume, the root followed by the volume name in brackets.
    EXPECT_EQ(child<QComboBox>(info, SystemInfoWindowNames::kDrives).count(), 2);
    EXPECT_EQ(s(child<QComboBox>(info, SystemInfoWindowNames::kDrives).itemText(0)), "/ [root]");
    // The first item's grid: total and free bytes grouped, then the name, the serial text and the
    // drive kind.
    EXPECT_EQ(column1(&child<QTableWidget>(info, SystemInfoWindowNames::kDriveGrid)),
              QStringList({grouped("1,234,567,890 bytes"), grouped("987,654 bytes"),
                           QStringLiteral("root"), QStringLiteral("ABCD-EF"),
                           QStringLiteral("Жестский диск")}));

    child<QComboBox>(info, SystemInfoWindowNames::kDrives)
        .setCurrentIndex(1); // a drive without a medium
    // A volume without facts still fills every row: sizes under a thousand need no separator, and
    // the name stays empty.
    EXPECT_EQ(column1(&child<QTableWidget>(info, SystemInfoWindowNames::kDriveGrid)),
              QStringList({QStringLiteral("0 bytes"), QStringLiteral("0 bytes"), QString(),
                           QStringLiteral("0-"), QStringLiteral("Дисковод")}));
}

TEST_F(SystemInfoWindowTest, AboutOpensSystemInformationOnlyWhenLeftWithCancel) {
    tools::PhiCalculatorWindow phi;
    tools::AboutWindow about;
    tools::SystemInfoWindow info;
    const struct {
        const char* how;
        ScriptedModal::DialogAction leave;
        bool systemInfoShown;
    } cases[] = {
        {"OK",
         [](QDialog& d) {
             child<QPushButton>(d, AboutWindowNames::kOkButton).click();
             return d.result();
         },
         false},
        {"Системная информация",
         [](QDialog& d) {
             child<QPushButton>(d, AboutWindowNames::kSystemInfoButton).click();
             return d.result();
         },
         true},
        {"title-bar close box",
         [](QDialog& d) {
             d.show();
             d.close();
             return d.result();
         },
         true},
    };
    for (const auto& c : cases) {
        // A fresh ScriptedModal per case, so dialogs() lists only the dialogs that case opened.
        ScriptedModal modal;
        modal.onDialog(AboutWindowNames::kWindow, c.leave);
        // The system window's script is registered only when it is expected to open; acceptDialog
        // then closes it.
        if (c.systemInfoShown)
            modal.onDialog(SystemInfoWindowNames::kWindow, acceptDialog);
        FakeStepContext context;
        // onAbout runs the About dialog modally through the seam and, depending on its result, the
        // system information dialog after it.
        tools::ToolCommands(context, phi, about, info).onAbout();
        const QStringList expected = c.systemInfoShown ? QStringList{AboutWindowNames::kWindow,
                                                                     SystemInfoWindowNames::kWindow}
                                                       : QStringList{AboutWindowNames::kWindow};
        // The order matters: About first, then system information.
        EXPECT_EQ(modal.dialogs(), expected) << c.how;
    }
}

TEST(AboutWindow, NamesTheVersionAndTheDesignCode) {
    tools::AboutWindow about;
    EXPECT_EQ(s(about.windowTitle()), "О программе...");
    EXPECT_EQ(s(child<QLabel>(about, AboutWindowNames::kVersion).text()), "Kelvor - v.7.1.0.0");
    const QStringList lines = child<QPlainTextEdit>(about, AboutWindowNames::kCredits)
                                  .toPlainText()
                                  .split(QLatin1Char('\n'));
    // The line is found by its exact text, trailing space included; indexOf returns −1 when it is
    // absent, and ASSERT_GE stops the test before the next line is read.
    const int at = int(lines.indexOf(QStringLiteral("Расчет производится в соответствии со ")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(s(lines.value(at + 1)), "СНиП II-23-81* \"Стальные конструкции\"");
}

// ---- Help ---------------------------------------------------------------------

TEST(ToolWindowsHelp, F1OpensTheWindowsTopic) {
    tools::PhiCalculatorWindow fi;
    tools::AboutWindow about;
    const struct {
        QWidget* window;
        int context;
    } cases[] = {{&fi, 14}, {&about, 19}};
    for (const auto& c : cases) {
        // Searches the window's shortcuts for F1; if several match, the last one found is used.
        QShortcut* f1 = nullptr;
        for (QShortcut* shortcut : c.window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(Qt::Key_F1))
                f1 = shortcut;
        ASSERT_NE(f1, nullptr) << s(c.window->objectName());
        // Emitting activated directly runs the shortcut's action without a key event or focus.
        emit f1->activated();
        ASSERT_NE(helpWindow(), nullptr);
        // A non-empty topic keeps the equality below from passing on two empty strings.
        EXPECT_FALSE(tools::helpTopicForContext(c.context).isEmpty());
        EXPECT_EQ(helpWindow()->currentTopicId(), tools::helpTopicForContext(c.context))
            << c.context;
    }
    // Deleted so that no help window stays open for later tests.
    delete helpWindow();
}

// ---- Desk calculator -----------------------------------------------------------

// A key of the desk calculator by its caption ("7", "+", "CE", ...).
QPushButton& key(tools::DeskCalculator& calc, const char* caption) {
    // Captions are matched exactly, as UTF-8; the first key found with that caption is returned.
    for (QPushButton* b : calc.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(caption))
            return *b;
    // A missing key fails the test with its caption named instead of returning a dangling
    // reference.
    throw MissingChild(std::string("no key ") + caption);
}

TEST(DeskCalculatorWindow, ButtonsAndKeyboard) {
    tools::DeskCalculator calc;
    for (const char* caption : {"1", "2", "+", "3"})
        key(calc, caption).click();
    // Before "=" the pending line shows the left operand and the operator, while 3 is being typed.
    EXPECT_EQ(s(calc.pendingText()), "12 +");
    key(calc, "=").click();
    // "=" completes 12 + 3.
    EXPECT_EQ(s(calc.displayText()), "15");

    const struct {
        int key;
        const char* text;
    } keys[] = {
        {Qt::Key_7, "7"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_6, "6"}, {Qt::Key_Return, "\r"}};
    // Each key is a KeyPress carrying its text; Return with "\r" completes 7 · 6 like "=", giving
    // 42.
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text));
        QCoreApplication::sendEvent(&calc, &press);
    }
    EXPECT_EQ(s(calc.displayText()), "42");
    // An F9 press changes the sign of the displayed value: 42 becomes −42.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QCoreApplication::sendEvent(&calc, &backspace);
    EXPECT_EQ(s(calc.displayText()), "-42");
}

TEST(DeskCalculatorWindow, OpensModallyWithNothingPassed) {
    ScriptedModal modal;
    // The script runs while the calculator is open: its display must start at 0, then acceptDialog
    // closes it.
    modal.onDialog(DeskCalculatorNames::kWindow, [](QDialog& d) {
        EXPECT_EQ(s(static_cast<tools::DeskCalculator&>(d).displayText()), "0");
        return acceptDialog(d);
    });
    // Opened with no parent.
    tools::showDeskCalculator(nullptr);
    // Exactly one dialog, the calculator, is opened.
    EXPECT_EQ(modal.dialogs(), QStringList{DeskCalculatorNames::kWindow});
}

} // namespace
