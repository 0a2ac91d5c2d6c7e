#pragma once
// GussetDialog, "Рекомендуемые толщины фасонок" (object name TFasonka): the
// table of recommended gusset thicknesses (FasGrid) under the governing force
// (StaticText1), from which the step-by-step mode picks the gusset of a pair
// of angles. The gusset step (SelectionSteps::gussetStep) shows it until the
// right band is chosen.

#include <QDialog>

class QLabel;
class QPushButton;

namespace common {
class StringGrid;
} // namespace common

namespace selection {

class GussetDialog : public QDialog {
    Q_OBJECT
public:
    explicit GussetDialog(QWidget* parent = nullptr);

    // Shows the governing force's caption over the bands of the table.
    void prepare(const QString& forceCaption);
    // Thickness in column 1 of the selected row (0 when it is not a number).
    double selectedThickness() const;

private:
    // Fills the bands (header row and eight bands).
    void fillBands();

    QLabel* forceCaption_;          // the governing force
    common::StringGrid* bandsGrid_; // force bands and thicknesses
    QPushButton* okButton_;         // OK
};

} // namespace selection
