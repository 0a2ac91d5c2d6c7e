#pragma once
// The main window's commands of the auxiliary tools: the desk calculator
// (ButtonCalc, N19), the φ / φe calculator (ToolFi, Fi1) and About (ToolButton3,
// N7) with the system information window after it. Owned by the main window,
// whose slots of these names delegate here.

class AboutWindow;
class PhiCalculatorWindow;
class StepContext;
class SystemInfoWindow;

class ToolCommands {
public:
    ToolCommands(StepContext& context, PhiCalculatorWindow& phiCalculator, AboutWindow& about,
                 SystemInfoWindow& systemInfo);

    void ButtonCalcClick();
    void ToolFiClick();
    void Fi1Click();
    // The About window, and the system information window when the About
    // window was left with Cancel.
    void ToolButton3Click();

private:
    StepContext& context_;
    PhiCalculatorWindow& phiCalculator_;
    AboutWindow& about_;
    SystemInfoWindow& systemInfo_;
};
