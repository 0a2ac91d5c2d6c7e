#pragma once
// The Ry step of the selection: Ry by the rolled thickness of the section
// taken. In the step-by-step mode the engineer confirms the thickness range
// of the steel in RyByThicknessDialog (under SP 16.13330.2017 the grade's row
// of the table of the section family); a thickness outside the grade leads
// back to the section type step. In the automatic mode the thickness rule
// sets Ry, and a thickness outside the grade is said. Run by the selection
// loop after a row is taken and by the catalogue window before its verdicts.

class RyByThicknessDialog;
class StepContext;

class RyByThicknessStep {
public:
    RyByThicknessStep(StepContext& context, RyByThicknessDialog& dialog);

    void run();

private:
    // The step-by-step confirmation of the thickness range of the steel.
    void confirmRange();
    // The same under SP 16.13330.2017, by the grade's rows of the table of the
    // section family.
    void confirmSp16Row();

    StepContext& context_;
    RyByThicknessDialog& dialog_;
};
