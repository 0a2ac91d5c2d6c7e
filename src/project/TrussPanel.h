#pragma once
// The truss of the project window ("Ферма..."): its outline, loads, braces,
// steel and sections in fields beside its drawing to scale. A field changed
// gives the project a new truss at once (one undo step): the truss is solved
// again, its members replace the old ones in the table and are designed on
// the worker threads, and the drawing follows with their forces, sections and
// utilisation colours. The fields follow the project's truss (undo, a file
// opened).

#include "common/HelpContexts.h"
#include "truss/TrussDrawing.h"
#include "truss/TrussInput.h"

#include <optional>
#include <QWidget>
#include <vector>

class QComboBox;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace project {

class ProjectModel;

// What the drawing tells of each bar of the project's truss (none without
// one): the member's name and force, and once it is designed its section and
// the largest ratio of its checks (strength or stability, slenderness, local
// stability; a member without a passing section is drawn as failing).
std::vector<truss::BarMark> trussMarks(const project::ProjectModel& model);

class TrussPanel : public QWidget {
    Q_OBJECT
public:
    // The help topic of the panel (F1 while it holds the focus).
    static constexpr int kHelpContext = HelpContexts::kTrussPanel;

    explicit TrussPanel(project::ProjectModel& model, QWidget* parent = nullptr);

    // The truss the fields give; nothing when a field does not read as a
    // number (`error` then says which).
    std::optional<truss::TrussInput> fieldsTruss(QString& error) const;

    // The drawing into a PNG or SVG file (by the name's suffix): empty on
    // success, otherwise the reason in Russian.
    QString exportDrawing(const QString& fileName) const;

    const QGraphicsScene& scene() const { return *scene_; }
    // What the drawing tells of each bar, in the order of the outline's bars.
    const std::vector<truss::BarMark>& marks() const { return marks_; }

private:
    void build();
    // The fields from the project's truss.
    void refreshFields();
    // The drawing and the summary from the truss and its members' outcomes.
    void redraw();
    void queueRedraw();
    // The fields to the project; a refused truss puts the fields back.
    void commit();
    void exportAsked();
    void addNodeForce();
    void removeNodeForce();

    project::ProjectModel& model_;
    QGraphicsScene* scene_;
    truss::TrussView* view_;
    std::vector<truss::BarMark> marks_;
    bool refreshing_ = false;
    bool redrawQueued_ = false;

    QComboBox* chords_;
    QComboBox* web_;
    QLineEdit* span_;
    QLabel* heightLabel_;
    QLineEdit* height_;
    QSpinBox* panels_;
    QLineEdit* slope_;
    QLineEdit* roofLoad_;
    QLineEdit* spacing_;
    QLineEdit* upperBraces_;
    QLineEdit* lowerBraces_;
    QTableWidget* nodeForces_;
    QComboBox* grouping_;
    QComboBox* steel_;
    QLineEdit* gammaN_;
    QComboBox* upperSection_;
    QComboBox* lowerSection_;
    QComboBox* webSection_;
    QLabel* summary_;
};

} // namespace project
