// The results window in the workflow: two members of one project saved into
// one report and table, "Продолжить" and "&Сначала", the report buttons'
// states, a save that fails, and the window's texts.
#include "../app/ShellFixture.h"
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialogNames.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "common/FileWriter.h"
#include "common/StringGrid.h"
#include "report/ResultsSteps.h"
#include "report/ResultsWindow.h"
#include "report/ResultsWindowNames.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SectionTypeChooserNames.h"
#include "selection/SelectionSteps.h"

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
            EXPECT_TRUE(enabled(d, ResultsWindowNames::kSaveButton));
            press(d, ResultsWindowNames::kSaveButton);
            EXPECT_FALSE(enabled(d, ResultsWindowNames::kSaveButton));
            EXPECT_TRUE(enabled(d, ResultsWindowNames::kViewButton));
            EXPECT_TRUE(enabled(d, ResultsWindowNames::kTableButton));
            return press(d, button);
        };
    }
    static bool enabled(QWidget& w, const char* button) {
        return child<QAbstractButton>(w, button).isEnabled();
    }
    static QString text(QWidget& w, const char* label) { return child<QLabel>(w, label).text(); }
};

TEST_F(ResultsWorkflowTest, TwoMembersOfAProjectThenANewProject) {
    // The handlers registered before each action run as the dialogs open, so each chain below is
    // scripted first and then started by one command.
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    // First member: saved, then "Продолжить" opens the next member's input at
    // once (no passport); it is cancelled here.
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        // The file name becomes the base of the two files that are counted later, Ferma.txt for
        // the report and Ferma_Tab.txt for the table.
        type(d, PassportDialogNames::kFileName, QStringLiteral("Ferma"));
        return press(d, PassportDialogNames::kOkButton);
    });
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        type(d, MemberInputDialogNames::kName, QStringLiteral("В1"));
        type(d, MemberInputDialogNames::kForce, QStringLiteral("  250.00"));
        type(d, MemberInputDialogNames::kLength, QStringLiteral(" 2850.0 "));
        check(d, MemberInputDialogNames::kCompression);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    // This runs the passport and then the member input, in the order the handlers above were
    // registered.
    mainForm().onMemberInput();
    // The limit slenderness of the member (compression: 180 − 60α as offered).
    modal.onDialog(AdditionalDataDialogNames::kWindow,
                   [](QDialog& d) { return press(d, AdditionalDataDialogNames::kOkButton); });
    mainForm().onCompressionLimits();
    // Square hollow sections: the first row whose verdicts both pass.
    auto takeRow = [this] {
        modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
            return press(d, SectionTypeChooserNames::kSquareHollowButton);
        });
        modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
            common::StringGrid& g =
                child<common::StringGrid>(d, CatalogueWindowNames::kSquareHollowGrid);
            for (int r = 1; r < g.rowCount(); ++r) {
                clickRow(g, r);
                if (verdictsPass(d))
                    break;
            }
            return press(d, CatalogueWindowNames::kTakeButton);
        });
    };
    takeRow();
    // The first member is saved, and "Продолжить" is pressed only after saveThen has checked the
    // button states.
    modal.onDialog(ResultsWindowNames::kWindow, saveThen(ResultsWindowNames::kContinueButton));
    // This is registered now because "Продолжить" opens the second member's input inside the same
    // chain. The second member gets no typed length.
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        type(d, MemberInputDialogNames::kName, QStringLiteral("В2"));
        type(d, MemberInputDialogNames::kForce, QStringLiteral("  120.00"));
        check(d, MemberInputDialogNames::kTension);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    // One call drives the whole chain: chooser, catalogue, results with save and continue, then
    // the second member's input.
    mainForm().selection().onSectionType();
    // lineCount counts CR LF pairs, so after the first member the report holds 43 lines and the
    // table 22.
    EXPECT_EQ(lineCount(QStringLiteral("Ferma.txt")), 43);
    EXPECT_EQ(lineCount(QStringLiteral("Ferma_Tab.txt")), 22);
    // After "Продолжить" the project is not new and the next save appends to both files. The
    // design state already holds the second member's name.
    EXPECT_FALSE(workflow().newProject);
    EXPECT_TRUE(workflow().appendReport);
    EXPECT_EQ(ds().memberName.str(), QStringLiteral("В2"));

    // Second member (tension, limit as offered): appended to both files.
    modal.onDialog(AdditionalDataDialogNames::kWindow,
                   [](QDialog& d) { return press(d, AdditionalDataDialogNames::kOkButton); });
    mainForm().onTensionLimits();
    takeRow();
    // In tension the check kind reads as a strength check and the φ label is hidden. The save is
    // expected to succeed without the checks saveThen makes.
    modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
        EXPECT_EQ(text(d, ResultsWindowNames::kCheckKind), QStringLiteral("Проверка прочности:"));
        EXPECT_FALSE(
            child<QLabel>(d, ResultsWindowNames::kPhiSign).isVisibleTo(&d)); // no φ in tension
        press(d, ResultsWindowNames::kSaveButton);
        EXPECT_FALSE(enabled(d, ResultsWindowNames::kSaveButton));
        // "&Сначала" asks first; "No" keeps the window open.
        press(d, ResultsWindowNames::kStartOverButton);
        // The first "&Сначала" is answered "No", so the dialog has not been rejected and stays
        // open for the second press.
        EXPECT_NE(d.result(), QDialog::Rejected);
        press(d, ResultsWindowNames::kStartOverButton);
        // The second press is answered "Yes" and closes the window. Its result is passed back as
        // the dialog's result.
        return d.result();
    });
    // These are the answers to the two "&Сначала" questions, in order: "No" first, then "Yes".
    // They are set before the chain starts.
    modal.answer(false);
    modal.answer(true);
    // "&Сначала" confirmed: the passport of a new project, then the member input.
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        type(d, PassportDialogNames::kFileName, QStringLiteral("Ferma2"));
        return press(d, PassportDialogNames::kOkButton);
    });
    // The new project's member input is cancelled, so the chain ends right after the passport.
    modal.onDialog(MemberInputDialogNames::kWindow, rejectDialog);
    mainForm().selection().onSectionType();
    // Both answers were used, which shows that each "&Сначала" press asked exactly one question.
    EXPECT_EQ(modal.pendingAnswers(), 0);
    // The second member's save appended 34 lines to the report and 3 to the table, and started
    // neither file over.
    EXPECT_EQ(lineCount(QStringLiteral("Ferma.txt")), 43 + 34);
    EXPECT_EQ(lineCount(QStringLiteral("Ferma_Tab.txt")), 22 + 3);
    // After the confirmed "&Сначала" the flags are reversed: the project is new and the next save
    // does not append. The report name comes from the new passport.
    EXPECT_TRUE(workflow().newProject);
    EXPECT_FALSE(workflow().appendReport);
    EXPECT_EQ(ds().reportFileName.str(), QStringLiteral("Ferma2.txt"));
    // A new project's passport disables "Просмотр" and "Таблица" until its first save.
    QDialog& results = child<QDialog>(mainForm(), ResultsWindowNames::kWindow);
    EXPECT_FALSE(enabled(results, ResultsWindowNames::kViewButton));
    EXPECT_FALSE(enabled(results, ResultsWindowNames::kTableButton));
    // No save has been made under the new project, so its report file does not exist yet.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Ferma2.txt")));
}

TEST_F(ResultsWorkflowTest, CancelThenRunButtonShowsTheSameResults) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    // This holds the four result texts joined from the first showing, so the second showing can be
    // compared with them.
    QString first;
    // The passport is accepted every time it opens, with whatever name it offers.
    modal.always(PassportDialogNames::kWindow, acceptDialog);
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        type(d, MemberInputDialogNames::kForce, QStringLiteral("    5.00"));
        // The length 2999.5 is shown as 3000 mm, while 2998.5 in the ResultTexts test is shown as
        // 2998 mm. Halves go to the even whole number.
        type(d, MemberInputDialogNames::kLength, QStringLiteral(" 2999.5 "));
        check(d, MemberInputDialogNames::kTension);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    mainForm().onMemberInput();
    modal.onDialog(SectionTypeChooserNames::kWindow,
                   [](QDialog& d) { return press(d, SectionTypeChooserNames::kPipesButton); });
    modal.onDialog(CatalogueWindowNames::kWindow,
                   [](QDialog& d) { return press(d, CatalogueWindowNames::kTakeButton); });
    // The texts are captured inside the handler because the window is closed once the handler
    // returns.
    modal.onDialog(ResultsWindowNames::kWindow, [&first](QDialog& d) {
        first = text(d, ResultsWindowNames::kForce) + text(d, ResultsWindowNames::kLength) +
                text(d, ResultsWindowNames::kSection) + text(d, ResultsWindowNames::kStress);
        EXPECT_EQ(text(d, ResultsWindowNames::kForce),
                  QStringLiteral("Усилие в стержне  N =  5.00 кН"));
        EXPECT_EQ(text(d, ResultsWindowNames::kLength),
                  QStringLiteral("Геометрическая длина  L = 3000 мм"));
        EXPECT_EQ(text(d, ResultsWindowNames::kForceKind), QStringLiteral("Стержень растянут"));
        return press(d, ResultsWindowNames::kCancelButton);
    });
    mainForm().selection().onSectionType();
    // Cancelling leaves no action for the caller to take after the window closes.
    EXPECT_EQ(resultsWindow().closeAction(), report::ResultsWindow::CloseAction::Nothing);
    modal.onDialog(ResultsWindowNames::kWindow, [&first](QDialog& d) {
        EXPECT_EQ(text(d, ResultsWindowNames::kForce) + text(d, ResultsWindowNames::kLength) +
                      text(d, ResultsWindowNames::kSection) + text(d, ResultsWindowNames::kStress),
                  first);
        d.reject(); // Esc acts as "Отмена"
        return d.result();
    });
    // This command shows the results again without a new calculation. The texts must match the
    // first showing.
    mainForm().results().onResults();
    // The last dialog is the results window, so closing it with Esc opened nothing after it.
    EXPECT_EQ(modal.dialogs().last(), ResultsWindowNames::kWindow);
    EXPECT_EQ(resultsWindow().closeAction(), report::ResultsWindow::CloseAction::Nothing);

    // Back to the section types: the chooser for the same member.
    modal.onDialog(ResultsWindowNames::kWindow,
                   [](QDialog& d) { return press(d, ResultsWindowNames::kSectionTypesButton); });
    modal.onDialog(SectionTypeChooserNames::kWindow, rejectDialog);
    mainForm().results().onResults();
    // The section-types button records its action, and the chooser opens for the same member. Here
    // it is rejected to end the chain.
    EXPECT_EQ(resultsWindow().closeAction(), report::ResultsWindow::CloseAction::SectionTypes);
    EXPECT_EQ(modal.dialogs().last(), SectionTypeChooserNames::kWindow);
}

TEST_F(ResultsWorkflowTest, SaveFailureKeepsTheSaveButtonAndTheWork) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    // The file names built from this passport name point into a missing folder, so every save
    // fails.
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        // A folder that does not exist: the files cannot be created.
        type(d, PassportDialogNames::kFileName, QStringLiteral("no/x"));
        return press(d, PassportDialogNames::kOkButton);
    });
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        // Only the tension option is set, and the other fields keep what the dialog offers.
        check(d, MemberInputDialogNames::kTension);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    mainForm().onMemberInput();
    modal.onDialog(SectionTypeChooserNames::kWindow,
                   [](QDialog& d) { return press(d, SectionTypeChooserNames::kPipesButton); });
    modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
        // Row 50 of the abridged pipe list is selected before the take.
        child<common::StringGrid>(d, CatalogueWindowNames::kPipesShortGrid).setRow(50);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    modal.answer(false);
    modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
        // After the failed save, Save stays enabled so the user can try again, and View stays
        // disabled because no file was written.
        press(d, ResultsWindowNames::kSaveButton);
        EXPECT_TRUE(enabled(d, ResultsWindowNames::kSaveButton));
        EXPECT_FALSE(enabled(d, ResultsWindowNames::kViewButton));
        return press(d, ResultsWindowNames::kCancelButton);
    });
    mainForm().selection().onSectionType();
    // Exactly one error is shown, and it names the report file built from the passport name.
    const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("no/x.txt")));
    EXPECT_TRUE(ds().sectionTaken); // the member's results are still there
}

TEST(ResultTexts, ComparisonsAndFormats) {
    // The state is filled field by field and passed straight to resultTexts, with no window
    // involved.
    core::DesignState s;
    s.ry = 230;
    s.gammaC = 1;
    // sigma equals Ry·γc (230·1), and the comparison still prints "<". So equality counts as
    // under-stress, and the deviation of 0 goes to label26 while label27 stays empty.
    s.sigma = 230; // equality: under-stress
    s.deviation = 0;
    s.lambdaMax = 150;
    s.lambdaLimit = 150; // equality: within the limit
    s.sectionType = core::SectionType::EqualAnglesCross;
    s.ix = 3.1;
    s.iy = 4.25;
    s.steelName = QString();
    s.forceKn = 5;
    s.lengthMm = 2998.5;
    s.phi = 0.80491;
    // With the second argument true, label33 shows φ to four decimals: 0.80491 becomes 0.8049.
    // With false, label33 is empty.
    report::ResultTexts t = report::resultTexts(s, true);
    EXPECT_EQ(t.label24, QStringLiteral("= 230.00 МПа < Ry"));
    EXPECT_EQ(t.label26, QStringLiteral(" Недонапряжение составляет 0.00%"));
    EXPECT_TRUE(t.label27.isEmpty());
    EXPECT_EQ(t.label28, QStringLiteral("max = 150.00    <"));
    EXPECT_FALSE(t.overSlenderness);
    // Cross angles label their radii ix0 and iy0, each with three decimals. An empty steel name
    // leaves "Сталь , Ry".
    EXPECT_EQ(t.label20, QStringLiteral("ix0 = 3.100 см             iy0 = 4.250 см"));
    EXPECT_EQ(t.label11, QStringLiteral("Сталь , Ry = 230 МПа"));
    EXPECT_EQ(t.label3, QStringLiteral("Усилие в стержне  N =  5.00 кН"));
    EXPECT_EQ(t.label4, QStringLiteral("Геометрическая длина  L = 2998 мм"));
    EXPECT_EQ(t.label33, QStringLiteral("min = 0.8049"));
    // Here sigma is 253, above 230, so the sign turns to ">". The 10% deviation moves to label27
    // as an overstress and empties label26. A lambdaMax of 151 against the limit of 150 sets
    // overSlenderness.
    s.sigma = 253;
    s.deviation = 10;
    s.lambdaMax = 151;
    s.sectionType = core::SectionType::Pipe;
    s.catalogueVariant = core::SortPipesWeldedFull;
    t = report::resultTexts(s, false);
    EXPECT_EQ(t.label24, QStringLiteral("= 253.00 МПа > Ry"));
    EXPECT_EQ(t.label27, QStringLiteral(" Перенапряжение 10.00% недопустимо!"));
    EXPECT_TRUE(t.label26.isEmpty());
    EXPECT_TRUE(t.overSlenderness);
    EXPECT_TRUE(t.label33.isEmpty());
    // the full list of GOST 10704-91: welded pipes, as the abridged one
    EXPECT_TRUE(
        t.label18.startsWith(QStringLiteral("Сечение стержня из электросварных прямошовных труб")));
    // For pipes the radius line starts "ix = " instead of "ix0 = ".
    EXPECT_TRUE(t.label20.startsWith(QStringLiteral("ix = ")));
}

// Each pipe list by what its standard makes: GOST 10704-91 (the abridged list,
// variants 0 and 2, and the full one, 4) electric-welded straight-seam pipes,
// GOST 8732-78 (variant 3) seamless hot-deformed ones.
TEST(ResultTexts, PipeListsByTheirStandardsNames) {
    const struct {
        int variant;
        const char* line;
    } cases[] = {
        {core::SortDefault, "Сечение стержня из электросварных прямошовных труб 57 x 3"},
        {core::SortPipesWeldedShort, "Сечение стержня из электросварных прямошовных труб 57 x 3"},
        {core::SortPipesSeamless, "Сечение стержня из бесшовных горячедеформированных труб 57 x 3"},
        {core::SortPipesWeldedFull, "Сечение стержня из электросварных прямошовных труб 57 x 3"},
    };
    // SCOPED_TRACE adds the variant to any failure message, since all expected lines except one
    // look alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        core::DesignState s;
        s.sectionType = core::SectionType::Pipe;
        // The variant is narrowed to the byte that the catalogueVariant field holds.
        s.catalogueVariant = std::uint8_t(c.variant);
        s.sectionName = QStringLiteral("57 x 3");
        EXPECT_EQ(report::resultTexts(s, true).label18, QString::fromUtf8(c.line));
    }
}

// The steel line shows the grade and the Ry of the design state; under
// SP 16.13330.2017 it adds the code, and the table of the section family where
// Ry is the grade's value there at the rolled thickness (C345K: В.5 4–10 mm
// Ry 340, В.3 2–10 mm Ry 350; C245 В.5 from 4 to 20 mm 240, over 20 mm 230).
TEST(ResultTexts, SteelLineUnderSp16NamesTheCodeAndTheTable) {
    const struct {
        int code;
        const char* steel;
        core::SectionType sectionType;
        double t;
        double ry;
        const char* line;
    } cases[] = {
        {2, "C345K", core::SectionType::EqualAnglesT, 8, 340,
         "Сталь C345K, Ry = 340 МПа (табл. В.5 СП 16.13330.2017)"},
        {2, "C345K", core::SectionType::SquareHollow, 8, 350,
         "Сталь C345K, Ry = 350 МПа (табл. В.3 СП 16.13330.2017)"},
        {2, "C345K", core::SectionType::Pipe, 10, 350,
         "Сталь C345K, Ry = 350 МПа (табл. В.3 СП 16.13330.2017)"},
        {2, "C245", core::SectionType::Tee, 20, 240,
         "Сталь C245, Ry = 240 МПа (табл. В.5 СП 16.13330.2017)"},
        {2, "C245", core::SectionType::Tee, 20.5, 230,
         "Сталь C245, Ry = 230 МПа (табл. В.5 СП 16.13330.2017)"},
        // Ry kept from the grade's first row for a thickness over its rows
        {2, "C245", core::SectionType::Tee, 20.5, 240,
         "Сталь C245, Ry = 240 МПа (СП 16.13330.2017)"},
        // no row for angles: C235 is sheet only
        {2, "C235", core::SectionType::EqualAnglesCross, 8, 230,
         "Сталь C235, Ry = 230 МПа (СП 16.13330.2017)"},
        {2, "", core::SectionType::Pipe, 4, 250,
         "Сталь , Ry = 250 МПа (СП 16.13330.2017)"}, // typed Ry
        // the older codes: as always
        {0, "C345K", core::SectionType::EqualAnglesT, 8, 340, "Сталь C345K, Ry = 340 МПа"},
        {1, "C345K", core::SectionType::EqualAnglesT, 8, 340, "Сталь C345K, Ry = 340 МПа"},
        {1, "C245", core::SectionType::Tee, 20, 240, "Сталь C245, Ry = 240 МПа"},
    };
    // Each case sets only the code, grade, section type, thickness and Ry. Comparing the two C245
    // cases at 20.5 mm shows the table is cited only when Ry equals the table's value for that
    // thickness (230); Ry 240 cites the code alone.
    for (const auto& c : cases) {
        core::DesignState s;
        s.designCode = std::uint8_t(c.code);
        s.steelName = QString::fromUtf8(c.steel);
        s.sectionType = c.sectionType;
        s.rolledThickness = c.t;
        s.ry = c.ry;
        // The text is compared as std::string, so a failure prints both lines readably, followed
        // by the code and grade.
        EXPECT_EQ(report::resultTexts(s, true).label11.toStdString(), c.line)
            << c.code << " " << c.steel;
    }
}

} // namespace
