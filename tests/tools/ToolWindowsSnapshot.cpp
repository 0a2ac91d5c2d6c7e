// Saves a picture of each tool window, as a user would see it, into the folder
// named on the command line (run with QT_QPA_PLATFORM=offscreen). Not a test:
// the pictures are for looking at.
#include "tools/AboutWindow.h"
#include "tools/DeskCalculator.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/PhiCalculatorWindowNames.h"
#include "tools/SystemInfoWindow.h"
#include "tools/SystemInfoWindowNames.h"

#include <cstdio>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Showing the window and processing events lets the layout settle before grab. Each file gets a
// "wrote" or "FAILED" line.
bool save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    const bool ok = window.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    window.hide();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // The QApplication is built first, because it takes the Qt options out of argc and argv before
    // the folder argument is read. Exit code 2 means a usage error, and 1 means some picture
    // failed.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // ok collects the results with &=, so one failed picture does not stop the rest.
    bool ok = true;

    tools::PhiCalculatorWindow fi;
    ok &= save(fi, folder, QStringLiteral("fi_default"));
    fi.findChild<QComboBox*>(PhiCalculatorWindowNames::kDesignCode)->setCurrentIndex(1);
    ok &= save(fi, folder, QStringLiteral("fi_sp"));
    // The settings pile up: fi_lattice shows the second design code together with mode 2.
    fi.findChild<QComboBox*>(PhiCalculatorWindowNames::kMode)->setCurrentIndex(2);
    ok &= save(fi, folder, QStringLiteral("fi_lattice"));

    tools::AboutWindow about;
    ok &= save(about, folder, QStringLiteral("about"));
    tools::SystemInfoWindow info;
    ok &= save(info, folder, QStringLiteral("sysinfo_system"));
    info.findChild<QTabWidget*>(SystemInfoWindowNames::kTabs)->setCurrentIndex(1);
    ok &= save(info, folder, QStringLiteral("sysinfo_disk"));

    tools::DeskCalculator calc;
    // Clicks the buttons by their labels to enter 123 + 4, so the picture shows an expression in
    // progress.
    for (const char* key : {"1", "2", "3", "+", "4"})
        for (QPushButton* b : calc.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(key))
                b->click();
    ok &= save(calc, folder, QStringLiteral("desk_calculator"));
    return ok ? 0 : 1;
}
