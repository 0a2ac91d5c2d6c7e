#include "ToolCommands.h"

#include "common/Modal.h"
#include "common/StepContext.h"
#include "tools/AboutWindow.h"
#include "tools/DeskCalculator.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/SystemInfoWindow.h"

ToolCommands::ToolCommands(StepContext& context, PhiCalculatorWindow& phiCalculator,
                           AboutWindow& about, SystemInfoWindow& systemInfo)
    : context_(context), phiCalculator_(phiCalculator), about_(about), systemInfo_(systemInfo) {}

void ToolCommands::onCalculator() {
    showDeskCalculator(context_.parentWindow());
}

void ToolCommands::onPhiCalculator() {
    Modal::exec(phiCalculator_);
}

void ToolCommands::onAbout() {
    if (Modal::exec(about_) == QDialog::Rejected)
        Modal::exec(systemInfo_);
}
