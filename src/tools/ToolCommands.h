#pragma once
// The main window's commands of the auxiliary tools: the desk calculator, the
// φ / φe calculator and About with the system information window after it
// (each a tool button and a menu item). Owned by the main window, whose
// commands run these slots.

#include <QObject>

class AboutWindow;
class PhiCalculatorWindow;
class StepContext;
class SystemInfoWindow;

class ToolCommands : public QObject {
    Q_OBJECT
public:
    ToolCommands(StepContext& context, PhiCalculatorWindow& phiCalculator, AboutWindow& about,
                 SystemInfoWindow& systemInfo);

public slots:
    void onCalculator();
    void onPhiCalculator();
    // The About window, and the system information window when the About
    // window was left with Cancel.
    void onAbout();

private:
    StepContext& context_;
    PhiCalculatorWindow& phiCalculator_;
    AboutWindow& about_;
    SystemInfoWindow& systemInfo_;
};
