#include "app/MainWindow.h"
#include "app/ProjectWindowHook.h"
#include "app/Startup.h"
#include "common/SaveFile.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Under a file size limit a save past it fails with a message and leaves
    // the old file, instead of the program being killed.
    common::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(app::applicationTitle());
    // Russian standard buttons where Qt's translation is installed; English
    // ones otherwise.
    app::installQtTranslation();
    // With a decimal comma the windows' creation ends the program before the
    // main window is shown.
    app::MainWindow window;
    if (window.startRefused())
        return 0;
    window.show();
    if (QApplication::arguments().size() > 1) // kelvor PROJECT.json
        app::openProjectWindow(&window, QApplication::arguments().at(1));
    return QApplication::exec();
}
