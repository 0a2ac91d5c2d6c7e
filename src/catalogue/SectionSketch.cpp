/*
 * Draws schematic cross-sections with QPainter on a fixed 100-unit square grid. drawSection
 * centres that grid in any target rectangle and scales it uniformly. sketchForSectionType maps a
 * design section type to a sketch kind. drawKind holds one hard-coded drawing per kind, built from
 * the anglePath, fill, gusset and axes helpers. sectionPixmap renders a kind into a transparent
 * pixmap, and SectionSketch is a widget that paints its current kind through the same drawSection
 * and repaints when setKind changes it.
 */
#include "SectionSketch.h"

#include <QPainter>
#include <QPainterPath>

namespace catalogue {

// Any section type without its own case, Pipe included, falls to the default and gets the pipe
// sketch. The single-angle kinds EqualAngle and UnequalAngle are never returned here.
SketchKind sketchForSectionType(core::SectionType sectionType) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        return SketchKind::EqualAnglesT;
    case core::SectionType::EqualAnglesCross:
        return SketchKind::EqualAnglesCross;
    case core::SectionType::UnequalAnglesShortLegs:
        return SketchKind::UnequalShortLegsOn;
    case core::SectionType::UnequalAnglesLongLegs:
        return SketchKind::UnequalLongLegsOn;
    case core::SectionType::Tee:
        return SketchKind::Tee;
    case core::SectionType::SquareHollow:
        return SketchKind::SquareHollow;
    case core::SectionType::RectHollowA:
        return SketchKind::RectHollowUpright;
    case core::SectionType::RectHollowB:
        return SketchKind::RectHollowFlat;
    default:
        return SketchKind::Pipe;
    }
}

namespace {

// Sketches are drawn on a 100 × 100 grid and scaled to the target.
constexpr double kGrid = 100;

// Fixed colours shared by all sketches: steel fill, outline pen, gusset fill and axis lines.
const QColor kSteel(176, 190, 204);
const QColor kOutline(40, 52, 64);
const QColor kGusset(226, 214, 170);
const QColor kAxis(200, 40, 40);

// An angle with its corner at `corner`, legs of lengths legX (along +x or −x)
// and legY (along +y or −y, y pointing down on screen), thickness t.
QPainterPath anglePath(QPointF corner, double legX, double legY, double t) {
    // The leg signs decide which side the thickness steps inward. With legX = -34, sx = -1, so the
    // inner corner lies t to the left of the corner instead of t to the right.
    const double sx = legX >= 0 ? 1 : -1;
    const double sy = legY >= 0 ? 1 : -1;
    // Traces the L from the outer corner: along the x leg, in by t, back to the inner corner,
    // along the y leg, then back. For corner (30,78), legs 46 and -46 and t 8 the points are
    // (30,78), (76,78), (76,70), (38,70), (38,32), (30,32).
    QPainterPath p;
    p.moveTo(corner);
    p.lineTo(corner + QPointF(legX, 0));
    p.lineTo(corner + QPointF(legX, sy * t));
    p.lineTo(corner + QPointF(sx * t, sy * t));
    p.lineTo(corner + QPointF(sx * t, legY));
    p.lineTo(corner + QPointF(0, legY));
    p.closeSubpath();
    return p;
}

// Sets both pen and brush on every call, because axes leaves a dashed pen and no brush behind.
void fill(QPainter& p, const QPainterPath& path, const QColor& color = kSteel) {
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(color);
    p.drawPath(path);
}

void gusset(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    fill(p, path, kGusset);
}

// Axis lines through `centre`, labelled at their ends.
void axes(QPainter& p, QPointF centre, const QString& xName = QStringLiteral("x"),
          const QString& yName = QStringLiteral("y")) {
    QPen pen(kAxis, 0.9, Qt::DashDotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The axis lines stop short of the grid edge: 10 units at the right end and 10 at the top. The
    // labels are drawn in those gaps.
    p.drawLine(QPointF(4, centre.y()), QPointF(kGrid - 10, centre.y()));
    p.drawLine(QPointF(centre.x(), 10), QPointF(centre.x(), kGrid - 4));
    QFont font = p.font();
    font.setPointSizeF(8);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(kAxis);
    // The x label sits in the last 10 units on the right at the axis height. The y label sits just
    // right of the vertical axis at the top.
    p.drawText(QRectF(kGrid - 10, centre.y() - 9, 10, 12), Qt::AlignCenter, xName);
    p.drawText(QRectF(centre.x() + 1, 0, 12, 11), Qt::AlignLeft | Qt::AlignVCenter, yName);
}

// Each case fills the steel before drawing the axes, so the axes appear on top of the section.
void drawKind(QPainter& p, SketchKind kind) {
    switch (kind) {
    case SketchKind::EqualAngle:
        fill(p, anglePath({30, 78}, 46, -46, 8));
        axes(p, {43, 65});
        break;
    case SketchKind::UnequalAngle:
        fill(p, anglePath({32, 80}, 34, -56, 7));
        axes(p, {42, 62});
        break;
    case SketchKind::EqualAnglesT: {
        // Vertical legs on both faces of the gusset, horizontal legs on top.
        gusset(p, QRectF(47, 20, 6, 70));
        // The gusset runs from x 47 to 53. The left angle's corner is on its left face with a
        // negative legX, which mirrors it. The right angle's corner is on the right face.
        fill(p, anglePath({47, 24}, -34, 34, 6));
        fill(p, anglePath({53, 24}, 34, 34, 6));
        axes(p, {50, 35});
        break;
    }
    case SketchKind::EqualAnglesCross: {
        // Two angles with their corners on opposite faces of the gusset.
        gusset(p, QRectF(47, 12, 6, 76));
        // The two legs point in opposite diagonal directions from the gusset's two faces at y 50.
        // The pair is point-symmetric about the centre (50,50), where the axes cross.
        fill(p, anglePath({47, 50}, -32, -32, 6));
        fill(p, anglePath({53, 50}, 32, 32, 6));
        axes(p, {50, 50});
        break;
    }
    case SketchKind::UnequalShortLegsOn:
        gusset(p, QRectF(47, 22, 6, 64));
        // The leg along the gusset is the vertical one, legY: 24 here against 40 outstanding. The
        // next case swaps them to 42 along the gusset and 26 outstanding.
        fill(p, anglePath({47, 28}, -40, 24, 6));
        fill(p, anglePath({53, 28}, 40, 24, 6));
        axes(p, {50, 35});
        break;
    case SketchKind::UnequalLongLegsOn:
        gusset(p, QRectF(47, 12, 6, 78));
        fill(p, anglePath({47, 16}, -26, 42, 6));
        fill(p, anglePath({53, 16}, 26, 42, 6));
        axes(p, {50, 30});
        break;
    case SketchKind::Tee: {
        // The outline is a flange from x 18 to 82 between y 22 and 31, and a stem from x 47 to 53
        // down to y 84.
        QPainterPath t;
        t.moveTo(18, 22);
        t.lineTo(82, 22);
        t.lineTo(82, 31);
        t.lineTo(53, 31);
        t.lineTo(53, 84);
        t.lineTo(47, 84);
        t.lineTo(47, 31);
        t.lineTo(18, 31);
        t.closeSubpath();
        fill(p, t);
        axes(p, {50, 38});
        break;
    }
    case SketchKind::SquareHollow: {
        QPainterPath s;
        // Both rounded rectangles are added to one path. Under QPainterPath's default odd-even
        // fill the inner one becomes a hole, leaving a wall 7 units thick.
        s.addRoundedRect(QRectF(22, 22, 56, 56), 7, 7);
        s.addRoundedRect(QRectF(29, 29, 42, 42), 3, 3);
        fill(p, s);
        axes(p, {50, 50});
        break;
    }
    case SketchKind::RectHollowUpright: {
        QPainterPath s;
        s.addRoundedRect(QRectF(32, 14, 36, 72), 6, 6);
        s.addRoundedRect(QRectF(38, 20, 24, 60), 3, 3);
        fill(p, s);
        axes(p, {50, 50});
        break;
    }
    case SketchKind::RectHollowFlat: {
        QPainterPath s;
        s.addRoundedRect(QRectF(14, 32, 72, 36), 6, 6);
        s.addRoundedRect(QRectF(20, 38, 60, 24), 3, 3);
        fill(p, s);
        axes(p, {50, 50});
        break;
    }
    case SketchKind::Pipe: {
        QPainterPath s;
        // Concentric circles of radius 30 and 24 make a ring with a wall 6 units thick, by the
        // same odd-even rule.
        s.addEllipse(QPointF(50, 50), 30, 30);
        s.addEllipse(QPointF(50, 50), 24, 24);
        fill(p, s);
        axes(p, {50, 50});
        break;
    }
    }
}

} // namespace

// save and restore keep the translation, scale and antialiasing hint from leaking into the
// caller's painter.
void drawSection(QPainter& painter, const QRectF& area, SketchKind kind) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The square side is the smaller dimension, centred in the area. For a 200 × 120 area at the
    // origin: side 120, translation (40, 0), scale 1.2, so the 100-unit grid spans x 40 … 160.
    const double side = std::min(area.width(), area.height());
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side / kGrid, side / kGrid);
    drawKind(painter, kind);
    painter.restore();
}

QPixmap sectionPixmap(SketchKind kind, QSize size) {
    QPixmap pixmap(size);
    // A fresh QPixmap has undefined contents, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawSection(painter, QRectF(QPointF(0, 0), size), kind);
    return pixmap;
}

// The minimum of 60 × 60 keeps the sketch readable when layouts shrink it below the 100 × 100 size
// hint.
SectionSketch::SectionSketch(SketchKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setMinimumSize(60, 60);
}

void SectionSketch::setKind(SketchKind kind) {
    kind_ = kind;
    // update() only schedules a repaint, and paintEvent then draws the new kind.
    update();
}

void SectionSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSection(painter, rect(), kind_);
}

} // namespace catalogue
