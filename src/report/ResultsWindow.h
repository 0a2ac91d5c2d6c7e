#pragma once
// ResultsWindow, "Результаты подбора сечения стержня:" (object name
// TTextDialog): the member's data, the chosen section and the checks of the
// design code, the saving of the report and the table, and the way on (next
// member, new project, back to the section types). The results steps give it
// the texts and the report lines it shows (report/ResultTexts.h,
// Rez_to_Report); it saves them for the main window's member, and says how it
// was left (closeAction) without changing the member.
// Its controls keep the names of the form: Label1 … Label35, StaticText1,
// Image1 … Image9, BitBtn1 … BitBtn4, SaveButton, SpeedButton1, BitTab.

#include "report/ReportFiles.h"
#include "report/ResultTexts.h"

#include <optional>
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace catalogue {
class SectionSketch;
} // namespace catalogue
namespace core {
struct MemberWorkflow;
} // namespace core

namespace report {

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    // How the window was left (besides Rejected for "Отмена" and "&Сначала").
    enum Result { ResultYes = 10, ResultNo = 11 };

    // What follows the window, by the button that closed it.
    enum class CloseAction {
        NextMember,   // "Продолжить": the next member of the project
        NewProject,   // "&Сначала": the next member starts a new project
        Nothing,      // "Отмена", Esc: the main window stays as it is
        SectionTypes, // back to the section types for the same member
    };

    // The window saves the member of `member` (its state, and whether the
    // project's files are appended to), which it reads while it lives.
    explicit ResultsWindow(const core::MemberWorkflow& member, QWidget* parent = nullptr);

    // Shows a member: the texts of its section and checks (none when no
    // section is taken: the texts stay as they were), and its report lines
    // (Rez_to_Report), of which line 4, the kind of force, is shown too.
    // `compression` and the lines are what "Сохранить..." writes.
    void showMember(bool compression, const std::optional<ResultTexts>& texts,
                    QStringList reportLines);
    // The report lines shown last.
    const QStringList& reportLines() const { return report_.lines(); }
    // How the window was closed last.
    CloseAction closeAction() const { return closeAction_; }
    // "Сохранить..." enabled again (a member stored, a section taken).
    void allowSave();
    // A new project: "Просмотр" and "Таблица" disabled until its first save.
    void startNewProject();

public slots:
    void onStartOver();
    void onContinue();
    void onCancel();
    void onSectionTypes();
    void onSave();
    void onView();
    void onTable();

protected:
    void reject() override; // Esc acts as "Отмена"

private:
    // Every label cleared (the texts that showMember fills).
    void clearResults();

    const core::MemberWorkflow& member_;
    MemberReport report_;
    CloseAction closeAction_ = CloseAction::NextMember;
    bool compression_ = false;

    QLabel* memberNameLabel_;   // member name
    QLabel* forceKindLabel_;    // tension / compression
    QLabel* forceLabel_;        // force
    QLabel* lengthLabel_;       // geometric length
    QLabel* muXLabel_;          // μx
    QLabel* muYLabel_;          // μy
    QLabel* muXSign_;           // "μ"
    QLabel* muYSign_;           // "μ"
    QLabel* lxLabel_;           // Lx
    QLabel* lyLabel_;           // Ly
    QLabel* steelLabel_;        // steel and Ry
    QLabel* gammaNSign_;        // "γ"
    QLabel* gammaCSign_;        // "γ"
    QLabel* gammaNLabel_;       // γn
    QLabel* gammaCLabel_;       // γc
    QLabel* sectionLabel_;      // section description
    QLabel* areaLabel_;         // area
    QLabel* radiiLabel_;        // radii of gyration
    QLabel* sigmaSign_;         // "σ"
    QLabel* stressLabel_;       // stress compared with Ry
    QLabel* checkKindLabel_;    // kind of check
    QLabel* underStressLabel_;  // under-stress (teal)
    QLabel* overStressLabel_;   // over-stress (red)
    QLabel* lambdaMaxLabel_;    // λmax
    QLabel* lambdaSign_;        // "λ"
    QLabel* lambdaLimitSign_;   // "λ"
    QLabel* lambdaLimitLabel_;  // λu
    QLabel* phiSign_;           // "φ"
    QLabel* phiLabel_;          // φmin
    QLabel* gammaCProductSign_; // "·γ"
    QLabel* ryGammaCLabel_;     // Ry·γc
    QLabel* notAllowedLabel_;   // "    - это недопустимо!    "
    QGroupBox* localGroup_;     // local stability (tension: the net section)
    QLabel* localCheckLabel_;   // the governing element, its limit and clause
    QLabel* localVerdictLabel_;
    QLabel* fillerPlatesLabel_;              // angle pairs and crosses
    catalogue::SectionSketch* sketches_[10]; // one per section type 1 … 9 (sketches_[0] unused)

    QPushButton* startOverButton_;    // "&Сначала"
    QPushButton* continueButton_;     // "Продолжить"
    QPushButton* cancelButton_;       // "Отмена"
    QToolButton* sectionTypesButton_; // back to the section types
    QPushButton* saveButton_;
    QPushButton* viewButton_;  // "Просмотр"
    QPushButton* tableButton_; // "Таблица"
};

} // namespace report
