// Grabs the project window with the example truss to DIR/project.png for the
// README. Not a test: run by hand, e.g. project_screens docs/screenshots
// With --print also the printed summary, page by page, as DIR/print-N.png;
// with --truss instead a new project with the default truss, DIR/truss.png.
#include "project/ProjectModel.h"
#include "project/ProjectPrint.h"
#include "project/ProjectWindow.h"
#include "project/TakeoffModel.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSplitter>
#include <QTableView>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--truss")) {
        // A new project given the default truss: the panel, the drawing, the table.
        project::ProjectWindow window(project::batchDesignEngine());
        window.resize(1840, 980);
        window.show();
        window.showTruss();
        window.waitForDesign();
        QApplication::processEvents();
        QApplication::processEvents();
        QDir().mkpath(out);
        if (!window.grab().save(QDir(out).filePath(QStringLiteral("truss.png"))))
            return 1;
        // The printed summary's last page: the takeoff and the drawing.
        constexpr double dpi = 120;
        QImage page(QSize(int((297 - 27) / 25.4 * dpi), int((210 - 24) / 25.4 * dpi)),
                    QImage::Format_RGB32);
        page.setDotsPerMeterX(int(dpi / 0.0254));
        page.setDotsPerMeterY(int(dpi / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        project::paintProject(
            painter, page.size(),
            [&] {
                painter.end();
                page.fill(Qt::white);
                painter.begin(&page);
            },
            window.model(), window.takeoff(), window.fileName());
        painter.end();
        return page.save(QDir(out).filePath(QStringLiteral("truss-print.png"))) ? 0 : 1;
    }
    project::ProjectWindow window(project::batchDesignEngine());
    if (!window.openFile(QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json")))
        return 1;
    // The check member under a larger force: its 100 x 8 fails, in red.
    window.model().setData(window.model().index(10, project::ColForce), QStringLiteral("450"));
    window.resize(1840, 760);
    window.show();
    window.table()->selectRow(1);
    QApplication::processEvents();
    // The table as tall as its rows (with the filter above it), the takeoff
    // below with its subtotals.
    if (auto* splitter = window.findChild<QSplitter*>()) {
        const QTableView* rows = window.table();
        const int table = rows->verticalHeader()->length() +
                          (rows->parentWidget()->height() - rows->viewport()->height());
        splitter->setSizes({table, splitter->height() - table});
    }
    QApplication::processEvents();
    QDir().mkpath(out);
    if (!window.grab().save(QDir(out).filePath(QStringLiteral("project.png"))))
        return 1;
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--print")) {
        // A4 landscape within the print's margins, at 120 dots per inch.
        constexpr double dpi = 120;
        QImage page(QSize(int((297 - 27) / 25.4 * dpi), int((210 - 24) / 25.4 * dpi)),
                    QImage::Format_RGB32);
        page.setDotsPerMeterX(int(dpi / 0.0254));
        page.setDotsPerMeterY(int(dpi / 0.0254));
        page.fill(Qt::white);
        int number = 1;
        QPainter painter(&page);
        const auto save = [&] {
            painter.end();
            page.save(QDir(out).filePath(QStringLiteral("print-%1.png").arg(number++)));
            page.fill(Qt::white);
        };
        project::paintProject(
            painter, page.size(),
            [&] {
                save();
                painter.begin(&page);
            },
            window.model(), window.takeoff(), window.fileName());
        save();
    }
    return 0;
}
