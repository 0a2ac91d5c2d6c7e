/*
 * Builds the project window's truss panel and keeps it in step with the project's truss. The
 * fields sit in three group boxes (geometry, loads and braces, members) under the drawing, in a
 * vertical splitter. Any edit runs commit, which reads every field through fieldsTruss into a
 * TrussInput and passes it to ProjectModel::setTruss. If a field does not parse, or the project
 * refuses the truss, refreshFields writes the project's truss back into the fields. refreshFields
 * sets refreshing_ so that the signals it triggers do not commit again. The model's trussChanged
 * and outcomesChanged signals are merged into one deferred redraw, which rebuilds the bar marks,
 * the scene and the summary line.
 */
#include "project/TrussPanel.h"

#include "batch/Project.h"
#include "common/HelpKey.h"
#include "common/Modal.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "project/ProjectColumns.h"
#include "project/ProjectModel.h"
#include "project/TrussPanelNames.h"
#include "truss/TrussValues.h"

#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace project {

using namespace TrussPanelNames;

namespace {

// Sets the order in which the outline list offers the chord shapes. Each item stores int(c) as its
// data, and fieldsTruss casts that data back to truss::Chords.
constexpr truss::Chords kChordsOrder[] = {truss::Chords::Parallel, truss::Chords::Trapezoid,
                                          truss::Chords::Triangle};
// Sets the order of the web-grouping list, whose items likewise store the enum's int value.
constexpr truss::WebGrouping kGroupingOrder[] = {
    truss::WebGrouping::Individual, truss::WebGrouping::Mirrored, truss::WebGrouping::ByRole};

// Gives the Russian title shown in the outline list; a value outside the three cases returns an
// empty string.
QString chordsTitle(truss::Chords c) {
    switch (c) {
    case truss::Chords::Parallel:
        return QStringLiteral("С параллельными поясами");
    case truss::Chords::Trapezoid:
        return QStringLiteral("Трапецеидальная");
    case truss::Chords::Triangle:
        return QStringLiteral("Треугольная");
    }
    return {};
}

// Gives the Russian title of a web grouping, in lower case because it follows the "Подбор решетки"
// label.
QString groupingTitle(truss::WebGrouping g) {
    switch (g) {
    case truss::WebGrouping::Individual:
        return QStringLiteral("каждый стержень отдельно");
    case truss::WebGrouping::Mirrored:
        return QStringLiteral("симметричные попарно");
    case truss::WebGrouping::ByRole:
        return QStringLiteral("по назначению");
    }
    return {};
}

// The webs an outline takes, in the order the list offers them.
std::vector<truss::Web> websOf(truss::Chords c) {
    using truss::Web;
    // A triangular outline takes only Fink and Pratt webs, and the other outlines take the four
    // listed here. The first entry is the one substituted when a new outline does not take the
    // current web.
    if (c == truss::Chords::Triangle)
        return {Web::Fink, Web::Pratt};
    return {Web::WarrenVerticals, Web::Warren, Web::Pratt, Web::Howe};
}

// Uses the truss library's web name with only its first character upper-cased, so that it reads as
// a list item.
QString webTitle(truss::Web w) {
    QString name = truss::webName(w);
    name[0] = name[0].toUpper();
    return name;
}

// Makes a named, tooltipped line edit capped at 90 px wide. The caller places it in a form and
// connects it to commit.
QLineEdit* numberField(const char* name, const QString& tip, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(tip);
    e->setMaximumWidth(90);
    return e;
}

// Lists section types 1 to 9, storing the type number as the item data and the type's description
// as each item's tooltip. Every number from 1 to 9 must name a section type, because the lookup
// result is dereferenced without a check.
QComboBox* sectionCombo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (int number = 1; number <= 9; ++number) {
        const core::SectionType type = *core::sectionTypeOfNumber(number);
        c->addItem(project::sectionTypeName(type), number);
        c->setItemData(c->count() - 1, project::sectionTypeDescription(type), Qt::ToolTipRole);
    }
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// Selects the item whose data equals `data`. When no item matches, the current selection stays as
// it was.
void selectData(QComboBox* c, const QVariant& data) {
    const int i = c->findData(data);
    if (i >= 0)
        c->setCurrentIndex(i);
}

} // namespace

// Makes one mark per outline bar, addressed by member.bar, so bars with no member row keep a
// default mark. The row count is the smaller of the table's truss rows and the truss members, so a
// table not yet holding every member is read safely. Utilisation is the largest of σ/(Ry·γc),
// λmax/λu and the governing local-stability ratio. For example, σ = 180 with Ry·γc = 240 gives
// 0.75, and λmax = 150 with λu = 120 raises it to 1.25. A zero denominator skips its check.
std::vector<truss::BarMark> trussMarks(const project::ProjectModel& model) {
    const truss::BuiltTruss* built = model.truss();
    if (!built)
        return {};
    std::vector<truss::BarMark> marks(built->outline.bars.size());
    const int rows = std::min(model.trussRows(), int(built->members.members.size()));
    for (int k = 0; k < rows; ++k) {
        const truss::TrussMember& member = built->members.members[std::size_t(k)];
        truss::BarMark& mark = marks[std::size_t(member.bar)];
        mark.name = member.name;
        mark.force = member.force;
        const std::optional<batch::MemberOutcome>& o = model.outcome(k);
        if (!o)
            continue;
        mark.section = o->section;
        // Only a written outcome with a positive Ry·γc has ratios to compare. Any other designed
        // member gets the failing value below.
        if (o->written && o->ryGammaC > 0) {
            double ratio = o->sigma / o->ryGammaC;
            if (o->lambdaU > 0)
                ratio = std::max(ratio, o->lambdaMax / o->lambdaU);
            if (const auto local = o->local.governing())
                ratio = std::max(ratio, local->ratio());
            mark.utilisation = ratio;
        } else {
            mark.utilisation = 2.0; // no section passes: drawn as failing
        }
    }
    return marks;
}

// trussChanged refreshes the fields as well as the drawing. outcomesChanged only redraws, because
// design results change no field. passportChanged refreshes the fields because the steel list
// depends on the design code. The first redraw is direct rather than queued, so the panel shows
// the truss as soon as it is built.
TrussPanel::TrussPanel(project::ProjectModel& model, QWidget* parent)
    : QWidget(parent), model_(model), scene_(new QGraphicsScene(this)) {
    setObjectName(QString::fromLatin1(kPanel));
    HelpKey::bindPart(this, kHelpContext);
    build();
    connect(&model_, &project::ProjectModel::trussChanged, this, [this] {
        refreshFields();
        queueRedraw();
    });
    connect(&model_, &project::ProjectModel::outcomesChanged, this, &TrussPanel::queueRedraw);
    connect(&model_, &project::ProjectModel::passportChanged, this, &TrussPanel::refreshFields);
    refreshFields();
    redraw();
}

void TrussPanel::build() {
    // ---- Геометрия ----
    auto* geometry = new QGroupBox(QStringLiteral("Геометрия"), this);
    auto* g = new QFormLayout(geometry);
    chords_ = new QComboBox(geometry);
    chords_->setObjectName(QString::fromLatin1(kChords));
    for (truss::Chords c : kChordsOrder)
        chords_->addItem(chordsTitle(c), int(c));
    web_ = new QComboBox(geometry);
    web_->setObjectName(QString::fromLatin1(kWeb));
    web_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Span, height and the other number fields get their text from refreshFields, not here.
    span_ = numberField(kSpan, QStringLiteral("Пролет фермы L, от 6 до 60 м"), geometry);
    height_ = numberField(kHeight, QString(), geometry);
    heightLabel_ = new QLabel(geometry);
    panels_ = new QSpinBox(geometry);
    panels_->setObjectName(QString::fromLatin1(kPanels));
    // With keyboard tracking off, valueChanged fires when the user finishes typing or steps the
    // value. Typing "12" therefore commits once, rather than first committing 1 and then 12.
    panels_->setRange(truss::kMinPanels, truss::kMaxPanels);
    panels_->setKeyboardTracking(false);
    panels_->setToolTip(QStringLiteral("Число панелей нижнего пояса (верхнего у решетки Финка)"));
    slope_ = numberField(kSlope,
                         QStringLiteral("Уклон кровли 1:n трапецеидальной фермы, n от 5 "
                                        "до 20"),
                         geometry);
    g->addRow(QStringLiteral("Очертание"), chords_);
    g->addRow(QStringLiteral("Решетка"), web_);
    g->addRow(QStringLiteral("Пролет L, м"), span_);
    g->addRow(heightLabel_, height_);
    g->addRow(QStringLiteral("Панелей n"), panels_);
    g->addRow(QStringLiteral("Уклон 1:"), slope_);

    // ---- Нагрузка и связи ----
    auto* loads = new QGroupBox(QStringLiteral("Нагрузка и связи"), this);
    auto* l = new QFormLayout(loads);
    roofLoad_ = numberField(kRoofLoad,
                            QStringLiteral("Расчетная нагрузка на покрытие q (на план), кПа = "
                                           "кН/м²; одно расчетное сочетание"),
                            loads);
    spacing_ = numberField(kSpacing, QStringLiteral("Шаг ферм B, м"), loads);
    upperBraces_ =
        numberField(kUpperBraces,
                    QStringLiteral("Расстояние между точками закрепления верхнего пояса из "
                                   "плоскости фермы (прогоны, плиты, связи) l1, м"),
                    loads);
    lowerBraces_ = numberField(
        kLowerBraces,
        QStringLiteral("Расстояние между точками закрепления нижнего пояса из плоскости фермы "
                       "(связи, распорки) l1, м"),
        loads);
    l->addRow(QStringLiteral("Нагрузка q, кПа"), roofLoad_);
    l->addRow(QStringLiteral("Шаг ферм B, м"), spacing_);
    l->addRow(QStringLiteral("Связи ВП l1, м"), upperBraces_);
    l->addRow(QStringLiteral("Связи НП l1, м"), lowerBraces_);
    // The table starts with no rows. refreshFields and addNodeForce fill it, and fieldsTruss reads
    // column 0 as the node number and columns 1 and 2 as Fx and Fy.
    nodeForces_ = new QTableWidget(0, 3, loads);
    nodeForces_->setObjectName(QString::fromLatin1(kNodeForces));
    nodeForces_->setHorizontalHeaderLabels(
        {QStringLiteral("Узел"), QStringLiteral("Fx, кН"), QStringLiteral("Fy, кН")});
    nodeForces_->setToolTip(QStringLiteral("Узловые силы сверх нагрузки на покрытие: номер узла "
                                           "по чертежу, Fx вправо, Fy вверх (вниз — минус)"));
    nodeForces_->verticalHeader()->hide();
    nodeForces_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    nodeForces_->setMaximumHeight(110);
    auto* addForce = new QPushButton(QStringLiteral("+"), loads);
    addForce->setObjectName(QString::fromLatin1(kAddNodeForce));
    addForce->setToolTip(QStringLiteral("Добавить узловую силу"));
    auto* removeForce = new QPushButton(QStringLiteral("−"), loads);
    removeForce->setObjectName(QString::fromLatin1(kRemoveNodeForce));
    removeForce->setToolTip(QStringLiteral("Удалить выделенную узловую силу"));
    for (QPushButton* b : {addForce, removeForce})
        b->setFixedWidth(28);
    auto* forceButtons = new QHBoxLayout;
    forceButtons->addWidget(new QLabel(QStringLiteral("Узловые силы"), loads), 1);
    forceButtons->addWidget(addForce);
    forceButtons->addWidget(removeForce);
    l->addRow(forceButtons);
    l->addRow(nodeForces_);

    // ---- Стержни ----
    auto* members = new QGroupBox(QStringLiteral("Стержни"), this);
    auto* m = new QFormLayout(members);
    steel_ = new QComboBox(members);
    steel_->setObjectName(QString::fromLatin1(kSteel));
    gammaN_ = numberField(kGammaN, QStringLiteral("Коэффициент надежности по ответственности γn"),
                          members);
    grouping_ = new QComboBox(members);
    grouping_->setObjectName(QString::fromLatin1(kGrouping));
    grouping_->setToolTip(QStringLiteral("Пояса подбираются одним сечением на всю длину; "
                                         "стержни решетки — отдельно или группами"));
    for (truss::WebGrouping w : kGroupingOrder)
        grouping_->addItem(groupingTitle(w), int(w));
    upperSection_ = sectionCombo(kUpperSection, members);
    lowerSection_ = sectionCombo(kLowerSection, members);
    webSection_ = sectionCombo(kWebSection, members);
    m->addRow(QStringLiteral("Сталь"), steel_);
    m->addRow(QStringLiteral("γn"), gammaN_);
    m->addRow(QStringLiteral("Верхний пояс"), upperSection_);
    m->addRow(QStringLiteral("Нижний пояс"), lowerSection_);
    m->addRow(QStringLiteral("Решетка"), webSection_);
    m->addRow(QStringLiteral("Подбор решетки"), grouping_);

    // ---- The drawing ----
    view_ = new truss::TrussView(scene_, this);
    view_->setObjectName(QString::fromLatin1(kDrawing));
    view_->setMinimumSize(360, 280);
    summary_ = new QLabel(this);
    summary_->setObjectName(QString::fromLatin1(kSummary));
    summary_->setWordWrap(true);
    auto* exportButton = new QPushButton(QStringLiteral("Чертеж в файл..."), this);
    exportButton->setObjectName(QString::fromLatin1(kExport));
    exportButton->setToolTip(QStringLiteral("Записать чертеж фермы в PNG или SVG"));
    auto* removeButton = new QPushButton(QStringLiteral("Убрать ферму"), this);
    removeButton->setObjectName(QString::fromLatin1(kRemove));
    removeButton->setToolTip(QStringLiteral("Убрать ферму и ее стержни из проекта (отменяется "
                                            "как любое изменение)"));
    auto* drawingButtons = new QHBoxLayout;
    drawingButtons->addWidget(summary_, 1);
    drawingButtons->addWidget(exportButton);
    drawingButtons->addWidget(removeButton);
    // The drawing across the whole width above the fields (a truss is long and
    // low), the two parts sized by a splitter.
    auto* drawing = new QWidget(this);
    auto* drawingLayout = new QVBoxLayout(drawing);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    drawingLayout->addWidget(view_, 1);
    drawingLayout->addLayout(drawingButtons);
    auto* fields = new QWidget(this);
    auto* fieldsLayout = new QHBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    // Each box gets its own column with a stretch below it, so the boxes stay top-aligned at their
    // natural height instead of filling the splitter's lower pane.
    for (QGroupBox* box : {geometry, loads, members}) {
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* column = new QVBoxLayout;
        column->addWidget(box);
        column->addStretch(1);
        fieldsLayout->addLayout(column);
    }
    fieldsLayout->addStretch(1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(drawing);
    split->addWidget(fields);
    // Extra height goes to the drawing, and neither pane can be collapsed to nothing.
    split->setStretchFactor(0, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // Every field gives the project its truss when it is left or chosen.
    for (QLineEdit* e :
         {span_, height_, slope_, roofLoad_, spacing_, upperBraces_, lowerBraces_, gammaN_})
        connect(e, &QLineEdit::editingFinished, this, &TrussPanel::commit);
    // activated fires only on a user's choice, not on the clear, addItem and selectData calls in
    // refreshFields, so rebuilding the lists does not commit.
    for (QComboBox* c : {web_, grouping_, steel_, upperSection_, lowerSection_, webSection_})
        connect(c, &QComboBox::activated, this, &TrussPanel::commit);
    // The web list is cut to the new outline's first web, so fieldsTruss reads a web the outline
    // takes. The full list for that outline returns with the next refreshFields.
    connect(chords_, &QComboBox::activated, this, [this] {
        // A web the new outline does not take gives way to its first.
        const auto chords = truss::Chords(chords_->currentData().toInt());
        const std::vector<truss::Web> webs = websOf(chords);
        if (std::find(webs.begin(), webs.end(), truss::Web(web_->currentData().toInt())) ==
            webs.end()) {
            web_->clear();
            web_->addItem(webTitle(webs.front()), int(webs.front()));
        }
        commit();
    });
    // valueChanged also fires on refreshFields' setValue, and refreshing_ stops that call from
    // committing.
    connect(panels_, &QSpinBox::valueChanged, this, &TrussPanel::commit);
    // itemChanged fires on every setItem, including those in refreshFields and addNodeForce. This
    // is why both of those set refreshing_ around their edits.
    connect(nodeForces_, &QTableWidget::itemChanged, this, &TrussPanel::commit);
    connect(addForce, &QPushButton::clicked, this, &TrussPanel::addNodeForce);
    connect(removeForce, &QPushButton::clicked, this, &TrussPanel::removeNodeForce);
    connect(exportButton, &QPushButton::clicked, this, &TrussPanel::exportAsked);
    // Passing nullopt asks the project to drop the truss; the model's signals then empty the
    // drawing.
    connect(removeButton, &QPushButton::clicked, this, [this] { model_.setTruss(std::nullopt); });
}

// With no truss in the project, the fields show truss::defaultInput. The whole refill runs under
// refreshing_. The height label and tooltip switch between ridge height (triangle) and support
// height. The slope field is enabled only for a trapezoid.
void TrussPanel::refreshFields() {
    const truss::BuiltTruss* built = model_.truss();
    const truss::TrussInput input = built ? built->input : truss::defaultInput();
    refreshing_ = true;
    const auto number = [](QLineEdit* e, double v) { e->setText(truss::valueText(v)); };
    selectData(chords_, int(input.outline.chords));
    // The web list is rebuilt for this outline before selecting, so the stored web is found among
    // the items.
    web_->clear();
    for (truss::Web w : websOf(input.outline.chords))
        web_->addItem(webTitle(w), int(w));
    selectData(web_, int(input.outline.web));
    number(span_, input.outline.span);
    const bool triangle = input.outline.chords == truss::Chords::Triangle;
    heightLabel_->setText(triangle ? QStringLiteral("Высота в коньке h, м")
                                   : QStringLiteral("Высота на опоре h, м"));
    height_->setToolTip(triangle ? QStringLiteral("Высота треугольной фермы в коньке, от L/8 до "
                                                  "L/2")
                                 : QStringLiteral("Высота фермы на опоре (по осям поясов), от "
                                                  "L/20 до L/4"));
    number(height_, input.outline.height);
    panels_->setValue(input.outline.panels);
    number(slope_, input.outline.slope);
    slope_->setEnabled(input.outline.chords == truss::Chords::Trapezoid);
    number(roofLoad_, input.loading.q);
    number(spacing_, input.loading.spacing);
    number(upperBraces_, input.options.upperBraces);
    number(lowerBraces_, input.options.lowerBraces);
    // Resizing first drops rows beyond the truss's force count. setItem then replaces each
    // remaining cell.
    nodeForces_->setRowCount(int(input.loading.extra.size()));
    for (int r = 0; r < int(input.loading.extra.size()); ++r) {
        const truss::NodeForce& f = input.loading.extra[std::size_t(r)];
        nodeForces_->setItem(r, 0, new QTableWidgetItem(QString::number(f.node)));
        nodeForces_->setItem(r, 1, new QTableWidgetItem(truss::valueText(f.fx)));
        nodeForces_->setItem(r, 2, new QTableWidgetItem(truss::valueText(f.fy)));
    }
    selectData(grouping_, int(input.options.web));
    // Offers the grades of the passport's design code. A grade the truss holds that is not in that
    // list is appended, so the truss's own grade stays shown and is not silently replaced.
    steel_->clear();
    steel_->addItems(batch::gradesOfCode(model_.passport().designCode));
    if (steel_->findText(input.defaults.steel) < 0)
        steel_->addItem(input.defaults.steel);
    steel_->setCurrentText(input.defaults.steel);
    number(gammaN_, input.defaults.gammaN);
    selectData(upperSection_, input.defaults.upperChord.type);
    selectData(lowerSection_, input.defaults.lowerChord.type);
    selectData(webSection_, input.defaults.web.type);
    refreshing_ = false;
}

// Starts from the project's truss, or the default, so that values with no field, such as section
// variants, carry over unchanged. read does nothing once an error is set, so the message names
// only the first field that fails. The slope is read only for a trapezoid, so text in the disabled
// slope field cannot block a commit.
std::optional<truss::TrussInput> TrussPanel::fieldsTruss(QString& error) const {
    truss::TrussInput input = model_.truss() ? model_.truss()->input : truss::defaultInput();
    const auto read = [&error](QLineEdit* e, const QString& what, double& target) {
        double v = 0;
        if (!error.isEmpty())
            return;
        if (!common::tryTextToReal(e->text(), v))
            error = QStringLiteral("%1: «%2» — не число (дробную часть отделяйте точкой).")
                        .arg(what, e->text());
        else
            target = v;
    };
    input.outline.chords = truss::Chords(chords_->currentData().toInt());
    input.outline.web = truss::Web(web_->currentData().toInt());
    read(span_, QStringLiteral("Пролет"), input.outline.span);
    read(height_, QStringLiteral("Высота"), input.outline.height);
    input.outline.panels = panels_->value();
    if (input.outline.chords == truss::Chords::Trapezoid)
        read(slope_, QStringLiteral("Уклон"), input.outline.slope);
    read(roofLoad_, QStringLiteral("Нагрузка q"), input.loading.q);
    read(spacing_, QStringLiteral("Шаг ферм"), input.loading.spacing);
    read(upperBraces_, QStringLiteral("Связи верхнего пояса"), input.options.upperBraces);
    read(lowerBraces_, QStringLiteral("Связи нижнего пояса"), input.options.lowerBraces);
    read(gammaN_, QStringLiteral("γn"), input.defaults.gammaN);
    input.loading.extra.clear();
    // Stops at the first bad row. That row is still appended, but the error makes the function
    // return nothing.
    for (int r = 0; r < nodeForces_->rowCount() && error.isEmpty(); ++r) {
        const auto cell = [this, r](int c) {
            const QTableWidgetItem* item = nodeForces_->item(r, c);
            return item ? item->text() : QString();
        };
        truss::NodeForce f;
        bool ok = false;
        f.node = cell(0).trimmed().toInt(&ok);
        if (!ok)
            error = QStringLiteral("Узловая сила %1: номер узла «%2» — не целое число.")
                        .arg(r + 1)
                        .arg(cell(0));
        else if (!common::tryTextToReal(cell(1), f.fx) || !common::tryTextToReal(cell(2), f.fy))
            error = QStringLiteral("Узловая сила %1: Fx и Fy должны быть числами (дробную "
                                   "часть отделяйте точкой).")
                        .arg(r + 1);
        input.loading.extra.push_back(f);
    }
    input.options.web = truss::WebGrouping(grouping_->currentData().toInt());
    input.defaults.steel = steel_->currentText();
    // Changing a role's section type resets its variant to the first variant of the new type. An
    // unchanged type keeps the variant the truss already had.
    const auto section = [](QComboBox* c, truss::RoleSection& s) {
        const int type = c->currentData().toInt();
        if (type == s.type)
            return;
        s.type = type;
        s.variant = project::variantsOfType(*core::sectionTypeOfNumber(type)).front();
    };
    section(upperSection_, input.defaults.upperChord);
    section(lowerSection_, input.defaults.lowerChord);
    section(webSection_, input.defaults.web);
    if (!error.isEmpty())
        return std::nullopt;
    return input;
}

// Does nothing while the fields are being refilled. On a parse error, the fields return to the
// project's values before the message appears, so the dialog never stands over stale text.
void TrussPanel::commit() {
    if (refreshing_)
        return;
    QString error;
    const std::optional<truss::TrussInput> input = fieldsTruss(error);
    if (!input) {
        refreshFields();
        common::Modal::error(this, error);
        return;
    }
    // A refused truss is said by the project (editRefused); the fields go
    // back to the project's truss.
    if (!model_.setTruss(input))
        refreshFields();
}

// Inserts the row as node 1 with zero forces under refreshing_, so the three setItem calls do not
// commit a row that is still being built. Opening the node cell for editing leaves the commit to
// the user's first change, through itemChanged.
void TrussPanel::addNodeForce() {
    refreshing_ = true;
    const int r = nodeForces_->rowCount();
    nodeForces_->insertRow(r);
    nodeForces_->setItem(r, 0, new QTableWidgetItem(QStringLiteral("1")));
    nodeForces_->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
    nodeForces_->setItem(r, 2, new QTableWidgetItem(QStringLiteral("0")));
    refreshing_ = false;
    nodeForces_->setCurrentCell(r, 0);
    nodeForces_->editItem(nodeForces_->item(r, 0));
}

// Does nothing without a current row. The removal runs under refreshing_, and one explicit commit
// follows, so the project gets a single truss for the removed force.
void TrussPanel::removeNodeForce() {
    const int r = nodeForces_->currentRow();
    if (r < 0)
        return;
    refreshing_ = true;
    nodeForces_->removeRow(r);
    refreshing_ = false;
    commit();
}

// Merges several trussChanged and outcomesChanged signals arriving in the same event-loop turn
// into one redraw, through a zero-delay timer.
void TrussPanel::queueRedraw() {
    if (redrawQueued_)
        return;
    redrawQueued_ = true;
    QTimer::singleShot(0, this, &TrussPanel::redraw);
}

// The flag is cleared first, so a signal arriving during the redraw queues another. A member
// counts as designed when it has an outcome, and only written outcomes add their mass. The pass
// count and the mass appear only when every row is designed; otherwise the summary says the
// members are still being designed.
void TrussPanel::redraw() {
    redrawQueued_ = false;
    const truss::BuiltTruss* built = model_.truss();
    marks_.clear();
    if (!built) {
        scene_->clear();
        summary_->setText(QStringLiteral("Фермы в проекте нет."));
        return;
    }
    marks_ = trussMarks(model_);
    int designed = 0, passing = 0;
    double mass = 0;
    const int rows = std::min(model_.trussRows(), int(built->members.members.size()));
    for (int k = 0; k < rows; ++k) {
        const std::optional<batch::MemberOutcome>& o = model_.outcome(k);
        if (!o)
            continue;
        ++designed;
        passing += o->passes;
        if (o->written)
            mass += o->mass;
    }
    // The scene is redrawn with the new marks before the view fits to it, so the fit uses the new
    // drawing's bounds.
    truss::drawTruss(*scene_, built->outline, marks_);
    view_->fitDrawing();
    // Takes the largest vertical reaction by absolute value; reactions of 120 and −130 kN give
    // 130.
    double reaction = 0;
    for (const truss::Reaction& r : built->solution.reactions)
        reaction = std::max(reaction, std::abs(r.y));
    QString text =
        QStringLiteral("Узлов %1, стержней %2; наибольшая опорная реакция %3 кН, "
                       "наибольшее усилие в решетке %4 кН.")
            .arg(built->outline.nodes.size())
            .arg(rows)
            .arg(num::fixed(reaction, 0, 1), num::fixed(built->members.latticeForce, 0, 1));
    if (designed == rows && rows > 0)
        text += QStringLiteral(" Проходят %1 из %2, масса стали %3 кг.")
                    .arg(passing)
                    .arg(rows)
                    .arg(num::fixed(mass, 0, 1));
    else
        text += QStringLiteral(" Расчет стержней…");
    summary_->setText(text);
}

// A suffix of "svg", in any case, writes SVG with the title "Ферма". Any other suffix, or none,
// writes PNG. Each writer returns an empty string on success.
QString TrussPanel::exportDrawing(const QString& fileName) const {
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0)
        return truss::exportSvg(*scene_, fileName, QStringLiteral("Ферма"));
    return truss::exportPng(*scene_, fileName);
}

// Opens in the current directory with PNG as the default format. Cancelling, or accepting without
// a file, does nothing, and a write failure is shown modally.
void TrussPanel::exportAsked() {
    QFileDialog dialog(this, QStringLiteral("Чертеж фермы"), QDir::currentPath());
    dialog.setObjectName(QString::fromLatin1(kExportDialog));
    dialog.setNameFilters(
        {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // A name typed without its suffix takes that of the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("svg")) ? QStringLiteral("svg")
                                                                       : QStringLiteral("png"));
    });
    if (common::Modal::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    if (const QString error = exportDrawing(dialog.selectedFiles().constFirst()); !error.isEmpty())
        common::Modal::error(this, error);
}

} // namespace project
