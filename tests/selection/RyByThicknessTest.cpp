// The Ry step of the selection: Ry by the rolled thickness in both modes,
// through the modal seam.
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RyByThicknessDialog.h"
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

class RyByThicknessTest : public ::testing::Test {
protected:
    void SetUp() override { resetDesignState(); }

    // The Ry step in the step-by-step (hand) or the automatic mode.
    void Ry_New(bool hand) {
        context.stepByStep = hand;
        context.automatic = !hand;
        steps.Ry_New();
    }

    void setSteel(const char* steel, double ry, double tst) {
        ds.SteelName = QString::fromUtf8(steel);
        ds.Ry = ry;
        ds.Tst = tst;
    }

    // The dialog's answer: check radio button `number` (0: leave as is), press "Продолжить".
    ScriptedModal::DialogAction choose(int number) {
        return [this, number](QDialog& d) {
            if (number > 0)
                child<QRadioButton>(dialog, QStringLiteral("RadioButton%1").arg(number))
                    .setChecked(true);
            return acceptDialog(d);
        };
    }

    QTabWidget& grades() { return child<QTabWidget>(dialog, "RyPageControl"); }
    QString range(int number) {
        return child<QRadioButton>(dialog, QStringLiteral("RadioButton%1").arg(number)).text();
    }

    ScriptedModal modal;
    FakeStepContext context;
    SectionTypeChooser chooser;
    CatalogueWindow catalogue;
    GussetDialog gusset;
    RyByThicknessDialog dialog;
    SelectionSteps steps{context, chooser, catalogue, gusset, dialog};
    DesignState& ds = designState();
};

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
        modal.onDialog("TRyNewForm", choose(c.radio));
        Ry_New(true);
        EXPECT_EQ(ds.Ry, c.ry);
        EXPECT_FALSE(ds.TstOut);
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
        EXPECT_EQ(child<QLabel>(dialog, "StaticText1").text(),
                  QStringLiteral("Максимальная толщина проката t = %1 мм")
                      .arg(QString::number(c.tst, 'f', 2)));
        const QString tab = QString::fromUtf8(c.steel).insert(1, QLatin1Char('-'));
        for (int i = 0; i < grades().count(); ++i)
            EXPECT_EQ(grades().isTabVisible(i), grades().tabText(i) == tab);
    }
    EXPECT_EQ(context.sectionTypeSteps, 0);
}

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
        modal.clear();
        setSteel(c.steel, 999, c.tst);
        modal.onDialog("TRyNewForm", choose(c.wrong));
        modal.onDialog("TRyNewForm", choose(c.right));
        Ry_New(true);
        EXPECT_EQ(modal.dialogs(), QStringList({"TRyNewForm", "TRyNewForm"}));
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), QStringList{c.message});
        EXPECT_EQ(ds.Ry, c.ry);
    }
}

TEST_F(RyByThicknessTest, StepByStepThicknessOutsideTheGradeReturnsToTheSectionChoice) {
    setSteel("C255", 250, 3);
    modal.onDialog("TRyNewForm", choose(0));
    Ry_New(true);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Максимальная толщина выбранного Вами проката t=3.00 мм меньше "
                          "минимальной толщины ( 4 мм) для проката из стали C255. Измените "
                          "толщину проката или класс стали."});
    EXPECT_EQ(context.sectionTypeSteps, 1);
    EXPECT_EQ(ds.Ry, 250);
    EXPECT_FALSE(ds.TstOut);
}

TEST_F(RyByThicknessTest, StepByStepWithoutATabChangesNothing) {
    for (const char* steel : {"20", ""}) {
        setSteel(steel, 215, 12);
        modal.onDialog("TRyNewForm", choose(0));
        Ry_New(true);
        EXPECT_EQ(ds.Ry, 215);
        for (int i = 0; i < grades().count(); ++i)
            EXPECT_FALSE(grades().isTabVisible(i));
    }
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
}

TEST_F(RyByThicknessTest, AutomaticModeSetsRyOrRaisesTstOut) {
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
        Ry_New(false);
        EXPECT_EQ(ds.Ry, c.ry);
        EXPECT_EQ(ds.TstOut, c.out);
        EXPECT_TRUE(modal.dialogs().isEmpty());
        const QStringList expected =
            c.out ? QStringList{"Толщина проката выходит за рамки толщины для стали C275. "
                                "Измените сталь, тип сечения или толщину проката."}
                  : QStringList{};
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform), expected);
    }
}

TEST_F(RyByThicknessTest, DialogCaptionsAsStored) {
    EXPECT_EQ(grades().count(), 8);
    EXPECT_EQ(range(1), QStringLiteral("t от  2    до 20  - Ry = 230 МПа"));
    EXPECT_EQ(range(15), QStringLiteral("t от  4    до 10  - Ry = 335 МПа"));
    EXPECT_EQ(range(18), QStringLiteral("t св. 20  до 40  - Ry = 325 МПа"));
    EXPECT_EQ(grades().tabText(6), QStringLiteral("C-345K"));
    if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS")) {
        dialog.prepare(QStringLiteral("Максимальная толщина проката t = 12.00 мм"),
                       QStringLiteral("C255"));
        dialog.show();
        dialog.grab().save(qEnvironmentVariable("KELVOR_SCREENSHOTS") + "/TRyNewForm.png");
    }
}

} // namespace
