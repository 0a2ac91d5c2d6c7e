#pragma once
// The steels of the additional data are design-code data: calc/SteelTable.h.
// This header stays while the windows of app/ and the project reader of
// batch/ include it from here.
#include "calc/SteelTable.h"
