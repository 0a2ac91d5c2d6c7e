#pragma once
// The results steps of the main window: the final checks, the results window
// filled and shown, and what follows when it is left (the next member, the
// section types again, or nothing). Owned by the main window, whose slots of
// these names delegate here.

class ResultsWindow;
class StepContext;

class ResultsSteps {
public:
    ResultsSteps(StepContext& context, ResultsWindow& window);

    void RunButtonClick();
    // The results window for the section taken, then the step its buttons ask for.
    void Rez_to_Window();
    // Fills the results window (and the report lines) for the design state.
    void RezultWindow();
    // The final slenderness check.
    void Rezult_Calculate();

private:
    StepContext& context_;
    ResultsWindow& window_;
};
