/*
 * Finds or creates one project window per owner and brings it to the front. The window is looked
 * up among the owner's direct children. The first time it is created with the batch design engine,
 * is deleted when it closes, and gets an event filter on the owner so that it is asked to close
 * before the owner does.
 */
#include "app/ProjectWindowHook.h"

#include "project/ProjectWindow.h"

#include <QCloseEvent>

namespace app {

namespace {

// Asks the project window before its owner closes.
class OwnerCloseGuard : public QObject {
public:
    OwnerCloseGuard(QWidget* owner, project::ProjectWindow* window)
        : QObject(window), window_(window) {
        owner->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Only a visible project window is asked. If its close() returns false because the window
        // kept itself open, the owner's close event is ignored and swallowed, so the owner stays
        // open too.
        if (event->type() == QEvent::Close && window_->isVisible() && !window_->close()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    project::ProjectWindow* window_;
};

} // namespace

project::ProjectWindow* openProjectWindow(QWidget* owner, const QString& fileName) {
    auto* window = owner->findChild<project::ProjectWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new project::ProjectWindow(project::batchDesignEngine(), owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        new OwnerCloseGuard(owner, window);
        // The main window opens a row's member in its windows.
        if (auto* windows = dynamic_cast<project::MemberWindows*>(owner))
            window->setMemberWindows(windows);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (!fileName.isEmpty())
        window->openFile(fileName);
    return window;
}

} // namespace app
