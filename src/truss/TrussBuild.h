#pragma once
// A truss built from its project-file object, all the way to project members:
// the outline, the node loads, the member forces, the members with their
// effective lengths and groups, each member as the batch reads it, and one
// section for each group (TrussDesign.h). What the batch and the project
// window then design are these members, before the members listed.

#include "batch/Project.h"
#include "truss/TrussDesign.h"
#include "truss/TrussInput.h"

#include <QJsonObject>
#include <vector>

namespace truss {

struct BuiltTruss {
    TrussInput input;
    Outline outline;
    std::vector<Force2> loads; // per node, kN
    Solution solution;
    TrussMembers members;
    // Each member as a project member, in the order of members.members: its
    // object (a grouped member names its group's section) and its reading.
    std::vector<QJsonObject> memberJson;
    std::vector<batch::Member> projectMembers;
    std::vector<GroupSection> groups;
    // Why the truss cannot be designed: the first reason of the outline, the
    // loads or the members, or the problems of the first member the batch
    // refuses (a steel the code has not, γn beyond its field).
    batch::InputMessages errors;
    bool ok() const { return errors.empty(); }
};

// Builds the truss under the passport's code (its steels, φ for the groups'
// sections). The members are numbered from 1.
BuiltTruss buildTruss(const TrussInput& input, const batch::Passport& passport);

// When the project has a truss: reads and builds it and puts its members
// before the members listed, every member numbered anew. Problems go into
// `loaded.errors` (nothing is added then).
void addTrussMembers(batch::Loaded& loaded);

} // namespace truss
