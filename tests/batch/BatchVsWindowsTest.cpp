// The batch design writes the same bytes as the windows: one project of two
// members walked through the main window in the automatic mode (passport,
// member input, additional data, section type, catalogue row, "Принять",
// "Сохранить...", "Продолжить"), then designed by the batch run.

#include "../app/ShellFixture.h"
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialogNames.h"
#include "batch/BatchRun.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "common/FileWriter.h"
#include "common/StringGrid.h"
#include "report/ReportFiles.h"
#include "report/ResultsWindow.h"
#include "report/ResultsWindowNames.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SectionTypeChooserNames.h"
#include "selection/SelectionSteps.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The same project for the batch run: the chord takes the lightest row, the
// tie the pipe the engineer picked in the window.
const char* const kProject = R"({
  "passport": {"norms": "СНиП II-23-81*", "file": "Ferma1", "shifr": "17-04-КМ",
               "author": "И. Петров", "organisation": "УО \"ЗлНСК\""},
  "members": [
    {"name": "В1", "force": 250, "length": 2850, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1.0, "gamma_c": 0.95, "steel": "C245", "assumed_slenderness": 90,
     "limit": {"rule": 1}, "section": {"type": 1, "designation": "lightest"}},
    {"name": "Р2", "force": 120, "length": 3900, "mu_x": 0.8, "mu_y": 1, "kind": "tension",
     "gamma_n": 0.95, "gamma_c": 1, "steel": {"ry": 240}, "limit": {"value": 400},
     "section": {"type": 9, "designation": "89 x 3"}}
  ]})";

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BatchVsWindows : public ShellTest {
protected:
    // Clicks a data row (from 0) of a grid of the catalogue window as the user
    // does, then "Принять".
    static int takeGridRow(QDialog& catalogue, const char* grid, int row) {
        clickRow(child<common::StringGrid>(catalogue, grid), row + 1);
        EXPECT_TRUE(verdictsPass(catalogue))
            << child<QLabel>(catalogue, CatalogueWindowNames::kStressVerdict).text().toStdString()
            << " / "
            << child<QLabel>(catalogue, CatalogueWindowNames::kSlendernessVerdict)
                   .text()
                   .toStdString();
        return press(catalogue, CatalogueWindowNames::kTakeButton);
    }

    // The two members of the project walked through the main window in the
    // automatic mode and saved: the passport (design code `normIndex`, file
    // `file`), the chord of 250 kN with the additional data `chordData`, the
    // lightest row of the equal angles taken, "Продолжить"; the tie of
    // 120 kN with `tieData`, the pipe 89 x 3 taken, "Отмена". Returns the
    // chord's row.
    int walkChordAndTie(int normIndex, const QString& file, ScriptedModal::DialogAction chordData,
                        ScriptedModal::DialogAction tieData) {
        create();
        chooseMode(command(MainWindowNames::kAutomaticButton));
        modal.onDialog(PassportDialogNames::kWindow, [normIndex, file](QDialog& d) {
            child<QComboBox>(d, PassportDialogNames::kDesignCode).setCurrentIndex(normIndex);
            type(d, PassportDialogNames::kFileName, file);
            type(d, PassportDialogNames::kProjectCode, QStringLiteral("17-04-КМ"));
            type(d, PassportDialogNames::kAuthor, QStringLiteral("И. Петров"));
            type(d, PassportDialogNames::kOrganisation, QStringLiteral("УО \"ЗлНСК\""));
            return press(d, PassportDialogNames::kOkButton);
        });
        modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
            type(d, MemberInputDialogNames::kName, QStringLiteral("В1"));
            type(d, MemberInputDialogNames::kForce, QStringLiteral("  250.00"));
            type(d, MemberInputDialogNames::kLength, QStringLiteral(" 2850.00"));
            check(d, MemberInputDialogNames::kCompression); // "Сжатие"
            return press(d, MemberInputDialogNames::kOkButton);
        });
        mainForm().onMemberInput();
        modal.onDialog(AdditionalDataDialogNames::kWindow, std::move(chordData));
        mainForm().onCompressionLimits();
        int chordRow = -1;
        modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
            return press(d, SectionTypeChooserNames::kEqualAnglesTButton);
        });
        modal.onDialog(CatalogueWindowNames::kWindow, [this, &chordRow](QDialog& d) {
            // What the catalogue window's search finds with the grid on screen.
            chordRow = catalogue::lightestAdequateRow(ds(), catalogue::GridList::EqualShort, false);
            EXPECT_GE(chordRow, 0);
            return takeGridRow(d, CatalogueWindowNames::kEqualAnglesShortGrid, chordRow);
        });
        modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
            press(d, ResultsWindowNames::kSaveButton);
            return press(d, ResultsWindowNames::kContinueButton); // "Продолжить"
        });
        // "Продолжить" opens the input of member 2 at once.
        modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
            type(d, MemberInputDialogNames::kName, QStringLiteral("Р2"));
            type(d, MemberInputDialogNames::kForce, QStringLiteral("  120.00"));
            type(d, MemberInputDialogNames::kLength, QStringLiteral(" 3900.00"));
            type(d, MemberInputDialogNames::kMuX, QStringLiteral("0.800"));
            type(d, MemberInputDialogNames::kMuY, QStringLiteral("1.000"));
            check(d, MemberInputDialogNames::kTension); // "Растяжение"
            return press(d, MemberInputDialogNames::kOkButton);
        });
        mainForm().selection().onSectionType();

        modal.onDialog(AdditionalDataDialogNames::kWindow, std::move(tieData));
        mainForm().onTensionLimits();
        modal.onDialog(SectionTypeChooserNames::kWindow,
                       [](QDialog& d) { return press(d, SectionTypeChooserNames::kPipesButton); });
        modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
            return takeGridRow(d, CatalogueWindowNames::kPipesShortGrid,
                               catalogue::findDesignation(catalogue::GridList::PipesShort,
                                                          QStringLiteral("89 x 3")));
        });
        modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
            press(d, ResultsWindowNames::kSaveButton);
            return press(d, ResultsWindowNames::kCancelButton); // "Отмена"
        });
        mainForm().selection().onSectionType();
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error).isEmpty());
        return chordRow;
    }
};

} // namespace

TEST_F(BatchVsWindows, SameReportAndTableAsTheWindows) {
    const int chordRow = walkChordAndTie(
        0, QStringLiteral("Ferma1"),
        [](QDialog& d) {
            check(d, AdditionalDataDialogNames::kGammaN1);         // γn 1
            check(d, AdditionalDataDialogNames::kGammaC095);       // γc 0.95
            check(d, AdditionalDataDialogNames::kSteelButtons[1]); // C245
            check(d, AdditionalDataDialogNames::kCompression180);  // 180 − 60α
            return press(d, AdditionalDataDialogNames::kOkButton);
        },
        [](QDialog& d) {
            check(d, AdditionalDataDialogNames::kGammaN095); // γn 0.95
            check(d, AdditionalDataDialogNames::kGammaC1);   // γc 1
            check(d, AdditionalDataDialogNames::kTypedRy);
            child<QSpinBox>(d, AdditionalDataDialogNames::kTypedRyValue).setValue(240);
            check(d, AdditionalDataDialogNames::kTension400); // 400
            return press(d, AdditionalDataDialogNames::kOkButton);
        });
    ASSERT_GE(chordRow, 0);
    const QByteArray windowsReport = fileBytes(QStringLiteral("Ferma1.txt"));
    const QByteArray windowsTable = fileBytes(QStringLiteral("Ferma1_Tab.txt"));
    ASSERT_EQ(windowsReport.count("\r\n"), 10 + 2 * 34 - 1);
    ASSERT_EQ(windowsTable.count("\r\n"), 19 + 2 * 3);

    // The batch run of the same project, on design states of its own.
    QDir().mkpath(QStringLiteral("batch"));
    QDir::setCurrent(QStringLiteral("batch"));
    window.reset();
    const batch::Loaded loaded = batch::loadProjectJson(kProject);
    ASSERT_TRUE(loaded.errors.empty())
        << batch::messageTexts(loaded.errors, batch::Language::English)
               .join(QLatin1Char('\n'))
               .toStdString();
    const batch::RunResult result = batch::runProject(loaded.project);
    EXPECT_TRUE(result.allPass());
    EXPECT_EQ(fileBytes(QStringLiteral("Ferma1.txt")), windowsReport);
    EXPECT_EQ(fileBytes(QStringLiteral("Ferma1_Tab.txt")), windowsTable);
    EXPECT_EQ(result.members[0].section,
              catalogue::table(catalogue::Id::UgolRavnKor).designation(chordRow));
}

// ---- Under SP 16.13330.2017 -------------------------------------------------------

namespace {

// The same two members under SP 16: the chord of C245 angles (table В.5), the tie a pipe of
// C255 3 mm thick (table В.3, "от 2 до 3.9": Ry 250), γn by the classes КС-2 and КС-3.
const char* const kProjectSp16 = R"({
  "passport": {"norms": "СП 16.13330.2017", "file": "Ferma16", "shifr": "17-04-КМ",
               "author": "И. Петров", "organisation": "УО \"ЗлНСК\""},
  "members": [
    {"name": "В1", "force": 250, "length": 2850, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1.0, "gamma_c": 0.95, "steel": "C245", "assumed_slenderness": 90,
     "limit": {"rule": 1}, "section": {"type": 1, "designation": "lightest"}},
    {"name": "Р2", "force": 120, "length": 3900, "mu_x": 0.8, "mu_y": 1, "kind": "tension",
     "gamma_n": 1.1, "gamma_c": 1, "steel": "C255", "limit": {"value": 400},
     "section": {"type": 9, "designation": "89 x 3"}}
  ]})";

} // namespace

TEST_F(BatchVsWindows, Sp16SameReportAndTableAsKelvorBatch) {
    double chordRy = 0;
    walkChordAndTie(
        2, QStringLiteral("Ferma16"),
        [](QDialog& d) {
            check(d, AdditionalDataDialogNames::kGammaNKs2);         // γn 1.0
            check(d, AdditionalDataDialogNames::kGammaC095);         // γc 0.95
            check(d, AdditionalDataDialogNames::sp16SteelButton(2)); // C245
            EXPECT_EQ(child<QRadioButton>(d, AdditionalDataDialogNames::sp16SteelButton(2)).text(),
                      QStringLiteral("C245"));
            check(d, AdditionalDataDialogNames::kCompression180); // 180 − 60α
            return press(d, AdditionalDataDialogNames::kOkButton);
        },
        [this, &chordRy](QDialog& d) {
            chordRy = ds().ry;                               // the chord's, as its data were stored
            check(d, AdditionalDataDialogNames::kGammaNKs3); // γn 1.1
            check(d, AdditionalDataDialogNames::kGammaC1);   // γc 1
            check(d, AdditionalDataDialogNames::sp16SteelButton(3)); // C255
            EXPECT_EQ(child<QRadioButton>(d, AdditionalDataDialogNames::sp16SteelButton(3)).text(),
                      QStringLiteral("C255"));
            check(d, AdditionalDataDialogNames::kTension400); // 400
            return press(d, AdditionalDataDialogNames::kOkButton);
        });
    EXPECT_EQ(ds().designCode, 2);
    EXPECT_EQ(chordRy, 240); // В.5, C245 from 4 to 20 mm
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
    EXPECT_EQ(ds().ry, 250); // В.3, C255 from 2 to 3.9 mm
    const QByteArray windowsReport = fileBytes(QStringLiteral("Ferma16.txt"));
    const QByteArray windowsTable = fileBytes(QStringLiteral("Ferma16_Tab.txt"));
    // Under SP 16 the report adds the local checks: for the chord (two angles
    // in compression) the block, one leg with its clause, the verdict and the
    // filler plates (8 lines); for the tie (a pipe in tension) the note on the
    // net section (2 lines).
    ASSERT_EQ(windowsReport.count("\r\n"), 10 + 2 * 34 - 1 + 8 + 2);
    ASSERT_EQ(windowsTable.count("\r\n"), 19 + 2 * 3);
    EXPECT_TRUE(
        windowsReport.contains(common::toWindows1251(QStringLiteral("___ МЕСТНАЯ УСТОЙЧИВОСТЬ:"))));
    EXPECT_TRUE(windowsReport.contains(
        common::toWindows1251(QStringLiteral("Прокладки: через не более "))));
    // The title blocks name the code (the files are in Windows-1251).
    const QByteArray title = common::toWindows1251(
        QStringLiteral("Нормы проектирования стальных консрукций : СП 16.13330.2017"));
    EXPECT_TRUE(windowsReport.contains(title));
    EXPECT_TRUE(windowsTable.contains(title));

    // kelvor-batch on the same project.
    QFile json(QStringLiteral("ferma16.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(kProjectSp16);
    json.close();
    QProcess batch;
    batch.start(QStringLiteral(KELVOR_BATCH_EXE),
                {QStringLiteral("ferma16.json"), QStringLiteral("--out"), QStringLiteral("batch"),
                 QStringLiteral("--quiet")});
    ASSERT_TRUE(batch.waitForFinished(60000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    const QByteArray batchReport = fileBytes(QStringLiteral("batch/Ferma16.txt"));
    ASSERT_FALSE(batchReport.isEmpty());
    EXPECT_EQ(batchReport, windowsReport);
    EXPECT_EQ(fileBytes(QStringLiteral("batch/Ferma16_Tab.txt")), windowsTable);
}
