#pragma once
// The project files of the batch: the project (batch/Project.h), its input
// files (ProjectInput.h), the project file's reader (ProjectJson.h) and the
// CSV members (MemberCsv.h).

#include "batch/MemberCsv.h"
#include "batch/Project.h"
#include "batch/ProjectInput.h"
#include "batch/ProjectJson.h"
