#pragma once
// The section types of a member, as the section type chooser offers them.

#include <cstdint>
#include <optional>

namespace core {

// Section types, one per button of the section type chooser. Project files,
// the report and the table give a type by its number (sectionTypeNumber).
enum class SectionType : std::uint16_t {
    None = 0,                   // before the section type step
    EqualAnglesT = 1,           // two equal angles on a gusset
    EqualAnglesCross = 2,       // two equal angles crossed (radii ix0, iy0)
    UnequalAnglesShortLegs = 3, // two unequal angles, short legs together
    UnequalAnglesLongLegs = 4,  // two unequal angles, long legs together
    Tee = 5,                    // tees after GOST 26020-83
    SquareHollow = 6,           // square welded hollow sections
    RectHollowA = 7,            // rectangular hollow sections, first orientation
    RectHollowB = 8,            // rectangular hollow sections, turned by 90°
    Pipe = 9                    // round pipes
};

// The number of a section type (1 … 9; 0 for None).
constexpr int sectionTypeNumber(SectionType type) {
    return static_cast<int>(type);
}

// The section type of a number 1 … 9; nothing for any other number.
constexpr std::optional<SectionType> sectionTypeOfNumber(int number) {
    if (number < 1 || number > 9)
        return std::nullopt;
    return static_cast<SectionType>(number);
}

// A pair of angles: on a gusset (T) or crossed, equal or unequal.
constexpr bool isAnglePair(SectionType type) {
    return type >= SectionType::EqualAnglesT && type <= SectionType::UnequalAnglesLongLegs;
}

} // namespace core
