#pragma once
// RyByThicknessDialog, "Уточнение Ry в зависимости от толщины стали" (object
// name TRyNewForm): the step-by-step mode's confirmation of the thickness
// range of the chosen steel. It shows the thickness of the taken section and
// the tab of the steel's grade with one radio button per thickness range
// (RadioButton1 … RadioButton18 over all tabs); the Ry step of the selection
// (SelectionSteps::refineRyByThickness) reads which range was confirmed.
//
// Under SP 16.13330.2017 the grade's tab is built from its rows of the table
// of the section family (prepareRows): one radio button per row
// (Sp16RadioButton1 …), the other tabs hidden.

#include <QDialog>
#include <QStringList>
#include <QVector>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace catalogue {

class RyByThicknessDialog : public QDialog {
    Q_OBJECT
public:
    explicit RyByThicknessDialog(QWidget* parent = nullptr);

    // Shows the thickness line and only the tab of `steel` (no tab for a
    // grade without one).
    void prepare(const QString& thicknessLine, const QString& steel);
    // Whether range `range` of the grade on tab `grade` is the one checked.
    bool rangeChecked(int grade, int range) const;

    // Shows the thickness line and, alone, a tab named `tabCaption` with one
    // radio button per caption, the first checked.
    void prepareRows(const QString& thicknessLine, const QString& tabCaption,
                     const QStringList& rangeCaptions);
    // The row checked on the tab of prepareRows, -1 when none.
    int checkedRow() const;

private:
    void showGradeTab(const QString& steel);
    void dropRowsTab();

    QLabel* thicknessLine_; // "Максимальная толщина проката t = … мм"
    QTabWidget* gradeTabs_;
    QPushButton* continueButton_;            // "Продолжить"
    QVector<QVector<QRadioButton*>> radios_; // by grade (tab) and range
    QWidget* rowsTab_ = nullptr;             // the tab of prepareRows
    QVector<QRadioButton*> rowRadios_;
};

} // namespace catalogue
