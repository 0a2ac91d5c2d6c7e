// The main window's commands of the auxiliary tools: desk calculator, φ
// calculator, About (and from it the system information).

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "common/Modal.h"
#include "tools/AboutWindow.h"
#include "tools/DeskCalculator.h"
#include "tools/PhiCalculatorWindow.h"

void MainWindow::ButtonCalcClick() {
    showDeskCalculator(this);
}

void MainWindow::ToolFiClick() {
    Modal::exec(*forms().FormFi);
}

void MainWindow::Fi1Click() {
    ToolFiClick();
}

void MainWindow::ToolButton3Click() {
    showAbout(*forms().AboutForm, *forms().InForm);
}
