/*
 * Builds a truss step by step: outline, node loads, solved forces, members, member JSON, batch
 * reading of each member, and group sections. Each step stops the build at its first failure and
 * leaves later fields at their defaults. addTrussMembers then puts a built truss's members in
 * front of the project's listed members and renumbers them all.
 */
#include "truss/TrussBuild.h"

#include "batch/BatchRun.h"
#include "batch/ProjectFields.h"

namespace truss {

namespace {

// Wraps one step's reason text as a TrussRefused message on the field "truss".
batch::InputMessage refused(const QString& reason) {
    batch::InputMessage m;
    m.code = batch::InputCode::TrussRefused;
    m.field = QStringLiteral("truss");
    m.args = {reason};
    return m;
}

} // namespace

BuiltTruss buildTruss(const TrussInput& input, const batch::Passport& passport) {
    BuiltTruss b;
    b.input = input;
    OutlineResult outline = makeOutline(input.outline);
    if (!outline.ok()) {
        b.errors.push_back(refused(outline.error));
        return b;
    }
    b.outline = std::move(outline.outline);
    LoadsResult loads = nodeLoads(b.outline, input.loading);
    if (!loads.ok()) {
        b.errors.push_back(refused(loads.error));
        return b;
    }
    b.loads = std::move(loads.forces);
    b.solution = solve(b.outline, b.loads);
    if (!b.solution.ok()) {
        b.errors.push_back(refused(b.solution.error));
        return b;
    }
    b.members = trussMembers(b.outline, b.solution, input.options);
    if (!b.members.ok()) {
        b.errors.push_back(refused(b.members.error));
        return b;
    }
    ProjectMembers project = projectMembers(b.members, input.defaults);
    if (!project.ok()) {
        b.errors.push_back(refused(project.error));
        return b;
    }
    b.memberJson = std::move(project.members);
    b.projectMembers.reserve(b.memberJson.size());
    for (std::size_t i = 0; i < b.memberJson.size(); ++i) {
        batch::InputMessages errors;
        std::optional<batch::Member> m =
            batch::readMember(int(i) + 1, b.memberJson[i], passport.designCode, errors);
        if (!m) {
            // Every member shares the truss's steel, γn and sections: the
            // first member refused says what is wrong for all.
            b.errors = std::move(errors);
            // A refused build keeps none of the members read before the failing one.
            b.projectMembers.clear();
            return b;
        }
        b.projectMembers.push_back(std::move(*m));
    }
    // A fresh state with only the passport applied; applyGroupSections copies it for each member.
    core::DesignState state;
    batch::applyPassport(state, passport);
    b.groups = applyGroupSections(state, b.members, b.projectMembers);
    for (const GroupSection& g : b.groups) {
        // Groups without a taken row keep their members' JSON as produced.
        if (g.row < 0)
            continue;
        // k indexes memberJson safely here: a group gets a row only when all its indices were
        // within the members checked.
        for (const int k : b.members.groups[std::size_t(g.group)].members) {
            QJsonObject& json = b.memberJson[std::size_t(k)];
            // value() returns a copy of the section object, so the edited copy has to be inserted
            // back.
            QJsonObject section = json.value(QStringLiteral("section")).toObject();
            section.insert(QStringLiteral("designation"), g.designation);
            json.insert(QStringLiteral("section"), section);
        }
    }
    return b;
}

void addTrussMembers(batch::Loaded& loaded) {
    batch::Project& project = loaded.project;
    if (!project.truss)
        return;
    InputRead read = readInput(*project.truss);
    if (!read.ok()) {
        // Errors are appended and the project is left unchanged.
        loaded.errors.insert(loaded.errors.end(), read.errors.begin(), read.errors.end());
        return;
    }
    BuiltTruss built = buildTruss(read.input, project.passport);
    if (!built.ok()) {
        loaded.errors.insert(loaded.errors.end(), built.errors.begin(), built.errors.end());
        return;
    }
    // The limit is checked on the merged count before anything is changed.
    if (built.projectMembers.size() + project.members.size() > std::size_t(batch::kMaxMembers)) {
        loaded.errors.push_back(batch::tooManyMembers());
        return;
    }
    std::vector<batch::Member> members = std::move(built.projectMembers);
    members.insert(members.end(), std::make_move_iterator(project.members.begin()),
                   std::make_move_iterator(project.members.end()));
    // Truss members come first: with 12 truss members and 3 listed, the listed ones become 13, 14
    // and 15.
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i].number = int(i) + 1;
    project.members = std::move(members);
}

} // namespace truss
