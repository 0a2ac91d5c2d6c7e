// The whole road of a member through both modes, headless through the modal
// seam: passport, member input, additional data, section type, gusset,
// catalogue, the check after selection, the results window.
#include "../app/ShellFixture.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RyByThicknessDialog.h"
#include "common/StringGrid.h"
#include "report/ResultsWindow.h"
#include "selection/GussetDialog.h"
#include "selection/SectionTypeChooser.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class SelectionWorkflowTest : public ShellTest {
protected:
    // Passport and member input for the first member (compression unless
    // `tension`), then the additional data (γc, steel) closed with OK.
    void enterMember(const char* force, bool tension = false, const char* steel = "RadioButton11",
                     bool gammaC095 = false) {
        modal.onDialog(QStringLiteral("TDataNew"), acceptDialog);
        modal.onDialog(QStringLiteral("TDialog1"), [=](QDialog& d) {
            type(d, "Nazvan", QStringLiteral("В1"));
            type(d, "Strange", QString::fromUtf8(force));
            type(d, "Lenght", QStringLiteral(" 3000.0 "));
            type(d, "Mx", QStringLiteral("1.0  "));
            type(d, "My", QStringLiteral("1.0  "));
            check(d, tension ? "RadioButton1" : "RadioButton2");
            return press(d, "BitBtn1");
        });
        mainForm().StraingButtonClick();
        modal.onDialog(QStringLiteral("TForm1"), [=](QDialog& d) {
            check(d, steel);
            if (gammaC095)
                check(d, "RadioButton7");
            return press(d, "BitBtn1");
        });
        mainForm().RyButtonClick();
    }

    QDialog& catalogue() { return child<QDialog>(mainForm(), "TForm2"); }
    StringGrid& catalogueGrid(const char* name) { return child<StringGrid>(catalogue(), name); }
    QDialog& chooser() { return child<QDialog>(mainForm(), "TFormSortV"); }

    // The first row of the grid shown whose automatic verdicts are both
    // favourable (clicking rows as the user would), or 0.
    static int firstPassingRow(QDialog& f) {
        StringGrid& g = shownGrid(f);
        for (int r = 1; r < g.rowCount(); ++r) {
            clickRow(g, r);
            if (verdictsPass(f))
                return r;
        }
        return 0;
    }

    // The row of the equal-angle grid with leg `b` and thickness `t`.
    static int angleRow(const StringGrid& g, const char* b, const char* t) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == QLatin1String(b) && g.cell(1, r) == QLatin1String(t))
                return r;
        return 0;
    }
};

// Step-by-step: paired equal angles, a wrong then the right gusset, a failing
// row answered "Yes", a passing row, the results.
TEST_F(SelectionWorkflowTest, StepByStepPairOfEqualAngles) {
    create();
    chooseMode(command("HandButton"));
    enterMember("  250.00");
    ASSERT_TRUE(command("SechenButton")->isEnabled());
    modal.clear();

    modal.onDialog(QStringLiteral("TFormSortV"), [](QDialog& d) {
        EXPECT_FALSE(child<QToolButton>(d, "BitBtn5").isEnabled()); // only the four angle buttons
        EXPECT_TRUE(child<QToolButton>(d, "BitBtn4").isEnabled());
        return press(d, "BitBtn1");
    });
    // F = 250 kN: only the 8 mm row is right.
    modal.onDialog(QStringLiteral("TFasonka"), [](QDialog& d) {
        EXPECT_EQ(child<QLabel>(d, "StaticText1").text(),
                  QStringLiteral(" Максимальное усилие в стержне 250.00 кН"));
        child<StringGrid>(d, "FasGrid").setRow(3); // 10 mm
        return acceptDialog(d);
    });
    modal.onDialog(QStringLiteral("TFasonka"), [](QDialog& d) {
        child<StringGrid>(d, "FasGrid").setRow(2); // 8 mm
        return acceptDialog(d);
    });
    // The smallest pair fails the stability check; "Yes" selects again.
    modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) {
        EXPECT_TRUE(child<QTabWidget>(d, "PageControl1").isTabVisible(0));
        EXPECT_EQ(child<StringGrid>(d, "StringGrid1").cell(9, 0), QStringLiteral("iy2 (tf=8), см"));
        EXPECT_TRUE(
            child<QLabel>(d, "StaticText1").text().startsWith(QStringLiteral("Aтр. уголка = ")));
        EXPECT_TRUE(child<QLabel>(d, "StatusPanel0").text().isEmpty());
        child<StringGrid>(d, "StringGrid1").setRow(1);
        return press(d, "BitOk");
    });
    modal.onDialog(QStringLiteral("TRyNewForm"), acceptDialog);
    modal.answer(true);
    int passing = 0;
    modal.onDialog(QStringLiteral("TForm2"), [&](QDialog& d) {
        passing = angleRow(child<StringGrid>(d, "StringGrid1"), "125", "10");
        child<StringGrid>(d, "StringGrid1").setRow(passing);
        return press(d, "BitOk");
    });
    modal.onDialog(QStringLiteral("TRyNewForm"), acceptDialog);
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) {
        EXPECT_EQ(child<QLabel>(d, "Label25").text(), QStringLiteral("Проверка устойчивости:"));
        EXPECT_FALSE(child<QLabel>(d, "Label26").text().isEmpty());
        EXPECT_TRUE(child<QLabel>(d, "Label27").text().isEmpty());
        return press(d, "BitBtn4"); // "Отмена"
    });
    mainForm().SechenButtonClick();

    EXPECT_EQ(modal.dialogs(), QStringList({"TFormSortV", "TFasonka", "TFasonka", "TForm2",
                                            "TRyNewForm", "TForm2", "TRyNewForm", "TTextDialog"}));
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина фасонки выбрана неправильно!"});
    const QStringList asked = modal.texts(ScriptedModal::Kind::Ask);
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].startsWith(
        QStringLiteral("Условие устойчивости не выполняется! ПЕРЕНАПРЯЖЕНИЕ ")));
    EXPECT_EQ(ds().Tfas, 8);
    EXPECT_EQ(ds().SechName.str(), QStringLiteral("125 x 10"));
    EXPECT_TRUE(ds().SortOk);
    EXPECT_EQ(resultsWindow().closeAction(), ResultsWindow::CloseAction::Nothing);
    EXPECT_TRUE(command("RunButton")->isEnabled());
    EXPECT_TRUE(command("Ugol1Button")->isEnabled());
    EXPECT_TRUE(command("FasonkaButton")->isEnabled());
    EXPECT_FALSE(command("TavrButton")->isEnabled());

    // "Результаты расчета..." opens the same results again.
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) {
        EXPECT_TRUE(child<QLabel>(d, "Label18").text().endsWith(QStringLiteral("125 x 10")));
        return press(d, "BitBtn4");
    });
    command("RunButton")->trigger();
    EXPECT_EQ(modal.dialogs().last(), QStringLiteral("TTextDialog"));
}

struct AutoCase {
    const char* name;
    const char* chooserButton;
    int sechType;
    int curveType;
    int tab;
    bool tension;
};

void PrintTo(const AutoCase& c, std::ostream* os) {
    *os << c.name;
}

class AutomaticTypesTest : public SelectionWorkflowTest,
                           public ::testing::WithParamInterface<AutoCase> {};

// The automatic mode with each section type: the chooser, a passing row found
// by its verdicts, no question, the results.
TEST_P(AutomaticTypesTest, SelectsAPassingSection) {
    const AutoCase& c = GetParam();
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00", c.tension);
    modal.clear();
    modal.onDialog(QStringLiteral("TFormSortV"), [&c](QDialog& d) {
        auto* b = d.findChild<QToolButton*>(QString::fromLatin1(c.chooserButton));
        EXPECT_TRUE(b->isEnabled());
        b->click();
        return d.result();
    });
    int taken = 0;
    modal.onDialog(QStringLiteral("TForm2"), [&](QDialog& d) {
        EXPECT_EQ(child<QTabWidget>(d, "PageControl1").currentIndex(), c.tab);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(child<QTabWidget>(d, "PageControl1").isTabVisible(i), i == c.tab);
        taken = firstPassingRow(d);
        EXPECT_GT(taken, 0);
        return press(d, "BitOk");
    });
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) { return press(d, "BitBtn4"); });
    mainForm().SechenButtonClick();
    EXPECT_EQ(ds().SechType, c.sechType);
    EXPECT_EQ(ds().CurveType, c.curveType);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask), QStringList());
    EXPECT_EQ(modal.dialogs().last(), QStringLiteral("TTextDialog"));
    EXPECT_FALSE(command("FasonkaButton")->isEnabled()); // automatic: no gusset button
    EXPECT_LE(ds().Sigma, ds().Ry * ds().GammaC);
    if (c.sechType == SechEqualAnglesT || c.sechType == SechUnequalAnglesShortLegs ||
        c.sechType == SechUnequalAnglesLongLegs) {
        EXPECT_EQ(ds().Tfas, 8); // 180 kN, no window
    }
}

INSTANTIATE_TEST_SUITE_P(Types, AutomaticTypesTest,
                         ::testing::Values(AutoCase{"EqualT", "BitBtn1", 1, 3, 0, false},
                                           AutoCase{"EqualCross", "BitBtn2", 2, 2, 0, false},
                                           AutoCase{"UnequalShort", "BitBtn3", 3, 3, 1, false},
                                           AutoCase{"UnequalLong", "BitBtn4", 4, 3, 1, true},
                                           AutoCase{"TeesAll", "BitBtn5", 5, 3, 2, false},
                                           AutoCase{"TeesBeam", "BitBtn11", 5, 3, 2, true},
                                           AutoCase{"TeesColumn", "BitBtn12", 5, 3, 2, false},
                                           AutoCase{"TeesWide", "BitBtn13", 5, 3, 2, false},
                                           AutoCase{"Square", "BitBtn6", 6, 1, 4, false},
                                           AutoCase{"RectUpright", "BitBtn7", 7, 1, 5, false},
                                           AutoCase{"RectTurned", "BitBtn8", 8, 1, 5, true},
                                           AutoCase{"Pipes", "BitBtn9", 9, 1, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VariantCase {
    const char* name;
    const char* item;
    int variant;
    int rows; // data rows of the grid shown
    const char* caption;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

class PipeVariantTest : public SelectionWorkflowTest,
                        public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PipeVariantTest, TheDropDownChoosesTheCatalogue) {
    const VariantCase& c = GetParam();
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00");
    modal.onDialog(QStringLiteral("TForm2"), [&](QDialog& d) {
        EXPECT_EQ(child<QTabWidget>(d, "PageControl1").tabText(3), QString::fromUtf8(c.caption));
        EXPECT_EQ(shownGrid(d).rowCount() - 1, c.rows);
        firstPassingRow(d);
        return press(d, "BitOk");
    });
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) { return press(d, "BitBtn4"); });
    command(c.item)->trigger();
    EXPECT_EQ(ds().SortVariant, c.variant);
    EXPECT_EQ(ds().SechType, SechPipe);
    EXPECT_EQ(command("RoundButton")->toolTip(), QString::fromUtf8(c.caption));
    // The variant stays until the section type step resets it: the step run
    // again from the tool bar (its chooser cancelled) goes back to variant 0.
    modal.onDialog(QStringLiteral("TFormSortV"), rejectDialog);
    mainForm().SechenButtonClick();
    EXPECT_EQ(modal.dialogs().last(), QStringLiteral("TFormSortV"));
    EXPECT_EQ(ds().SortVariant, SortDefault);
}

INSTANTIATE_TEST_SUITE_P(Variants, PipeVariantTest,
                         ::testing::Values(
                             VariantCase{
                                 "WeldedShort", "NTrubaSvar0", 2, 72,
                                 "Электросварные прямошовные трубы (сокращенный) ГОСТ 10704 - 91*"},
                             VariantCase{"WeldedFull", "NTrubaSvar1", 4, 611,
                                         "Электросварные прямошовные трубы ГОСТ 10704 - 91*"},
                             VariantCase{"Seamless", "NTrubaDef", 3, 1276,
                                         "Бесшовные горячекатанные трубы ГОСТ 8732 - 78"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Automatic mode: a section thicker than the steel covers ends the loop
// without results and disables RunButton.
TEST_F(SelectionWorkflowTest, ThicknessOutsideTheSteelEndsTheAutomaticSelection) {
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00", false, "RadioButton16"); // C345K: 4 … 10 mm
    modal.clear();
    modal.onDialog(QStringLiteral("TFormSortV"), [](QDialog& d) { return press(d, "BitBtn9"); });
    modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) {
        StringGrid& pipes = child<StringGrid>(d, "StringGrid4");
        for (int r = 1; r < pipes.rowCount(); ++r)
            if (pipes.cell(1, r).toDouble() > 10) {
                pipes.setRow(r);
                break;
            }
        return press(d, "BitOk");
    });
    mainForm().SechenButtonClick();
    EXPECT_TRUE(mainForm().selection().thicknessOutsideGrade());
    EXPECT_FALSE(command("RunButton")->isEnabled());
    EXPECT_EQ(modal.dialogs(), QStringList({"TFormSortV", "TForm2"}));
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина проката выходит за рамки толщины для стали C345K. Измените "
                          "сталь, тип сечения или толщину проката."});
}

// The six catalogue buttons of the main window: one tab, the required area
// with a Cyrillic "Атр" (of one angle for the angle pairs), cleared when the
// window closes.
TEST_F(SelectionWorkflowTest, CatalogueButtonsShowTheirTabWithTheRequiredArea) {
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00");
    const struct {
        void (MainWindow::*handler)();
        int page;
        const char* label;
        const char* prefix;
        bool perAngle;
    } cases[] = {
        {&MainWindow::Ugol1ButtonClick, 0, "StaticText1", "Атр. уголка = ", true},
        {&MainWindow::Ugol2ButtonClick, 1, "StaticText4", "Атр. уголка = ", true},
        {&MainWindow::TavrButtonClick, 2, "StaticText2", "Атр = ", false},
        {&MainWindow::RoundButtonClick, 3, "StaticText3", "Атр = ", false},
        {&MainWindow::Prof1ButtonClick, 4, "StaticText5", "Атр = ", false},
        {&MainWindow::Prof2ButtonClick, 5, "StaticText6", "Атр = ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        modal.clear();
        QString shownText;
        modal.onDialog(QStringLiteral("TForm2"), [&](QDialog& d) {
            const QTabWidget& tabs = child<QTabWidget>(d, "PageControl1");
            for (int i = 0; i < tabs.count(); ++i)
                EXPECT_EQ(tabs.isTabVisible(i), i == c.page);
            shownText = child<QLabel>(d, c.label).text();
            return rejectDialog(d);
        });
        (mainForm().*c.handler)();
        EXPECT_EQ(modal.dialogs(), QStringList{"TForm2"});
        // Atr = N·γn/(φ·Ry·γc)·10 from the state the step left; one angle of a pair.
        const double atr = c.perAngle ? ds().Atr / 2 : ds().Atr;
        ASSERT_TRUE(shownText.startsWith(QString::fromUtf8(c.prefix))) << shownText.toStdString();
        EXPECT_EQ(shownText.at(0), QChar(0x0410)); // Cyrillic А, not Latin A
        EXPECT_NEAR(
            shownText.mid(int(QString::fromUtf8(c.prefix).size())).section(' ', 0, 0).toDouble(),
            atr, 0.01);
        EXPECT_TRUE(child<QLabel>(catalogue(), c.label).text().isEmpty());
    }
}

// Automatic mode through a catalogue button: a section outside the steel's
// thicknesses stops there, without the results window.
TEST_F(SelectionWorkflowTest, CatalogueButtonStopsAtAThicknessOutsideTheSteel) {
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00", false, "RadioButton16"); // C345K: 4 … 10 mm
    modal.onDialog(QStringLiteral("TFormSortV"), [](QDialog& d) { return press(d, "BitBtn9"); });
    modal.onDialog(QStringLiteral("TForm2"), rejectDialog);
    mainForm().SechenButtonClick(); // enables the pipe button
    modal.clear();
    modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) {
        StringGrid& pipes = child<StringGrid>(d, "StringGrid4");
        for (int r = 1; r < pipes.rowCount(); ++r)
            if (pipes.cell(1, r).toDouble() > 10) {
                pipes.setRow(r);
                break;
            }
        return press(d, "BitOk");
    });
    mainForm().RoundButtonClick();
    EXPECT_TRUE(mainForm().selection().thicknessOutsideGrade());
    EXPECT_EQ(modal.dialogs(), QStringList{"TForm2"}); // no results window
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина проката выходит за рамки толщины для стали C345K. Измените "
                          "сталь, тип сечения или толщину проката."});
}

// The tee pop-up of the chooser acts as its button and closes with OK.
TEST_F(SelectionWorkflowTest, TeePopupActsAsItsButton) {
    create();
    chooseMode(command("AutoButton"));
    enterMember("  180.00");
    child<QAction>(chooser(), "N26020832").trigger();
    EXPECT_EQ(chooser().result(), QDialog::Accepted);
    EXPECT_EQ(catalogueGrid("StringGrid3").rowCount(), 16);
    EXPECT_EQ(catalogueGrid("StringGrid3").cell(0, 1), QStringLiteral("10KT1"));
    EXPECT_EQ(child<QTabWidget>(catalogue(), "PageControl1").tabText(2),
              QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
}

// Crossed angles: the abridged grid narrowed to 9 columns with the cross
// radii by the gusset of the force; the T pair afterwards gets its own columns back.
TEST_F(SelectionWorkflowTest, CrossRadiiReplaceColumnSevenAndComeBack) {
    create();
    chooseMode(command("AutoButton"));
    enterMember("  150.00");
    StringGrid& equalAngles = catalogueGrid("StringGrid1");
    const QString iy0 = equalAngles.cell(7, 1);
    press(chooser(), "BitBtn2");
    EXPECT_EQ(equalAngles.colCount(), 9);
    EXPECT_EQ(ds().Tfas, 6);
    EXPECT_NE(equalAngles.cell(7, 1), iy0);
    EXPECT_TRUE(
        child<QLabel>(catalogue(), "Label1").text().startsWith(QStringLiteral("ix0, тр = ")));
    press(chooser(), "BitBtn1");
    EXPECT_EQ(equalAngles.colCount(), 10);
    EXPECT_EQ(equalAngles.cell(7, 1), iy0);
}

} // namespace
