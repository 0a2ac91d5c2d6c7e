#pragma once
// MainWindow (object name TMain_Form): two tool bars (MainBar, HandBar) and a
// menu (MainMenu1) whose commands open the dialogs of the workflow, the two
// working modes, and the rule that every step becomes available only after the
// step before it. The commands keep the names of the form as object names.
//
// The main window owns every window of the program, created once, in the
// order of the start-up, and one class per subsystem's steps:
//
//   command (MainWindowCommands.cpp) → slot of MainWindow
//           → the input steps (MainWindowInputSteps.cpp)
//           | SelectionSteps (selection/)  → chooser, catalogue, gusset, Ry windows
//           | ResultsSteps (report/)       → results window
//           | ToolCommands (tools/)        → φ calculator, About, system information
//
// The main window owns the member of its windows (member_: its design state
// and the project's two flags) and hands it to the step classes and the
// windows that read or write it. The step classes see the main window only
// through its StepContext: the mode, the kind of force, the commands they
// enable and the steps they go on with. The project window opens one of its
// members here (MemberWindows).

#include "common/StepContext.h"
#include "core/MemberWorkflow.h"
#include "project/MemberWindows.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

namespace catalogue {
class CatalogueWindow;
class RyByThicknessDialog;
} // namespace catalogue
namespace report {
class ResultsSteps;
class ResultsWindow;
} // namespace report
namespace selection {
class GussetDialog;
class SectionTypeChooser;
class SelectionSteps;
} // namespace selection
namespace tools {
class AboutWindow;
class PhiCalculatorWindow;
class SystemInfoWindow;
class ToolCommands;
} // namespace tools

namespace app {

class AdditionalDataDialog;
class DecimalCommaWarning;
class MemberInputDialog;
class PassportDialog;

class MainWindow : public QMainWindow, private common::StepContext, public project::MemberWindows {
    Q_OBJECT
public:
    // Builds the main window, then every other window in the start-up order
    // (the φ calculator last, with the check of the decimal separator).
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The decimal-separator check at start-up refused a decimal comma: the
    // program ends without showing the window.
    bool startRefused() const { return startRefused_; }

    // Whether a command is enabled by the workflow (also while the window,
    // and so the command, is not shown).
    bool enabledByWorkflow(const QAction* command) const;
    // The working mode: which of the two mode buttons is down.
    bool isAutomatic() const;
    bool isStepByStep() const;
    // Whether the step tool bar is shown (also while the window itself is not).
    bool stepBarShown() const;

    // A member of the project window in the windows: the automatic mode, the
    // member designed as the project designs it, its results window shown.
    // A section taken afterwards in the windows (through "Перерасчет", the
    // section types and the catalogue) goes back to the row through
    // `takeBack`, until the engineer goes on to another member or mode.
    void openMember(const batch::Passport& passport, const batch::Member& member,
                    const batch::MemberOutcome& outcome,
                    std::function<void(const project::TakenSection&)> takeBack) override;

    // The member of the windows: its design state and the project's flags
    // (tests read and prepare it).
    core::MemberWorkflow& member() { return member_; }
    const core::MemberWorkflow& member() const { return member_; }

    // The step classes (tests drive their loaders).
    selection::SelectionSteps& selection() { return *selection_; }
    report::ResultsSteps& results() { return *results_; }
    tools::ToolCommands& tools() { return *tools_; }

public slots:
    // Configurations of the other windows for the two modes.
    void configureStepByStep();
    void configureAutomatic();
    // Reset of the step tool bar: every step after the input step disabled.
    void resetStepBar();

    // Mode commands.
    void onStepByStepMode();
    void onAutomaticMode();
    void onStepByStepMenu();
    void onAutomaticMenu();

    // Steps of the input and additional data.
    void onMemberInput();
    void onPassport();
    void askPassport();
    void onGammaN();
    void onGammaC();
    void onSteel();
    void onCompressionLimits();
    void onTensionLimits();
    void storeAdditionalData();

    // Help.
    void onLicence();
    void onHelpContents();

private:
    // ---- StepContext ----
    bool automaticMode() const override;
    bool stepByStepMode() const override;
    bool memberInTension() const override;
    common::LatticeForce latticeForce() const override;
    QWidget* parentWindow() override;
    void setCommandEnabled(common::StepCommand command, bool enabled) override;
    void setCommandHint(common::StepCommand command, const QString& hint) override;
    void memberInput() override;
    void sectionTypes() override;
    void showResults() override;
    void allowSavingResults() override;

    void FormCreate();
    void createWindows();
    void buildBars();
    void buildMenu();
    void connectStepCommands();
    void buildStatusBar();
    // The design code of the passport in the status bar (StatusPanel3).
    void showDesignCode();
    void buildGuide();
    QAction* makeCommand(const char* name, const QString& text, const QString& hint);
    QAction* command(common::StepCommand command) const;
    // Enables or disables a command.
    void setCommandEnabled(QAction* command, bool enabled);
    enum class LimitTabs { ByForce, Compression, Tension };
    // Opens the additional-data dialog on one tab (0-based); tabs 1 to 3 are
    // shown, tabs 4 and 5 as `limits` says. Stores on OK.
    void openAdditionalData(int tab, LimitTabs limits);
    // After the passport changed the design code to or from SP 16.13330.2017:
    // the additional-data dialog shows the code's tables and the stored steel
    // is one of the code's.
    void followDesignCode();
    void setModeBar(bool shown);
    // The question before a mode starts a new calculation.
    static QString restartQuestion();
    // The automatic mode started (after the question, when it was asked).
    void startAutomaticMode();
    // The link to the project row the member in the windows came from: ended
    // when the engineer goes on to another member or mode; at each showing of
    // the results, a section taken that differs from the row's goes back.
    void endProjectMember();
    void handBackTakenSection();

    bool startRefused_ = false;

    // The member of the windows, owned here; created before the windows and
    // step classes that are handed it.
    core::MemberWorkflow member_;

    std::function<void(const project::TakenSection&)> takeBack_; // the row's; empty: no link
    std::optional<project::TakenSection> handedBack_;            // the row's section now

    // ---- The windows, in the order of their creation ----
    DecimalCommaWarning* decimalCommaWarning_ = nullptr;          // TFPoint
    MemberInputDialog* memberInput_ = nullptr;                    // TDialog1
    AdditionalDataDialog* additionalData_ = nullptr;              // TForm1
    selection::SectionTypeChooser* sectionTypeChooser_ = nullptr; // TFormSortV
    catalogue::CatalogueWindow* catalogue_ = nullptr;             // TForm2
    selection::GussetDialog* gusset_ = nullptr;                   // TFasonka
    report::ResultsWindow* resultsWindow_ = nullptr;              // TTextDialog
    catalogue::RyByThicknessDialog* ryByThickness_ = nullptr;     // TRyNewForm
    tools::AboutWindow* about_ = nullptr;                         // TAboutForm
    PassportDialog* passport_ = nullptr;                          // TDataNew
    tools::SystemInfoWindow* systemInfo_ = nullptr;               // TInForm
    tools::PhiCalculatorWindow* phiCalculator_ = nullptr;         // TFormFi

    // ---- The steps of the subsystems ----
    std::unique_ptr<selection::SelectionSteps> selection_;
    std::unique_ptr<report::ResultsSteps> results_;
    std::unique_ptr<tools::ToolCommands> tools_;

    // ---- The main tool bar (always shown) ----
    QToolBar* mainBar_;
    QAction* stepByStepAction_; // step-by-step mode (grouped: at most one of the two down)
    QAction* automaticAction_;  // automatic mode
    QAction* calculatorAction_;
    QAction* phiAction_;
    QAction* passportAction_;
    QAction* aboutAction_;

    // ---- The tool bar of the steps (hidden until a mode is chosen) ----
    QToolBar* stepBar_;
    QAction* inputAction_;
    QAction* gammaNAction_;
    QAction* gammaCAction_;
    QAction* steelAction_;
    QAction* compressionLimitAction_;
    QAction* tensionLimitAction_;
    QAction* sectionTypeAction_; // drop-down with variantsMenu_
    QAction* gussetAction_;
    QAction* equalAnglesAction_;
    QAction* unequalAnglesAction_;
    QAction* teesAction_;
    QAction* squareHollowAction_;
    QAction* rectHollowAction_;
    QAction* pipesAction_;
    QAction* resultsAction_;

    // ---- The menu bar ----
    QAction* calculatorItem_; // menu "&Файл"
    QAction* phiItem_;
    QAction* exitItem_;
    QAction* stepByStepItem_; // menu "&Подбор"
    QAction* automaticItem_;
    QAction* inputItem_; // menu "&Исходные даные"
    QAction* passportItem_;
    QAction* gammaNItem_;
    QAction* gammaCItem_;
    QAction* steelItem_;
    QAction* compressionLimitItem_;
    QAction* tensionLimitItem_;
    QAction* sectionTypeItem_; // menu "&Сортамент"
    QAction* helpItem_;        // menu "&?"
    QAction* contextSearchItem_;
    QAction* licenceItem_;
    QAction* aboutItem_;

    // ---- The catalogue variants dropped down from sectionTypeAction_ ----
    QMenu* variantsMenu_;
    QAction* fullEqualAnglesItem_;
    QAction* unequalAnglesItem_; // always disabled
    QAction* weldedPipesShortItem_;
    QAction* weldedPipesFullItem_;
    QAction* seamlessPipesItem_;
    QAction* beamTeesItem_;
    QAction* columnTeesItem_;
    QAction* wideTeesItem_;
    QAction* squareHollowItem_;
    QAction* rectHollowItem_; // always disabled

    // ---- The status bar ----
    QLabel* statusPanels_[4]; // the panels of the status bar

    QActionGroup* modeButtons_;
    QActionGroup* modeItems_;
};

} // namespace app
