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

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The credit lines of Memo1, in order.
    static QStringList creditLines();

private:
    QLabel* Image2 = nullptr;        // program icon
    QLabel* Label3 = nullptr;        // maker
    QLabel* Label2 = nullptr;        // "Kelvor - v.7.1.0.0"
    QLabel* Label1 = nullptr;        // contact line
    QFrame* Splitter1 = nullptr;     // the line under the title
    QLabel* Image1 = nullptr;        // picture
    QPlainTextEdit* Memo1 = nullptr; // credits
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // "Системная информация"
};
