/*
 * Runs the results step for the main window's member: it fills the results window and shows it
 * modally. From the close action read afterwards, it sets the member's project flags and hands
 * control to member input or the section types through the step context. The final slenderness
 * check runs on the state before its texts are built.
 */
#include "ResultsSteps.h"

#include "common/Modal.h"
#include "common/StepContext.h"
#include "core/MemberWorkflow.h"
#include "report/FinalChecks.h"
#include "report/ReportFiles.h"
#include "report/ResultsWindow.h"
#include "report/ResultTexts.h"

namespace report {

ResultsSteps::ResultsSteps(common::StepContext& context, core::MemberWorkflow& member,
                           ResultsWindow& window)
    : context_(context), member_(member), window_(window) {}

void ResultsSteps::onResults() {
    resultsStep();
}

void ResultsSteps::resultsStep() {
    // Without a taken section the Results command is disabled and no window is shown.
    if (!member_.state.sectionTaken) {
        context_.setCommandEnabled(common::StepCommand::Results, false);
        return;
    }
    fillResultsWindow();
    common::Modal::exec(window_);
    switch (window_.closeAction()) {
    case ResultsWindow::CloseAction::NextMember:
        // The next member is appended to the project's files.
        member_.newProject = false;
        member_.appendReport = true;
        context_.memberInput();
        break;
    case ResultsWindow::CloseAction::NewProject:
        // The next member starts a project: the passport, new files.
        member_.newProject = true;
        member_.appendReport = false;
        context_.memberInput();
        break;
    case ResultsWindow::CloseAction::SectionTypes:
        context_.sectionTypes();
        break;
    case ResultsWindow::CloseAction::Nothing:
        break; // "Отмена": the main window stays as it is
    }
}

void ResultsSteps::finalCheck() {
    finalSlendernessCheck(member_.state, context_.memberInTension());
}

void ResultsSteps::fillResultsWindow() {
    const bool compression = !context_.memberInTension();
    std::optional<ResultTexts> texts;
    if (member_.state.sectionTaken) {
        // Runs on member_.state before resultTexts reads that same state.
        finalCheck();
        texts = resultTexts(member_.state, compression);
    }
    // Report lines are built even without a section; the texts are then absent and the window
    // keeps its previous ones.
    window_.showMember(compression, texts, Rez_to_Report(member_.state, compression));
}

} // namespace report
