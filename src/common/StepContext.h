#pragma once
// What the steps of the selection, the results and the tools need of the
// window that owns them. The main window (app/) owns the step classes of the
// folders below it and gives each this one interface: the two facts of the
// workflow that are not fields of the design state (the working mode and the
// kind of force), the parent of the step's message boxes, the main window's
// commands that a step enables, and the steps of the other subsystems that a
// step goes on with. So no folder below app/ includes app/, and a step class
// can be driven in a test by a small fake of this interface.

#include <QString>

class QWidget;

namespace common {

// The commands of the main window that the steps enable and disable, by the
// names of their tool buttons.
enum class StepCommand {
    Gusset,        // FasonkaButton
    Results,       // RunButton
    EqualAngles,   // Ugol1Button
    UnequalAngles, // Ugol2Button
    Tees,          // TavrButton
    SquareHollow,  // Prof1Button
    RectHollow,    // Prof2Button
    Pipes,         // RoundButton
};

// The lattice force of the member input dialog, which sizes the gusset:
// whether its check box is set, and the text as the masked field shows it.
struct LatticeForce {
    bool given = false;
    QString text;
};

class StepContext {
public:
    virtual ~StepContext() = default;

    // The working mode: which of the main window's two mode buttons is down
    // (neither before a mode is chosen).
    virtual bool automaticMode() const = 0;
    virtual bool stepByStepMode() const = 0;
    // The kind of force: "Растяжение" chosen in the member input dialog.
    virtual bool memberInTension() const = 0;
    virtual LatticeForce latticeForce() const = 0;

    // The window a step's message boxes belong to.
    virtual QWidget* parentWindow() = 0;

    // The state of a command of the main window, and its hint.
    virtual void setCommandEnabled(StepCommand command, bool enabled) = 0;
    virtual void setCommandHint(StepCommand command, const QString& hint) = 0;

    // The steps of the other subsystems a step goes on with.
    virtual void memberInput() = 0;        // the input step (onMemberInput)
    virtual void sectionTypes() = 0;       // the section type step (sectionTypeStep)
    virtual void showResults() = 0;        // the results window (resultsStep)
    virtual void allowSavingResults() = 0; // the results window's "Сохранить..." enabled
};

} // namespace common
