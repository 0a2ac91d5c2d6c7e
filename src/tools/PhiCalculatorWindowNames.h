#pragma once
// The object names of the φ calculator and its controls, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"

namespace PhiCalculatorWindowNames {

inline constexpr const char* kWindow = "TFormFi";
inline constexpr const char* kMode = "ComboBox1"; // φ, φe solid, φe lattice
inline constexpr const char* kDesignCode = "ComboBox2";
// buckling curve of the section type (SP codes only)
inline constexpr const char* kCurve = "ComboBox3";
inline constexpr const char* kCurveCaption = "Label8";                  // "Тип сечения"
inline constexpr const char* kSlendernessCaption = "Label2";            // λ
inline constexpr const char* kSlenderness = "MaskL";                    // λ
inline constexpr const char* kRyCaption = "Label1";                     // "Ry = "
inline constexpr const char* kRy = "MaskRy";                            // Ry, MPa
inline constexpr const char* kRyUnit = "Label3";                        // "МПа"
inline constexpr const char* kConditionalSlendernessCaption = "Label6"; // λ̄ for φe
inline constexpr const char* kConditionalSlendernessSign = "Label7";
inline constexpr const char* kConditionalSlenderness = "LanX"; // λ̄
inline constexpr const char* kEccentricityCaption = "Label5";  // "mef = "
inline constexpr const char* kEccentricity = "Mmef";           // m_ef
inline constexpr const char* kResultCaption = "Label4";        // "φ = "
inline constexpr const char* kResult = "RxFi";
inline constexpr const char* kComputeButton = "BitBtn1"; // " Расчет"
inline constexpr const char* kOkButton = "BitBtn2";      // "OK"

inline constexpr int kHelpContext = HelpContexts::kPhiCalculator;

} // namespace PhiCalculatorWindowNames
