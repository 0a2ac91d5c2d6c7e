#pragma once
// F1 in a window opens the help topic of its context number. Windows of every
// folder bind the key here; the help engine, which sits above them, installs
// the opener at start-up. Until it does, F1 does nothing.

#include <functional>

class QWidget;

namespace HelpKey {

using Opener = std::function<void(QWidget* window, int contextNumber)>;

// F1 in `window` (a window-wide shortcut) opens topic `contextNumber`, or
// that of the part (see bindPart) holding the focus.
void bind(QWidget* window, int contextNumber);

// F1 while the focus is within `part` (a panel of a bound window) opens topic
// `contextNumber` instead of the window's.
void bindPart(QWidget* part, int contextNumber);

// The opener of topics; an empty one unbinds nothing, F1 then does nothing.
void setOpener(Opener opener);

} // namespace HelpKey
