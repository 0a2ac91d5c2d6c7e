#include "report/FinalChecks.h"

#include "core/DesignState.h"
#include "calc/RodCalc.h"

void finalSlendernessCheck(bool tension) {
    DesignState& ds = designState();
    storeSlendernessCheck(ds, calc::slendernessCheck(sectionCheckInput(ds, tension)), tension);
}
