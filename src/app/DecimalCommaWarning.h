#pragma once
// DecimalCommaWarning, "Внимание!" (object name TFPoint): shown when the
// regional settings use a decimal comma, which the typed numbers of the
// program cannot have. Closing it ends the program.

#include <QDialog>

class QPushButton;

namespace app {

class DecimalCommaWarning : public QDialog {
    Q_OBJECT
public:
    explicit DecimalCommaWarning(QWidget* parent = nullptr);

private:
    QPushButton* okButton_; // OK
};

// Runs the decimal-separator check: with a decimal comma in the regional
// settings it shows `warning` (a window of its own when none is given) and
// ends the program, returning false. Any other separator passes: true.
bool checkDecimalSeparator(QWidget* parent, DecimalCommaWarning* warning);

} // namespace app
