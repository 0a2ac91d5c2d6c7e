/*
 * Draws a truss Outline into a QGraphicsScene and renders that scene as pictures. drawTruss clears
 * the scene and sets its scene rectangle to the extent of the nodes alone. It then adds the bars,
 * their labels, node dots with numbers and the support symbols. Texts and symbols ignore the
 * view's transform and bar pens are cosmetic, so only positions scale. frameOf turns the scene
 * rectangle plus a fixed pixel margin into the source rectangle and pixel size that drawingImage,
 * exportPng and exportSvg render through; TrussView uses the same margin, and it needs fitDrawing
 * again after each drawTruss.
 */
#include "truss/TrussDrawing.h"

#include "common/SaveFile.h"

#include <algorithm>
#include <cmath>
#include <QBuffer>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

namespace truss {

namespace {

// Node coordinates are metres, so a node at x = 3 lands at scene x = 300.
constexpr double kUnitsPerMetre = 100; // scene units: centimetres
// Both frameOf and TrussView::fitDrawing reserve this many pixels on every side of the scene
// rectangle.
constexpr double kMargin = 70;         // pixels around the truss for labels and supports

const QColor kGreen(0x4c, 0xaf, 0x50);
const QColor kRed(0xd3, 0x2f, 0x2f);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kInk(0x30, 0x30, 0x30);

// Negates y because scene y points down: a node at (3, 2.25) m becomes (300, −225).
QPointF scenePoint(const Node& n) {
    return {n.x * kUnitsPerMetre, -n.y * kUnitsPerMetre};
}

bool isChord(Role role) {
    return role == Role::UpperChord || role == Role::LowerChord;
}

// A text that keeps its size in pixels whatever the view's scale; `anchor` in
// scene units, the text placed by `align` around it with `offset` pixels.
QGraphicsSimpleTextItem* addLabel(QGraphicsScene& scene, const QString& text, QPointF anchor,
                                  QPointF offset, Qt::Alignment align, const QColor& colour,
                                  int pointSize = 8) {
    auto* item = scene.addSimpleText(text);
    QFont font = item->font();
    font.setPointSize(pointSize);
    item->setFont(font);
    item->setBrush(colour);
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    const QRectF r = item->boundingRect();
    // Centred unless a side is asked for; Qt::AlignCenter sets neither side bit, so it stays
    // centred. For example, a 40×12 pixel text aligned left and bottom gets dx = 0, dy = −12,
    // which puts its lower-left corner on the anchor.
    double dx = -r.width() / 2, dy = -r.height() / 2;
    if (align & Qt::AlignLeft)
        dx = 0;
    else if (align & Qt::AlignRight)
        dx = -r.width();
    if (align & Qt::AlignTop)
        dy = 0;
    else if (align & Qt::AlignBottom)
        dy = -r.height();
    // With ItemIgnoresTransformations the item's own coordinates are pixels:
    // the offset goes into a transform of the item about its position.
    item->setPos(anchor);
    item->setTransform(QTransform::fromTranslate(dx + offset.x(), dy + offset.y()));
    return item;
}

// The support symbols below a node, in pixels: a triangle for the pin, a
// triangle on a line for the roller.
void addSupport(QGraphicsScene& scene, QPointF at, SupportKind kind) {
    // The apex is at the node and the base is 14 px below it. The ground line sits on that base
    // for a pin and 5 px lower for a roller, leaving a gap under the triangle.
    const QPolygonF triangle({{0, 0}, {-9, 14}, {9, 14}});
    auto* t = scene.addPolygon(triangle, QPen(kInk, 1.2), Qt::NoBrush);
    t->setPos(at);
    t->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    // Only the triangle carries the "support" tag; the ground path has none.
    t->setData(0, QStringLiteral("support"));
    QPainterPath ground;
    const double y = kind == SupportKind::Roller ? 19 : 14;
    ground.moveTo(-14, y);
    ground.lineTo(14, y);
    // Hatch ticks at x = −12, −6, 0, 6 and 12, each slanting 4 px left over 5 px down.
    for (double x = -12; x <= 12; x += 6) {
        ground.moveTo(x, y);
        ground.lineTo(x - 4, y + 5);
    }
    auto* g = scene.addPath(ground, QPen(kInk, 1));
    g->setPos(at);
    g->setFlag(QGraphicsItem::ItemIgnoresTransformations);
}

// Stacks the enabled parts one per line. Names and sections are dropped when empty, but the force
// never is, so with forces on every marked bar gets a label.
QString barLabel(const BarMark& mark, const DrawingOptions& options) {
    QStringList lines;
    if (options.memberNames && !mark.name.isEmpty())
        lines << mark.name;
    if (options.forces)
        lines << forceText(mark.force);
    if (options.sections && !mark.section.isEmpty())
        lines << mark.section;
    return lines.join(u'\n');
}

// The picture's scale and size for a drawing `width` pixels wide.
struct Frame {
    QRectF source; // scene units, the truss with the margin
    QSize size;    // pixels
};

// For example, width 1600 and a 24 m truss 2400 × 345 cm: inner = 1460 px, scale ≈ 0.608 px/cm, m
// ≈ 115 cm, and height = ceil(345 × 0.608 + 140) = 350 px.
Frame frameOf(const QGraphicsScene& scene, int width) {
    const QRectF truss = scene.sceneRect();
    const double inner = std::max(1.0, width - 2 * kMargin);
    // A truss with no width, such as nodes on one vertical line, falls back to one pixel per
    // centimetre.
    const double scale = truss.width() > 0 ? inner / truss.width() : 1.0;
    // The pixel margin converted to scene units at that scale.
    const double m = kMargin / scale;
    Frame f;
    f.source = truss.adjusted(-m, -m, m, m);
    f.size = QSize(width, static_cast<int>(std::ceil(truss.height() * scale + 2 * kMargin)));
    return f;
}

// Source and target share their aspect except for the ceil in frameOf, so KeepAspectRatio only
// absorbs that rounding instead of stretching the truss vertically.
void render(const QGraphicsScene& scene, QPainter& painter, const Frame& frame) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // render() is not const, though it changes nothing of the scene.
    const_cast<QGraphicsScene&>(scene).render(&painter, QRectF(QPointF(0, 0), frame.size),
                                              frame.source, Qt::KeepAspectRatio);
}

} // namespace

// Exactly 1.0 still counts as green; any value above it is red.
QColor utilisationColour(const std::optional<double>& utilisation) {
    if (!utilisation)
        return kGrey;
    return *utilisation <= 1.0 ? kGreen : kRed;
}

// Tests the formatted magnitude, so a force that rounds to 0.0 at one decimal, like −0.04, prints
// "0" with no sign. −12.345 prints the minus sign followed by 12.3.
QString forceText(double force) {
    const QString magnitude = QString::number(std::abs(force), 'f', 1);
    if (magnitude == QLatin1String("0.0"))
        return QStringLiteral("0");
    return (force > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + magnitude;
}

void drawTruss(QGraphicsScene& scene, const Outline& outline, const std::vector<BarMark>& marks,
               const DrawingOptions& options) {
    // Deletes the previous items, so pointers kept from an earlier call are invalid afterwards.
    scene.clear();
    if (outline.nodes.empty())
        return;
    // The nodes' extent (QRectF::united skips the empty rectangles of points).
    QPointF low = scenePoint(outline.nodes.front()), high = low;
    for (const Node& n : outline.nodes) {
        const QPointF p = scenePoint(n);
        low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
        high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
    }
    // Fixed to the nodes alone, so labels and support symbols outside it do not enlarge it; the
    // margin in frameOf and fitDrawing makes room for them.
    scene.setSceneRect(QRectF(low, high));

    for (std::size_t k = 0; k < outline.bars.size(); ++k) {
        const Bar& bar = outline.bars[k];
        // Marks pair with bars by index. Bars beyond the marks, or all bars when marks is empty,
        // are drawn grey and unlabelled.
        const BarMark* mark = k < marks.size() ? &marks[k] : nullptr;
        const QPointF a = scenePoint(outline.nodes[bar.i]);
        const QPointF b = scenePoint(outline.nodes[bar.j]);
        QPen pen(utilisationColour(mark ? mark->utilisation : std::nullopt),
                 isChord(bar.role) ? 3.0 : 2.0);
        // Cosmetic: chords stay 3 px and web members 2 px wide at any view scale.
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        auto* line = scene.addLine(QLineF(a, b), pen);
        // Data 0 holds the item's kind and data 1 its bar index; the label below uses the same
        // scheme.
        line->setData(0, QStringLiteral("bar"));
        line->setData(1, static_cast<int>(k));
        if (!mark)
            continue;
        const QString text = barLabel(*mark, options);
        if (text.isEmpty())
            continue;
        // Chords: the label outside the truss; web members: beside the middle.
        const QPointF middle = (a + b) / 2;
        QPointF offset(0, 0);
        Qt::Alignment align = Qt::AlignCenter;
        if (bar.role == Role::UpperChord) {
            align = Qt::AlignHCenter | Qt::AlignBottom;
            offset = {0, -4};
        } else if (bar.role == Role::LowerChord) {
            align = Qt::AlignHCenter | Qt::AlignTop;
            offset = {0, 4};
        } else if (std::abs(a.x() - b.x()) < 1e-9) {
            align = Qt::AlignLeft | Qt::AlignVCenter;
            offset = {4, 0};
        } else {
            // On the side of the diagonal the line leaves free: below it when
            // it rises to the right, above it when it falls.
            const bool rises = (b.y() - a.y()) * (b.x() - a.x()) < 0;
            align = Qt::AlignLeft | (rises ? Qt::AlignTop : Qt::AlignBottom);
            offset = {6, rises ? 2.0 : -2.0};
        }
        auto* label = addLabel(scene, text, middle, offset, align, kInk, 7);
        label->setData(0, QStringLiteral("barLabel"));
        label->setData(1, static_cast<int>(k));
    }

    for (std::size_t k = 0; k < outline.nodes.size(); ++k) {
        const QPointF p = scenePoint(outline.nodes[k]);
        // A 6 px dot centred on its position, above the bars at z = 1 and filled white so the bar
        // ends beneath it are hidden.
        auto* dot = scene.addEllipse(QRectF(-3, -3, 6, 6), QPen(kInk, 1), QBrush(Qt::white));
        dot->setPos(p);
        dot->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        dot->setZValue(1);
        if (options.nodeNumbers) {
            // Compares y in metres, so any node at or below y = 0 counts as below. The numbers
            // shown are one-based (k + 1), so the first node reads 1.
            const bool below = outline.nodes[k].y < 1e-9; // on the lower chord
            // Left of the node, clear of a support's triangle below it.
            auto* number = addLabel(
                scene, QString::number(k + 1), p, below ? QPointF(-11, 1) : QPointF(-5, -5),
                Qt::AlignRight | (below ? Qt::AlignTop : Qt::AlignBottom), kGrey, 7);
            number->setData(0, QStringLiteral("node"));
        }
    }
    // Added after the bars at the same z, so the symbols paint over them, while node dots stay on
    // top at z = 1.
    for (const Support& s : outline.supports)
        addSupport(scene, scenePoint(outline.nodes[s.node]), s.kind);
}

QImage drawingImage(const QGraphicsScene& scene, int width) {
    const Frame frame = frameOf(scene, width);
    // RGB32 has no alpha, and the white fill is the picture's background.
    QImage image(frame.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(scene, painter, frame);
    return image;
}

QString exportPng(const QGraphicsScene& scene, const QString& path, int width) {
    // Encoded into memory first, so an encoding failure returns before anything is written at
    // path.
    const QImage image = drawingImage(scene, width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("не удалось построить рисунок PNG");
    // An empty string means success; otherwise the save's own reason is returned.
    const common::SaveResult saved = common::saveFileAtomically(path, bytes);
    return saved.ok() ? QString() : saved.reason();
}

QString exportSvg(const QGraphicsScene& scene, const QString& path, const QString& title,
                  int width) {
    const Frame frame = frameOf(scene, width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The generator and painter live only in this block. Leaving it ends the painter, which
        // completes the SVG in bytes before they are saved.
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(frame.size);
        // A view box equal to the frame size makes the SVG's user units the same pixels render
        // draws in.
        svg.setViewBox(QRect(QPoint(0, 0), frame.size));
        svg.setTitle(title);
        QPainter painter(&svg);
        painter.fillRect(QRectF(QPointF(0, 0), frame.size), Qt::white);
        render(scene, painter, frame);
    }
    const common::SaveResult saved = common::saveFileAtomically(path, bytes);
    return saved.ok() ? QString() : saved.reason();
}

TrussView::TrussView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setRenderHint(QPainter::Antialiasing);
    // No scroll bars, since fitDrawing keeps the whole truss in view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::white);
    setMinimumSize(320, 160);
}

// Takes the smaller of the width and height fits. For a 2400 × 345 cm truss in an 800 × 400
// viewport: (800 − 140) / 2400 = 0.275 versus (400 − 140) / 345 ≈ 0.754, so 0.275. A flat truss of
// zero height is fitted by width alone.
void TrussView::fitDrawing() {
    if (!scene())
        return;
    const QRectF truss = scene()->sceneRect();
    const QSize room = viewport()->size();
    if (truss.width() <= 0 || room.width() <= 2 * kMargin)
        return;
    double scale = (room.width() - 2 * kMargin) / truss.width();
    if (truss.height() > 0)
        scale = std::min(scale, std::max(1e-6, room.height() - 2 * kMargin) / truss.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(truss.center());
}

void TrussView::resizeEvent(QResizeEvent* event) {
    // The base handles the resize first, so viewport() already has its new size when fitDrawing
    // reads it.
    QGraphicsView::resizeEvent(event);
    fitDrawing();
}

} // namespace truss
