#pragma once
// One member designed as the batch designs it, without writing anything: the
// steps of the automatic mode from the member input to the check of the row
// taken. The batch run writes the report lines of each member after it; the
// project window shows the outcome.

#include "batch/BatchRun.h"

namespace batch {

struct DesignedMember {
    MemberOutcome outcome; // `written` stays false: nothing is written here
    // A row was taken and evaluated and its rolled thickness lies within the
    // steel's ranges: the results window would show it and "Сохранить..."
    // would write it (passing or not).
    bool writable = false;
};

// Sets the design state for `member` (applyMember), takes the lightest
// adequate row or the given one and checks it. The design state is left with
// the member's section and its check, from which the report lines are built.
// The passport must have been applied (applyPassport).
DesignedMember designMember(const Member& member);

} // namespace batch
