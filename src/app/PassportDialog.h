#pragma once
// PassportDialog, "Паспорт" (object name TDataNew): the names of the output
// files and the header data of the report and the summary table — design code
// (ComboNormBox1), report file name (EditFile1), project code (Kod), author
// (Name), organisation (Inform). It has no cancel button and no close box: it
// is left by OK (BitBtn1). The input step shows the stored passport and reads
// the new one.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace app {

// The passport as the dialog holds it.
struct Passport {
    int normIndex = 0; // 0 "СНиП II-23-81*", 1 "СП 53-102-2004", 2 "СП 16.13330.2017"
    QString norms;     // its text
    QString fileName;  // the report file name as typed
    QString shifr;
    QString author;
    QString organisation;
};

class PassportDialog : public QDialog {
    Q_OBJECT
public:
    explicit PassportDialog(QWidget* parent = nullptr);

    // Shows the stored file name and design code. A stored name may be longer
    // than the 10 characters that can be typed (it carries its ".txt"): it is
    // shown whole and may be kept, shortened or replaced, but typing or
    // pasting never makes the field hold more than 10 characters.
    void showStored(const QString& fileName, int normIndex);
    Passport passport() const;

public slots:
    // OK: the project code, author and organisation are remembered for the
    // next passport (also after the program is started again).
    void accept() override;
    void reject() override; // Esc and the window manager cannot close it

protected:
    void showEvent(QShowEvent* event) override; // FormShow: focus into fileNameEdit_
    void closeEvent(QCloseEvent* event) override;

private:
    class TypedLimit;
    void pickDirectory();
    TypedLimit* fileNameLimit_ = nullptr;

    QComboBox* designCodeBox_; // design code
    QLineEdit* directoryEdit_; // folder picker (offered, not used by the names)
    QPushButton* directoryButton_;
    QLineEdit* fileNameEdit_;     // report file name, at most 10 characters typed
    QLineEdit* projectCodeEdit_;  // Шифр
    QLineEdit* authorEdit_;       // Имя, фамилия
    QLineEdit* organisationEdit_; // Организация
    QPushButton* okButton_;       // OK
};

} // namespace app
