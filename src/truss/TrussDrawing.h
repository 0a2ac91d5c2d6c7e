#pragma once
// The truss drawn to scale: members as lines coloured by their utilisation,
// nodes with their numbers, the supports, and beside each member its name,
// force (tension +, compression −) and the section taken. The drawing is a
// QGraphicsScene, shown by TrussView and exported to PNG and SVG.
//
// Scene units are centimetres of the truss, y pointing down (the truss's y up
// is drawn upwards). Lines are cosmetic and texts ignore the view's scale, so a
// 60 m truss fitted into a window stays as readable as a 12 m one.

#include "truss/TrussOutline.h"

#include <optional>
#include <QColor>
#include <QGraphicsView>
#include <QImage>
#include <QString>
#include <vector>

class QGraphicsScene;

namespace truss {

// What the drawing tells of one bar (in the order of Outline::bars).
struct BarMark {
    QString name;     // ВП1, Р3 …
    double force = 0; // kN, tension positive
    QString section;  // the section taken; empty while there is none
    // The largest ratio of the member's checks (1 = fully used); empty while
    // the member is not designed.
    std::optional<double> utilisation;
};

struct DrawingOptions {
    bool nodeNumbers = true;
    bool memberNames = true;
    bool forces = true;
    bool sections = true;
};

// The colour of a member: green up to 1, red above, grey when not designed.
QColor utilisationColour(const std::optional<double>& utilisation);

// The force as the drawing writes it: one decimal, "+" for tension, "−" (the
// minus sign) for compression, "0" for a member without force.
QString forceText(double force);

// Clears the scene and draws the truss. `marks` has one entry per bar or is
// empty (the geometry alone).
void drawTruss(QGraphicsScene& scene, const Outline& outline, const std::vector<BarMark>& marks,
               const DrawingOptions& options = {});

// The drawing as a picture `width` pixels wide on white, the whole truss with
// a margin (for print).
QImage drawingImage(const QGraphicsScene& scene, int width = 1600);

// The same picture into a PNG file, or the drawing into an SVG file. Both return an empty string on
// success, otherwise the reason in Russian; nothing is left behind at `path` on failure.
QString exportPng(const QGraphicsScene& scene, const QString& path, int width = 1600);
QString exportSvg(const QGraphicsScene& scene, const QString& path, const QString& title,
                  int width = 1600);

// A view that keeps the whole truss in sight: it fits the scene at each
// resize and each change of the drawing.
class TrussView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TrussView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // Fits the drawing into the view again (after drawTruss).
    void fitDrawing();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace truss
