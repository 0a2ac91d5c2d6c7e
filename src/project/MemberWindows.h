#pragma once
// The road from a row of the project to the member's results window and back:
// the main window, which owns the results window and the steps behind it,
// gives the project window an implementation of this interface.

#include "batch/BatchRun.h"
#include "catalogue/LightestSection.h"
#include "core/SectionType.h"

#include <functional>
#include <QString>

namespace project {

// The section the engineer took in the windows, for the row.
struct TakenSection {
    core::SectionType sectionType = core::SectionType::None;
    int catalogueVariant = 0;
    catalogue::TeeSeries tees = catalogue::TeeSeries::All;
    QString designation; // as the catalogue window shows it
};

class MemberWindows {
public:
    virtual ~MemberWindows() = default;
    // Opens the results window of `member` with the section of `outcome`
    // taken ("Перерасчет" and the usual steps work from there). When the
    // engineer takes a section there, `takeBack` gets it (on the UI thread,
    // also after this call has returned).
    virtual void openMember(const batch::Passport& passport, const batch::Member& member,
                            const batch::MemberOutcome& outcome,
                            std::function<void(const TakenSection&)> takeBack) = 0;
};

} // namespace project
