/*
 * Keeps one process-wide DesignState; resetDesignState() restores every field's default.
 */
#include "DesignState.h"

namespace {
DesignState state;
}

DesignState& designState() {
    return state;
}

void resetDesignState() {
    state = DesignState{};
}
