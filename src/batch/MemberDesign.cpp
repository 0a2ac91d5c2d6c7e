#include "batch/MemberDesign.h"

namespace batch {

DesignedMember designMember(const Member& member) {
    DesignState& ds = designState();
    DesignedMember designed = designMember(ds, member);
    ds = designed.state;
    return designed;
}

} // namespace batch
