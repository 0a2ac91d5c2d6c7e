#pragma once
// The object names of the section type chooser and its buttons, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace SectionTypeChooserNames {

inline constexpr const char* kWindow = "TFormSortV";
inline constexpr const char* kEqualAnglesTButton = "BitBtn1";     // equal angles paired in a T
inline constexpr const char* kEqualAnglesCrossButton = "BitBtn2"; // equal angles crossed
// unequal angles, short legs on the gusset
inline constexpr const char* kUnequalShortLegsButton = "BitBtn3";
// unequal angles, long legs on the gusset
inline constexpr const char* kUnequalLongLegsButton = "BitBtn4";
// all tees, with the pop-up of the three series
inline constexpr const char* kTeesButton = "BitBtn5";
inline constexpr const char* kSquareHollowButton = "BitBtn6";
inline constexpr const char* kRectUprightButton = "BitBtn7"; // rectangular, upright
inline constexpr const char* kRectTurnedButton = "BitBtn8";  // rectangular, turned
inline constexpr const char* kPipesButton = "BitBtn9";       // round welded pipes
inline constexpr const char* kCancelButton = "BitBtn10";     // "Отмена"
inline constexpr const char* kBeamTeesButton = "BitBtn11";
inline constexpr const char* kColumnTeesButton = "BitBtn12";
inline constexpr const char* kWideTeesButton = "BitBtn13";
inline constexpr const char* kTeesMenu = "PopupMenu1"; // the pop-up of the tee button
inline constexpr const char* kBeamTeesItem = "N26020831";
inline constexpr const char* kColumnTeesItem = "N26020832";
inline constexpr const char* kWideTeesItem = "N26020833";

inline constexpr int kHelpContext = HelpContexts::kSectionTypeChooser;

} // namespace SectionTypeChooserNames
