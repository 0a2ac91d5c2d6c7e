#pragma once
// MemberInputDialog, "Ввод исходных данных" (object name TDialog1): the
// member's name (Nazvan), axial force (Strange), geometric length (Lenght),
// effective-length factors (Mx, My) and kind of force (RadioButton1
// "Растяжение", RadioButton2 "Сжатие"); the working mode (HandBut3, AutoBut4);
// the maximum lattice force for the gusset thickness (CheckBox1, StrangeRas).
// Kept between showings, so the next member starts from the values of the
// previous one. The input step reads the member after OK. A field refuses,
// with a message, what it cannot hold whole (TypedTextGuard).

#include "common/StepContext.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {

// The member as typed: the texts as the fields show them, blanks included
// (the input step reads the numbers from them), and the kind of force.
struct MemberInput {
    QString name;
    QString force;  // kN
    QString length; // mm
    QString muX;
    QString muY;
    bool tension = true; // "Растяжение"; otherwise "Сжатие"
};

class MemberInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit MemberInputDialog(QWidget* parent = nullptr);

    MemberInput member() const;
    // Puts a member into the fields as if it had been typed (a member of the
    // project window opened in the windows); the next member starts from it.
    void showMember(const MemberInput& member, const common::LatticeForce& lattice);
    // "Растяжение" chosen: whatever the dialog shows now, also after "Отмена".
    bool tensionChosen() const;
    common::LatticeForce latticeForce() const;
    // The mode buttons as the main window's mode was chosen.
    void showMode(bool automatic);
    // The dialog was last accepted by "Далее...": the input step goes on
    // with the additional data (false after OK).
    bool nextStepChosen() const { return nextStep_; }
    void accept() override; // OK (and any acceptance but "Далее..."): no next step

signals:
    // The mode buttons of the dialog reconfigure the other windows at once.
    void stepByStepChosen();
    void automaticChosen();

public slots:
    void onLatticeForceToggled();
    void onOk();
    void onNext();
    void onStepByStepMode();
    void onAutomaticMode();

protected:
    void showEvent(QShowEvent* event) override; // FormShow: focus into nameEdit_

private:
    bool nextStep_ = false;
    QLineEdit* nameEdit_;                // member name, at most 50 characters
    QLineEdit* forceEdit_;               // axial force, kN, mask "!99999.99"
    QLineEdit* lengthEdit_;              // geometric length, mm, mask "!99999.99"
    QLineEdit* muXEdit_;                 // μx, mask "!9.999"
    QLineEdit* muYEdit_;                 // μy, mask "!9.999"
    QRadioButton* tensionButton_;        // "Растяжение"
    QRadioButton* compressionButton_;    // "Сжатие"
    QCheckBox* latticeForceGiven_;       // enables latticeForceEdit_
    QLineEdit* latticeForceEdit_;        // maximum lattice force, kN, for the gusset thickness
    QRadioButton* stepByStepModeButton_; // "Ручной расчет"
    QRadioButton* automaticModeButton_;  // "Автоматический расчет"
    QPushButton* okButton_;              // OK
    QPushButton* cancelButton_;          // Отмена
    QPushButton* helpButton_;            // Справка
    QPushButton* nextButton_;            // Далее...
};

// The text of a masked field as the user sees it, blanks included (the design
// formulas read it as the field holds it).
QString maskedText(const QLineEdit* edit);

} // namespace app
