#pragma once
// The results steps of the main window: the final checks, the results window
// filled and shown, and what follows when it is left (the next member, the
// section types again, or nothing). Owned by the main window, whose slots of
// these names delegate here; they work on the main window's member.

class ResultsWindow;
class StepContext;
struct MemberWorkflow;

class ResultsSteps {
public:
    ResultsSteps(StepContext& context, MemberWorkflow& member, ResultsWindow& window);

    void RunButtonClick();
    // The results window for the section taken, then the step its buttons ask
    // for; "Продолжить" and "&Сначала" also say whether the next member
    // continues the project's files or starts a new project.
    void Rez_to_Window();
    // Fills the results window (and its report lines) for the design state.
    void RezultWindow();
    // The final slenderness check.
    void Rezult_Calculate();

private:
    StepContext& context_;
    MemberWorkflow& member_;
    ResultsWindow& window_;
};
