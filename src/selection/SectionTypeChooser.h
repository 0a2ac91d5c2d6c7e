#pragma once
// SectionTypeChooser, "Типы сечений стержней" (object name TFormSortV): one
// button per section type and arrangement (BitBtn1 … BitBtn13, the tee button's
// pop-up PopupMenu1 with N26020831 … N26020833). A button says which type was
// chosen (chosen()) and closes the window with OK; the selection steps then
// fix the section type and its buckling curve, enable the catalogue button of
// the main window, prepare the catalogue window and write the required radii.

#include <QDialog>

class QAction;
class QMenu;
class QToolButton;

class SectionTypeChooser : public QDialog {
    Q_OBJECT
public:
    // The choices, one per button.
    enum class Choice {
        EqualAnglesT,     // BitBtn1: equal angles paired in a T
        EqualAnglesCross, // BitBtn2: equal angles crossed
        UnequalShortLegs, // BitBtn3: unequal angles, short legs on the gusset
        UnequalLongLegs,  // BitBtn4: unequal angles, long legs on the gusset
        TeesAll,          // BitBtn5: all tees
        SquareHollow,     // BitBtn6
        RectUpright,      // BitBtn7: rectangular, upright
        RectTurned,       // BitBtn8: rectangular, turned
        Pipes,            // BitBtn9: round welded pipes
        TeesBeam,         // BitBtn11 and N26020831
        TeesColumn,       // BitBtn12 and N26020832
        TeesWide,         // BitBtn13 and N26020833
    };

    explicit SectionTypeChooser(QWidget* parent = nullptr);

    // Step-by-step (false): only the four angle buttons; automatic (true): all.
    void configure(bool automatic);

signals:
    // A type button was pressed; the window closes with OK right after.
    void chosen(SectionTypeChooser::Choice choice);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void N26020831Click();
    void N26020832Click();
    void N26020833Click();

private:
    QToolButton* BitBtn1;  // equal angles paired in a T
    QToolButton* BitBtn2;  // equal angles crossed
    QToolButton* BitBtn3;  // unequal angles, short legs on the gusset
    QToolButton* BitBtn4;  // unequal angles, long legs on the gusset
    QToolButton* BitBtn5;  // all tees (with the pop-up of the three series)
    QToolButton* BitBtn11; // beam tees
    QToolButton* BitBtn12; // column tees
    QToolButton* BitBtn13; // wide-flange tees
    QToolButton* BitBtn6;  // square hollow sections
    QToolButton* BitBtn7;  // rectangular, upright
    QToolButton* BitBtn8;  // rectangular, turned
    QToolButton* BitBtn9;  // round welded pipes
    QToolButton* BitBtn10; // "Отмена"
    QMenu* PopupMenu1;
    QAction* N26020831; // "Тавры балочные по ГОСТ 26020 - 83"
    QAction* N26020832; // "Тавры колонные по ГОСТ 26020 - 83"
    QAction* N26020833; // "Тавры широкополочные по ГОСТ 26020 - 83"
};
