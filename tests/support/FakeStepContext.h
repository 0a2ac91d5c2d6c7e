#pragma once
// A StepContext for driving one subsystem's steps without the main window: the
// mode and the kind of force as the test sets them, the commands' states and
// hints recorded, and the steps of the other subsystems counted.

#include "common/StepContext.h"

#include <map>
#include <QString>

class FakeStepContext : public common::StepContext {
public:
    bool automatic = false;
    bool stepByStep = false;
    bool tension = false;
    common::LatticeForce lattice;
    QWidget* parent = nullptr;

    std::map<common::StepCommand, bool> enabled;
    std::map<common::StepCommand, QString> hints;
    int memberInputs = 0;
    int sectionTypeSteps = 0;
    int resultsShown = 0;
    int savesAllowed = 0;

    bool automaticMode() const override { return automatic; }
    bool stepByStepMode() const override { return stepByStep; }
    bool memberInTension() const override { return tension; }
    common::LatticeForce latticeForce() const override { return lattice; }
    QWidget* parentWindow() override { return parent; }
    void setCommandEnabled(common::StepCommand command, bool on) override { enabled[command] = on; }
    void setCommandHint(common::StepCommand command, const QString& hint) override {
        hints[command] = hint;
    }
    void memberInput() override { ++memberInputs; }
    void sectionTypes() override { ++sectionTypeSteps; }
    void showResults() override { ++resultsShown; }
    void allowSavingResults() override { ++savesAllowed; }
};
