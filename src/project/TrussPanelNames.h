#pragma once
// The object names of the truss panel of the project window and its controls.
// The panel sets them, and tests find the controls by them; nothing else
// spells them.

namespace TrussPanelNames {

inline constexpr const char* kPanel = "TrussPanel";
inline constexpr const char* kDock = "TrussDock";
inline constexpr const char* kChords = "TrussChords";
inline constexpr const char* kWeb = "TrussWeb";
inline constexpr const char* kSpan = "TrussSpan";
inline constexpr const char* kHeight = "TrussHeight";
inline constexpr const char* kPanels = "TrussPanels";
inline constexpr const char* kSlope = "TrussSlope";
inline constexpr const char* kRoofLoad = "TrussRoofLoad";
inline constexpr const char* kSpacing = "TrussSpacing";
inline constexpr const char* kUpperBraces = "TrussUpperBraces";
inline constexpr const char* kLowerBraces = "TrussLowerBraces";
inline constexpr const char* kNodeForces = "TrussNodeForces";
inline constexpr const char* kAddNodeForce = "TrussAddNodeForce";
inline constexpr const char* kRemoveNodeForce = "TrussRemoveNodeForce";
inline constexpr const char* kGrouping = "TrussWebGroups";
inline constexpr const char* kSteel = "TrussSteel";
inline constexpr const char* kGammaN = "TrussGammaN";
inline constexpr const char* kUpperSection = "TrussUpperChordSection";
inline constexpr const char* kLowerSection = "TrussLowerChordSection";
inline constexpr const char* kWebSection = "TrussWebSection";
inline constexpr const char* kDrawing = "TrussDrawing";
inline constexpr const char* kSummary = "TrussSummary";
inline constexpr const char* kExport = "TrussExport";
inline constexpr const char* kRemove = "TrussRemove";
inline constexpr const char* kExportDialog = "TrussDrawingDialog";

} // namespace TrussPanelNames
