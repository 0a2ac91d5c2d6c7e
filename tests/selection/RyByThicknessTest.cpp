// The Ry step of the selection: Ry by the rolled thickness in both modes,
// through the modal seam.
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RyByThicknessDialog.h"
#include "catalogue/RyByThicknessDialogNames.h"
#include "Child.h"
#include "core/DesignState.h"
#include "FakeStepContext.h"
#include "ScriptedModal.h"
#include "selection/GussetDialog.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SelectionSteps.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The selection step is built from its parts without the main window: a DesignState, a fake
// context and the four dialogs. ds, context and the dialogs are declared before steps (and ds
// before catalogue), so both get references to objects already constructed.
class RyByThicknessTest : public ::testing::Test {
protected:
    // The Ry step in the step-by-step (hand) or the automatic mode.
    void refineRyByThickness(bool hand) {
        // Exactly one of the two flags is set, and refineRyByThickness reads the mode from the
        // context.
        context.stepByStep = hand;
        context.automatic = !hand;
        steps.refineRyByThickness();
    }

    // Tests pass a value no table gives, 999 or 111, as ry, so an Ry the step left alone shows up
    // as that value.
    void setSteel(const char* steel, double ry, double tst) {
        ds.steelName = QString::fromUtf8(steel);
        ds.ry = ry;
        ds.rolledThickness = tst;
    }

    // The dialog's answer: check radio button `number` (0: leave as is), press "Продолжить".
    ScriptedModal::DialogAction choose(int number) {
        // The lambda captures this so it reaches the fixture's dialog rather than d; both are the
        // same object here. Number 0 keeps whatever button the dialog checked itself.
        return [this, number](QDialog& d) {
            if (number > 0)
                child<QRadioButton>(dialog, RyByThicknessDialogNames::rangeButton(number))
                    .setChecked(true);
            return acceptDialog(d);
        };
    }

    // The grade tab widget and the range captions are read from the dialog after the step has
    // prepared it.
    QTabWidget& grades() { return child<QTabWidget>(dialog, RyByThicknessDialogNames::kGradeTabs); }
    QString range(int number) {
        return child<QRadioButton>(dialog, RyByThicknessDialogNames::rangeButton(number)).text();
    }

    core::DesignState ds; // the member of each test, from the defaults
    ScriptedModal modal;
    FakeStepContext context;
    selection::SectionTypeChooser chooser;
    catalogue::CatalogueWindow catalogue{ds};
    selection::GussetDialog gusset;
    catalogue::RyByThicknessDialog dialog;
    selection::SelectionSteps steps{context, ds, chooser, catalogue, gusset, dialog};
};

// Each case checks the range button that holds tst, and the Ry of that range replaces 999. For
// C345K at 8 mm the answer 0 keeps the dialog's default check, which already gives 335.
TEST_F(RyByThicknessTest, StepByStepConfirmedRange) {
    const struct {
        const char* steel;
        double tst;
        int radio;
        double ry;
    } cases[] = {
        {"C235", 20, 1, 230},
        {"C345", 3, 12, 335},
        {"C375", 10, 16, 365},
        {"C375", 20, 17, 345},
        {"C255", 15, 6, 240},
        {"C345K", 8, 0, 335},
        // The first ranges of C245 (2 … 20 mm) and C285 (4 … 10 mm).
        {"C245", 10, 3, 240},
        {"C285", 6, 10, 280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steel);
        setSteel(c.steel, 999, c.tst);
        modal.onDialog(RyByThicknessDialogNames::kWindow, choose(c.radio));
        refineRyByThickness(true);
        EXPECT_EQ(ds.ry, c.ry);
        // In the step-by-step mode a confirmed range never leaves the outside-grade flag set.
        EXPECT_FALSE(steps.thicknessOutsideGrade());
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
        // The thickness is written with two decimals, so 20 becomes "20.00".
        EXPECT_EQ(child<QLabel>(dialog, RyByThicknessDialogNames::kThicknessLine).text(),
                  QStringLiteral("Максимальная толщина проката t = %1 мм")
                      .arg(QString::number(c.tst, 'f', 2)));
        // The tab name is the steel with a hyphen after its first letter, so "C235" becomes
        // "C-235"; only that tab may be visible.
        const QString tab = QString::fromUtf8(c.steel).insert(1, QLatin1Char('-'));
        for (int i = 0; i < grades().count(); ++i)
            EXPECT_EQ(grades().isTabVisible(i), grades().tabText(i) == tab);
    }
    // No case goes back to the section type choice.
    EXPECT_EQ(context.sectionTypeSteps, 0);
}

// A wrong button gives one message and the dialog again. For C235 at 20 mm, button 2 is refused
// because 20.00 <= 20, and button 1 then gives 230. At 25 mm, button 1 is refused because 25 > 20,
// and button 2 gives 220.
TEST_F(RyByThicknessTest, StepByStepWrongRangeShowsTheDialogAgain) {
    const struct {
        const char* steel;
        double tst;
        int wrong, right;
        const char* message;
        double ry;
    } cases[] = {
        {"C235", 20, 2, 1, "Ry выбрано неверно! tmax = 20.00 мм <=  20 мм.", 230},
        {"C235", 25, 1, 2, "Ry выбрано неверно! tmax = 25.00 мм >  20 мм.", 220},
        {"C255", 25, 6, 7, "Ry выбрано неверно!", 230},
        {"C255", 5, 6, 5, "Ry выбрано неверно!", 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steel);
        // Cleared per case so the two dialogs and the single message are counted for that case
        // only.
        modal.clear();
        setSteel(c.steel, 999, c.tst);
        modal.onDialog(RyByThicknessDialogNames::kWindow, choose(c.wrong));
        modal.onDialog(RyByThicknessDialogNames::kWindow, choose(c.right));
        refineRyByThickness(true);
        EXPECT_EQ(modal.dialogs(), QStringList({RyByThicknessDialogNames::kWindow,
                                                RyByThicknessDialogNames::kWindow}));
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), QStringList{c.message});
        EXPECT_EQ(ds.ry, c.ry);
    }
}

// For C255 at 3 mm, below the grade's 4 mm, the step says so, counts one return to the section
// type choice and keeps Ry at 250. The flag stays false because the step-by-step mode reports
// through the message and the return.
TEST_F(RyByThicknessTest, StepByStepThicknessOutsideTheGradeReturnsToTheSectionChoice) {
    setSteel("C255", 250, 3);
    modal.onDialog(RyByThicknessDialogNames::kWindow, choose(0));
    refineRyByThickness(true);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Максимальная толщина выбранного Вами проката t=3.00 мм меньше "
                          "минимальной толщины ( 4 мм) для проката из стали C255. Измените "
                          "толщину проката или класс стали."});
    EXPECT_EQ(context.sectionTypeSteps, 1);
    EXPECT_EQ(ds.ry, 250);
    EXPECT_FALSE(steps.thicknessOutsideGrade());
}

TEST_F(RyByThicknessTest, StepByStepWithoutATabChangesNothing) {
    // A steel with no tab, "20" or empty, keeps the given Ry in this mode and shows no tab. The
    // automatic test below still gives "20" an Ry (225 at 36 mm).
    for (const char* steel : {"20", ""}) {
        setSteel(steel, 215, 12);
        modal.onDialog(RyByThicknessDialogNames::kWindow, choose(0));
        refineRyByThickness(true);
        EXPECT_EQ(ds.ry, 215);
        for (int i = 0; i < grades().count(); ++i)
            EXPECT_FALSE(grades().isTabVisible(i));
    }
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
}

// The automatic mode shows no dialog. It takes Ry from the range holding tst, or keeps 111 and
// sets the flag when the thickness is outside the grade (C275 at 22 mm). The empty steel keeps 111
// without the flag or a message.
TEST_F(RyByThicknessTest, AutomaticModeSetsRyOrFindsTheThicknessOutside) {
    const struct {
        const char* steel;
        double tst;
        double ry;
        bool out;
    } cases[] = {
        {"C345", 3, 335, false},
        {"C375", 10, 365, false},
        {"C375", 20, 345, false},
        {"C275", 12, 270, false},
        {"C275", 22, 111, true},
        {"20", 36, 225, false},
        {"16Г2АФ", 8, 400, false},
        {"", 50, 111, false},
        // First ranges of C245 (2 … 20 mm) and C285 (4 … 10 mm), both edges.
        {"C245", 2, 240, false},
        {"C245", 20, 240, false},
        {"C245", 20.5, 230, false},
        {"C285", 4, 280, false},
        {"C285", 10, 280, false},
        {"C285", 10.5, 270, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steel);
        modal.clear();
        setSteel(c.steel, 111, c.tst);
        refineRyByThickness(false);
        EXPECT_EQ(ds.ry, c.ry);
        EXPECT_EQ(steps.thicknessOutsideGrade(), c.out);
        EXPECT_TRUE(modal.dialogs().isEmpty());
        const QStringList expected =
            c.out ? QStringList{"Толщина проката выходит за рамки толщины для стали C275. "
                                "Измените сталь, тип сечения или толщину проката."}
                  : QStringList{};
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), expected);
    }
}

TEST_F(RyByThicknessTest, DialogCaptionsAsStored) {
    // Captions are compared with their stored spacing, so a change in padding fails here.
    EXPECT_EQ(grades().count(), 8);
    EXPECT_EQ(range(1), QStringLiteral("t от  2    до 20  - Ry = 230 МПа"));
    EXPECT_EQ(range(15), QStringLiteral("t от  4    до 10  - Ry = 335 МПа"));
    EXPECT_EQ(range(18), QStringLiteral("t св. 20  до 40  - Ry = 325 МПа"));
    EXPECT_EQ(grades().tabText(6), QStringLiteral("C-345K"));
    // The screenshot is taken only when the environment variable names a folder; prepare fills the
    // thickness line and the grade before the dialog is shown.
    if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS")) {
        dialog.prepare(QStringLiteral("Максимальная толщина проката t = 12.00 мм"),
                       QStringLiteral("C255"));
        dialog.show();
        dialog.grab().save(qEnvironmentVariable("KELVOR_SCREENSHOTS") + "/TRyNewForm.png");
    }
}

// ---- Under SP 16.13330.2017: the grade's rows of the table of the section family ------

class RyByThicknessSp16Test : public RyByThicknessTest {
protected:
    // designCode 2 switches the step to the SP 16 tables. It is set after the base SetUp so every
    // test in this group starts under it.
    void SetUp() override {
        RyByThicknessTest::SetUp();
        ds.designCode = 2;
    }
    // The section type chooses the family table, В.3 or В.5 in the messages below; ry gets the
    // sentinel 111.
    void setMember(const char* steel, core::SectionType sectionType, double tst) {
        setSteel(steel, 111, tst);
        ds.sectionType = sectionType;
    }
    // The row radio buttons of the grade's tab, in order.
    QStringList rowCaptions() {
        // Walks the row buttons by number from 1 and stops at the first missing one, so captions
        // come in button order.
        QStringList captions;
        for (int i = 1;; ++i) {
            auto* b = dialog.findChild<QRadioButton*>(RyByThicknessDialogNames::sp16RowButton(i));
            if (!b)
                return captions;
            captions << b->text();
        }
    }
    // The dialog's answer: check the row button whose caption is `caption`, press "Продолжить".
    ScriptedModal::DialogAction chooseCaption(const QString& caption) {
        // Matches on the caption rather than on a number, so the test does not depend on the row
        // order. The EXPECT makes an absent caption fail instead of silently keeping the default
        // check.
        return [this, caption](QDialog& d) {
            bool found = false;
            for (QRadioButton* b : dialog.findChildren<QRadioButton*>())
                if (b->objectName().startsWith(QStringLiteral("Sp16RadioButton")) &&
                    b->text() == caption) {
                    b->setChecked(true);
                    found = true;
                }
            EXPECT_TRUE(found) << caption.toStdString();
            return acceptDialog(d);
        };
    }
    // A grade without a row in the family's table says so, naming the table and the family.
    static QString withoutRows(const char* steel, const char* table, const char* family) {
        // Builds the expected message for a grade with no rows in the family's table.
        return QStringLiteral("У стали ") + QString::fromUtf8(steel) +
               QStringLiteral(" нет строк в таблице ") + QString::fromUtf8(table) +
               QStringLiteral(" СП 16.13330.2017 для ") + QString::fromUtf8(family) +
               QStringLiteral(": расчетное сопротивление по толщине проката для нее не задано. "
                              "Выберите другую сталь или другой тип сечения.");
    }
    static QString outOfGrade(const char* steel) {
        return QStringLiteral("Толщина проката выходит за рамки толщины для стали ") +
               QString::fromUtf8(steel) +
               QStringLiteral(". Измените сталь, тип сечения или толщину проката.");
    }
};

// Ry by grade × family × thickness, the rows' edges included ("от" inclusive, "св." exclusive,
// upper bounds inclusive): the step-by-step mode confirms the row holding t by its caption, the
// automatic mode takes it; both give the table's Ry.
TEST_F(RyByThicknessSp16Test, RyByGradeFamilyAndThickness) {
    // Each case runs in both modes on the same member. Step-by-step confirms the caption holding
    // t; the automatic mode must land on the same Ry with no outside flag. C245 angles at 20 mm
    // fall in "от 4 до 20" and at 20.5 mm in "св. 20"; C255 pipes at 3.9 mm fall in "от 2 до 3.9"
    // and at 4 mm in "от 4 до 10".
    const struct {
        const char* steel;
        core::SectionType sectionType;
        double tst;
        const char* caption; // the row that holds t
        double ry;
    } cases[] = {
        {"C245", core::SectionType::EqualAnglesT, 4, "t от 4 до 20 - Ry = 240 МПа", 240},
        {"C245", core::SectionType::EqualAnglesT, 20, "t от 4 до 20 - Ry = 240 МПа", 240},
        {"C245", core::SectionType::EqualAnglesT, 20.5, "t св. 20 до 40 - Ry = 230 МПа", 230},
        {"C245", core::SectionType::Tee, 40, "t св. 20 до 40 - Ry = 230 МПа", 230},
        {"C255", core::SectionType::Pipe, 2, "t от 2 до 3.9 - Ry = 250 МПа", 250},
        {"C255", core::SectionType::Pipe, 3.9, "t от 2 до 3.9 - Ry = 250 МПа", 250},
        {"C255", core::SectionType::Pipe, 4, "t от 4 до 10 - Ry = 240 МПа", 240},
        {"C255", core::SectionType::Pipe, 10.5, "t св. 10 до 20 - Ry = 240 МПа", 240},
        {"C255", core::SectionType::UnequalAnglesLongLegs, 10, "t от 4 до 10 - Ry = 250 МПа", 250},
        {"C255", core::SectionType::UnequalAnglesShortLegs, 10.1, "t св. 10 до 20 - Ry = 240 МПа",
         240},
        {"C345K", core::SectionType::EqualAnglesCross, 4, "t от 4 до 10 - Ry = 340 МПа", 340},
        {"C345K", core::SectionType::EqualAnglesT, 10, "t от 4 до 10 - Ry = 340 МПа", 340},
        {"C345K", core::SectionType::SquareHollow, 2, "t от 2 до 10 - Ry = 350 МПа", 350},
        {"C345K", core::SectionType::RectHollowB, 10, "t от 2 до 10 - Ry = 350 МПа", 350},
        {"C345", core::SectionType::EqualAnglesT, 12, "t св. 10 до 20 - Ry = 320 МПа", 320},
        {"C390", core::SectionType::RectHollowA, 16.5, "t св. 16 до 40 - Ry = 380 МПа", 380},
        {"C235", core::SectionType::SquareHollow, 3, "t от 2 до 4 - Ry = 230 МПа", 230},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steel << " type " << c.sectionType << " t " << c.tst);
        modal.clear();
        setMember(c.steel, c.sectionType, c.tst);
        modal.onDialog(RyByThicknessDialogNames::kWindow,
                       chooseCaption(QString::fromUtf8(c.caption)));
        refineRyByThickness(true);
        EXPECT_EQ(ds.ry, c.ry);
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
        EXPECT_EQ(context.sectionTypeSteps, 0);

        // The member is set again because the step-by-step pass already replaced the sentinel Ry.
        setMember(c.steel, c.sectionType, c.tst);
        refineRyByThickness(false);
        EXPECT_EQ(ds.ry, c.ry);
        EXPECT_FALSE(steps.thicknessOutsideGrade());
    }
}

// A grade without a row for the family (said plainly, not as a range of thicknesses), a
// thickness below or above its rows or between two of them: a thickness out of range, as under
// the other codes — the step-by-step mode says so and
// goes back to the section type, the automatic mode keeps Ry and finds the thickness outside
// the grade.
TEST_F(RyByThicknessSp16Test, OutOfRange) {
    // Both modes keep the sentinel 111. Step-by-step shows the dialog only when the grade has
    // rows, then gives the message and one return to the section type. The automatic mode sets the
    // flag, says outOfGrade for a grade with rows, and repeats the no-rows message otherwise.
    const struct {
        const char* steel;
        core::SectionType sectionType;
        double tst;
        bool dialogShown; // a grade with rows shows them first
        QString message;
    } cases[] = {
        {"C235", core::SectionType::EqualAnglesT, 8, false, withoutRows("C235", "В.5", "уголков")},
        {"C235", core::SectionType::Tee, 8, false, withoutRows("C235", "В.5", "тавров")},
        {"C345", core::SectionType::Pipe, 5, false, withoutRows("C345", "В.3", "труб")},
        {"C345", core::SectionType::SquareHollow, 5, false,
         withoutRows("C345", "В.3", "гнутых замкнутых профилей")},
        {"C235", core::SectionType::Pipe, 4.5, true,
         QStringLiteral("Максимальная толщина выбранного Вами проката t=4.50 мм больше "
                        "максимальной толщины ( 4 мм) для проката из стали C235. Измените "
                        "толщину проката или класс стали.")},
        {"C245", core::SectionType::EqualAnglesT, 3.9, true,
         QStringLiteral("Максимальная толщина выбранного Вами проката t=3.90 мм меньше "
                        "минимальной толщины ( 4 мм) для проката из стали C245. Измените "
                        "толщину проката или класс стали.")},
        {"C245", core::SectionType::EqualAnglesT, 40.5, true,
         QStringLiteral("Максимальная толщина выбранного Вами проката t=40.50 мм больше "
                        "максимальной толщины (40 мм) для проката из стали C245. Измените "
                        "толщину проката или класс стали.")},
        {"C345K", core::SectionType::EqualAnglesT, 3.9, true,
         QStringLiteral("Максимальная толщина выбранного Вами проката t=3.90 мм меньше "
                        "минимальной толщины ( 4 мм) для проката из стали C345K. Измените "
                        "толщину проката или класс стали.")},
        {"C345K", core::SectionType::Pipe, 10.1, true,
         QStringLiteral("Максимальная толщина выбранного Вами проката t=10.10 мм больше "
                        "максимальной толщины (10 мм) для проката из стали C345K. Измените "
                        "толщину проката или класс стали.")},
        // В.3 gives C255 "от 2 до 3.9" and "от 4 до 10": 3.95 lies in neither.
        {"C255", core::SectionType::Pipe, 3.95, true, outOfGrade("C255")},
        // A grade SP 16 does not know (stored under another code).
        {"C275", core::SectionType::EqualAnglesT, 8, false, withoutRows("C275", "В.5", "уголков")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steel << " type " << c.sectionType << " t " << c.tst);
        modal.clear();
        // Reset per case because each case expects exactly one return.
        context.sectionTypeSteps = 0;
        setMember(c.steel, c.sectionType, c.tst);
        if (c.dialogShown)
            modal.onDialog(RyByThicknessDialogNames::kWindow, choose(0));
        refineRyByThickness(true);
        EXPECT_EQ(modal.dialogs(),
                  c.dialogShown ? QStringList{RyByThicknessDialogNames::kWindow} : QStringList{});
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), QStringList{c.message});
        EXPECT_EQ(context.sectionTypeSteps, 1);
        EXPECT_EQ(ds.ry, 111);

        modal.clear();
        setMember(c.steel, c.sectionType, c.tst);
        refineRyByThickness(false);
        EXPECT_EQ(ds.ry, 111);
        EXPECT_TRUE(steps.thicknessOutsideGrade());
        // The automatic mode says the same of a grade without rows.
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
                  QStringList{c.dialogShown ? outOfGrade(c.steel) : c.message});
    }
}

// The grade's tab: named with its table, one button per row as the table gives it (3.9 as 3.9),
// the first checked, the tabs of table 51* hidden; under SNiP again the dialog is as it was.
TEST_F(RyByThicknessSp16Test, TabBuiltFromTheFamilysTable) {
    // tst lies in the first row, so answering 0 keeps the first button, which must be checked. The
    // expected Ry is parsed from the first caption: the text after '=' is " 250 МПа", and its
    // second space-separated field is 250.
    const struct {
        const char* steel;
        core::SectionType sectionType;
        double tst; // in the first row, which stays checked
        const char* tab;
        QStringList captions;
    } cases[] = {
        {"C255",
         core::SectionType::Pipe,
         3,
         "C-255 (В.3)",
         {"t от 2 до 3.9 - Ry = 250 МПа", "t от 4 до 10 - Ry = 240 МПа",
          "t св. 10 до 20 - Ry = 240 МПа", "t св. 20 до 40 - Ry = 230 МПа"}},
        {"C255",
         core::SectionType::EqualAnglesT,
         5,
         "C-255 (В.5)",
         {"t от 4 до 10 - Ry = 250 МПа", "t св. 10 до 20 - Ry = 240 МПа",
          "t св. 20 до 40 - Ry = 230 МПа"}},
        {"C345K",
         core::SectionType::SquareHollow,
         5,
         "C-345K (В.3)",
         {"t от 2 до 10 - Ry = 350 МПа"}},
        {"C390П", core::SectionType::Pipe, 5, "C-390П (В.3)", {"t от 2 до 40 - Ry = 380 МПа"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        setMember(c.steel, c.sectionType, c.tst);
        modal.onDialog(RyByThicknessDialogNames::kWindow, [&](QDialog& d) {
            EXPECT_EQ(rowCaptions(), c.captions);
            EXPECT_TRUE(child<QRadioButton>(dialog, "Sp16RadioButton1").isChecked());
            // Exactly one tab may be visible, and it must also be the current one.
            int shown = 0;
            for (int i = 0; i < grades().count(); ++i)
                if (grades().isTabVisible(i)) {
                    ++shown;
                    EXPECT_EQ(grades().tabText(i), QString::fromUtf8(c.tab));
                    EXPECT_EQ(grades().currentIndex(), i);
                }
            EXPECT_EQ(shown, 1);
            if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS") &&
                c.sectionType == core::SectionType::Pipe) {
                dialog.show();
                dialog.grab().save(qEnvironmentVariable("KELVOR_SCREENSHOTS") +
                                   "/TRyNewForm-sp16.png");
            }
            return choose(0)(d);
        });
        refineRyByThickness(true);
        EXPECT_EQ(ds.ry, c.captions.front().section(u'=', 1).section(u' ', 1, 1).toDouble());
    }

    // Back under designCode 0 the dialog again has its eight stored tabs and no SP 16 row buttons;
    // button 6 for C255 at 15 mm gives 240.
    ds.designCode = 0;
    setSteel("C255", 111, 15);
    modal.onDialog(RyByThicknessDialogNames::kWindow, choose(6));
    refineRyByThickness(true);
    EXPECT_EQ(ds.ry, 240);
    EXPECT_EQ(grades().count(), 8);
    EXPECT_EQ(dialog.findChild<QRadioButton*>("Sp16RadioButton1"), nullptr);
}

// A wrong row is refused with the messages of the other codes, bounds as the table gives them,
// and the dialog comes again until the row holding t is checked.
TEST_F(RyByThicknessSp16Test, WrongRowShowsTheDialogAgain) {
    // Refusal messages use the table's bounds as written: 3.9 stays 3.9 and 20 is padded to " 20".
    // The second caption is the one holding t, and its Ry is kept.
    const struct {
        const char* steel;
        core::SectionType sectionType;
        double tst;
        const char *wrong, *right;
        const char* message;
        double ry;
    } cases[] = {
        {"C255", core::SectionType::Pipe, 5, "t от 2 до 3.9 - Ry = 250 МПа",
         "t от 4 до 10 - Ry = 240 МПа", "Ry выбрано неверно! tmax = 5.00 мм > 3.9 мм.", 240},
        {"C245", core::SectionType::EqualAnglesT, 20, "t св. 20 до 40 - Ry = 230 МПа",
         "t от 4 до 20 - Ry = 240 МПа", "Ry выбрано неверно! tmax = 20.00 мм <=  20 мм.", 240},
        {"C245", core::SectionType::EqualAnglesT, 25, "t от 4 до 20 - Ry = 240 МПа",
         "t св. 20 до 40 - Ry = 230 МПа", "Ry выбрано неверно! tmax = 25.00 мм >  20 мм.", 230},
        {"C255", core::SectionType::Pipe, 3.9, "t от 4 до 10 - Ry = 240 МПа",
         "t от 2 до 3.9 - Ry = 250 МПа", "Ry выбрано неверно!", 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        modal.clear();
        setMember(c.steel, c.sectionType, c.tst);
        modal.onDialog(RyByThicknessDialogNames::kWindow,
                       chooseCaption(QString::fromUtf8(c.wrong)));
        modal.onDialog(RyByThicknessDialogNames::kWindow,
                       chooseCaption(QString::fromUtf8(c.right)));
        refineRyByThickness(true);
        EXPECT_EQ(modal.dialogs(), QStringList({RyByThicknessDialogNames::kWindow,
                                                RyByThicknessDialogNames::kWindow}));
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), QStringList{c.message});
        EXPECT_EQ(ds.ry, c.ry);
    }
    EXPECT_EQ(context.sectionTypeSteps, 0);
}

// A typed-in Ry under SP 16: the dialog with no tab, Ry as typed.
TEST_F(RyByThicknessSp16Test, TypedRyChangesNothing) {
    // An empty steel is a typed-in Ry, so no tab is shown and 215 stays.
    setMember("", core::SectionType::EqualAnglesT, 12);
    ds.ry = 215;
    modal.onDialog(RyByThicknessDialogNames::kWindow, choose(0));
    refineRyByThickness(true);
    EXPECT_EQ(ds.ry, 215);
    for (int i = 0; i < grades().count(); ++i)
        EXPECT_FALSE(grades().isTabVisible(i));
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
}

} // namespace
