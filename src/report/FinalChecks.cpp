#include "report/FinalChecks.h"

#include "calc/RodCalc.h"
#include "core/DesignState.h"

void finalSlendernessCheck(DesignState& ds, bool tension) {
    storeSlendernessCheck(ds, calc::slendernessCheck(sectionCheckInput(ds, tension)), tension);
}
