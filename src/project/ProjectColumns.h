#pragma once
// The columns of the project table and the texts it shows for the codes of
// the project file: section types, catalogue variants, tee series, limit
// rules, steels. The editors' limits are those of the member input and
// additional-data dialogs.

#include "batch/BatchProject.h"
#include "core/SectionType.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace project {

enum Column : int {
    // The inputs, one per field of the project file.
    ColName,
    ColForce,
    ColLength,
    ColMuX,
    ColMuY,
    ColKind,
    ColGammaN,
    ColGammaC,
    ColSteel,
    ColLimit,
    ColAssumedSlenderness,
    ColLatticeForce,
    ColSectionType,
    ColVariant,
    ColTees,
    ColDesignation,
    // The results of the design.
    ColTaken,
    ColSteelMass,
    ColRy,
    ColPhi,
    ColSigma,
    ColRyGammaC,
    ColUtilisation,
    ColLambdaMax,
    ColLambdaU,
    ColLocal,   // local stability: the governing element's slenderness / limit
    ColFillers, // filler plates of angle pairs and crosses: spacing × number
    ColVerdict,
    ColumnCount
};

constexpr bool isInputColumn(int column) {
    return column >= ColName && column < ColTaken;
}

QString columnTitle(int column);
QString columnToolTip(int column);

// How a cell is edited.
enum class EditorKind {
    None,   // not editable (results; inputs that do not apply to the member)
    Text,   // the member name
    Number, // a typed number within NumberLimits
    Choice, // one of choices() (kind, section type, variant, tee series)
    Open,   // one of choices() or a typed value (steel, limit, γc, designation)
};

// Limits of a typed number as the dialogs set them.
struct NumberLimits {
    double min = 0;
    bool aboveMin = false; // min itself excluded
    double max = 0;
    bool whole = false;
    bool optional = false; // an empty text removes the field (lattice force)
    int decimals = -1;     // digits after the point the field holds; -1: any
};

// The field name of the project file an input column edits ("force",
// "section.type", ...), as the batch's messages name it.
QString fieldName(int column);

// Section types 1 … 9 as the table names them, and in full.
QString sectionTypeName(core::SectionType sectionType);
QString sectionTypeDescription(core::SectionType sectionType);
// Catalogue variants a section type takes ({0} for most).
const std::vector<int>& variantsOfType(core::SectionType sectionType);
QString variantName(core::SectionType sectionType, int sortVariant);
QString teeSeriesName(catalogue::TeeSeries tees);
// The compression limit rules 1 … 4: "180 − 60α", "120", "210 − 60α", "220".
QString limitRuleName(int rule);
QString kindName(bool tension);
// "подобрать": the lightest adequate row.
QString lightestName();

// The limits of the dialog behind a numeric column or text (std::nullopt for
// the others), with the decimals its mask or spin edit holds (γc, chosen in the
// dialog, has none). The typed Ry of the steel and the typed limit are whole
// numbers 200 … 400 and 120 … 400.
std::optional<NumberLimits> numberLimits(int column);
constexpr NumberLimits kTypedRyLimits{200, false, 400, true, false};
constexpr NumberLimits kTypedLimitLimits{120, false, 400, true, false};

// The input texts of a member as the table shows them.
QString inputText(const batch::Member& member, int column);

// The choices an editor offers for a member's cell, in order (the kind, γc,
// the limit, the section type, variant and tee series; the window adds the
// steels and the catalogue's designations).
QStringList choices(const batch::Member& member, int column);

// How the cell of `column` is edited for `member`.
EditorKind editorKind(const batch::Member& member, int column);

} // namespace project
