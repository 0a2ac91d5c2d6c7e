#pragma once
// The object names of the About window and its controls, and its help
// context (also that of the licence command).
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace AboutWindowNames {

inline constexpr const char* kWindow = "TAboutForm";
inline constexpr const char* kIcon = "Image2"; // program icon
inline constexpr const char* kMaker = "Label3";
inline constexpr const char* kVersion = "Label2"; // "Kelvor - v.7.1.0.0"
inline constexpr const char* kContact = "Label1";
inline constexpr const char* kTitleLine = "Splitter1"; // the line under the title
inline constexpr const char* kPicture = "Image1";
inline constexpr const char* kCredits = "Memo1";
inline constexpr const char* kOkButton = "BitBtn1";         // OK
inline constexpr const char* kSystemInfoButton = "BitBtn2"; // "Системная информация"

inline constexpr int kHelpContext = HelpContexts::kAbout;

} // namespace AboutWindowNames
