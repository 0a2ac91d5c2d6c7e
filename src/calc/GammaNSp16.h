#pragma once
// The importance factor γn under SP 16.13330.2017, taken by ГОСТ 27751-2014 (table 2: the
// minimum values by the class of the structure). γn multiplies the load effects (10.3 there),
// which is how the program uses it: N·γn. The memo text is MemosSp16.h's gammaNMemoSp16().

#include <array>

namespace calc {

struct GammaNChoice {
    const char16_t* caption; // the radio button's text
    double gammaN;
};

// The classes of ГОСТ 27751-2014 table 2 in the order the dialog lists them. The first is
// checked at start: КС-2 (нормальный), γn = 1.0, as class I (1.0) is under the other codes.
inline constexpr std::array<GammaNChoice, 3> kGammaNChoicesSp16 = {{
    {u"КС-3 (повышенный) = 1.1", 1.1},
    {u"КС-2 (нормальный) = 1.0", 1.0},
    {u"КС-1 (пониженный) = 0.8", 0.8},
}};
inline constexpr int kGammaNDefaultChoiceSp16 = 1;

// The fourth button: a typed value, as under the other codes.
inline constexpr char16_t kGammaNOtherCaptionSp16[] = u"Другое...";

} // namespace calc
