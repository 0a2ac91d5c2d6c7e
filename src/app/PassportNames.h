#pragma once
// The report and table file names are report logic: report/PassportNames.h.
// This header stays while the windows of app/ include it from here.
#include "report/PassportNames.h"
