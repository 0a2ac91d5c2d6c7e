#pragma once
// The texts of the results window for the member in the design state: one
// text per label of the window (the field label5 is the text of Label5), the
// visibility of φ and of the over-slenderness mark, and the sketch shown.

#include "core/SectionType.h"
#include <QString>

namespace core {
struct DesignState;
}

namespace report {

struct ResultTexts {
    QString label1, label2, label3, label4, label5, label6, label9, label10, label11;
    QString label16, label17, label18, label19, label20, label24, label25, label26, label27;
    QString label28, label31, label33, label35;
    bool compression = false;     // φ shown
    bool overSlenderness = false; // "- это недопустимо!" shown
    core::SectionType sectionType =
        core::SectionType::None; // the sketch of section type 1 … 9 shown

    // The block of the local checks below the checks: its title, the
    // governing element with its clause (in tension: the note on the net
    // section), the verdict, and the filler plates of angle pairs and crosses
    // (empty for other sections).
    QString localTitle, localCheck, localVerdict, fillerPlates;
    bool localFails = false;
};

// The texts for the design state `s` as it is; `compression` is the kind of
// force chosen in the member input dialog.
ResultTexts resultTexts(const core::DesignState& s, bool compression);

} // namespace report
