/*
 * Opens the auxiliary tool windows from the main window's commands, using windows passed in by
 * reference and the parent window taken from the step context.
 */
#include "ToolCommands.h"

#include "common/Modal.h"
#include "common/StepContext.h"
#include "tools/AboutWindow.h"
#include "tools/DeskCalculator.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/SystemInfoWindow.h"

namespace tools {

ToolCommands::ToolCommands(common::StepContext& context, PhiCalculatorWindow& phiCalculator,
                           AboutWindow& about, SystemInfoWindow& systemInfo)
    : context_(context), phiCalculator_(phiCalculator), about_(about), systemInfo_(systemInfo) {}

void ToolCommands::onCalculator() {
    showDeskCalculator(context_.parentWindow());
}

void ToolCommands::onPhiCalculator() {
    common::Modal::exec(phiCalculator_);
}

void ToolCommands::onAbout() {
    // The system information window follows only when the About window's result is Rejected; an
    // accepted About window ends the command.
    if (common::Modal::exec(about_) == QDialog::Rejected)
        common::Modal::exec(systemInfo_);
}

} // namespace tools
