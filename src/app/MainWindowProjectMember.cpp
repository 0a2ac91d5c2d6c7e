// A member of the project window in the main window's windows: the member
// designed as the project designs it, its results window, and the section the
// engineer takes afterwards handed back to the project's row.

#include "app/AdditionalDataDialog.h"
#include "app/MainWindow.h"
#include "app/MemberInputDialog.h"
#include "batch/MemberDesign.h"
#include "catalogue/CatalogueWindow.h"
#include "common/Modal.h"
#include "core/DesignState.h"

#include <QAction>
#include <QFileInfo>

namespace app {

namespace {

constexpr int kTeeTab = 2; // the catalogue window's tee tab

// A number as the member input dialog's masked field takes it.
QString fieldText(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

catalogue::TeeSeries teeSeriesOf(catalogue::GridList list) {
    switch (list) {
    case catalogue::GridList::TeesBeam:
        return catalogue::TeeSeries::Beam;
    case catalogue::GridList::TeesColumn:
        return catalogue::TeeSeries::Column;
    case catalogue::GridList::TeesWide:
        return catalogue::TeeSeries::Wide;
    default:
        return catalogue::TeeSeries::All;
    }
}

bool sameSection(const project::TakenSection& a, const project::TakenSection& b) {
    return a.sectionType == b.sectionType && a.catalogueVariant == b.catalogueVariant &&
           a.tees == b.tees && a.designation == b.designation;
}

} // namespace

void MainWindow::openMember(const batch::Passport& passport, const batch::Member& member,
                            const batch::MemberOutcome& outcome,
                            std::function<void(const project::TakenSection&)> takeBack) {
    if (outcome.section.isEmpty())
        return; // no section taken: nothing to show
    // A member being worked on in the windows (not one opened from the
    // project) would be replaced: ask as the mode buttons ask.
    if (!takeBack_ && (isAutomatic() || isStepByStep()) &&
        !common::Modal::ask(this, restartQuestion()))
        return;

    // The automatic mode, as after its button, without asking again.
    stepByStepAction_->setChecked(false);
    automaticAction_->setEnabled(true);
    automaticAction_->setChecked(true);
    startAutomaticMode();

    // The member as the project designs it: the same passport, input,
    // section and check (one code path with kelvor-batch).
    core::DesignState start;
    batch::applyPassport(start, passport);
    batch::DesignedMember designed = batch::designMember(start, member);
    core::DesignState& ds = member_.state;
    ds = designed.state;
    // A save from here adds the member to the project's files where they
    // exist; it never starts them anew over the members written there.
    member_.newProject = false;
    member_.appendReport =
        QFileInfo::exists(ds.reportFileName.str()) && QFileInfo::exists(ds.tableFileName);
    // The windows under the project's code (its grade is one the code knows:
    // the project's reader has checked it).
    additionalData_->setDesignCode(ds.designCode, false);
    showDesignCode();
    // The additional data as the member's: a later OK there keeps them.
    AdditionalData data;
    data.gammaN = member.gammaN;
    data.gammaC = member.gammaC;
    data.steelName = member.steelName;
    data.ry = member.ry;
    data.assumedSlenderness = QString::number(member.assumedSlenderness);
    if (member.tension) {
        data.tensionLimit = member.lambdaLimit;
    } else {
        data.compressionRule = member.limitRule;
        if (member.limitRule == core::LandaTypedIn)
            data.compressionLimit = member.lambdaLimit;
    }
    additionalData_->showValues(data);

    MemberInput typed;
    typed.name = member.name;
    typed.force = fieldText(member.force, 2);
    typed.length = fieldText(member.length, 2);
    typed.muX = fieldText(member.muX, 3);
    typed.muY = fieldText(member.muY, 3);
    typed.tension = member.tension;
    common::LatticeForce lattice;
    if (member.latticeForce) {
        lattice.given = true;
        lattice.text = fieldText(*member.latticeForce, 2);
    }
    memberInput_->showMember(typed, lattice);
    if (member.sectionType == core::SectionType::Tee)
        catalogue_->loadTees(member.grid());

    // The steps as after the input, the additional data and a section taken.
    for (QAction* a :
         {gammaNAction_, gammaCAction_, steelAction_, sectionTypeAction_, sectionTypeItem_})
        setCommandEnabled(a, true);
    setCommandEnabled(compressionLimitAction_, !member.tension);
    setCommandEnabled(compressionLimitItem_, !member.tension);
    setCommandEnabled(tensionLimitAction_, member.tension);
    setCommandEnabled(tensionLimitItem_, member.tension);
    setCommandEnabled(resultsAction_, ds.sectionTaken);

    takeBack_ = std::move(takeBack);
    handedBack_ = project::TakenSection{
        member.sectionType, member.catalogueVariant,
        member.sectionType == core::SectionType::Tee ? member.tees : catalogue::TeeSeries::All,
        ds.sectionName.str().trimmed()};
    raise();
    activateWindow();
    showResults();
}

void MainWindow::endProjectMember() {
    takeBack_ = nullptr;
    handedBack_.reset();
}

void MainWindow::handBackTakenSection() {
    const core::DesignState& ds = member_.state;
    if (!takeBack_ || !ds.sectionTaken)
        return;
    // The tee series is the catalogue's tee list (only tees carry one).
    const catalogue::TeeSeries tees = ds.sectionType == core::SectionType::Tee
                                          ? teeSeriesOf(catalogue_->shownList(kTeeTab))
                                          : catalogue::TeeSeries::All;
    const project::TakenSection taken{ds.sectionType, ds.catalogueVariant, tees,
                                      ds.sectionName.str().trimmed()};
    if (handedBack_ && sameSection(*handedBack_, taken))
        return;
    handedBack_ = taken;
    takeBack_(taken);
}

} // namespace app
