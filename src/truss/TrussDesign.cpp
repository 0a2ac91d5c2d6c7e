#include "truss/TrussDesign.h"

#include "batch/BatchRun.h"
#include "catalogue/LightestSection.h"

namespace truss {

std::vector<GroupSection> applyGroupSections(const DesignState& passport, const TrussMembers& truss,
                                             std::vector<batch::Member>& members) {
    std::vector<GroupSection> result;
    result.reserve(truss.groups.size());
    for (std::size_t g = 0; g < truss.groups.size(); ++g) {
        GroupSection section;
        section.group = int(g);
        const MemberGroup& group = truss.groups[g];
        bool sameCatalogue = !group.members.empty();
        std::vector<SectionSearch> searches;
        GridList list{};
        for (const int k : group.members) {
            if (k < 0 || std::size_t(k) >= members.size()) {
                sameCatalogue = false;
                break;
            }
            const batch::Member& m = members[std::size_t(k)];
            if (!m.lightest || (!searches.empty() && m.grid() != list)) {
                sameCatalogue = false;
                break;
            }
            list = m.grid();
            DesignState s = passport;
            batch::applyMember(s, m);
            searches.push_back(sectionSearch(s, m.tension));
        }
        if (sameCatalogue)
            section.row = lightestRowForAll(list, searches);
        if (section.row >= 0) {
            section.designation = rowDesignationText(list, section.row).trimmed();
            for (const int k : group.members) {
                batch::Member& m = members[std::size_t(k)];
                m.lightest = false;
                m.row = section.row;
                m.designation = section.designation;
            }
        }
        result.push_back(section);
    }
    return result;
}

} // namespace truss
