#pragma once
// SectionTypeChooser, "Типы сечений стержней" (object name TFormSortV): one
// button per section type and arrangement, and a pop-up of the tee button with
// the three tee series (object names in selection/SectionTypeChooserNames.h).
// A button says which type was chosen (chosen()) and closes the window with
// OK; the selection steps then fix the section type and its buckling curve, enable the catalogue
// button of the main window, prepare the catalogue window and write the required radii.

#include <QDialog>

class QAction;
class QMenu;
class QToolButton;

namespace selection {

class SectionTypeChooser : public QDialog {
    Q_OBJECT
public:
    // The choices, one per button.
    enum class Choice {
        EqualAnglesT,     // equal angles paired in a T
        EqualAnglesCross, // equal angles crossed
        UnequalShortLegs, // unequal angles, short legs on the gusset
        UnequalLongLegs,  // unequal angles, long legs on the gusset
        TeesAll,          // all tees
        SquareHollow,
        RectUpright, // rectangular, upright
        RectTurned,  // rectangular, turned
        Pipes,       // round welded pipes
        TeesBeam,    //
        TeesColumn,  //
        TeesWide,    //
    };

    explicit SectionTypeChooser(QWidget* parent = nullptr);

    // Step-by-step (false): only the four angle buttons; automatic (true): all.
    void configure(bool automatic);

signals:
    // A type button was pressed; the window closes with OK right after.
    void chosen(SectionTypeChooser::Choice choice);

private:
    // Says the choice, and closes the window with OK.
    void choose(Choice choice);

    QToolButton* equalAnglesTButton_;     // equal angles paired in a T
    QToolButton* equalAnglesCrossButton_; // equal angles crossed
    QToolButton* unequalShortLegsButton_; // unequal angles, short legs on the gusset
    QToolButton* unequalLongLegsButton_;  // unequal angles, long legs on the gusset
    QToolButton* teesButton_;             // all tees (with the pop-up of the three series)
    QToolButton* beamTeesButton_;         // beam tees
    QToolButton* columnTeesButton_;       // column tees
    QToolButton* wideTeesButton_;         // wide-flange tees
    QToolButton* squareHollowButton_;     // square hollow sections
    QToolButton* rectUprightButton_;      // rectangular, upright
    QToolButton* rectTurnedButton_;       // rectangular, turned
    QToolButton* pipesButton_;            // round welded pipes
    QToolButton* cancelButton_;           // "Отмена"
    QMenu* teesMenu_;
    QAction* beamTeesItem_;   // "Тавры балочные по ГОСТ 26020 - 83"
    QAction* columnTeesItem_; // "Тавры колонные по ГОСТ 26020 - 83"
    QAction* wideTeesItem_;   // "Тавры широкополочные по ГОСТ 26020 - 83"
};

} // namespace selection
