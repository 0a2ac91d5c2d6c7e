#pragma once
// The Ry step of the selection: Ry by the rolled thickness of the section
// taken. In the step-by-step mode the engineer confirms the thickness range
// of the steel in RyByThicknessDialog (under SP 16.13330.2017 the grade's row
// of the table of the section family); a thickness outside the grade leads
// back to the section type step. In the automatic mode the thickness rule
// sets Ry, and a thickness outside the grade is said. Run by the selection
// loop after a row is taken and by the catalogue window before its verdicts.

namespace catalogue {
class RyByThicknessDialog;
} // namespace catalogue
namespace common {
class StepContext;
} // namespace common
namespace core {
struct DesignState;
} // namespace core

namespace selection {

class RyByThicknessStep {
public:
    RyByThicknessStep(common::StepContext& context, core::DesignState& state,
                      catalogue::RyByThicknessDialog& dialog);

    void run();
    // The automatic mode's thickness rule found the last section's rolled
    // thickness outside every range of the steel (Ry was left as it was).
    bool thicknessOutsideGrade() const { return outsideGrade_; }

private:
    // The step-by-step confirmation of the thickness range of the steel.
    void confirmRange();
    // The same under SP 16.13330.2017, by the grade's rows of the table of the
    // section family.
    void confirmSp16Row();

    common::StepContext& context_;
    core::DesignState& state_;
    catalogue::RyByThicknessDialog& dialog_;
    bool outsideGrade_ = false;
};

} // namespace selection
