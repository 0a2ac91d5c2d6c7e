#pragma once
// One member designed as the batch designs it, without writing anything: the
// steps of the automatic mode from the member input to the check of the row
// taken. The batch run writes the report lines of each member after it; the
// project window shows the outcome.

#include "batch/BatchRun.h"
#include "core/DesignState.h"

namespace batch {

struct DesignedMember {
    MemberOutcome outcome; // `written` stays false: nothing is written here
    // A row was taken and evaluated and its rolled thickness lies within the
    // steel's ranges: the results window would show it and "Сохранить..."
    // would write it (passing or not).
    bool writable = false;
    // The member's design state after the check: the report lines are built
    // from it.
    core::DesignState state;
    // The whole local checks of its section (the outcome keeps a record).
    calc::LocalChecks local;
};

// The member designed on a design state of its own, starting from `passport`
// (a state with the passport applied): applyMember, the lightest adequate row
// or the given one, its check.
DesignedMember designMember(const core::DesignState& passport, const Member& member);

} // namespace batch
