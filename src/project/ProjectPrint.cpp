/*
 * Lays out and paints the printed project summary: a title block, the member table, the steel
 * takeoff and, when the project has a truss, its drawing. paintProject works in two passes. First
 * it runs every member row, takeoff row and the drawing through one PageFlow, in drawing order, to
 * learn each block's page and top and the total page count. Then it paints them in the same order,
 * and its toPage lambda writes each page's "Лист n из N" footer before calling newPage.
 * printProject sets A4 landscape on a paged device and hands paintProject the device's page size
 * and a newPage that calls the device's own newPage.
 */
#include "project/ProjectPrint.h"

#include "common/NumberFormat.h"
#include "project/ProjectDelegates.h"
#include "project/ProjectModel.h"
#include "project/TakeoffModel.h"
#include "project/TrussPanel.h"

#include <algorithm>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>

namespace project {

PageFlow::PageFlow(double pageHeight, double firstPageReserve)
    : pageHeight_(pageHeight), y_(firstPageReserve) {}

// The heading's height counts only when this block opens its section on the page, so the fit test
// covers the heading and the first row together. Example: with pageHeight 100, y_ 90, height 10
// and headerHeight 13, need is 23; 113 > 100, so the block starts a new page.
PageFlow::Place PageFlow::place(double height, int section, double headerHeight) {
    const double need = (section != sectionOnPage_ ? headerHeight : 0) + height;
    Place p;
    // A block taller than a whole page stays at the top of its own page.
    if (y_ > 0 && y_ + need > pageHeight_) {
        ++page_;
        y_ = 0;
        // Forgetting the section makes the check below put the heading again at the top of the new
        // page.
        sectionOnPage_ = -1;
    }
    if (section != sectionOnPage_) {
        // When the section simply continues on the same page, headerY keeps its default of -1, and
        // the painters draw a heading only when it is 0 or more.
        p.headerY = y_;
        y_ += headerHeight;
        sectionOnPage_ = section;
    }
    p.page = page_;
    p.y = y_;
    y_ += height;
    return p;
}

namespace {

struct PrintColumn {
    int source;    // a column of the project model, or -1 for the row number
    double weight; // share of the width
    bool right;    // right-aligned
    const char* title;
};

// The printed order of the member table. Each width is weight/125 of the page (the weights sum to
// 125), so "№" gets 3/125 of it.
const PrintColumn kColumns[] = {
    {-1, 3, true, "№"},
    {ColName, 13, false, "Стержень"},
    {ColForce, 5, true, "N, кН"},
    {ColLength, 5, true, "L, мм"},
    {ColKind, 9, false, "Усилие"},
    {ColSteel, 5, false, "Сталь"},
    {ColSectionType, 15, false, "Тип сечения"},
    {ColTaken, 11, false, "Принято"},
    {ColSteelMass, 8, true, "Масса, кг"},
    {ColSigma, 6, true, "σ, МПа"},
    {ColRyGammaC, 6, true, "Ry·γc"},
    {ColUtilisation, 11, true, "σ/(Ry·γc)"},
    {ColLambdaMax, 5, true, "λmax"},
    {ColLambdaU, 5, true, "λu"},
    {ColLocal, 9, true, "Местн. уст."},
    {ColVerdict, 9, false, "Итог"},
};

// One weight per takeoff column, summing to 84; this table spans only 0.85 of the page width.
const double kTakeoffWeights[TakeoffModel::ColumnCount] = {36, 12, 8, 8, 10, 10};

// Horizontal extents of columns of the given weights over `width`.
std::vector<std::pair<double, double>> columnSpans(const double* weights, int count, double left,
                                                   double width) {
    // Columns share the width in proportion to their weights. Example: weights {1, 3} over width
    // 200 from left 0 give spans (0, 50) and (50, 150).
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weights[i];
    std::vector<std::pair<double, double>> spans;
    double x = left;
    for (int i = 0; i < count; ++i) {
        const double w = width * weights[i] / sum;
        spans.emplace_back(x, w);
        x += w;
    }
    return spans;
}

// Measures with the painter's current font, so the caller sets the font first. The text is kept
// `pad` in from both sides and elided at the right if it is too long.
void cell(QPainter& p, double x, double y, double w, double h, const QString& text, bool right,
          double pad) {
    const QRectF r(x + pad, y, w - 2 * pad, h);
    const QString shown = p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width()));
    p.drawText(r, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft), shown);
}

} // namespace

void printProject(QPagedPaintDevice& device, const ProjectModel& model, const TakeoffModel& takeoff,
                  const QString& fileName) {
    // Margins in millimetres: 15 on the left and 12 on the other sides.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter));
    QPainter painter(&device);
    // The newPage lambda holds a reference to `device`; it is used only while this call runs.
    paintProject(
        painter, QSizeF(device.width(), device.height()), [&device] { device.newPage(); }, model,
        takeoff, fileName);
}

int paintProject(QPainter& p, const QSizeF& pageSize, const std::function<void()>& newPage,
                 const ProjectModel& model, const TakeoffModel& takeoff, const QString& fileName) {
    QPaintDevice* device = p.device();
    const QFont body(QStringLiteral("DejaVu Sans"), 8);
    QFont bold = body;
    bold.setBold(true);
    QFont title = body;
    title.setPointSize(12);
    title.setBold(true);
    const QFontMetricsF fm(body, device);
    const double width = pageSize.width();
    // The row height is 1.45 font lines. Headings are multiples of it: 1.3 rows for the member
    // table, 3.2 for the takeoff's title and heading, 1.9 for the drawing's title.
    const double rowH = fm.height() * 1.45;
    const double pad = fm.horizontalAdvance(QLatin1Char(' '));
    const double footerH = rowH * 1.5;
    // Blocks are laid out only above the footer strip, so no row runs into the page number.
    const double pageH = pageSize.height() - footerH;

    // The title block: the passport and the totals.
    const batch::Passport& passport = model.passport();
    const QStringList titleLines = {
        QStringLiteral("Нормы: %1").arg(passport.norms),
        QStringLiteral("Шифр: %1").arg(passport.projectCode),
        QStringLiteral("Исполнитель: %1").arg(passport.author),
        QStringLiteral("Организация: %1").arg(passport.organisation),
        QStringLiteral("Файл проекта: %1;  отчет: %2.txt")
            .arg(fileName.isEmpty() ? QStringLiteral("не сохранен")
                                    : QFileInfo(fileName).fileName(),
                 passport.file),
        QStringLiteral("Стержней: %1, проходят: %2; масса стали стержней: %3 кг")
            .arg(model.memberCount())
            .arg(model.passing())
            .arg(num::fixed(takeoff.takeoff().totalKg, 0, 1)),
    };
    const QFontMetricsF titleMetrics(title, device);
    // The height reserved on the first page: the title at 1.6 of its line height, one row per
    // title line, and one more row as a gap.
    const double titleH = titleMetrics.height() * 1.6 + rowH * titleLines.size() + rowH;

    std::vector<double> weights;
    for (const PrintColumn& c : kColumns)
        weights.push_back(c.weight);
    const auto memberSpans = columnSpans(weights.data(), int(weights.size()), 0, width);
    const auto takeoffSpans =
        columnSpans(kTakeoffWeights, TakeoffModel::ColumnCount, 0, width * 0.85);

    // Layout first (the number of pages goes into the footers), then drawing.
    PageFlow flow(pageH, titleH);
    // Member rows are section 0, takeoff rows section 1 and the drawing section 2. Because each
    // section differs from the one before it, each table's heading comes before its first row and
    // again at the top of each further page it fills.
    std::vector<PageFlow::Place> memberPlaces, takeoffPlaces;
    for (int r = 0; r < model.memberCount(); ++r)
        memberPlaces.push_back(flow.place(rowH, 0, rowH * 1.3));
    for (int r = 0; r < takeoff.rowCount(); ++r)
        takeoffPlaces.push_back(flow.place(rowH, 1, rowH * 3.2));
    // The truss drawn to scale after the takeoff, as wide as the page and at
    // most two thirds of its height.
    QImage drawing;
    QRectF drawingRect;
    PageFlow::Place drawingPlace;
    if (const truss::BuiltTruss* built = model.truss()) {
        QGraphicsScene scene;
        truss::drawTruss(scene, built->outline, trussMarks(model));
        // The labels keep their size in pixels: a picture 900 pixels wide
        // prints them at about 6 pt across the page.
        drawing = truss::drawingImage(scene, 900);
        // The height follows the image's aspect ratio; max(1, …) keeps a zero-width image from
        // dividing by zero. Example: a 900×450 image on a page 1000 wide gives h = 500. If pageH
        // is 600, the limit is 400, so w becomes 800 and h becomes 400.
        double w = width, h = width * drawing.height() / std::max(1, drawing.width());
        if (h > pageH * 2 / 3) {
            w *= pageH * 2 / 3 / h;
            h = pageH * 2 / 3;
        }
        drawingPlace = flow.place(h, 2, rowH * 1.9);
        drawingRect = QRectF(0, drawingPlace.y, w, h);
    }
    // Known only once every block has been placed, which is why layout comes before painting.
    const int pages = flow.pages();

    int page = 0;
    // Goes only forward: a target at or before the current page does nothing. Before each newPage
    // it writes the footer of the page it leaves, then sets the body font and a black pen for the
    // next page.
    const auto toPage = [&](int target) {
        while (page < target) {
            p.setFont(body);
            p.drawText(QRectF(0, pageH, width, footerH), Qt::AlignRight | Qt::AlignBottom,
                       QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages));
            newPage();
            ++page;
            p.setFont(body);
            p.setPen(Qt::black);
        }
    };

    // The title block goes onto page 0 above titleH, the space PageFlow reserved for it.
    p.setFont(title);
    p.drawText(QRectF(0, 0, width, titleMetrics.height() * 1.4), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Проект фермы: сводка расчета стержней"));
    p.setFont(body);
    double y = titleMetrics.height() * 1.6;
    // The frame reaches a quarter row above the first title line and a quarter row below the last.
    const QRectF box(0, y - rowH * 0.25, width, rowH * titleLines.size() + rowH * 0.5);
    // A pen of width 0 draws cosmetic lines one device pixel wide at any resolution.
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(box);
    for (const QString& line : titleLines) {
        cell(p, 0, y, width, rowH, line, false, pad * 2);
        y += rowH;
    }

    const QPen grid(QColor(0x99, 0x99, 0x99), 0);
    for (int r = 0; r < model.memberCount(); ++r) {
        const PageFlow::Place& at = memberPlaces[std::size_t(r)];
        toPage(at.page);
        if (at.headerY >= 0) {
            const double h = rowH * 1.3;
            p.fillRect(QRectF(0, at.headerY, width, h), QColor(0xe8, 0xee, 0xf4));
            p.setFont(bold);
            for (std::size_t c = 0; c < std::size(kColumns); ++c)
                cell(p, memberSpans[c].first, at.headerY, memberSpans[c].second, h,
                     QString::fromUtf8(kColumns[c].title), kColumns[c].right, pad);
            p.setFont(body);
        }
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            const PrintColumn& col = kColumns[c];
            const auto [x, w] = memberSpans[c];
            // A source of -1 prints the 1-based position of the row in the project.
            if (col.source < 0) {
                cell(p, x, at.y, w, rowH, QString::number(r + 1), true, pad);
                continue;
            }
            const QModelIndex index = model.index(r, col.source);
            // The bar is painted first and the number over it; the bar leaves room for the width
            // of "0.000" plus three pads, and std::max keeps a narrow cell from giving it a
            // negative width. No bar is drawn when the role gives no value.
            if (col.source == ColUtilisation || col.source == ColLocal) {
                const QVariant u =
                    index.data(col.source == ColUtilisation ? ProjectModel::UtilisationRole
                                                            : ProjectModel::LocalRatioRole);
                // The number at the right, the bar in the rest of the cell.
                const double number = p.fontMetrics().horizontalAdvance(QStringLiteral("0.000"));
                if (u.isValid())
                    drawUtilisationBar(p,
                                       QRectF(x + pad, at.y + rowH * 0.18,
                                              std::max(0.0, w - 3 * pad - number), rowH * 0.64),
                                       u.toDouble());
            }
            // Red only when PassesRole holds a value and that value is false; a row without a
            // value keeps black text.
            const bool failing = col.source == ColVerdict &&
                                 index.data(ProjectModel::PassesRole).isValid() &&
                                 !index.data(ProjectModel::PassesRole).toBool();
            p.setPen(failing ? QColor(0xb0, 0x1c, 0x1c) : QColor(Qt::black));
            cell(p, x, at.y, w, rowH, index.data().toString(), col.right, pad);
        }
        p.setPen(grid);
        p.drawLine(QPointF(0, at.y + rowH), QPointF(width, at.y + rowH));
        p.setPen(Qt::black);
    }

    for (int r = 0; r < takeoff.rowCount(); ++r) {
        const PageFlow::Place& at = takeoffPlaces[std::size_t(r)];
        toPage(at.page);
        if (at.headerY >= 0) {
            p.setFont(title);
            p.drawText(QRectF(0, at.headerY + rowH * 0.4, width, rowH * 1.5),
                       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ведомость расхода стали"));
            const double h = rowH * 1.3;
            const double hy = at.headerY + rowH * 1.9;
            p.fillRect(QRectF(0, hy, width * 0.85, h), QColor(0xe8, 0xee, 0xf4));
            p.setFont(bold);
            for (int c = 0; c < TakeoffModel::ColumnCount; ++c)
                cell(p, takeoffSpans[std::size_t(c)].first, hy, takeoffSpans[std::size_t(c)].second,
                     h, takeoff.headerData(c, Qt::Horizontal).toString(),
                     c >= TakeoffModel::Members, pad);
        }
        const TakeoffModel::LineKind kind = takeoff.lineKind(r);
        // The line kind picks the style: bold for a heading or the total, italic for a subtotal.
        QFont f = body;
        f.setBold(kind == TakeoffModel::LineKind::Heading || kind == TakeoffModel::LineKind::Total);
        f.setItalic(kind == TakeoffModel::LineKind::Subtotal);
        p.setFont(f);
        const QStringList& texts = takeoff.lineTexts(r);
        for (int c = 0; c < TakeoffModel::ColumnCount; ++c)
            cell(p, takeoffSpans[std::size_t(c)].first, at.y, takeoffSpans[std::size_t(c)].second,
                 rowH, texts.value(c), c >= TakeoffModel::Members, pad);
        p.setPen(grid);
        p.drawLine(QPointF(0, at.y + rowH), QPointF(width * 0.85, at.y + rowH));
        p.setPen(Qt::black);
    }
    // The image stays null when the project has no truss, and then nothing was placed for it
    // either.
    if (!drawing.isNull()) {
        toPage(drawingPlace.page);
        if (drawingPlace.headerY >= 0) {
            p.setFont(title);
            p.drawText(QRectF(0, drawingPlace.headerY + rowH * 0.4, width, rowH * 1.5),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Ферма: усилия, кН (растяжение +, сжатие −), сечения"));
        }
        // The image is scaled into drawingRect, so it is smoothed rather than sampled by nearest
        // pixel.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(drawingRect, drawing);
    }
    // toPage writes only the footers of the pages it leaves, so the last page gets its footer
    // here; no newPage follows it. With no rows at all, pages is 1 and only this footer is drawn.
    toPage(pages - 1);
    p.setFont(body);
    p.drawText(QRectF(0, pageH, width, footerH), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages));
    return pages;
}

} // namespace project
