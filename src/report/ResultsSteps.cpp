#include "ResultsSteps.h"

#include "common/Modal.h"
#include "common/StepContext.h"
#include "core/DesignState.h"
#include "report/FinalChecks.h"
#include "report/ReportFiles.h"
#include "report/ResultsWindow.h"
#include "report/ResultTexts.h"

ResultsSteps::ResultsSteps(StepContext& context, ResultsWindow& window)
    : context_(context), window_(window) {}

void ResultsSteps::onResults() {
    resultsStep();
}

void ResultsSteps::resultsStep() {
    DesignState& ds = designState();
    if (!ds.SortOk) {
        context_.setCommandEnabled(StepCommand::Results, false);
        return;
    }
    fillResultsWindow();
    const int result = Modal::exec(window_);
    if (result == ResultsWindow::ResultYes) {
        context_.memberInput();
        return;
    }
    switch (ds.RezAction) {
    case RezNextMember:
        context_.memberInput();
        break;
    case RezSectionTypes:
        context_.sectionTypes();
        break;
    default:
        break; // "Отмена": the main window stays as it is
    }
}

void ResultsSteps::finalCheck() {
    finalSlendernessCheck(context_.memberInTension());
}

void ResultsSteps::fillResultsWindow() {
    const bool compression = !context_.memberInTension();
    std::optional<ResultTexts> texts;
    if (designState().SortOk) {
        finalCheck();
        texts = resultTexts(compression);
    }
    Rez_to_Report(compression);
    // The second line as the report writes it ("Стержень сжат" / "растянут").
    window_.showMember(compression, texts, ReportLines()[4]);
}
