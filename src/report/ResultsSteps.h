#pragma once
// The results steps of the main window: the final checks, the results window
// filled and shown, and what follows when it is left (the next member, the
// section types again, or nothing). Owned by the main window, whose
// "Результаты" command runs onResults; they work on the main window's member.

#include <QObject>

namespace common {
class StepContext;
} // namespace common
namespace core {
struct MemberWorkflow;
} // namespace core

namespace report {

class ResultsWindow;

class ResultsSteps : public QObject {
    Q_OBJECT
public:
    ResultsSteps(common::StepContext& context, core::MemberWorkflow& member, ResultsWindow& window);

    // The results window for the section taken, then the step its buttons ask
    // for; "Продолжить" and "&Сначала" also say whether the next member
    // continues the project's files or starts a new project.
    void resultsStep();
    // Fills the results window (and its report lines) for the design state.
    void fillResultsWindow();
    // The final slenderness check.
    void finalCheck();

public slots:
    void onResults();

private:
    common::StepContext& context_;
    core::MemberWorkflow& member_;
    ResultsWindow& window_;
};

} // namespace report
