#pragma once
// The object names of the main window, its tool bars, commands, menus and
// status bar.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace MainWindowNames {

inline constexpr const char* kWindow = "TMain_Form";
inline constexpr const char* kMainBar = "MainBar"; // the tool bar always shown
// the tool bar of the steps, shown once a mode is chosen
inline constexpr const char* kStepBar = "HandBar";
inline constexpr const char* kStepByStepButton = "HandButton"; // mode: step by step
inline constexpr const char* kAutomaticButton = "AutoButton";  // mode: automatic
// the project window (also in the file menu)
inline constexpr const char* kProjectButton = "ProjectButton";
inline constexpr const char* kCalculatorButton = "ButtonCalc";  // desk calculator
inline constexpr const char* kPhiButton = "ToolFi";             // φ calculator
inline constexpr const char* kPassportButton = "OptionsButton"; // passport
inline constexpr const char* kAboutButton = "ToolButton3";      // About
inline constexpr const char* kInputButton = "StraingButton";    // member input
inline constexpr const char* kGammaNButton = "GammaNButton";    // additional data, γn tab
inline constexpr const char* kGammaCButton = "GammaCButton";    // additional data, γc tab
inline constexpr const char* kSteelButton = "RyButton";         // additional data, steel tab
// additional data, compression limits
inline constexpr const char* kCompressionLimitButton = "Landa1Button";
// additional data, tension limits
inline constexpr const char* kTensionLimitButton = "Landa2Button";
// section type, with the drop-down of variants
inline constexpr const char* kSectionTypeButton = "SechenButton";
inline constexpr const char* kGussetButton = "FasonkaButton";      // gusset thickness
inline constexpr const char* kEqualAnglesButton = "Ugol1Button";   // catalogue: equal angles
inline constexpr const char* kUnequalAnglesButton = "Ugol2Button"; // catalogue: unequal angles
inline constexpr const char* kTeesButton = "TavrButton";           // catalogue: tees
// catalogue: square hollow sections
inline constexpr const char* kSquareHollowButton = "Prof1Button";
// catalogue: rectangular hollow sections
inline constexpr const char* kRectHollowButton = "Prof2Button";
inline constexpr const char* kPipesButton = "RoundButton"; // catalogue: pipes
inline constexpr const char* kResultsButton = "RunButton"; // results
// the drop-down of the section type button
inline constexpr const char* kVariantsMenu = "PopupMenu1";
inline constexpr const char* kFullEqualAnglesItem = "N8509931"; // equal angles, the full list
inline constexpr const char* kUnequalAnglesItem = "N8510861";   // unequal angles (always disabled)
// welded pipes, the abridged list
inline constexpr const char* kWeldedPipesShortItem = "NTrubaSvar0";
inline constexpr const char* kWeldedPipesFullItem = "NTrubaSvar1"; // welded pipes, the full list
inline constexpr const char* kSeamlessPipesItem = "NTrubaDef";     // seamless pipes
inline constexpr const char* kBeamTeesItem = "N26020831";          // beam tees
inline constexpr const char* kColumnTeesItem = "N26020832";        // column tees
inline constexpr const char* kWideTeesItem = "N26020833";          // wide-flange tees
inline constexpr const char* kSquareHollowItem = "N362287801";     // square hollow sections
// rectangular hollow sections (always disabled)
inline constexpr const char* kRectHollowItem = "N3024520031";
inline constexpr const char* kMenuBar = "MainMenu1";
inline constexpr const char* kCalculatorItem = "N19";       // "&Калькулятор"
inline constexpr const char* kPhiItem = "Fi1";              // "К&оэффициент Fi"
inline constexpr const char* kExitItem = "N8";              // "Выход"
inline constexpr const char* kStepByStepItem = "N14";       // mode menu: step by step
inline constexpr const char* kAutomaticItem = "N15";        // mode menu: automatic
inline constexpr const char* kInputItem = "N17";            // "&Основные данные"
inline constexpr const char* kPassportItem = "N16";         // "&Паспорт"
inline constexpr const char* kGammaNItem = "N9";            // the γn tab
inline constexpr const char* kGammaCItem = "N10";           // the γc tab
inline constexpr const char* kSteelItem = "N11";            // the steel tab
inline constexpr const char* kCompressionLimitItem = "N12"; // the compression limits
inline constexpr const char* kTensionLimitItem = "N13";     // the tension limits
inline constexpr const char* kSectionTypeItem = "N18";      // "&Выбор типа сечения"
inline constexpr const char* kHelpItem = "N23";             // "Справка"
inline constexpr const char* kContextSearchItem = "N24";    // "&Контекстный поиск"
inline constexpr const char* kLicenceItem = "N22"; // "&Лицензионное соглашение"
inline constexpr const char* kAboutItem = "N7";    // "&О программе..."
inline constexpr const char* kStatusBar = "StatusBar1";
inline constexpr const char* kGuide = "Guide"; // the road map in the client area
// The four panels of the status bar, left to right (the third names the
// design code).
inline constexpr const char* kStatusPanels[4] = {"StatusPanel1", "StatusPanel2", "StatusPanel3",
                                                 "StatusPanel4"};

} // namespace MainWindowNames
