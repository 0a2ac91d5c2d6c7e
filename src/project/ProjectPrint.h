#pragma once
// The printed summary of a project ("Печать...", "PDF..."): on A4 landscape
// pages the passport's title block, the member table with the utilisation
// bars, the steel takeoff with its subtotals and total, and the project's truss
// drawn to scale with its forces and sections. A page break falls
// between two rows, never inside one; each page repeats the heading of the
// table it continues and is numbered.

#include <functional>
#include <QSizeF>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace project {

class ProjectModel;
class TakeoffModel;

// Places blocks of text one below the other on pages of a given height.
class PageFlow {
public:
    // `firstPageReserve`: the height taken on the first page before the
    // first block (the title block).
    PageFlow(double pageHeight, double firstPageReserve);

    struct Place {
        int page = 0;        // from 0
        double y = 0;        // top of the block on its page
        double headerY = -1; // top of the section's heading drawn before it, or -1
    };
    // A block of section `section`; the heading of the section (`headerHeight`)
    // stands above its first block and above its first block on each further
    // page. A block that does not fit below the last one goes to a new page.
    Place place(double height, int section, double headerHeight);
    int pages() const { return page_ + 1; }

private:
    double pageHeight_;
    int page_ = 0;
    double y_;
    int sectionOnPage_ = -1;
};

// Prints the project onto `device` (a QPrinter or a QPdfWriter), whose page
// size and orientation are set here. `fileName` names the project file in the
// title block.
void printProject(QPagedPaintDevice& device, const project::ProjectModel& model,
                  const project::TakeoffModel& takeoff, const QString& fileName);

// The same onto any painter: pages of `pageSize` (device units), `newPage`
// ending one and starting the next. Returns the number of pages.
int paintProject(QPainter& painter, const QSizeF& pageSize, const std::function<void()>& newPage,
                 const project::ProjectModel& model, const project::TakeoffModel& takeoff,
                 const QString& fileName);

} // namespace project
