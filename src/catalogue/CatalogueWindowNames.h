#pragma once
// The object names of the catalogue window and its controls, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace CatalogueWindowNames {

inline constexpr const char* kWindow = "TForm2";
inline constexpr const char* kTabs = "PageControl1";
inline constexpr const char* kEqualAnglesShortGrid = "StringGrid1"; // equal angles, abridged list
inline constexpr const char* kEqualAnglesFullGrid = "StringGrid7";  // equal angles, full list
inline constexpr const char* kUnequalAnglesGrid = "StringGrid2";
inline constexpr const char* kTeesGrid = "StringGrid3";          // filled by the tee loaders
inline constexpr const char* kPipesShortGrid = "StringGrid4";    // welded pipes, abridged list
inline constexpr const char* kPipesSeamlessGrid = "StringGrid8"; // seamless pipes
inline constexpr const char* kPipesFullGrid = "StringGrid9";     // welded pipes, full list
inline constexpr const char* kSquareHollowGrid = "StringGrid5";
inline constexpr const char* kRectHollowGrid = "StringGrid6";
inline constexpr const char* kEqualAngleSketch = "Image1";
inline constexpr const char* kUnequalAngleSketch = "Image2";
inline constexpr const char* kTeeSketch = "Image3";
inline constexpr const char* kPipeSketch = "Image4";
inline constexpr const char* kSquareHollowSketch = "Image5";
inline constexpr const char* kRectUprightSketch = "Image6"; // rectangular, upright
inline constexpr const char* kRectTurnedSketch = "Image11"; // rectangular, turned
// unequal angles, short legs on the gusset
inline constexpr const char* kUnequalShortLegsSketch = "Image7";
// unequal angles, long legs on the gusset
inline constexpr const char* kUnequalLongLegsSketch = "Image8";
inline constexpr const char* kEqualAnglesTSketch = "Image9";      // equal angles paired in a T
inline constexpr const char* kEqualAnglesCrossSketch = "Image10"; // equal angles crossed
inline constexpr const char* kTakeButton = "BitOk";               // "Принять"
inline constexpr const char* kCancelButton = "BitCancel";         // "Отмена"
inline constexpr const char* kFitButton = "BitFit";               // "Подобрать"
inline constexpr const char* kStatusBar = "StatusBar1";
inline constexpr const char* kStressVerdict = "StatusPanel0";
inline constexpr const char* kSlendernessVerdict = "StatusPanel1";
inline constexpr const char* kLocalVerdict = "StatusPanel2";

// By page index (0 … 5: equal angles, unequal angles, tees, pipes, square and
// rectangular hollow sections): the tab sheet and the texts above its grid,
// the required radii x and y and the required area.
inline constexpr const char* kTabSheets[6] = {"TabSheet1", "TabSheet2", "TabSheet3",
                                              "TabSheet4", "TabSheet5", "TabSheet6"};
inline constexpr const char* kRequiredRadiusX[6] = {"Label1",      "Label3",      "StaticText7",
                                                    "StaticText8", "StaticText9", "StaticText10"};
inline constexpr const char* kRequiredRadiusY[6] = {"Label2", "Label4", "Label5",
                                                    "Label6", "Label7", "Label8"};
inline constexpr const char* kRequiredArea[6] = {"StaticText1", "StaticText4", "StaticText2",
                                                 "StaticText3", "StaticText5", "StaticText6"};

inline constexpr int kHelpContext = HelpContexts::kCatalogue;

} // namespace CatalogueWindowNames
