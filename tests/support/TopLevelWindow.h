#pragma once
// A window of the application found by its object name among all its windows
// (the help viewer, which the help engine creates when a topic is first shown).

#include <QApplication>
#include <QWidget>

// The window named `objectName`, or nullptr when there is none.
template <class W> W* topLevelWindow(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName))
            if (auto* found = qobject_cast<W*>(w))
                return found;
    return nullptr;
}
