// Grabs the windows of the application shell to PNG files (for the user guide):
//   app_screens OUTPUT_FOLDER
// Runs in the current directory (it writes Kelvor.CNT there when missing).

#include "app/AdditionalDataDialog.h"
#include "app/MainWindow.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/Startup.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "catalogue/RyByThicknessDialog.h"
#include "common/Modal.h"
#include "common/StringGrid.h"
#include "core/DesignState.h"
#include "report/ResultsSteps.h"
#include "selection/GussetDialog.h"
#include "selection/GussetDialogNames.h"
#include "selection/SelectionLogic.h"
#include "selection/SelectionSteps.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Stands in for every modal window during the run: exec returns 0 without showing the dialog,
// every question is answered yes, and information and error messages are dropped, so no step waits
// for a user.
class AnswerYes : public common::ModalHandler {
public:
    int exec(QDialog&) override { return 0; }
    bool ask(QWidget*, const QString&) override { return true; }
    void inform(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
};

// A control of a window by its object name.
template <class W> W* child(QWidget* window, const char* name) {
    // Looks the control up among the window's descendants by object name; a missing one ends the
    // run through qFatal, so this never returns null and a renamed control cannot yield a grab of
    // the wrong window.
    W* found = window->findChild<W*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// The pending events are processed between show and grab so that layout and painting have happened
// before the picture is taken; the PNG goes into the given folder under the given name.
void save(QWidget* w, const QString& folder, const QString& name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display the windows are drawn offscreen; a platform already set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With no argument the pictures go to the current directory; mkpath creates the folder and any
    // missing parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    AnswerYes yes;
    // Installed before the main window is built, so any dialog raised while building or grabbing
    // goes to the handler.
    common::Modal::setHandler(&yes);
    // The separator is fixed to a point so that the numbers in the pictures do not follow the
    // system locale.
    app::setDecimalSeparatorSource([] { return QChar(u'.'); });
    app::MainWindow window;
    // Every window grabbed below is a child of the main window, found by its object name.
    auto* passport = child<QDialog>(&window, "TDataNew");
    auto* memberInput = child<QDialog>(&window, MemberInputDialogNames::kWindow);
    auto* additionalData = child<app::AdditionalDataDialog>(&window, "TForm1");
    auto* decimalComma = child<QDialog>(&window, "TFPoint");
    auto* chooser = child<QDialog>(&window, "TFormSortV");
    auto* gusset = child<selection::GussetDialog>(&window, GussetDialogNames::kWindow);
    auto* catalogue = child<catalogue::CatalogueWindow>(&window, CatalogueWindowNames::kWindow);
    auto* ryByThickness = child<catalogue::RyByThicknessDialog>(&window, "TRyNewForm");
    auto* results = child<QDialog>(&window, "TTextDialog");

    save(&window, folder, QStringLiteral("main-start.png"));
    QAction* stepByStep = child<QAction>(&window, MainWindowNames::kStepByStepButton);
    QAction* automatic = child<QAction>(&window, MainWindowNames::kAutomaticButton);
    stepByStep->trigger();
    save(&window, folder, QStringLiteral("main-step-by-step.png"));
    automatic->trigger();
    save(&window, folder, QStringLiteral("main-automatic.png"));
    // Ends in step-by-step mode, the mode the single windows below are grabbed in until automatic
    // is chosen again.
    stepByStep->trigger();
    window.hide();

    save(passport, folder, QStringLiteral("passport.png"));
    passport->hide();
    save(memberInput, folder, QStringLiteral("member-input.png"));
    memberInput->hide();
    const char* tabs[] = {"additional-data-1.png", "additional-data-2.png", "additional-data-3.png",
                          "additional-data-4.png", "additional-data-5.png"};
    // Each of the five tabs is made shown first, since a hidden tab could not be opened and
    // grabbed.
    for (int t = 0; t < 5; ++t) {
        additionalData->setTabShown(t, true);
        additionalData->openTab(t);
        save(additionalData, folder, QString::fromLatin1(tabs[t]));
    }
    additionalData->hide();
    save(decimalComma, folder, QStringLiteral("decimal-comma.png"));
    decimalComma->hide();

    // The selection windows for a compressed member of 250 kN, 2850 mm.
    automatic->trigger();
    // A reference into the main window's member, so the values set here are what the later windows
    // and steps read.
    core::DesignState& ds = window.member().state;
    ds.memberName = QStringLiteral("В1 (верхний пояс)");
    ds.forceKn = 250;
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 2850;
    ds.muX = ds.muY = 1;
    ds.limitRule = 1;
    child<QRadioButton>(memberInput, MemberInputDialogNames::kCompression)
        ->setChecked(true); // compression
    save(chooser, folder, QStringLiteral("section-types.png"));
    chooser->hide();
    gusset->prepare(selection::gussetCaption(false, QString(), ds.forceKn));
    child<common::StringGrid>(gusset, GussetDialogNames::kBandsGrid)->setRow(2);
    save(gusset, folder, QStringLiteral("gusset.png"));
    gusset->hide();
    // The gusset thickness is set before the catalogue syncs, because the sync takes the pair
    // radii from it.
    window.selection().loadEqualAnglesT();
    ds.gussetThickness = 8;
    catalogue->syncWithDesignState(); // the pair radii for the 8 mm gusset
    // Fills ds.requiredArea; the catalogue then shows half of it as the area of one angle of the
    // pair.
    selection::computeRequiredArea(ds, false);
    catalogue->setRequiredArea(
        0, selection::requiredAreaText(QStringLiteral("Aтр. уголка = "), ds.requiredArea / 2));
    common::StringGrid* equalAngles =
        child<common::StringGrid>(catalogue, CatalogueWindowNames::kEqualAnglesShortGrid);
    equalAngles->setRow(30);
    // Selecting row 30 alone does not update the catalogue; the signal makes it react as to a
    // click on that row.
    emit equalAngles->rowClicked();
    save(catalogue, folder, QStringLiteral("catalogue.png"));
    catalogue->hide();
    ryByThickness->prepare(QStringLiteral("Максимальная толщина проката t = 8.00 мм"),
                           QStringLiteral("C245"));
    save(ryByThickness, folder, QStringLiteral("ry-by-thickness.png"));
    ryByThickness->hide();
    // The check runs on the state before the results window is filled from it.
    selection::checkTakenSection(ds, false);
    window.results().fillResultsWindow();
    save(results, folder, QStringLiteral("results.png"));
    results->hide();

    // The results of a tee whose stem buckles locally first, under SP 16.13330.2017:
    // 27.5БT1 for 900 kN over 3 m, C245.
    ds.designCode = 2;
    ds.memberName = QStringLiteral("Т1 (стойка)");
    ds.forceKn = 900;
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    // The section's properties are written straight into the state rather than taken through the
    // catalogue, so the check reads exactly these numbers.
    ds.sectionType = core::SectionType::Tee;
    ds.curveType = 3;
    ds.steelName = QStringLiteral("C245");
    ds.ry = 240;
    ds.sectionName = QStringLiteral("27.5БT1");
    ds.area = 56.685;
    ds.ix = 8.29;
    ds.iy = 4.61;
    ds.rolledThickness = 13.5;
    ds.mass = 133.5;
    selection::checkTakenSection(ds, false);
    window.results().fillResultsWindow();
    save(results, folder, QStringLiteral("results-local.png"));
    results->hide();
    // The handler is removed while the local answerer still exists.
    common::Modal::setHandler(nullptr);
    return 0;
}
