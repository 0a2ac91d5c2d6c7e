/*
 * Reads the main window's mode and the member dialog's first radio button; each answer is false
 * while its window does not exist.
 */
#include "app/Workflow.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/MemberInputDialog.h"

#include <QRadioButton>

bool automaticMode() {
    const MainWindow* m = forms().Main_Form;
    return m && m->isAutomatic();
}

bool stepByStepMode() {
    const MainWindow* m = forms().Main_Form;
    return m && m->isStepByStep();
}

bool memberInTension() {
    const MemberInputDialog* d = forms().Dialog1;
    return d && d->RadioButton1->isChecked();
}
