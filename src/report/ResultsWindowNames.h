#pragma once
// The object names of the results window and its controls, and its help
// context.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"
#include "core/SectionType.h"
#include <QString>

namespace ResultsWindowNames {

inline constexpr const char* kWindow = "TTextDialog";
inline constexpr const char* kMemberPanel = "Panel1"; // the member's data
inline constexpr const char* kMemberName = "Label1";
inline constexpr const char* kForceKind = "Label2"; // tension / compression
inline constexpr const char* kForce = "Label3";
inline constexpr const char* kLength = "Label4";          // geometric length
inline constexpr const char* kLengthsGroup = "GroupBox1"; // " Расчетные длины:  "
inline constexpr const char* kMuXSign = "Label7";         // "μ"
inline constexpr const char* kMuYSign = "Label8";         // "μ"
inline constexpr const char* kMuX = "Label5";
inline constexpr const char* kMuY = "Label6";
inline constexpr const char* kLx = "Label9";
inline constexpr const char* kLy = "Label10";
inline constexpr const char* kSteel = "Label11"; // steel and Ry
inline constexpr const char* kGammaNCaption = "Label12";
inline constexpr const char* kGammaCCaption = "Label13";
inline constexpr const char* kGammaNSign = "Label14"; // "γ"
inline constexpr const char* kGammaCSign = "Label15"; // "γ"
inline constexpr const char* kGammaN = "Label16";
inline constexpr const char* kGammaC = "Label17";
inline constexpr const char* kPhiSign = "Label32"; // "φ"
inline constexpr const char* kPhi = "Label33";     // φmin
inline constexpr const char* kSection = "Label18"; // section description
inline constexpr const char* kGeometryGroup = "GroupBox2";
inline constexpr const char* kArea = "Label19";
inline constexpr const char* kAreaUnit = "Label21";      // " см"
inline constexpr const char* kAreaUnitPower = "Label22"; // "2"
inline constexpr const char* kRadii = "Label20";         // radii of gyration
inline constexpr const char* kChecksPanel = "Panel3";
inline constexpr const char* kCheckKind = "Label25";
inline constexpr const char* kSigmaSign = "Label23";         // "σ"
inline constexpr const char* kStress = "Label24";            // stress compared with Ry
inline constexpr const char* kGammaCProductSign = "Label34"; // "·γ"
inline constexpr const char* kRyGammaC = "Label35";          // Ry·γc
inline constexpr const char* kUnderStress = "Label26";       // teal
inline constexpr const char* kOverStress = "Label27";        // red
inline constexpr const char* kLambdaSign = "Label29";        // "λ"
inline constexpr const char* kLambdaMax = "Label28";         // λmax
inline constexpr const char* kLambdaLimitSign = "Label30";   // "λ"
inline constexpr const char* kLambdaLimit = "Label31";       // λu
inline constexpr const char* kNotAllowed = "StaticText1"; // "    - это недопустимо!    "
// local stability (tension: the net section)
inline constexpr const char* kLocalGroup = "LocalGroup";
// the governing element, its limit and clause
inline constexpr const char* kLocalCheck = "LocalCheckLabel";
inline constexpr const char* kLocalVerdict = "LocalVerdictLabel";
inline constexpr const char* kFillerPlates = "FillerPlatesLabel"; // angle pairs and crosses
inline constexpr const char* kStartOverButton = "BitBtn3";        // "&Сначала"
inline constexpr const char* kContinueButton = "BitBtn1";         // "Продолжить"
inline constexpr const char* kCancelButton = "BitBtn4";           // "Отмена"
inline constexpr const char* kRecalculationGroup = "GroupBox3";   // " Перерасчет "
inline constexpr const char* kSectionTypesButton = "BitBtn2";     // back to the section types
inline constexpr const char* kReportGroup = "GroupBox4";          // " Отчет : "
inline constexpr const char* kSaveButton = "SaveButton";          // "Сохранить..."
inline constexpr const char* kViewButton = "SpeedButton1";        // "Просмотр"
inline constexpr const char* kTableButton = "BitTab";             // "Таблица"

// The sketch of a section type (1 … 9).
inline QString sketch(core::SectionType sectionType) {
    return QStringLiteral("Image%1").arg(core::sectionTypeNumber(sectionType));
}

inline constexpr int kHelpContext = HelpContexts::kResults;

} // namespace ResultsWindowNames
