/*
 * Builds the section-check input from the design state, runs the slenderness check on it and
 * stores the results back into the state.
 */
#include "report/FinalChecks.h"

#include "calc/RodCalc.h"
#include "core/DesignState.h"

namespace report {

void finalSlendernessCheck(core::DesignState& ds, bool tension) {
    calc::storeSlendernessCheck(ds, calc::slendernessCheck(calc::sectionCheckInput(ds, tension)),
                                tension);
}

} // namespace report
