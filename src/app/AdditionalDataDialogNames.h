#pragma once
// The object names of the additional-data dialog and its controls, and its
// help contexts.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

#include "common/HelpContexts.h"
#include <QString>

namespace AdditionalDataDialogNames {

inline constexpr const char* kWindow = "TForm1";
inline constexpr const char* kTabs = "PageControl1";
inline constexpr const char* kOkButton = "BitBtn1";         // OK
inline constexpr const char* kCancelButton = "BitBtn2";     // Отмена
inline constexpr const char* kNextButton = "BitBtn3";       // "&Далее..."
inline constexpr const char* kGammaN1 = "RadioButton1";     // γn = 1
inline constexpr const char* kGammaN095 = "RadioButton2";   // γn = 0.95
inline constexpr const char* kGammaN09 = "RadioButton3";    // γn = 0.9
inline constexpr const char* kGammaNOther = "RadioButton4"; // γn "Другое..."
inline constexpr const char* kGammaNTyped = "RxSpinEdit3";  // the typed γn
inline constexpr const char* kGammaNKs3 = "RadioButtonKS3"; // SP 16: class КС-3
inline constexpr const char* kGammaNKs2 = "RadioButtonKS2"; // SP 16: class КС-2
inline constexpr const char* kGammaNKs1 = "RadioButtonKS1"; // SP 16: class КС-1
inline constexpr const char* kGammaC105 = "RadioButton5";   // γc = 1.05
inline constexpr const char* kGammaC1 = "RadioButton6";     // γc = 1
inline constexpr const char* kGammaC095 = "RadioButton7";   // γc = 0.95
inline constexpr const char* kGammaC09 = "RadioButton8";    // γc = 0.9
inline constexpr const char* kGammaC08 = "RadioButton9";    // γc = 0.8
inline constexpr const char* kTypedRy = "SteelNew";         // "Ry = ..."
inline constexpr const char* kTypedRyValue = "RxRyNew";     // the typed Ry, MPa
inline constexpr const char* kSteelGrid = "StringGrid1";    // the rows of the steel table
inline constexpr const char* kAssumedSlenderness = "GibkostEdit";
inline constexpr const char* kSlendernessUp = "UpDown1Up";
inline constexpr const char* kSlendernessDown = "UpDown1Down";
inline constexpr const char* kCompression180 = "RadioButton18";   // 180 − 60α
inline constexpr const char* kCompression120 = "RadioButton19";   // 120
inline constexpr const char* kCompression210 = "RadioButton20";   // 210 − 60α
inline constexpr const char* kCompression220 = "RadioButton21";   // 220
inline constexpr const char* kCompressionOther = "RadioButton28"; // "Другое..."
inline constexpr const char* kCompressionTyped = "RxSpinEdit1";
inline constexpr const char* kTension150 = "RadioButton22";
inline constexpr const char* kTension200 = "RadioButton23";
inline constexpr const char* kTension250 = "RadioButton24";
inline constexpr const char* kTension300 = "RadioButton25";
inline constexpr const char* kTension350 = "RadioButton26";
inline constexpr const char* kTension400 = "RadioButton27";
inline constexpr const char* kTensionOther = "RadioButton29"; // "Другое..."
inline constexpr const char* kTensionTyped = "RxSpinEdit2";

// The five tab sheets, by tab: γn, γc, steel, compression and tension limits.
inline constexpr const char* kTabSheets[5] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                              "TabSheet5"};
// The SP 16.13330.2017 grades, one button each, from 1 in the order of the
// code's grade list.
inline QString sp16SteelButton(int number) {
    return QStringLiteral("Sp16Steel%1").arg(number);
}

// The help contexts: the whole dialog, the tabs γn to steel, the limit tabs.
inline constexpr int kHelpContext = HelpContexts::kAdditionalData;
inline constexpr int kHelpContextTables = HelpContexts::kAdditionalDataTables;
inline constexpr int kHelpContextLimits = HelpContexts::kLimitTables;

// The steels of SNiP II-23-81* and SP 53-102-2004 (Таблица 3), one button each,
// in the order of the steel table (calc/SteelTable.h): C235 … C375, "20",
// "16Г2АФ".
inline constexpr const char* kSteelButtons[10] = {
    "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton14",
    "RadioButton15", "RadioButton16", "RadioButton17", "Stal20",        "G2AF"};

} // namespace AdditionalDataDialogNames
