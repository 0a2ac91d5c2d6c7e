// The truss drawn to scale: what each member line and label shows, the colours
// by utilisation, and the PNG and SVG files. Nothing here depends on the fonts
// installed: texts are compared as texts, pictures only by their line colours.

#include "TrussTestSupport.h"

#include "truss/TrussDrawing.h"
#include "truss/TrussMembers.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace truss;
using namespace truss::test;

namespace {

// One decimal with an explicit sign, using U+2212 for minus, and a bare "0" whenever the value
// rounds to zero: ±0.04 give "0" while ±0.06 give "±0.1"; 1234 gets no thousands separator.
TEST(TrussDrawing, ForceTextSignsAndRounding) {
    const struct {
        double force;
        const char* text;
    } cases[] = {
        {250.04, "+250.0"}, {-87.26, "\u221287.3"}, {1234, "+1234.0"},    {0, "0"},
        {0.04, "0"},        {-0.04, "0"},           {-0.06, "\u22120.1"}, {0.06, "+0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forceText(c.force), QString::fromUtf8(c.text)) << c.force;
}

// Three colours: one for no utilisation, one shared by 0.0 and 1.0, and another from just above
// 1.0, so only values over 1 turn red.
TEST(TrussDrawing, ColourByUtilisation) {
    const QColor grey = utilisationColour(std::nullopt);
    const QColor green = utilisationColour(0.0);
    const QColor red = utilisationColour(1.0001);
    EXPECT_EQ(utilisationColour(1.0), green); // fully used still passes
    EXPECT_NE(green, red);
    EXPECT_NE(grey, green);
    EXPECT_NE(grey, red);
    EXPECT_GT(red.red(), red.green());
    EXPECT_GT(green.green(), green.red());
}

// A 12 m Pratt truss of 4 panels with a mark per bar: the third bar overloaded.
struct MarkedTruss {
    Outline outline;
    std::vector<BarMark> marks;
    MarkedTruss() {
        outline = makeOutline(params(Chords::Parallel, Web::Pratt, 12, 3, 4)).outline;
        const Solution s = solve(outline, nodeLoads(outline, {1, 10.0 / 3, {}}).forces);
        const TrussMembers m = trussMembers(outline, s, {});
        // One mark per member in members' order; the drawing test pairs marks[k] with
        // outline.bars[k], so that order must match the bars.
        for (const TrussMember& member : m.members) {
            BarMark mark;
            mark.name = member.name;
            mark.force = member.force;
            mark.section = QStringLiteral("L 50x5");
            mark.utilisation = 0.5;
            marks.push_back(mark);
        }
        // Bar 2 is overloaded and bar 3 has no utilisation, so it is drawn in the grey of an
        // unchecked bar.
        marks[2].utilisation = 1.2;
        marks[3].utilisation.reset();
    }
};

// Bar lines carry the tag "bar" in data(0) and their index in data(1); sorting by that index makes
// lines[k] the line of outline.bars[k].
std::vector<QGraphicsLineItem*> barLines(const QGraphicsScene& scene) {
    std::vector<QGraphicsLineItem*> lines;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
        if (item->data(0).toString() == u"bar")
            lines.push_back(static_cast<QGraphicsLineItem*>(item));
    std::sort(lines.begin(), lines.end(),
              [](auto* a, auto* b) { return a->data(1).toInt() < b->data(1).toInt(); });
    return lines;
}

// Returns the text of the item tagged "barLabel" for the bar, or an empty string when there is
// none.
QString labelOf(const QGraphicsScene& scene, int bar) {
    for (QGraphicsItem* item : scene.items())
        if (item->data(0).toString() == u"barLabel" && item->data(1).toInt() == bar)
            return static_cast<QGraphicsSimpleTextItem*>(item)->text();
    return {};
}

TEST(TrussDrawing, EveryBarDrawnToScaleInTheColourOfItsUtilisation) {
    const MarkedTruss t;
    QGraphicsScene scene;
    drawTruss(scene, t.outline, t.marks);
    const auto lines = barLines(scene);
    ASSERT_EQ(lines.size(), t.outline.bars.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Bar& bar = t.outline.bars[k];
        const QLineF l = lines[k]->line();
        // Centimetres, the truss's y drawn upwards.
        EXPECT_DOUBLE_EQ(l.p1().x(), t.outline.nodes[bar.i].x * 100) << k;
        EXPECT_DOUBLE_EQ(l.p1().y(), -t.outline.nodes[bar.i].y * 100) << k;
        EXPECT_DOUBLE_EQ(l.p2().x(), t.outline.nodes[bar.j].x * 100) << k;
        EXPECT_EQ(lines[k]->pen().color(), utilisationColour(t.marks[k].utilisation)) << k;
    }
    // Every utilisation above 1 shares one colour: 1.2 is drawn like 2.0.
    EXPECT_EQ(lines[2]->pen().color(), utilisationColour(2.0));
    // 12 m by 3 m in centimetres, lying above y = 0 because y is drawn upwards.
    EXPECT_EQ(scene.sceneRect(), QRectF(0, -300, 1200, 300));
}

TEST(TrussDrawing, LabelsNameForceAndSectionAsOptionsSay) {
    const MarkedTruss t;
    QGraphicsScene scene;
    drawTruss(scene, t.outline, t.marks);
    // The upper chord's first panel: ВП1, −15 kN (the hand calculation of the statics tests).
    EXPECT_EQ(labelOf(scene, 0), QString::fromUtf8("ВП1\n\u221215.0\nL 50x5"));

    DrawingOptions forcesOnly;
    forcesOnly.memberNames = false;
    forcesOnly.sections = false;
    forcesOnly.nodeNumbers = false;
    // Redrawn into the same scene; with node numbers off, no item may carry the "node" tag
    // afterwards.
    drawTruss(scene, t.outline, t.marks, forcesOnly);
    EXPECT_EQ(labelOf(scene, 0), QString::fromUtf8("\u221215.0"));
    for (QGraphicsItem* item : scene.items())
        EXPECT_NE(item->data(0).toString(), u"node");

    // The geometry alone: grey lines, no labels.
    drawTruss(scene, t.outline, {});
    for (QGraphicsLineItem* line : barLines(scene))
        EXPECT_EQ(line->pen().color(), utilisationColour(std::nullopt));
    EXPECT_TRUE(labelOf(scene, 0).isEmpty());
}

// Pixels close to a colour (the lines are antialiased).
int pixelsNear(const QImage& image, const QColor& colour) {
    // Counts pixels within 8 of the colour in each channel, so antialiased edges near a line still
    // count.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
                 std::abs(c.blue() - colour.blue()) < 8;
        }
    return n;
}

TEST(TrussDrawing, PngAndSvgFiles) {
    const MarkedTruss t;
    QGraphicsScene scene;
    drawTruss(scene, t.outline, t.marks);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString png = dir.filePath(QStringLiteral("ферма.png"));
    ASSERT_EQ(exportPng(scene, png, 800), QString());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 800);
    // 12 m by 3 m on 800 − 2·70 pixels, with the margins.
    EXPECT_EQ(image.height(), 165 + 140);
    EXPECT_GT(pixelsNear(image, utilisationColour(0.5)), 100);
    EXPECT_GT(pixelsNear(image, utilisationColour(1.2)), 50);
    EXPECT_GT(pixelsNear(image, utilisationColour(std::nullopt)), 50);

    const QString svg = dir.filePath(QStringLiteral("ферма.svg"));
    // An empty string means success; the title passed must appear in the file.
    ASSERT_EQ(exportSvg(scene, svg, QStringLiteral("Ферма Ф1")), QString());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QXmlStreamReader xml(bytes);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"svg");
    // Reading through to the end checks that the whole file is well-formed XML, not only its root
    // element.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(bytes.contains(QStringLiteral("Ферма Ф1").toUtf8()));
    EXPECT_TRUE(bytes.contains(utilisationColour(1.2).name().toLatin1()));
}

TEST(TrussDrawing, AFileThatCannotBeWrittenIsRefusedInRussianAndNothingIsLeft) {
    const MarkedTruss t;
    QGraphicsScene scene;
    drawTruss(scene, t.outline, t.marks);
    QTemporaryDir dir;
    // The subfolder does not exist, so the write fails.
    const QString png = dir.filePath(QStringLiteral("нет/ферма.png"));
    const QString reason = exportPng(scene, png);
    EXPECT_FALSE(reason.isEmpty());
    // The reason must not be the system's English error text.
    EXPECT_FALSE(reason.contains(QStringLiteral("No such file"))) << reason.toStdString();
    // A failed export leaves neither a partial file nor a created folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(exportSvg(scene, png, {}).isEmpty());
}

TEST(TrussDrawing, TheViewKeepsTheWholeTrussInSight) {
    const MarkedTruss t;
    QGraphicsScene scene;
    drawTruss(scene, t.outline, t.marks);
    TrussView view(&scene);
    for (const QSize size : {QSize(900, 400), QSize(500, 600), QSize(1600, 300)}) {
        view.resize(size);
        // Shown so the viewport has its real size before fitting.
        view.show();
        view.fitDrawing();
        const QRect inView = view.mapFromScene(scene.sceneRect()).boundingRect();
        EXPECT_TRUE(view.viewport()->rect().contains(inView))
            << size.width() << "x" << size.height();
        // It fills the width or the height, but for the margin of 70 pixels a side.
        const QSize room = view.viewport()->size() - QSize(140, 140);
        // The 2 pixels allow for rounding when the scene rectangle is mapped to whole pixels.
        EXPECT_TRUE(inView.width() >= room.width() - 2 || inView.height() >= room.height() - 2)
            << size.width() << "x" << size.height();
    }
}

} // namespace
