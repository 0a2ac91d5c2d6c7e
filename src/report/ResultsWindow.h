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
class SectionSketch;
struct MemberWorkflow;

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
    explicit ResultsWindow(const MemberWorkflow& member, QWidget* parent = nullptr);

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

    const MemberWorkflow& member_;
    MemberReport report_;
    CloseAction closeAction_ = CloseAction::NextMember;
    bool compression_ = false;

    QLabel* Label1;          // member name
    QLabel* Label2;          // tension / compression
    QLabel* Label3;          // force
    QLabel* Label4;          // geometric length
    QLabel* Label5;          // μx
    QLabel* Label6;          // μy
    QLabel* Label7;          // "μ"
    QLabel* Label8;          // "μ"
    QLabel* Label9;          // Lx
    QLabel* Label10;         // Ly
    QLabel* Label11;         // steel and Ry
    QLabel* Label14;         // "γ"
    QLabel* Label15;         // "γ"
    QLabel* Label16;         // γn
    QLabel* Label17;         // γc
    QLabel* Label18;         // section description
    QLabel* Label19;         // area
    QLabel* Label20;         // radii of gyration
    QLabel* Label23;         // "σ"
    QLabel* Label24;         // stress compared with Ry
    QLabel* Label25;         // kind of check
    QLabel* Label26;         // under-stress (teal)
    QLabel* Label27;         // over-stress (red)
    QLabel* Label28;         // λmax
    QLabel* Label29;         // "λ"
    QLabel* Label30;         // "λ"
    QLabel* Label31;         // λu
    QLabel* Label32;         // "φ"
    QLabel* Label33;         // φmin
    QLabel* Label34;         // "·γ"
    QLabel* Label35;         // Ry·γc
    QLabel* StaticText1;     // "    - это недопустимо!    "
    QGroupBox* LocalGroup;   // local stability (tension: the net section)
    QLabel* LocalCheckLabel; // the governing element, its limit and clause
    QLabel* LocalVerdictLabel;
    QLabel* FillerPlatesLabel; // angle pairs and crosses
    SectionSketch* Image[10];  // Image1 … Image9 (Image[0] unused), one per section type

    QPushButton* BitBtn3; // "&Сначала"
    QPushButton* BitBtn1; // "Продолжить"
    QPushButton* BitBtn4; // "Отмена"
    QToolButton* BitBtn2; // back to the section types
    QPushButton* SaveButton;
    QPushButton* SpeedButton1; // "Просмотр"
    QPushButton* BitTab;       // "Таблица"
};
