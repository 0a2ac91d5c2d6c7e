#pragma once
// The object names of the help window and its controls.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace HelpWindowNames {

inline constexpr const char* kWindow = "HelpWindow";
inline constexpr const char* kTabs = "tabs";
inline constexpr const char* kContentsTree = "contentsTree";
inline constexpr const char* kIndexSearch = "indexSearch";
inline constexpr const char* kIndexList = "indexList";
inline constexpr const char* kBrowser = "browser";

} // namespace HelpWindowNames
