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
#include <QVector>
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
    // The buttons of a table and the values they stand for: read by values()
    // and checked by showValues().
    using Choice = std::pair<QRadioButton*, double>;
    std::array<Choice, 3> gammaNClasses() const; // classes I … III (codes 0 and 1)
    std::array<Choice, 5> gammaCChoices() const;
    std::array<Choice, 6> tensionLimitChoices() const;

    // The γc of a member shown that no button holds; gone once one is chosen.
    std::optional<double> shownGammaC_;

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "Таблица 1", γn
    QWidget* TabSheet2; // "Таблица 2", γc
    QWidget* TabSheet3; // "Таблица 3", steel
    QWidget* TabSheet4; // "Таблица 4", compression limits
    QWidget* TabSheet5; // "Таблица 5", tension limits

    // γn
    QRadioButton* RadioButton1;  // 1
    QRadioButton* RadioButton2;  // 0.95
    QRadioButton* RadioButton3;  // 0.9
    QRadioButton* RadioButton4;  // "Другое..."
    QDoubleSpinBox* RxSpinEdit3; // 0.5 … 1.5
    // γc
    QRadioButton* RadioButton5; // 1.05
    QRadioButton* RadioButton6; // 1
    QRadioButton* RadioButton7; // 0.95
    QRadioButton* RadioButton8; // 0.9
    QRadioButton* RadioButton9; // 0.8
    // steel: RadioButton10 … RadioButton17, Stal20, G2AF in steelChoices() order
    QRadioButton* RadioButton10;
    QRadioButton* RadioButton11;
    QRadioButton* RadioButton12;
    QRadioButton* RadioButton13;
    QRadioButton* RadioButton14;
    QRadioButton* RadioButton15;
    QRadioButton* RadioButton16;
    QRadioButton* RadioButton17;
    QRadioButton* Stal20;
    QRadioButton* G2AF;
    QRadioButton* SteelNew; // "Ry = ..."
    QSpinBox* RxRyNew;      // typed-in Ry, 200 … 400 MPa
    QTableWidget* StringGrid1;
    // compression
    QLineEdit* GibkostEdit; // assumed slenderness, mask "!999"
    QToolButton* UpDownUp;
    QToolButton* UpDownDown;
    QRadioButton* RadioButton18; // 180 − 60α
    QRadioButton* RadioButton19; // 120
    QRadioButton* RadioButton20; // 210 − 60α
    QRadioButton* RadioButton21; // 220
    QRadioButton* RadioButton28; // "Другое..."
    QSpinBox* RxSpinEdit1;       // 120 … 400
    // tension
    QRadioButton* RadioButton22; // 150
    QRadioButton* RadioButton23; // 200
    QRadioButton* RadioButton24; // 250
    QRadioButton* RadioButton25; // 300
    QRadioButton* RadioButton26; // 350
    QRadioButton* RadioButton27; // 400
    QRadioButton* RadioButton29; // "Другое..."
    QSpinBox* RxSpinEdit2;       // 120 … 400

    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Отмена
    QPushButton* BitBtn3; // &Далее...

    void FormCreate();
    QWidget* buildGammaNTab();
    QWidget* buildGammaCTab();
    QWidget* buildSteelTab();
    QWidget* buildCompressionTab();
    QWidget* buildTensionTab();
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

    // SP 16.13330.2017: γn by ГОСТ 27751-2014 (kGammaNChoicesSp16 order) and the grades.
    QVector<QRadioButton*> gammaNSp16_;
    QVector<QRadioButton*> steelSp16_; // sp16Grades() order
    QStringList sp16Offered_;          // the grades shown, in that order
    std::vector<int> sp16GridGrade_;   // grid row (0-based) → index into sp16Grades(), -1
    int code_ = 0;
    bool stepByStep_ = false;

    QRadioButton* steelButtons_[10] = {};
    int upDownPosition_ = 90;
    int shownRows_ = 22; // with the heading row
};
