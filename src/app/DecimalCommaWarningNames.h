#pragma once
// The object names of the decimal-comma warning.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace DecimalCommaWarningNames {

inline constexpr const char* kWindow = "TFPoint";
inline constexpr const char* kOkButton = "BitBtn1"; // OK

} // namespace DecimalCommaWarningNames
