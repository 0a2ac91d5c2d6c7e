#pragma once
// F1 in a window opens the help topic of its context number. Windows of every
// folder bind the key here; the help engine, which sits above them, installs
// the opener at start-up. Until it does, F1 does nothing.

#include <functional>

class QWidget;

namespace HelpKey {

using Opener = std::function<void(QWidget* window, int contextNumber)>;

// F1 in `window` (a window-wide shortcut) opens topic `contextNumber`.
void bind(QWidget* window, int contextNumber);

// The opener of topics; an empty one unbinds nothing, F1 then does nothing.
void setOpener(Opener opener);

} // namespace HelpKey
