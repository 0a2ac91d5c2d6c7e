// The results window in the workflow: two members of one project saved into
// one report and table, "Продолжить" and "&Сначала", the report buttons'
// states, a save that fails, and the window's texts.
#include "../app/ShellFixture.h"
#include "catalogue/CatalogueWindow.h"
#include "common/FileWriter.h"
#include "common/StringGrid.h"
#include "report/ResultsWindow.h"
#include "selection/SectionTypeChooser.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int lineCount(const QString& name) {
    return int(fileBytes(name).count("\r\n"));
}

class ResultsWorkflowTest : public ShellTest {
protected:
    static ScriptedModal::DialogAction saveThen(const char* button) {
        return [button](QDialog& d) {
            EXPECT_TRUE(enabled(d, "SaveButton"));
            press(d, "SaveButton");
            EXPECT_FALSE(enabled(d, "SaveButton"));
            EXPECT_TRUE(enabled(d, "SpeedButton1"));
            EXPECT_TRUE(enabled(d, "BitTab"));
            return press(d, button);
        };
    }
    static bool enabled(QWidget& w, const char* button) {
        return child<QAbstractButton>(w, button).isEnabled();
    }
    static QString text(QWidget& w, const char* label) { return child<QLabel>(w, label).text(); }
};

TEST_F(ResultsWorkflowTest, TwoMembersOfAProjectThenANewProject) {
    create();
    chooseMode(command("AutoButton"));
    // First member: saved, then "Продолжить" opens the next member's input at
    // once (no passport); it is cancelled here.
    modal.onDialog(QStringLiteral("TDataNew"), [](QDialog& d) {
        type(d, "EditFile1", QStringLiteral("Ferma"));
        return press(d, "BitBtn1");
    });
    modal.onDialog(QStringLiteral("TDialog1"), [](QDialog& d) {
        type(d, "Nazvan", QStringLiteral("В1"));
        type(d, "Strange", QStringLiteral("  250.00"));
        type(d, "Lenght", QStringLiteral(" 2850.0 "));
        check(d, "RadioButton2");
        return press(d, "BitBtn1");
    });
    mainForm().StraingButtonClick();
    // The limit slenderness of the member (compression: 180 − 60α as offered).
    modal.onDialog(QStringLiteral("TForm1"), [](QDialog& d) { return press(d, "BitBtn1"); });
    mainForm().Landa1ButtonClick();
    // Square hollow sections: the first row whose verdicts both pass.
    auto takeRow = [this] {
        modal.onDialog(QStringLiteral("TFormSortV"),
                       [](QDialog& d) { return press(d, "BitBtn6"); });
        modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) {
            StringGrid& g = child<StringGrid>(d, "StringGrid5");
            for (int r = 1; r < g.rowCount(); ++r) {
                clickRow(g, r);
                if (verdictsPass(d))
                    break;
            }
            return press(d, "BitOk");
        });
    };
    takeRow();
    modal.onDialog(QStringLiteral("TTextDialog"), saveThen("BitBtn1"));
    modal.onDialog(QStringLiteral("TDialog1"), [](QDialog& d) {
        type(d, "Nazvan", QStringLiteral("В2"));
        type(d, "Strange", QStringLiteral("  120.00"));
        check(d, "RadioButton1");
        return press(d, "BitBtn1");
    });
    mainForm().SechenButtonClick();
    EXPECT_EQ(lineCount(QStringLiteral("Ferma.txt")), 43);
    EXPECT_EQ(lineCount(QStringLiteral("Ferma_Tab.txt")), 22);
    EXPECT_FALSE(workflow().newProject);
    EXPECT_TRUE(workflow().appendReport);
    EXPECT_EQ(ds().Nazvanie.str(), QStringLiteral("В2"));

    // Second member (tension, limit as offered): appended to both files.
    modal.onDialog(QStringLiteral("TForm1"), [](QDialog& d) { return press(d, "BitBtn1"); });
    mainForm().Landa2ButtonClick();
    takeRow();
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) {
        EXPECT_EQ(text(d, "Label25"), QStringLiteral("Проверка прочности:"));
        EXPECT_FALSE(child<QLabel>(d, "Label32").isVisibleTo(&d)); // no φ in tension
        press(d, "SaveButton");
        EXPECT_FALSE(enabled(d, "SaveButton"));
        // "&Сначала" asks first; "No" keeps the window open.
        press(d, "BitBtn3");
        EXPECT_NE(d.result(), QDialog::Rejected);
        press(d, "BitBtn3");
        return d.result();
    });
    modal.answer(false);
    modal.answer(true);
    // "&Сначала" confirmed: the passport of a new project, then the member input.
    modal.onDialog(QStringLiteral("TDataNew"), [](QDialog& d) {
        type(d, "EditFile1", QStringLiteral("Ferma2"));
        return press(d, "BitBtn1");
    });
    modal.onDialog(QStringLiteral("TDialog1"), rejectDialog);
    mainForm().SechenButtonClick();
    EXPECT_EQ(modal.pendingAnswers(), 0);
    EXPECT_EQ(lineCount(QStringLiteral("Ferma.txt")), 43 + 34);
    EXPECT_EQ(lineCount(QStringLiteral("Ferma_Tab.txt")), 22 + 3);
    EXPECT_TRUE(workflow().newProject);
    EXPECT_FALSE(workflow().appendReport);
    EXPECT_EQ(ds().FileName.str(), QStringLiteral("Ferma2.txt"));
    // A new project's passport disables "Просмотр" and "Таблица" until its first save.
    QDialog& results = child<QDialog>(mainForm(), "TTextDialog");
    EXPECT_FALSE(enabled(results, "SpeedButton1"));
    EXPECT_FALSE(enabled(results, "BitTab"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("Ferma2.txt")));
}

TEST_F(ResultsWorkflowTest, CancelThenRunButtonShowsTheSameResults) {
    create();
    chooseMode(command("AutoButton"));
    QString first;
    modal.always(QStringLiteral("TDataNew"), acceptDialog);
    modal.onDialog(QStringLiteral("TDialog1"), [](QDialog& d) {
        type(d, "Strange", QStringLiteral("    5.00"));
        type(d, "Lenght", QStringLiteral(" 2999.5 "));
        check(d, "RadioButton1");
        return press(d, "BitBtn1");
    });
    mainForm().StraingButtonClick();
    modal.onDialog(QStringLiteral("TFormSortV"), [](QDialog& d) { return press(d, "BitBtn9"); });
    modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) { return press(d, "BitOk"); });
    modal.onDialog(QStringLiteral("TTextDialog"), [&first](QDialog& d) {
        first = text(d, "Label3") + text(d, "Label4") + text(d, "Label18") + text(d, "Label24");
        EXPECT_EQ(text(d, "Label3"), QStringLiteral("Усилие в стержне  N =  5.00 кН"));
        EXPECT_EQ(text(d, "Label4"), QStringLiteral("Геометрическая длина  L = 3000 мм"));
        EXPECT_EQ(text(d, "Label2"), QStringLiteral("Стержень растянут"));
        return press(d, "BitBtn4");
    });
    mainForm().SechenButtonClick();
    EXPECT_EQ(resultsWindow().closeAction(), ResultsWindow::CloseAction::Nothing);
    modal.onDialog(QStringLiteral("TTextDialog"), [&first](QDialog& d) {
        EXPECT_EQ(text(d, "Label3") + text(d, "Label4") + text(d, "Label18") + text(d, "Label24"),
                  first);
        d.reject(); // Esc acts as "Отмена"
        return d.result();
    });
    mainForm().RunButtonClick();
    EXPECT_EQ(modal.dialogs().last(), QStringLiteral("TTextDialog"));
    EXPECT_EQ(resultsWindow().closeAction(), ResultsWindow::CloseAction::Nothing);

    // Back to the section types: the chooser for the same member.
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) { return press(d, "BitBtn2"); });
    modal.onDialog(QStringLiteral("TFormSortV"), rejectDialog);
    mainForm().RunButtonClick();
    EXPECT_EQ(resultsWindow().closeAction(), ResultsWindow::CloseAction::SectionTypes);
    EXPECT_EQ(modal.dialogs().last(), QStringLiteral("TFormSortV"));
}

TEST_F(ResultsWorkflowTest, SaveFailureKeepsTheSaveButtonAndTheWork) {
    create();
    chooseMode(command("AutoButton"));
    modal.onDialog(QStringLiteral("TDataNew"), [](QDialog& d) {
        // A folder that does not exist: the files cannot be created.
        type(d, "EditFile1", QStringLiteral("no/x"));
        return press(d, "BitBtn1");
    });
    modal.onDialog(QStringLiteral("TDialog1"), [](QDialog& d) {
        check(d, "RadioButton1");
        return press(d, "BitBtn1");
    });
    mainForm().StraingButtonClick();
    modal.onDialog(QStringLiteral("TFormSortV"), [](QDialog& d) { return press(d, "BitBtn9"); });
    modal.onDialog(QStringLiteral("TForm2"), [](QDialog& d) {
        child<StringGrid>(d, "StringGrid4").setRow(50);
        return press(d, "BitOk");
    });
    modal.answer(false);
    modal.onDialog(QStringLiteral("TTextDialog"), [](QDialog& d) {
        press(d, "SaveButton");
        EXPECT_TRUE(enabled(d, "SaveButton"));
        EXPECT_FALSE(enabled(d, "SpeedButton1"));
        return press(d, "BitBtn4");
    });
    mainForm().SechenButtonClick();
    const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("no/x.txt")));
    EXPECT_TRUE(ds().SortOk); // the member's results are still there
}

TEST(ResultTexts, ComparisonsAndFormats) {
    DesignState s;
    s.Ry = 230;
    s.GammaC = 1;
    s.Sigma = 230; // equality: under-stress
    s.Delta = 0;
    s.LandaMax = 150;
    s.LandaU = 150; // equality: within the limit
    s.SechType = SechEqualAnglesCross;
    s.ix = 3.1;
    s.iy = 4.25;
    s.SteelName = QString();
    s.Nforce = 5;
    s.Lgeom = 2998.5;
    s.Fi = 0.80491;
    ResultTexts t = resultTexts(s, true);
    EXPECT_EQ(t.label24, QStringLiteral("= 230.00 МПа < Ry"));
    EXPECT_EQ(t.label26, QStringLiteral(" Недонапряжение составляет 0.00%"));
    EXPECT_TRUE(t.label27.isEmpty());
    EXPECT_EQ(t.label28, QStringLiteral("max = 150.00    <"));
    EXPECT_FALSE(t.overSlenderness);
    EXPECT_EQ(t.label20, QStringLiteral("ix0 = 3.100 см             iy0 = 4.250 см"));
    EXPECT_EQ(t.label11, QStringLiteral("Сталь , Ry = 230 МПа"));
    EXPECT_EQ(t.label3, QStringLiteral("Усилие в стержне  N =  5.00 кН"));
    EXPECT_EQ(t.label4, QStringLiteral("Геометрическая длина  L = 2998 мм"));
    EXPECT_EQ(t.label33, QStringLiteral("min = 0.8049"));
    s.Sigma = 253;
    s.Delta = 10;
    s.LandaMax = 151;
    s.SechType = SechPipe;
    s.SortVariant = SortPipesWeldedFull;
    t = resultTexts(s, false);
    EXPECT_EQ(t.label24, QStringLiteral("= 253.00 МПа > Ry"));
    EXPECT_EQ(t.label27, QStringLiteral(" Перенапряжение 10.00% недопустимо!"));
    EXPECT_TRUE(t.label26.isEmpty());
    EXPECT_TRUE(t.overSlenderness);
    EXPECT_TRUE(t.label33.isEmpty());
    EXPECT_TRUE(
        t.label18.startsWith(QStringLiteral("Сечение стержня из прямошовных горячекатанных труб")));
    EXPECT_TRUE(t.label20.startsWith(QStringLiteral("ix = ")));
}

// The steel line shows the grade and the Ry of the design state; under
// SP 16.13330.2017 it adds the code, and the table of the section family where
// Ry is the grade's value there at the rolled thickness (C345K: В.5 4–10 mm
// Ry 340, В.3 2–10 mm Ry 350; C245 В.5 from 4 to 20 mm 240, over 20 mm 230).
TEST(ResultTexts, SteelLineUnderSp16NamesTheCodeAndTheTable) {
    const struct {
        int code;
        const char* steel;
        int sechType;
        double t;
        double ry;
        const char* line;
    } cases[] = {
        {2, "C345K", SechEqualAnglesT, 8, 340,
         "Сталь C345K, Ry = 340 МПа (табл. В.5 СП 16.13330.2017)"},
        {2, "C345K", SechSquareHollow, 8, 350,
         "Сталь C345K, Ry = 350 МПа (табл. В.3 СП 16.13330.2017)"},
        {2, "C345K", SechPipe, 10, 350, "Сталь C345K, Ry = 350 МПа (табл. В.3 СП 16.13330.2017)"},
        {2, "C245", SechTee, 20, 240, "Сталь C245, Ry = 240 МПа (табл. В.5 СП 16.13330.2017)"},
        {2, "C245", SechTee, 20.5, 230, "Сталь C245, Ry = 230 МПа (табл. В.5 СП 16.13330.2017)"},
        // Ry kept from the grade's first row for a thickness over its rows
        {2, "C245", SechTee, 20.5, 240, "Сталь C245, Ry = 240 МПа (СП 16.13330.2017)"},
        // no row for angles: C235 is sheet only
        {2, "C235", SechEqualAnglesCross, 8, 230, "Сталь C235, Ry = 230 МПа (СП 16.13330.2017)"},
        {2, "", SechPipe, 4, 250, "Сталь , Ry = 250 МПа (СП 16.13330.2017)"}, // typed Ry
        // the older codes: as always
        {0, "C345K", SechEqualAnglesT, 8, 340, "Сталь C345K, Ry = 340 МПа"},
        {1, "C345K", SechEqualAnglesT, 8, 340, "Сталь C345K, Ry = 340 МПа"},
        {1, "C245", SechTee, 20, 240, "Сталь C245, Ry = 240 МПа"},
    };
    for (const auto& c : cases) {
        DesignState s;
        s.NormIndex = std::uint8_t(c.code);
        s.SteelName = QString::fromUtf8(c.steel);
        s.SechType = std::uint16_t(c.sechType);
        s.Tst = c.t;
        s.Ry = c.ry;
        EXPECT_EQ(resultTexts(s, true).label11.toStdString(), c.line) << c.code << " " << c.steel;
    }
}

} // namespace
