#pragma once
// The sections of a truss's groups. The members of a group (a chord, or the
// web members the engineer grouped) are made of one section: the lightest row
// of the group's catalogue that passes for every member of the group, each
// checked with its own force, length and effective lengths (as the batch
// checks a member: Ry by the rolled thickness, strength or stability,
// slenderness, local stability).
//
// The members are the truss's members as project members, as the batch's
// reader made them (TrussProject.h, then batch::loadProjectJson), in the
// order of TrussMembers::members.

#include "batch/Project.h"
#include "core/DesignState.h"
#include "truss/TrussMembers.h"

#include <QString>
#include <vector>

namespace truss {

struct GroupSection {
    int group = 0; // index into TrussMembers::groups
    int row = -1;  // the catalogue row taken; -1 when none is taken for the group
    QString designation;
};

// For each group whose members all ask for the lightest section of one and
// the same catalogue: the lightest row that passes for all of them, given to
// every member of the group (its designation and row; no longer "lightest").
// A group where no row passes for every member, or whose members differ in
// their catalogue or were given a section, is left as it is (row -1): each of
// its members is then designed on its own, and a failing one says why.
// `passport` is a design state with the project's passport applied.
std::vector<GroupSection> applyGroupSections(const core::DesignState& passport,
                                             const TrussMembers& truss,
                                             std::vector<batch::Member>& members);

} // namespace truss
