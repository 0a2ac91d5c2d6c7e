#pragma once
// The object names of the text viewer and its controls.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace TextViewerNames {

inline constexpr const char* kWindow = "TextViewer";
inline constexpr const char* kPrintDialog = "TextViewerPrint"; // the print dialog
inline constexpr const char* kEditor = "editor";
inline constexpr const char* kSaveAction = "saveAction";
inline constexpr const char* kPrintAction = "printAction";
inline constexpr const char* kFindAction = "findAction";
inline constexpr const char* kFindNextAction = "findNextAction";

} // namespace TextViewerNames
