#include "Forms.h"

#include "app/AdditionalDataDialog.h"
#include "app/DecimalCommaWarning.h"
#include "app/MainWindow.h"
#include "app/MemberInputDialog.h"
#include "app/PassportDialog.h"
#include "app/Workflow.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RyByThicknessDialog.h"
#include "report/ResultsWindow.h"
#include "selection/GussetDialog.h"
#include "selection/SectionTypeChooser.h"
#include "tools/AboutWindow.h"
#include "tools/HelpEngine.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/SystemInfoWindow.h"

#include <QPushButton>

namespace {
Forms windows;
} // namespace

Forms& forms() {
    return windows;
}

bool createForms() {
    Forms& f = windows;
    // The main window first: its creation writes the help contents file.
    f.Main_Form = new MainWindow;
    MainWindow* main = f.Main_Form;
    f.FPoint = new DecimalCommaWarning(main);
    f.Dialog1 = new MemberInputDialog(main);
    f.Form1 = new AdditionalDataDialog(main);
    f.FormSortV = new SectionTypeChooser(main);
    f.Form2 = new CatalogueWindow(main);
    f.Fasonka = new GussetDialog(main);
    f.TextDialog = new ResultsWindow(main);
    f.RyNewForm = new RyByThicknessDialog(main);
    f.AboutForm = new AboutWindow(main);
    f.DataNew = new PassportDialog(main);
    f.InForm = new SystemInfoWindow(main);

    // What the windows of the other folders need of the main window.
    QObject::connect(main, &MainWindow::windowsConfigured, f.FormSortV,
                     &SectionTypeChooser::configure);
    f.Form2->isAutoMode = [] { return automaticMode(); };
    f.Form2->isTension = [] { return memberInTension(); };
    f.Form2->refineRy = [] { windows.Main_Form->Ry_New(); };
    ResultsWindow* results = f.TextDialog;
    QObject::connect(main, &MainWindow::newProjectPassportDone, results, [results] {
        results->SpeedButton1->setEnabled(false);
        results->BitTab->setEnabled(false);
    });
    QObject::connect(main, &MainWindow::memberInputStored, results,
                     [results] { results->SaveButton->setEnabled(true); });

    // F1 of every window opens its topic in the help viewer.
    HelpEngine::installAsHelpKeyOpener();

    // The φ calculator, created last, runs the decimal-separator check.
    PhiCalculatorWindow::creationCheck = [] { return checkDecimalSeparator(windows.Main_Form); };
    f.FormFi = new PhiCalculatorWindow(main);
    return !f.FormFi->creationRefused();
}

void destroyForms() {
    Forms& f = windows;
    // The dialogs are children of the main window.
    delete f.Main_Form;
    f = Forms{};
}
