#pragma once
// AboutWindow, "О программе..." (object name TAboutForm): the program's name
// and version, the credits and the design code it works to. OK (BitBtn1) closes
// it with QDialog::Accepted; "Системная информация" (BitBtn2) and the title
// bar's close box leave it with QDialog::Rejected (Cancel), after which the
// tool commands show the system information window.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tools {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The credit lines of credits_, in order.
    static QStringList creditLines();

private:
    QLabel* iconLabel_ = nullptr;             // program icon
    QLabel* makerLabel_ = nullptr;            // maker
    QLabel* versionLabel_ = nullptr;          // "Kelvor - v.7.1.0.0"
    QLabel* contactLabel_ = nullptr;          // contact line
    QFrame* titleLine_ = nullptr;             // the line under the title
    QLabel* pictureLabel_ = nullptr;          // picture
    QPlainTextEdit* credits_ = nullptr;       // credits
    QPushButton* okButton_ = nullptr;         // OK
    QPushButton* systemInfoButton_ = nullptr; // "Системная информация"
};

} // namespace tools
