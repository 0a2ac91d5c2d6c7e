/*
 * Gives each group of truss members one common catalogue row: the lightest row that passes for all
 * its members, each checked under its own design state. A group is skipped when it is empty, has
 * an index out of range, has a member not asking for the lightest section, or mixes catalogues.
 */
#include "truss/TrussDesign.h"

#include "batch/BatchRun.h"
#include "catalogue/LightestSection.h"

namespace truss {

std::vector<GroupSection> applyGroupSections(const core::DesignState& passport,
                                             const TrussMembers& truss,
                                             std::vector<batch::Member>& members) {
    std::vector<GroupSection> result;
    result.reserve(truss.groups.size());
    for (std::size_t g = 0; g < truss.groups.size(); ++g) {
        GroupSection section;
        section.group = int(g);
        const MemberGroup& group = truss.groups[g];
        // An empty group stays at row -1.
        bool sameCatalogue = !group.members.empty();
        std::vector<catalogue::SectionSearch> searches;
        catalogue::GridList list{};
        for (const int k : group.members) {
            if (k < 0 || std::size_t(k) >= members.size()) {
                sameCatalogue = false;
                break;
            }
            const batch::Member& m = members[std::size_t(k)];
            // Every member must ask for the lightest section and use the same catalogue as the
            // first.
            if (!m.lightest || (!searches.empty() && m.grid() != list)) {
                sameCatalogue = false;
                break;
            }
            list = m.grid();
            // Each member is checked from a copy of the passport state, so one member's settings
            // do not carry over to the next.
            core::DesignState s = passport;
            batch::applyMember(s, m);
            searches.push_back(catalogue::sectionSearch(s, m.tension));
        }
        if (sameCatalogue)
            section.row = catalogue::lightestRowForAll(list, searches);
        if (section.row >= 0) {
            section.designation = catalogue::rowDesignationText(list, section.row).trimmed();
            for (const int k : group.members) {
                batch::Member& m = members[std::size_t(k)];
                // With lightest cleared, the batch designs each member with the fixed row instead
                // of searching again.
                m.lightest = false;
                m.row = section.row;
                m.designation = section.designation;
            }
        }
        // Every group gets an entry, so result[g].group equals g.
        result.push_back(section);
    }
    return result;
}

} // namespace truss
