// The main window's road to the project window, headless.

#include "app/ProjectWindowHook.h"
#include "project/ProjectColumns.h"
#include "project/ProjectModel.h"
#include "project/ProjectWindow.h"
#include "ScriptedModal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using namespace project;

const QString kTruss = QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json");

// The main window's road: one project window, opened with a file; the main
// window asks before it closes over unsaved changes.
TEST(ProjectWindowHook, OpensOneWindowWithTheFileAndGuardsTheOwnersClosing) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
    ScriptedModal modal;
    QMainWindow owner;
    owner.show();
    project::ProjectWindow* window = app::openProjectWindow(&owner, kTruss);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->model().memberCount(), 11);
    EXPECT_EQ(app::openProjectWindow(&owner), window);
    window->model().setData(window->model().index(0, ColForce), "130");
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Cancel); });
    EXPECT_FALSE(owner.close());
    EXPECT_TRUE(owner.isVisible());
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Discard); });
    EXPECT_TRUE(owner.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(owner.findChild<project::ProjectWindow*>(), nullptr);
}

} // namespace
