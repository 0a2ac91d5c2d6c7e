#pragma once
// The results steps of the main window: the final checks, the results window
// filled and shown, and what follows when it is left (the next member, the
// section types again, or nothing). Owned by the main window, whose
// "Результаты" command runs onResults.

#include <QObject>

class ResultsWindow;
class StepContext;

class ResultsSteps : public QObject {
    Q_OBJECT
public:
    ResultsSteps(StepContext& context, ResultsWindow& window);

    // The results window for the section taken, then the step its buttons ask for.
    void resultsStep();
    // Fills the results window (and the report lines) for the design state.
    void fillResultsWindow();
    // The final slenderness check.
    void finalCheck();

public slots:
    void onResults();

private:
    StepContext& context_;
    ResultsWindow& window_;
};
