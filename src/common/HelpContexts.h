#pragma once
// The help context numbers: F1 in a window (or a help button) opens the topic
// of its number (tools/HelpContents.cpp maps each to its topic). The numbers
// 1 … 19 are those of the original help file's windows; 30 and up are the
// windows of our own.

namespace HelpContexts {

inline constexpr int kAdditionalData = 1;       // the additional-data dialog as a whole
inline constexpr int kMainWindow = 2;           // the main window
inline constexpr int kMemberInput = 3;          // the member input dialog
inline constexpr int kAdditionalDataTables = 4; // its tabs "Таблица 1" … "Таблица 3"
inline constexpr int kLimitTables = 5; // its tabs "Таблица 4" and "Таблица 5"
inline constexpr int kSectionTypeChooser = 6;
inline constexpr int kGussetTable = 7; // recommended gusset thicknesses
inline constexpr int kCatalogue = 8;
inline constexpr int kRyByThickness = 9;
inline constexpr int kResults = 10;
inline constexpr int kReportFiles = 11;           // no window: its topic
inline constexpr int kResponsibilityClasses = 12; // no window: its topic (γn)
inline constexpr int kGussetByForce = 13;         // no window: its topic
inline constexpr int kPhiCalculator = 14;
inline constexpr int kSelectionAlgorithm = 16; // no window: its topic
inline constexpr int kAbout = 19;
inline constexpr int kProject = 30;    // the project window
inline constexpr int kTrussPanel = 31; // its truss panel

} // namespace HelpContexts
