// A row of the project window opened in the main window's windows: the
// results window of the member as the project designed it, and a section
// taken there through "Перерасчет" going back into the row.

#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/ProjectWindowHook.h"
#include "catalogue/CatalogueWindowNames.h"
#include "project/ProjectColumns.h"
#include "project/ProjectModel.h"
#include "project/ProjectWindow.h"
#include "report/ResultsWindowNames.h"
#include "selection/GussetDialogNames.h"
#include "selection/SectionTypeChooserNames.h"
#include "selection/SelectionSteps.h"
#include "ShellFixture.h"

#include <QFile>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>

namespace {

using namespace project;

const QString kTruss = QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json");
constexpr int kUpperChord2 = 1; // "В2 верхний пояс": 380 kN, a T pair of equal angles

class ProjectMemberTest : public ShellTest {
protected:
    project::ProjectWindow& openTruss() {
        create();
        project::ProjectWindow* project = app::openProjectWindow(&mainForm(), kTruss);
        project->waitForDesign();
        return *project;
    }
    static QString cell(const project::ProjectWindow& project, int row, int column) {
        return project.model().index(row, column).data().toString();
    }
    // On the table's own row of the member, as the table reports a click.
    static void doubleClick(project::ProjectWindow& project, int row) {
        emit project.table()->doubleClicked(
            project.table()->model()->index(project.viewRow(row), ColSigma));
    }
    // The section types, a T pair of equal angles, the gusset as offered, and
    // 110 x 8 taken in the catalogue.
    void scriptTakingTheTPair110x8() {
        modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
            child<QToolButton>(d, SectionTypeChooserNames::kEqualAnglesTButton).click();
            return d.result();
        });
        modal.always(GussetDialogNames::kWindow, acceptDialog);
        modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
            common::StringGrid& grid =
                child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid);
            for (int r = 1; r < grid.rowCount(); ++r)
                if (grid.cell(0, r) == QStringLiteral("110") &&
                    grid.cell(1, r) == QStringLiteral("8"))
                    clickRow(grid, r);
            return press(d, CatalogueWindowNames::kTakeButton);
        });
        modal.answer(false); // whatever the check asks of a section that strong
    }
    static QString sectionText(QDialog& results) {
        return child<QLabel>(results, ResultsWindowNames::kSection).text();
    }
};

TEST_F(ProjectMemberTest, TheResultsWindowShowsTheRowsMemberAsTheProjectDesignedIt) {
    project::ProjectWindow& project = openTruss();
    const QString taken = cell(project, kUpperChord2, ColTaken);
    ASSERT_FALSE(taken.isEmpty());
    QString shown;
    modal.onDialog(ResultsWindowNames::kWindow, [&](QDialog& d) {
        shown = sectionText(d);
        return press(d, ResultsWindowNames::kCancelButton); // "Отмена"
    });
    doubleClick(project, kUpperChord2);
    EXPECT_EQ(modal.dialogs(), QStringList{ResultsWindowNames::kWindow});
    EXPECT_TRUE(shown.contains(taken)) << shown.toStdString();
    EXPECT_TRUE(mainForm().isAutomatic());
    EXPECT_EQ(ds().memberName.str(), cell(project, kUpperChord2, ColName));
    EXPECT_DOUBLE_EQ(ds().forceKn, 380);
    EXPECT_FALSE(input().tensionChosen());
    // Nothing was taken: the row and the undo history stay as they were.
    EXPECT_EQ(cell(project, kUpperChord2, ColDesignation), QStringLiteral("подобрать"));
    EXPECT_EQ(project.model().undoStack()->count(), 0);
}

// The additional data show the opened member's: OK there keeps γn, γc, the
// steel and the limit the project gave it (a chord, a tie, a brace with
// γc 0.8 and the rule 210 − 60α).
TEST_F(ProjectMemberTest, TheAdditionalDataShowTheMembersOwn) {
    project::ProjectWindow& project = openTruss();
    for (const int row : {kUpperChord2, 3, 7}) {
        const batch::Member& member = project.model().member(row);
        modal.onDialog(ResultsWindowNames::kWindow,
                       [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
        doubleClick(project, row);
        // Every value changed, so that what OK stores comes from the dialog.
        ds().gammaN = ds().gammaC = ds().ry = ds().lambdaLimit = 0;
        ds().steelName = QString();
        ds().limitRule = 0;
        modal.onDialog(AdditionalDataDialogNames::kWindow,
                       [](QDialog& d) { return press(d, AdditionalDataDialogNames::kOkButton); });
        mainForm().onGammaN();
        SCOPED_TRACE(member.name.toStdString());
        EXPECT_DOUBLE_EQ(ds().gammaN, member.gammaN);
        EXPECT_DOUBLE_EQ(ds().gammaC, member.gammaC);
        EXPECT_EQ(ds().steelName.str(), member.steelName);
        EXPECT_DOUBLE_EQ(ds().ry, member.ry);
        EXPECT_EQ(ds().limitRule, member.limitRule);
        if (member.tension)
            EXPECT_DOUBLE_EQ(ds().lambdaLimit, member.lambdaLimit);
        else
            EXPECT_EQ(ds().assumedSlenderness, member.assumedSlenderness);
    }
}

// A project may give any γc up to 1.05; one that no button of Таблица 2
// holds is shown with no button checked and kept, until a button is chosen.
TEST_F(ProjectMemberTest, AGammaCWithoutAButtonIsKeptUntilOneIsChosen) {
    create();
    app::AdditionalData shown;
    shown.gammaN = 0.95;
    shown.gammaC = 0.85;
    shown.steelName = QStringLiteral("C245");
    shown.ry = 240;
    shown.assumedSlenderness = QStringLiteral("90");
    shown.compressionRule = core::Landa120;
    additional().showValues(shown);
    for (const char* name :
         {AdditionalDataDialogNames::kGammaC105, AdditionalDataDialogNames::kGammaC1,
          AdditionalDataDialogNames::kGammaC095, AdditionalDataDialogNames::kGammaC09,
          AdditionalDataDialogNames::kGammaC08})
        EXPECT_FALSE(child<QRadioButton>(additional(), name).isChecked()) << name;
    EXPECT_DOUBLE_EQ(additional().values().gammaC, 0.85);
    EXPECT_EQ(additional().values().compressionRule, int(core::Landa120));
    check(additional(), AdditionalDataDialogNames::kGammaC095);
    EXPECT_DOUBLE_EQ(additional().values().gammaC, 0.95);
    shown.gammaC = 0.8;
    additional().showValues(shown);
    EXPECT_TRUE(
        child<QRadioButton>(additional(), AdditionalDataDialogNames::kGammaC08).isChecked());
    EXPECT_DOUBLE_EQ(additional().values().gammaC, 0.8);
}

// "Сохранить..." in the results window adds the member to the project's
// report and table where both exist, and starts them where they do not.
TEST_F(ProjectMemberTest, ASaveAddsToTheProjectsFilesWhereTheyExist) {
    project::ProjectWindow& project = openTruss();
    modal.always(ResultsWindowNames::kWindow,
                 [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
    doubleClick(project, kUpperChord2);
    EXPECT_EQ(ds().reportFileName.str(), QStringLiteral("Ferma18.txt"));
    EXPECT_FALSE(workflow().appendReport);

    for (const char* name : {"Ferma18.txt", "Ferma18_Tab.txt"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    doubleClick(project, kUpperChord2);
    EXPECT_TRUE(workflow().appendReport);
}

// A project under SP 16.13330.2017 puts the windows under it: the member's
// Ry and φ are the code's, and the status bar names it.
TEST_F(ProjectMemberTest, AMemberOfAnSp16ProjectOpensUnderSp16) {
    QFile truss(kTruss);
    ASSERT_TRUE(truss.open(QIODevice::ReadOnly));
    QByteArray json = truss.readAll();
    json.replace(QByteArray("\"norms\": \"СНиП II-23-81*\""),
                 QByteArray("\"norms\": \"СП 16.13330.2017\""));
    QFile sp16(QStringLiteral("sp16.json"));
    ASSERT_TRUE(sp16.open(QIODevice::WriteOnly));
    sp16.write(json);
    sp16.close();

    create();
    project::ProjectWindow& project = *app::openProjectWindow(&mainForm(), sp16.fileName());
    project.waitForDesign();
    ASSERT_FALSE(cell(project, kUpperChord2, ColTaken).isEmpty());
    modal.onDialog(ResultsWindowNames::kWindow,
                   [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
    doubleClick(project, kUpperChord2);
    EXPECT_EQ(ds().designCode, 2);
    EXPECT_EQ(ds().codeName.str(), QStringLiteral("СП 16.13330.2017"));
    EXPECT_EQ(child<QLabel>(mainForm(), MainWindowNames::kStatusPanels[2]).text(),
              QStringLiteral("СП 16.13330.2017"));
    EXPECT_EQ(QString::number(ds().ry), cell(project, kUpperChord2, ColRy));
}

TEST_F(ProjectMemberTest, ASectionTakenThroughRecalculationGoesBackIntoTheRow) {
    project::ProjectWindow& project = openTruss();
    QStringList shown;
    modal.onDialog(ResultsWindowNames::kWindow, [&](QDialog& d) {
        shown << sectionText(d);
        return press(
            d, ResultsWindowNames::kSectionTypesButton); // "Перерасчет": the section types again
    });
    scriptTakingTheTPair110x8();
    modal.onDialog(ResultsWindowNames::kWindow, [&](QDialog& d) {
        shown << sectionText(d);
        return press(d, ResultsWindowNames::kCancelButton);
    });
    doubleClick(project, kUpperChord2);

    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("110 x 8"))) << shown[1].toStdString();
    EXPECT_EQ(cell(project, kUpperChord2, ColDesignation), QStringLiteral("110 x 8"));
    project.waitForDesign();
    EXPECT_EQ(cell(project, kUpperChord2, ColTaken), QStringLiteral("110 x 8"));
    // One step in the project's history, undone as any edit.
    EXPECT_EQ(project.model().undoStack()->count(), 1);
    project.model().undoStack()->undo();
    EXPECT_EQ(cell(project, kUpperChord2, ColDesignation), QStringLiteral("подобрать"));
}

TEST_F(ProjectMemberTest, GoingOnToTheNextMemberEndsTheRoadBackToTheRow) {
    project::ProjectWindow& project = openTruss();
    modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
        return press(d, ResultsWindowNames::kContinueButton);
    }); // the next member
    modal.onDialog(MemberInputDialogNames::kWindow, rejectDialog);
    doubleClick(project, kUpperChord2);
    EXPECT_EQ(modal.dialogs(),
              QStringList({ResultsWindowNames::kWindow, MemberInputDialogNames::kWindow}));

    // A section chosen afterwards belongs to the member in the windows only.
    scriptTakingTheTPair110x8();
    modal.onDialog(ResultsWindowNames::kWindow,
                   [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
    mainForm().selection().onSectionType();
    EXPECT_EQ(ds().sectionName.str().trimmed(), QStringLiteral("110 x 8"));
    EXPECT_EQ(cell(project, kUpperChord2, ColDesignation), QStringLiteral("подобрать"));
    EXPECT_EQ(project.model().undoStack()->count(), 0);
}

} // namespace
