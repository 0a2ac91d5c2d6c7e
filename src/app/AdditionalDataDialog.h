#pragma once
// AdditionalDataDialog, " Дополнительные данные..." (object name TForm1): γn,
// γc, the steel with its Ry, the limit slenderness and, for compression, the
// assumed slenderness. Five tabs (TabSheet1 … TabSheet5 of PageControl1) with
// the design-code tables the values come from; the controls keep the names of
// the form (RadioButton1 … RadioButton29, Stal20, G2AF, SteelNew, RxRyNew,
// RxSpinEdit1 … RxSpinEdit3, GibkostEdit, StringGrid1, BitBtn1 … BitBtn3).
// Selections stay as the user left them, also after "Отмена"; the main window
// stores them on OK.
//
// Under SP 16.13330.2017 (setDesignCode) the γn tab offers the classes of
// ГОСТ 27751-2014 (RadioButtonKS3, RadioButtonKS2, RadioButtonKS1 and the
// same "Другое..."), the steel tab the grades of the code (Sp16Steel1 … in
// sp16Grades() order) with their rows of tables В.5 and В.3 in StringGrid1,
// and the memos and titles name the code; the controls of the other codes are
// hidden meanwhile and come back as they were.

#include <array>
#include <optional>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace app {

// What the dialog holds, whichever tab is open.
struct AdditionalData {
    double gammaN = 1;          // Таблица 1 (a typed value with "Другое...")
    double gammaC = 1;          // Таблица 2
    QString steelName;          // Таблица 3; empty with a typed-in Ry ("Ry = ...")
    double ry = 0;              // the grade's Ry of its first thickness range, or the typed one
    QString assumedSlenderness; // GibkostEdit as shown, blanks included
    int compressionRule = 0; // limitRule of the checked limit of Таблица 4 (LandaTypedIn: typed)
    double compressionLimit = 0; // the typed-in limit of Таблица 4
    double tensionLimit = 0;     // the limit of Таблица 5, checked or typed in
};

class AdditionalDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdditionalDataDialog(QWidget* parent = nullptr);

    AdditionalData values() const;
    // Shows a member's additional data as if they had been chosen (a member
    // of the project window opened in the windows), under the tables of the
    // code last set by setDesignCode: values() then gives them back. A γc no
    // button of Таблица 2 holds (a project may give any up to 1.05) is shown
    // with no button checked and kept until a button is chosen.
    void showValues(const AdditionalData& v);

    // The tables of the project's design code (designCode) for the mode: under
    // SP 16.13330.2017 the step-by-step mode offers its grades up to C390.
    // Switching between code 2 and the others carries the checked grade over
    // when the new code knows it and checks the first grade offered when it
    // does not; a typed-in Ry and a typed γn stay. Codes 0 and 1 share the
    // dialog: switching between them changes nothing.
    void setDesignCode(int code, bool stepByStep);
    int designCode() const { return code_; }

    // Rows of StringGrid1 counted with its heading row (22, 21 or 19).
    int gridRows() const;
    void setGridRows(int rowsWithHeading);
    // The selected row of StringGrid1 (1 = first steel row), 0 when none.
    int gridRow() const;
    // Makes tab `index` (0-based) visible or hidden; opens one.
    void setTabShown(int index, bool shown);
    bool tabShown(int index) const;
    void openTab(int index);
    // The steels "20" and "16Г2АФ" (automatic mode only).
    void setExtraSteelsEnabled(bool enabled);
    // The first steel, C235, checked (the step-by-step configuration).
    void chooseFirstSteel();
    // Position of the up-down control bound to GibkostEdit (0 … 200).
    int upDownPosition() const { return upDownPosition_; }
    // The dialog was last accepted by "&Далее...": the step goes on with the
    // section types (false after OK).
    bool nextStepChosen() const { return nextStep_; }
    void accept() override; // OK (and any acceptance but "&Далее..."): no next step

public slots:
    void onSteelGridClicked();
    void onNext();

private:
    bool nextStep_ = false;
    // A button of a table and the value it stands for (γn, γc, the steel's
    // Ry, the limit or its rule): read by values() and checked by showValues().
    using Choice = std::pair<QRadioButton*, double>;

    // The γc of a member shown that no button holds; gone once one is chosen.
    std::optional<double> shownGammaC_;

    QTabWidget* tabs_ = nullptr;
    QWidget* gammaNTab_ = nullptr;      // "Таблица 1"
    QWidget* gammaCTab_ = nullptr;      // "Таблица 2"
    QWidget* steelTab_ = nullptr;       // "Таблица 3"
    QWidget* compressionTab_ = nullptr; // "Таблица 4"
    QWidget* tensionTab_ = nullptr;     // "Таблица 5"

    // γn: classes I … III (codes 0 and 1), the classes of ГОСТ 27751-2014
    // (SP 16, kGammaNChoicesSp16 order), "Другое..." with its value 0.5 … 1.5.
    std::vector<Choice> gammaNClasses_;
    std::vector<Choice> gammaNSp16_;
    QRadioButton* gammaNOther_ = nullptr;
    QDoubleSpinBox* gammaNTyped_ = nullptr;
    // γc: 1.05 … 0.8
    std::vector<Choice> gammaCChoices_;
    // steel: the grades in steelChoices() order with their Ry, the grades of
    // SP 16 in sp16Grades() order, "Ry = ..." with its value 200 … 400 MPa
    std::vector<Choice> steelButtons_;
    std::vector<Choice> steelSp16_;
    QRadioButton* typedRyChoice_ = nullptr;
    QSpinBox* typedRy_ = nullptr;
    QTableWidget* steelGrid_ = nullptr;
    // compression: the assumed slenderness (mask "!999") with its up-down
    // control, the limits by their rule, "Другое..." with its value 120 … 400
    QLineEdit* assumedSlenderness_ = nullptr;
    QToolButton* slendernessUp_ = nullptr;
    QToolButton* slendernessDown_ = nullptr;
    std::vector<Choice> compressionChoices_;
    QRadioButton* compressionOther_ = nullptr;
    QSpinBox* compressionTyped_ = nullptr;
    // tension: 150 … 400, "Другое..." with its value 120 … 400
    std::vector<Choice> tensionChoices_;
    QRadioButton* tensionOther_ = nullptr;
    QSpinBox* tensionTyped_ = nullptr;

    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* nextButton_ = nullptr; // "&Далее..."

    void buildTabs();
    void addAssumedSlenderness(QWidget* tab, QVBoxLayout* layout);
    QTabWidget* buildGammaNPages(QWidget* tab);
    QTableWidget* buildSteelGrid(QWidget* tab);
    void connectSteelChoices();
    void showInitialState();
    void stepUpDown(int delta);
    void showHelp();
    void fillSnipGrid();
    void fillSp16Grid();
    void showCodeTexts();
    void selectGridRowOfSp16(int index);
    QString checkedGrade() const;
    bool sp16() const;

    // The texts that name the code, and the pages of the γn memo.
    QLabel* gammaNHeading_ = nullptr;
    QLabel* gammaNPanel_ = nullptr;
    QGroupBox* gammaNGroup_ = nullptr;
    QTabWidget* gammaNPages_ = nullptr;
    QLabel* gammaCHeading_ = nullptr;
    QPlainTextEdit* gammaCMemo_ = nullptr;
    QLabel* steelHeading_ = nullptr;
    QGroupBox* steelGroup_ = nullptr;
    QLabel* compressionHeading_ = nullptr;
    QPlainTextEdit* compressionMemo_ = nullptr;
    QLabel* tensionHeading_ = nullptr;
    QPlainTextEdit* tensionMemo_ = nullptr;

    QStringList sp16Offered_;        // the grades of SP 16 offered (steelGradesOfCode)
    std::vector<int> sp16GridGrade_; // grid row (0-based) → index into sp16Grades(), -1
    int code_ = 0;
    bool stepByStep_ = false;

    int upDownPosition_ = 90;
    int shownRows_ = 22; // with the heading row
};

} // namespace app
