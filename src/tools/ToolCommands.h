#pragma once
// The main window's commands of the auxiliary tools: the desk calculator, the
// φ / φe calculator and About with the system information window after it
// (each a tool button and a menu item). Owned by the main window, whose
// commands run these slots.

#include <QObject>

namespace common {
class StepContext;
}

namespace tools {

class AboutWindow;
class PhiCalculatorWindow;
class SystemInfoWindow;

class ToolCommands : public QObject {
    Q_OBJECT
public:
    ToolCommands(common::StepContext& context, PhiCalculatorWindow& phiCalculator,
                 AboutWindow& about, SystemInfoWindow& systemInfo);

public slots:
    void onCalculator();
    void onPhiCalculator();
    // The About window, and the system information window when the About
    // window was left with Cancel.
    void onAbout();

private:
    common::StepContext& context_;
    PhiCalculatorWindow& phiCalculator_;
    AboutWindow& about_;
    SystemInfoWindow& systemInfo_;
};

} // namespace tools
