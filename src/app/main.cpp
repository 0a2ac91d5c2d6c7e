#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    // With a decimal comma the windows' creation ends the program before the
    // main window is shown.
    MainWindow window;
    if (window.startRefused())
        return 0;
    window.show();
    return QApplication::exec();
}
