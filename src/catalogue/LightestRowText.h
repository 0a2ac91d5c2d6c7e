#pragma once
// The information box of "Подобрать" in the catalogue window when no row of
// the grid shown passes the checks: which condition no row meets, with the
// closest row by it.

#include "catalogue/LightestSection.h"

#include <QString>

namespace catalogue {

QString lightestRowMissingText(const NoAdequateRow& why);

} // namespace catalogue
