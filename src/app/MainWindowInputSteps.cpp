// The input steps of the main window: passport, member input and additional data.

#include "app/AdditionalDataDialog.h"
#include "app/DecimalCommaWarning.h"
#include "app/MainWindow.h"
#include "app/MemberInputDialog.h"
#include "app/PassportDialog.h"
#include "app/SteelOfCode.h"
#include "calc/Phi.h"
#include "calc/RodCalc.h"
#include "common/Modal.h"
#include "common/TextToReal.h"
#include "common/WholeNumber.h"
#include "core/DesignState.h"
#include "report/PassportNames.h"
#include "report/ResultsWindow.h"
#include "selection/SelectionSteps.h"

#include <QAction>

namespace app {

void MainWindow::onPassport() {
    askPassport();
}

void MainWindow::askPassport() {
    core::DesignState& ds = member_.state;
    passport_->showStored(ds.reportFileName, ds.designCode);
    if (common::Modal::exec(*passport_) != QDialog::Accepted)
        return;
    const Passport p = passport_->passport();
    const int previousCode = ds.designCode;
    ds.designCode = std::uint8_t(p.normIndex);
    ds.codeName = p.norms;
    // SNiP II-23-81* and SP 53-102-2004 share their steels; SP 16 has its own.
    if ((previousCode == calc::CodeSp16) != (ds.designCode == calc::CodeSp16))
        followDesignCode();
    const report::PassportFileNames names = report::passportFileNames(p.fileName);
    ds.reportFileName = names.fileName;
    ds.projectCode = p.shifr;
    ds.author = p.author;
    ds.organisation = p.organisation;
    ds.tableFileName = names.tabFileName;
    showDesignCode();
}

void MainWindow::followDesignCode() {
    core::DesignState& ds = member_.state;
    const bool stepByStep = isStepByStep();
    additionalData_->setDesignCode(ds.designCode, stepByStep);
    // The stored steel follows too: a grade the code knows takes the code's
    // Ry of its first range; a grade it does not know gives way to the first
    // grade offered, and the engineer is told, never left with an Ry no table
    // of the code gives.
    const QString grade = ds.steelName;
    const CodeSteel steel = steelUnderCode(ds.designCode, stepByStep, grade, ds.ry);
    ds.steelName = steel.name;
    ds.ry = steel.ry;
    if (steel.replaced)
        common::Modal::inform(this, steelReplacedText(grade, ds.codeName, steel));
}

void MainWindow::onMemberInput() {
    core::DesignState& ds = member_.state;
    if (!checkDecimalSeparator(this, decimalCommaWarning_))
        return;
    if (member_.newProject) {
        askPassport();
        resultsWindow_->startNewProject();
    }
    if (common::Modal::exec(*memberInput_) != QDialog::Accepted)
        return;
    const MemberInput member = memberInput_->member();
    member_.newProject = false;
    for (QAction* a :
         {sectionTypeAction_, gussetAction_, equalAnglesAction_, unequalAnglesAction_, teesAction_,
          squareHollowAction_, rectHollowAction_, pipesAction_, resultsAction_, sectionTypeItem_})
        setCommandEnabled(a, false);

    // A field that does not convert stops the step there: the fields read
    // before it keep their new values and the later steps stay disabled.
    try {
        // Force and length: every blank goes, so "  1 2.5 " reads as 12.5.
        ds.lengthMm = common::textToReal(calc::DelProbel(member.length).trimmed());
        ds.forceKn = common::textToReal(calc::DelProbel(member.force).trimmed());
        // The factors are only trimmed: a blank between digits fails.
        ds.muX = common::textToReal(member.muX.trimmed());
        ds.muY = common::textToReal(member.muY.trimmed());
    } catch (const common::ConversionError& e) {
        common::Modal::error(this, e.message());
        return;
    }
    ds.memberName = member.name;

    setCommandEnabled(gammaNAction_, true);
    setCommandEnabled(gammaCAction_, true);
    setCommandEnabled(steelAction_, true);
    resultsWindow_->allowSave();

    if (member.tension) {
        setCommandEnabled(compressionLimitAction_, false);
        setCommandEnabled(compressionLimitItem_, false);
        setCommandEnabled(tensionLimitAction_, true);
        setCommandEnabled(tensionLimitItem_, true);
    } else {
        setCommandEnabled(compressionLimitAction_, true);
        setCommandEnabled(compressionLimitItem_, true);
        setCommandEnabled(tensionLimitAction_, false);
        setCommandEnabled(tensionLimitItem_, false);
    }
    const calc::Lengths lengths = calc::Length_Ef(ds.lengthMm, ds.muX, ds.muY);
    ds.effectiveLengthX = lengths.x;
    ds.effectiveLengthY = lengths.y;

    if (memberInput_->nextStepChosen())
        onGammaN();
}

void MainWindow::openAdditionalData(int tab, LimitTabs limits) {
    const core::DesignState& ds = member_.state;
    AdditionalDataDialog* f = additionalData_;
    f->setDesignCode(ds.designCode, isStepByStep());
    for (int t = 0; t < 3; ++t)
        f->setTabShown(t, true);
    switch (limits) {
    case LimitTabs::ByForce:
        // The limit tab follows the kind of force of the last input step;
        // with no mode chosen neither is offered.
        if (enabledByWorkflow(compressionLimitAction_)) {
            f->setTabShown(3, true);
            f->setTabShown(4, false);
        }
        if (enabledByWorkflow(tensionLimitAction_)) {
            f->setTabShown(3, false);
            f->setTabShown(4, true);
        }
        if (!stepByStepAction_->isChecked() && !automaticAction_->isChecked()) {
            f->setTabShown(3, false);
            f->setTabShown(4, false);
        }
        break;
    case LimitTabs::Compression:
        f->setTabShown(3, true);
        f->setTabShown(4, false);
        break;
    case LimitTabs::Tension:
        f->setTabShown(3, false);
        f->setTabShown(4, true);
        break;
    }
    f->openTab(tab);
    if (common::Modal::exec(*f) == QDialog::Accepted)
        storeAdditionalData();
}

void MainWindow::onGammaN() {
    openAdditionalData(0, LimitTabs::ByForce);
}

void MainWindow::onGammaC() {
    openAdditionalData(1, LimitTabs::ByForce);
}

void MainWindow::onSteel() {
    openAdditionalData(2, LimitTabs::ByForce);
}

void MainWindow::onCompressionLimits() {
    openAdditionalData(3, LimitTabs::Compression);
}

void MainWindow::onTensionLimits() {
    openAdditionalData(4, LimitTabs::Tension);
}

void MainWindow::storeAdditionalData() {
    core::DesignState& ds = member_.state;
    // Every group is read, whichever tab was open.
    const AdditionalData v = additionalData_->values();
    ds.gammaN = v.gammaN;
    ds.gammaC = v.gammaC;
    ds.steelName = v.steelName;
    ds.ry = v.ry;

    if (!memberInput_->tensionChosen()) {
        setCommandEnabled(sectionTypeAction_, true);
        const QString typed = v.assumedSlenderness.trimmed();
        int gibkost = 0;
        if (!common::tryTextToWhole(typed, gibkost)) {
            common::Modal::error(this, common::wholeNumberErrorText(typed));
            return;
        }
        ds.assumedSlenderness = gibkost;
        ds.limitRule = std::uint8_t(v.compressionRule);
        if (v.compressionRule == core::LandaTypedIn)
            ds.lambdaLimit = v.compressionLimit; // used as it is, never recomputed from α
        setCommandEnabled(sectionTypeItem_, true);
    } else {
        ds.limitRule = core::LandaTension;
        setCommandEnabled(sectionTypeAction_, true);
        ds.lambdaLimit = v.tensionLimit;
        setCommandEnabled(sectionTypeItem_, true);
    }

    if (additionalData_->nextStepChosen())
        selection_->sectionTypeStep();
}

} // namespace app
