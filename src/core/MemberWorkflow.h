#pragma once
// The member in the main window's windows: its design state and the two facts
// of the project that outlive one member. The main window owns one and hands
// the state (or the whole record) to the step classes and windows that need
// it; nothing else holds a member of the windows.

#include "core/DesignState.h"

namespace core {

struct MemberWorkflow {
    DesignState state;
    // The next input step starts a project: the passport first, and the
    // results window's "Просмотр" and "Таблица" wait for its first save.
    bool newProject = true;
    // "Сохранить..." appends the member to the project's report and table;
    // false: it creates both files anew.
    bool appendReport = false;
};

} // namespace core
