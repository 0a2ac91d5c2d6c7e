#pragma once
// The windows of the program created in a temporary current directory, with a
// scripted modal seam, a decimal separator of the test's choosing and an end
// of the program that is recorded instead of carried out.

#include "app/AdditionalDataDialog.h"
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindow.h"
#include "app/MemberInputDialog.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialog.h"
#include "app/Startup.h"
#include "catalogue/CatalogueWindowNames.h"
#include "Child.h"
#include "common/StringGrid.h"
#include "core/MemberWorkflow.h"
#include "report/ResultsWindow.h"
#include "report/ResultsWindowNames.h"
#include "ScriptedModal.h"
#include "selection/SelectionSteps.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        app::setDecimalSeparatorSource([this] { return separator; });
        app::setEndProgramHandler([] {});
    }
    void TearDown() override {
        window.reset();
        app::setDecimalSeparatorSource({});
        app::setEndProgramHandler({});
        QDir::setCurrent(previousDir);
    }
    // The main window and, in their order, the other windows.
    void create() {
        window = std::make_unique<app::MainWindow>();
        ASSERT_FALSE(window->startRefused());
        modal.clear();
    }

    app::MainWindow& mainForm() { return *window; }
    app::MemberInputDialog& input() {
        return child<app::MemberInputDialog>(mainForm(), MemberInputDialogNames::kWindow);
    }
    app::AdditionalDataDialog& additional() {
        return child<app::AdditionalDataDialog>(mainForm(), AdditionalDataDialogNames::kWindow);
    }
    // The member of the windows, which the main window owns.
    core::DesignState& ds() { return mainForm().member().state; }
    core::MemberWorkflow& workflow() { return mainForm().member(); }
    report::ResultsWindow& resultsWindow() {
        return child<report::ResultsWindow>(mainForm(), ResultsWindowNames::kWindow);
    }
    // A command (tool button or menu item) of the main window by its name.
    QAction* command(const char* name) { return &child<QAction>(mainForm(), name); }

    // Chooses a mode by the tool bar, answering the question with Yes.
    void chooseMode(QAction* button) {
        modal.answer(true);
        button->trigger();
    }

    // Presses a button of a dialog shown through the seam; returns its result.
    static int press(QDialog& d, const char* button) {
        child<QAbstractButton>(d, button).click();
        return d.result();
    }
    // Checks a radio button of a dialog.
    static void check(QWidget& w, const QString& radioButton) {
        child<QRadioButton>(w, radioButton).setChecked(true);
    }
    // Types a text into a field of a dialog.
    static void type(QWidget& w, const char* field, const QString& text) {
        child<QLineEdit>(w, field).setText(text);
    }

    // The grid the catalogue window shows on its current tab.
    static common::StringGrid& shownGrid(QWidget& catalogue) {
        QWidget* tab = child<QTabWidget>(catalogue, CatalogueWindowNames::kTabs).currentWidget();
        common::StringGrid* shown = nullptr;
        for (common::StringGrid* g : tab->findChildren<common::StringGrid*>())
            if (g->isVisibleTo(&catalogue)) {
                EXPECT_EQ(shown, nullptr) << "two grids visible on one tab";
                shown = g;
            }
        if (!shown)
            throw MissingChild("no grid visible on the catalogue window's tab");
        return *shown;
    }
    // A click on a row of a grid (1 = first data row), as the user makes it.
    static void clickRow(common::StringGrid& grid, int row) {
        grid.setRow(row);
        emit grid.rowClicked();
    }
    // Both automatic verdicts of the catalogue window favourable.
    static bool verdictsPass(QWidget& catalogue) {
        return child<QLabel>(catalogue, CatalogueWindowNames::kStressVerdict)
                   .text()
                   .startsWith(QStringLiteral("Недонаряжение")) &&
               child<QLabel>(catalogue, CatalogueWindowNames::kSlendernessVerdict)
                   .text()
                   .startsWith(QStringLiteral("Недонапряжение"));
    }

    std::unique_ptr<app::MainWindow> window;
    QTemporaryDir dir;
    QString previousDir;
    QChar separator = QChar(u'.');
    ScriptedModal modal;
};
