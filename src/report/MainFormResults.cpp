// The results steps of the main window: the final checks, filling the results
// window, and what follows when it is left.

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Workflow.h"
#include "catalogue/SectionSketch.h"
#include "common/Modal.h"
#include "core/DesignState.h"
#include "report/FinalChecks.h"
#include "report/ReportFiles.h"
#include "report/ResultsWindow.h"

#include <QAction>
#include <QLabel>

void MainWindow::RunButtonClick() {
    Rez_to_Window();
}

// Shows the results window modally. A yes result or the next-member choice goes on to
// StraingButtonClick, and the section-types choice goes on to CangeSechen.
void MainWindow::Rez_to_Window() {
    DesignState& ds = designState();
    // Without a successful selection (SortOk false), the run command is disabled and no results
    // window is shown.
    if (!ds.SortOk) {
        setCommandEnabled(RunButton, false);
        return;
    }
    RezultWindow();
    // The modal result is checked first; ds.RezAction decides what follows only when the result is
    // not ResultYes.
    const int result = Modal::exec(*forms().TextDialog);
    if (result == ResultsWindow::ResultYes) {
        StraingButtonClick();
        return;
    }
    switch (ds.RezAction) {
    case RezNextMember:
        StraingButtonClick();
        break;
    case RezSectionTypes:
        CangeSechen();
        break;
    default:
        break; // "Отмена": the main window stays as it is
    }
}

void MainWindow::Rezult_Calculate() {
    finalSlendernessCheck(memberInTension());
}

// Fills the results window for the current member: the visible section image, the final check,
// then the label texts from resultTexts.
void MainWindow::RezultWindow() {
    DesignState& ds = designState();
    ResultsWindow* w = forms().TextDialog;
    const bool compression = !memberInTension();
    if (ds.SortOk) {
        // Of the nine section images, only the one whose index equals ds.SechType stays visible;
        // Image[0] is never touched.
        for (int t = 1; t <= 9; ++t)
            w->Image[t]->setVisible(t == ds.SechType);
        // The final slenderness check runs before the texts are built, so the labels show the
        // slenderness values it has just stored.
        Rezult_Calculate();
        w->clearResults();
        const ResultTexts t = resultTexts(compression);
        w->Label1->setText(t.label1);
        w->Label2->setText(t.label2);
        w->Label3->setText(t.label3);
        w->Label4->setText(t.label4);
        w->Label5->setText(t.label5);
        w->Label6->setText(t.label6);
        w->Label9->setText(t.label9);
        w->Label10->setText(t.label10);
        w->Label11->setText(t.label11);
        w->Label16->setText(t.label16);
        w->Label17->setText(t.label17);
        w->Label18->setText(t.label18);
        w->Label19->setText(t.label19);
        w->Label20->setText(t.label20);
        w->Label25->setText(t.label25);
        // Label32 gets no text here; it is only shown or hidden, and it is visible for a
        // compressed member alone.
        w->Label32->setVisible(compression);
        w->Label33->setText(t.label33);
        w->Label24->setText(t.label24);
        w->Label35->setText(t.label35);
        w->Label27->setText(t.label27);
        w->Label26->setText(t.label26);
        w->Label28->setText(t.label28);
        w->StaticText1->setVisible(t.overSlenderness);
        w->Label31->setText(t.label31);
    }
    Rez_to_Report(compression);
    w->Label2->setText(ReportLines()[4]);
}
