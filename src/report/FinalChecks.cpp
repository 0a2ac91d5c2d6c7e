#include "report/FinalChecks.h"

#include "calc/RodCalc.h"
#include "core/DesignState.h"

void finalSlendernessCheck(bool tension) {
    DesignState& ds = designState();
    storeSlendernessCheck(ds, calc::slendernessCheck(sectionCheckInput(ds, tension)), tension);
}
