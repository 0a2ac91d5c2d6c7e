// main() of every test program that needs widgets: a QApplication on the
// offscreen platform, then GoogleTest. The user's settings of the program go
// to a folder of the run's own, emptied before every test: no test reads or
// changes the settings of the person running it, and none sees what an
// earlier test remembered.
#include "common/UserSettings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

class FreshSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { common::UserSettings().clear(); }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return RUN_ALL_TESTS();
}
