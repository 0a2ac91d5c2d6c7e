#pragma once
// Reading a typed whole number sits beside the reading of typed reals:
// common/WholeNumber.h. This header stays while the windows of app/ include it
// from here.
#include "common/WholeNumber.h"
