#pragma once
// PhiCalculatorWindow, "Коэффициент Fi (Fie)" (object name TFormFi): a
// stand-alone calculator of the buckling coefficient φ (SNiP II-23-81*,
// SP 53-102-2004 or SP 16.13330.2017) and of φe for eccentric compression (SNiP II-23-81* tables 74
// and 75). It reads and writes nothing of the design state; its inputs and
// result stay in the window between showings.

#include <functional>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools {

class PhiCalculatorWindow : public QDialog {
    Q_OBJECT
public:
    // `creationCheck` runs before the first computation: the program's start-up
    // check of the regional decimal separator. It returns false when the program
    // must end; the window then skips its first computation (creationRefused()).
    // None: no check.
    explicit PhiCalculatorWindow(QWidget* parent = nullptr,
                                 const std::function<bool()>& creationCheck = {});

    bool creationRefused() const { return creationRefused_; }

public slots:
    // The recomputation; every change of a list and every edit left calls it.
    void recompute();
    void onOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const std::function<bool()>& creationCheck);
    void buildControls();
    // Applies the enabling rules of the selected mode.
    void enableForMode(int mode);
    // φ from the working values, shown; false when φ is not defined there.
    bool Fi();
    // φe from table 74 or 75, shown (both tables give a value for any m and λ̄).
    void Fie(int kind);
    void showResult(double value);

    // Working values, kept between showings.
    double Ry_ = 0;
    double Landa_ = 0;
    double Fi_ = 0;
    double Mef_ = 0;
    double LanX_ = 0;
    bool creationRefused_ = false;

    // The controls, under the names of the form.
    QComboBox* modeBox_ = nullptr;         // mode: φ, φe solid, φe lattice
    QComboBox* designCodeBox_ = nullptr;   // design code
    QComboBox* curveBox_ = nullptr;        // buckling curve of the section type (SP codes only)
    QLabel* curveCaption_ = nullptr;       // "Тип сечения"
    QLabel* slendernessCaption_ = nullptr; // λ
    QLineEdit* slendernessEdit_ = nullptr; // slenderness λ
    QLabel* ryCaption_ = nullptr;          // "Ry = "
    QLineEdit* ryEdit_ = nullptr;          // Ry, MPa
    QLabel* ryUnitLabel_ = nullptr;        // "МПа"
    QLabel* conditionalSlendernessCaption_ = nullptr; // λ̄ for φe
    QLabel* conditionalSlendernessSign_ = nullptr;
    QLineEdit* conditionalSlendernessEdit_ = nullptr; // conditional slenderness λ̄
    QLabel* eccentricityCaption_ = nullptr;           // "mef = "
    QLineEdit* eccentricityEdit_ = nullptr;           // reduced relative eccentricity m_ef
    QLabel* resultCaption_ = nullptr;                 // "φ = "
    QLabel* resultLabel_ = nullptr;                   // the result
    QPushButton* computeButton_ = nullptr;            // " Расчет"
    QPushButton* okButton_ = nullptr;                 // "OK"
};

} // namespace tools
