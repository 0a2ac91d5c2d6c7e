#pragma once
// The object names of the Ry-by-thickness dialog and its controls, and its
// help context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"
#include <QString>

namespace RyByThicknessDialogNames {

inline constexpr const char* kWindow = "TRyNewForm";
// "Максимальная толщина проката t = … мм"
inline constexpr const char* kThicknessLine = "StaticText1";
inline constexpr const char* kGradeTabs = "RyPageControl"; // one tab per grade
inline constexpr const char* kContinueButton = "BitBtn1";  // "Продолжить"

// The thickness ranges, one radio button each, numbered from 1 over the tabs
// of all grades in turn.
inline QString rangeButton(int number) {
    return QStringLiteral("RadioButton%1").arg(number);
}
// Under SP 16.13330.2017: the rows of the grade's one tab, from 1.
inline QString sp16RowButton(int number) {
    return QStringLiteral("Sp16RadioButton%1").arg(number);
}

inline constexpr int kHelpContext = HelpContexts::kRyByThickness;

} // namespace RyByThicknessDialogNames
