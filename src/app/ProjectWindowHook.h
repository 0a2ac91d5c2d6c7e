#pragma once
// The main window's road to the project window: "Файл → Проект...", the tool
// button "Проект" and `kelvor PROJECT.json`.

#include <QString>

class QWidget;

namespace project {
class ProjectWindow;
} // namespace project

namespace app {

// Shows the project window of `owner` (the main window), creating it when it
// is not open, and opens `fileName` in it when one is given. While the window
// holds unsaved changes, closing `owner` asks about them first.
project::ProjectWindow* openProjectWindow(QWidget* owner, const QString& fileName = {});

} // namespace app
