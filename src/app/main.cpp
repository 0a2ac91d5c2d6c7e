#include "app/Forms.h"
#include "app/MainForm.h"
#include "app/ProjectWindowHook.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    // Russian standard buttons where Qt's translation is installed; English
    // ones otherwise.
    installQtTranslation();
    int result = 0;
    // With a decimal comma the windows' creation ends the program before the
    // main window is shown.
    if (createForms()) {
        forms().Main_Form->show();
        if (QApplication::arguments().size() > 1) // kelvor PROJECT.json
            openProjectWindow(forms().Main_Form, QApplication::arguments().at(1));
        result = QApplication::exec();
    }
    destroyForms();
    return result;
}
