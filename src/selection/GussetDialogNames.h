#pragma once
// The object names of the gusset dialog and its controls, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace GussetDialogNames {

inline constexpr const char* kWindow = "TFasonka";
inline constexpr const char* kForceCaption = "StaticText1"; // the governing force
inline constexpr const char* kBandsGrid = "FasGrid";        // force bands and thicknesses
inline constexpr const char* kOkButton = "BitBtn1";         // OK

inline constexpr int kHelpContext = HelpContexts::kGussetTable;

} // namespace GussetDialogNames
