#pragma once
// The object name of the desk calculator.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace DeskCalculatorNames {

inline constexpr const char* kWindow = "DeskCalculator";

} // namespace DeskCalculatorNames
