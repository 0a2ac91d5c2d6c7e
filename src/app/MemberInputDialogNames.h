#pragma once
// The object names of the member input dialog and its controls, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace MemberInputDialogNames {

inline constexpr const char* kWindow = "TDialog1";
inline constexpr const char* kName = "Nazvan";                 // member name
inline constexpr const char* kForce = "Strange";               // axial force, kN
inline constexpr const char* kLength = "Lenght";               // geometric length, mm
inline constexpr const char* kMuX = "Mx";                      // μx
inline constexpr const char* kMuY = "My";                      // μy
inline constexpr const char* kTension = "RadioButton1";        // "Растяжение"
inline constexpr const char* kCompression = "RadioButton2";    // "Сжатие"
inline constexpr const char* kLatticeForceGiven = "CheckBox1"; // enables the lattice force
inline constexpr const char* kLatticeForce = "StrangeRas";     // maximum lattice force, kN
inline constexpr const char* kStepByStepMode = "HandBut3";     // "Ручной расчет"
inline constexpr const char* kAutomaticMode = "AutoBut4"; // "Автоматический расчет"
inline constexpr const char* kOkButton = "BitBtn1";       // OK
inline constexpr const char* kCancelButton = "BitBtn2"; // Отмена
inline constexpr const char* kHelpButton = "BitBtn3";   // Справка
inline constexpr const char* kNextButton = "BitBtn4";   // Далее...

inline constexpr int kHelpContext = HelpContexts::kMemberInput;

} // namespace MemberInputDialogNames
