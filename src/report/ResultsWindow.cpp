/*
 * Builds and runs the modal results dialog: a member panel with the section sketch, a checks
 * panel, a local-checks group and a column of buttons. showMember puts a ResultTexts into the
 * labels and stores the report lines and the force kind. onSave later writes these through
 * MemberReport for the member read from member_. Each closing button records a CloseAction before
 * done(), so the caller reads closeAction() after exec returns, and Esc goes the same way as
 * Отмена. Saving, allowSave and startNewProject switch the save, view and table buttons on and off
 * between them.
 */
#include "ResultsWindow.h"

#include "catalogue/SectionSketch.h"
#include "common/HelpKey.h"
#include "common/Modal.h"
#include "core/MemberWorkflow.h"
#include "report/ReportFiles.h"
#include "report/ResultsWindowNames.h"
#include "report/TextViewer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace names = ResultsWindowNames;

namespace {

// Creates a label owned by parent, with an object name, so the control can be found by the form's
// name.
QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// An italic copy of the label's own font, for the Greek and symbol signs.
QLabel* greek(QWidget* parent, const char* name, const QString& letter) {
    QLabel* l = label(parent, name, letter);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

// Changes only the text colour, on a copy of the label's palette that is then set back on it.
void colour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// A row of labels that read as one line.
QHBoxLayout* line(std::initializer_list<QWidget*> parts) {
    auto* row = new QHBoxLayout;
    // No spacing, so the parts read as one run of text; the final stretch keeps them at the left.
    row->setSpacing(0);
    for (QWidget* w : parts)
        row->addWidget(w);
    row->addStretch();
    return row;
}

} // namespace

ResultsWindow::ResultsWindow(const core::MemberWorkflow& member, QWidget* parent)
    : QDialog(parent), member_(member) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Результаты подбора сечения стержня:"));
    HelpKey::bind(this, names::kHelpContext);
    // Left only through its buttons: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(names::kMemberPanel);
    memberNameLabel_ = label(panel1, names::kMemberName);
    forceKindLabel_ = label(panel1, names::kForceKind);
    forceLabel_ = label(panel1, names::kForce);
    lengthLabel_ = label(panel1, names::kLength);
    auto* group1 = new QGroupBox(QStringLiteral(" Расчетные длины:  "), panel1);
    group1->setObjectName(names::kLengthsGroup);
    muXSign_ = greek(group1, names::kMuXSign, QStringLiteral("μ"));
    muYSign_ = greek(group1, names::kMuYSign, QStringLiteral("μ"));
    muXLabel_ = label(group1, names::kMuX);
    muYLabel_ = label(group1, names::kMuY);
    lxLabel_ = label(group1, names::kLx);
    lyLabel_ = label(group1, names::kLy);
    auto* g1 = new QGridLayout(group1);
    g1->addLayout(line({muXSign_, muXLabel_}), 0, 0);
    g1->addLayout(line({lxLabel_}), 0, 1);
    g1->addLayout(line({muYSign_, muYLabel_}), 1, 0);
    g1->addLayout(line({lyLabel_}), 1, 1);
    steelLabel_ = label(panel1, names::kSteel);
    auto* label12 = label(panel1, names::kGammaNCaption,
                          QStringLiteral("Коэффициент надежности по назначению "));
    auto* label13 =
        label(panel1, names::kGammaCCaption, QStringLiteral("Коэффициент условий работы "));
    gammaNSign_ = greek(panel1, names::kGammaNSign, QStringLiteral("γ"));
    gammaCSign_ = greek(panel1, names::kGammaCSign, QStringLiteral("γ"));
    gammaNLabel_ = label(panel1, names::kGammaN);
    gammaCLabel_ = label(panel1, names::kGammaC);
    phiSign_ = greek(panel1, names::kPhiSign, QStringLiteral("φ"));
    phiLabel_ = label(panel1, names::kPhi);
    sectionLabel_ = label(panel1, names::kSection);
    sectionLabel_->setWordWrap(true);
    auto* group2 = new QGroupBox(QStringLiteral(" Геометрические характеристики сечения "), panel1);
    group2->setObjectName(names::kGeometryGroup);
    areaLabel_ = label(group2, names::kArea);
    auto* label21 = label(group2, names::kAreaUnit, QStringLiteral(" см"));
    auto* label22 = label(group2, names::kAreaUnitPower, QStringLiteral("2"));
    // The power of cm² is a separate label at 70 % of the font size, aligned to the top to sit as
    // a superscript.
    QFont small = label22->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    label22->setFont(small);
    label22->setAlignment(Qt::AlignTop);
    radiiLabel_ = label(group2, names::kRadii);
    auto* g2 = new QVBoxLayout(group2);
    g2->addLayout(line({areaLabel_, label21, label22}));
    g2->addWidget(radiiLabel_);

    // Sketches of the nine section types on one spot.
    auto* sketches = new QStackedLayout;
    // With StackAll the layout does not hide the widgets that are not current, so which sketch
    // shows is set only by their own visibility. All start hidden, and showMember makes at most
    // one visible.
    sketches->setStackingMode(QStackedLayout::StackAll);
    // Slot 0 is left empty so the section type number indexes the array directly.
    sketches_[0] = nullptr;
    for (int t = 1; t <= 9; ++t) {
        // The optional is dereferenced without a check, so each number from 1 to 9 must name a
        // section type.
        const core::SectionType type = *core::sectionTypeOfNumber(t);
        sketches_[t] = new catalogue::SectionSketch(catalogue::sketchForSectionType(type), panel1);
        sketches_[t]->setObjectName(names::sketch(type));
        sketches_[t]->setFixedSize(100, 100);
        sketches_[t]->hide();
        sketches->addWidget(sketches_[t]);
    }

    auto* top = new QGridLayout;
    auto* texts = new QVBoxLayout;
    // The four member lines stack at the left of the top row, with the sketch spot at its right.
    for (QLabel* l : {memberNameLabel_, forceKindLabel_, forceLabel_, lengthLabel_})
        texts->addWidget(l);
    top->addLayout(texts, 0, 0);
    top->addLayout(sketches, 0, 1, Qt::AlignRight | Qt::AlignTop);
    auto* p1 = new QVBoxLayout(panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->addLayout(top);
    p1->addWidget(group1);
    p1->addWidget(steelLabel_);
    p1->addLayout(line({label12, gammaNSign_, gammaNLabel_}));
    p1->addLayout(line({label13, gammaCSign_, gammaCLabel_}));
    p1->addWidget(sectionLabel_);
    p1->addWidget(group2);

    auto* panel3 = new QGroupBox(this);
    panel3->setObjectName(names::kChecksPanel);
    checkKindLabel_ = label(panel3, names::kCheckKind);
    QFont bold = checkKindLabel_->font();
    bold.setBold(true);
    checkKindLabel_->setFont(bold);
    sigmaSign_ = greek(panel3, names::kSigmaSign, QStringLiteral("σ "));
    stressLabel_ = label(panel3, names::kStress);
    gammaCProductSign_ = greek(panel3, names::kGammaCProductSign, QStringLiteral(" · γ"));
    ryGammaCLabel_ = label(panel3, names::kRyGammaC);
    underStressLabel_ = label(panel3, names::kUnderStress);
    overStressLabel_ = label(panel3, names::kOverStress);
    colour(underStressLabel_, QColor(0, 128, 128));
    colour(overStressLabel_, Qt::red);
    auto* verdictSpot =
        new QStackedLayout; // underStressLabel_ and overStressLabel_ at the same place
    // Both verdict labels are visible at one spot; only one of them carries text after showMember,
    // since the texts fill either the under-stress or the over-stress line.
    verdictSpot->setStackingMode(QStackedLayout::StackAll);
    verdictSpot->addWidget(underStressLabel_);
    verdictSpot->addWidget(overStressLabel_);
    lambdaSign_ = greek(panel3, names::kLambdaSign, QStringLiteral("λ"));
    lambdaMaxLabel_ = label(panel3, names::kLambdaMax);
    lambdaLimitSign_ = greek(panel3, names::kLambdaLimitSign, QStringLiteral("  λ"));
    lambdaLimitLabel_ = label(panel3, names::kLambdaLimit);
    notAllowedLabel_ =
        label(panel3, names::kNotAllowed, QStringLiteral("    - это недопустимо!    "));
    colour(notAllowedLabel_, Qt::red);
    notAllowedLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    notAllowedLabel_->setAlignment(Qt::AlignCenter);
    // Hidden until showMember finds the slenderness over its limit.
    notAllowedLabel_->hide();
    auto* p3 = new QVBoxLayout(panel3);
    p3->addWidget(checkKindLabel_);
    p3->addLayout(line({phiSign_, phiLabel_}));
    p3->addLayout(line({sigmaSign_, stressLabel_, gammaCProductSign_, ryGammaCLabel_}));
    p3->addLayout(verdictSpot);
    p3->addLayout(line(
        {lambdaSign_, lambdaMaxLabel_, lambdaLimitSign_, lambdaLimitLabel_, notAllowedLabel_}));

    // The local checks of the section, below the checks.
    localGroup_ = new QGroupBox(this);
    localGroup_->setObjectName(names::kLocalGroup);
    localCheckLabel_ = label(localGroup_, names::kLocalCheck);
    localCheckLabel_->setWordWrap(true);
    localVerdictLabel_ = label(localGroup_, names::kLocalVerdict);
    fillerPlatesLabel_ = label(localGroup_, names::kFillerPlates);
    fillerPlatesLabel_->setWordWrap(true);
    auto* local = new QVBoxLayout(localGroup_);
    local->addWidget(localCheckLabel_);
    local->addWidget(localVerdictLabel_);
    local->addWidget(fillerPlatesLabel_);

    startOverButton_ = new QPushButton(QStringLiteral("&Сначала"), this);
    startOverButton_->setObjectName(names::kStartOverButton);
    startOverButton_->setToolTip(QStringLiteral("Начать новый расчет"));
    continueButton_ = new QPushButton(QStringLiteral("Продолжить"), this);
    continueButton_->setObjectName(names::kContinueButton);
    continueButton_->setToolTip(QStringLiteral("Продолжить расчет"));
    continueButton_->setDefault(true); // Enter
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(names::kCancelButton);
    auto* group3 = new QGroupBox(QStringLiteral(" Перерасчет "), this);
    group3->setObjectName(names::kRecalculationGroup);
    QPalette red = group3->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    // The palette set on the group gives its title the red text colour.
    group3->setPalette(red);
    sectionTypesButton_ = new QToolButton(group3);
    sectionTypesButton_->setObjectName(names::kSectionTypesButton);
    sectionTypesButton_->setToolTip(QStringLiteral("Переход к окну выбора типов сечений"));
    // The icon is the sketch of equal angles in a T, drawn at the button's 40 × 40 icon size.
    sectionTypesButton_->setIcon(
        QIcon(catalogue::sectionPixmap(catalogue::SketchKind::EqualAnglesT, QSize(40, 40))));
    sectionTypesButton_->setIconSize(QSize(40, 40));
    auto* g3 = new QHBoxLayout(group3);
    g3->addWidget(sectionTypesButton_, 0, Qt::AlignCenter);
    auto* group4 = new QGroupBox(QStringLiteral(" Отчет : "), this);
    group4->setObjectName(names::kReportGroup);
    saveButton_ = new QPushButton(QStringLiteral("Сохранить..."), group4);
    saveButton_->setObjectName(names::kSaveButton);
    saveButton_->setToolTip(QStringLiteral("Записать результаты текущего расчета"));
    viewButton_ = new QPushButton(QStringLiteral("Просмотр"), group4);
    viewButton_->setObjectName(names::kViewButton);
    viewButton_->setToolTip(
        QStringLiteral("Просмотр, редактирование и печать результатов текущего расчета"));
    tableButton_ = new QPushButton(QStringLiteral("Таблица"), group4);
    tableButton_->setObjectName(names::kTableButton);
    tableButton_->setToolTip(
        QStringLiteral("Просмотр и редактирование \n    отчета в виде таблицы"));
    auto* g4 = new QVBoxLayout(group4);
    for (QPushButton* b : {saveButton_, viewButton_, tableButton_}) {
        // Not auto-default, so a focused report button does not take Enter away from Продолжить.
        b->setAutoDefault(false);
        g4->addWidget(b);
    }
    // The same for Сначала and Отмена.
    for (QPushButton* b : {startOverButton_, cancelButton_})
        b->setAutoDefault(false);

    auto* panel4 = new QVBoxLayout;
    panel4->addWidget(startOverButton_);
    panel4->addWidget(continueButton_);
    panel4->addWidget(cancelButton_);
    panel4->addWidget(group3);
    panel4->addWidget(group4);
    panel4->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(panel1);
    left->addWidget(panel3);
    left->addWidget(localGroup_);
    auto* root = new QHBoxLayout(this);
    // Stretch 1 gives the left column all extra width; the button column keeps its own.
    root->addLayout(left, 1);
    root->addLayout(panel4);

    connect(startOverButton_, &QPushButton::clicked, this, &ResultsWindow::onStartOver);
    connect(continueButton_, &QPushButton::clicked, this, &ResultsWindow::onContinue);
    connect(cancelButton_, &QPushButton::clicked, this, &ResultsWindow::onCancel);
    connect(sectionTypesButton_, &QToolButton::clicked, this, &ResultsWindow::onSectionTypes);
    connect(saveButton_, &QPushButton::clicked, this, &ResultsWindow::onSave);
    connect(viewButton_, &QPushButton::clicked, this, &ResultsWindow::onView);
    connect(tableButton_, &QPushButton::clicked, this, &ResultsWindow::onTable);
    resize(640, 560);
}

void ResultsWindow::showMember(bool compression, const std::optional<ResultTexts>& texts,
                               QStringList reportLines) {
    compression_ = compression;
    // The lines, like compression_, are kept for onSave, which writes them later.
    report_.setLines(std::move(reportLines));
    // The second line as the report writes it ("Стержень сжат" / "растянут").
    const QString& forceKindLine = report_.lines()[4];
    if (texts) {
        const ResultTexts& t = *texts;
        // Only the sketch whose number matches the section type is shown; every other is hidden.
        for (int type = 1; type <= 9; ++type)
            sketches_[type]->setVisible(type == core::sectionTypeNumber(t.sectionType));
        clearResults();
        memberNameLabel_->setText(t.label1);
        forceKindLabel_->setText(t.label2);
        forceLabel_->setText(t.label3);
        lengthLabel_->setText(t.label4);
        muXLabel_->setText(t.label5);
        muYLabel_->setText(t.label6);
        lxLabel_->setText(t.label9);
        lyLabel_->setText(t.label10);
        steelLabel_->setText(t.label11);
        gammaNLabel_->setText(t.label16);
        gammaCLabel_->setText(t.label17);
        sectionLabel_->setText(t.label18);
        areaLabel_->setText(t.label19);
        radiiLabel_->setText(t.label20);
        checkKindLabel_->setText(t.label25);
        // The φ sign follows the force kind; in tension label33 is empty, so phiLabel_ shows
        // nothing either.
        phiSign_->setVisible(t.compression);
        phiLabel_->setText(t.label33);
        stressLabel_->setText(t.label24);
        ryGammaCLabel_->setText(t.label35);
        overStressLabel_->setText(t.label27);
        underStressLabel_->setText(t.label26);
        lambdaMaxLabel_->setText(t.label28);
        notAllowedLabel_->setVisible(t.overSlenderness);
        lambdaLimitLabel_->setText(t.label31);
        localGroup_->setTitle(t.localTitle);
        localCheckLabel_->setText(t.localCheck);
        localVerdictLabel_->setText(t.localVerdict);
        // The verdict is hidden when empty, as in tension or when the section is not in the
        // catalogue; the filler plates below are hidden the same way.
        localVerdictLabel_->setVisible(!t.localVerdict.isEmpty());
        // Red for a failed local check; otherwise teal, as for under-stress.
        colour(localVerdictLabel_, t.localFails ? QColor(Qt::red) : QColor(0, 128, 128));
        fillerPlatesLabel_->setText(t.fillerPlates);
        fillerPlatesLabel_->setVisible(!t.fillerPlates.isEmpty());
    }
    // Set after the texts, and also when none are given, so the force kind always shows the
    // report's wording rather than label2.
    forceKindLabel_->setText(forceKindLine);
}

void ResultsWindow::allowSave() {
    saveButton_->setEnabled(true);
}

// Only disables; onSave enables them again after the first save that creates files.
void ResultsWindow::startNewProject() {
    viewButton_->setEnabled(false);
    tableButton_->setEnabled(false);
}

// Only the value labels are cleared; the sign labels, captions and the not-allowed mark keep their
// fixed text.
void ResultsWindow::clearResults() {
    for (QLabel* l : {memberNameLabel_,  forceKindLabel_,  forceLabel_,        lengthLabel_,
                      muXLabel_,         muYLabel_,        lxLabel_,           lyLabel_,
                      steelLabel_,       gammaNLabel_,     gammaCLabel_,       sectionLabel_,
                      areaLabel_,        radiiLabel_,      stressLabel_,       checkKindLabel_,
                      underStressLabel_, overStressLabel_, lambdaMaxLabel_,    lambdaLimitLabel_,
                      phiLabel_,         localCheckLabel_, localVerdictLabel_, fillerPlatesLabel_})
        l->clear();
}

// Declining the question leaves the window open and closeAction_ unchanged.
void ResultsWindow::onStartOver() {
    if (!common::Modal::ask(this,
                            QStringLiteral("Вы уверены, что хотите начать расчет сначала? "
                                           "Результаты расчета при этом будут записаны в новый "
                                           "файл.")))
        return;
    closeAction_ = CloseAction::NewProject;
    done(QDialog::Rejected);
}

void ResultsWindow::onContinue() {
    closeAction_ = CloseAction::NextMember;
    // The dialog result is ResultYes; the step that opened the window reads closeAction() instead.
    done(ResultYes);
}

void ResultsWindow::onCancel() {
    closeAction_ = CloseAction::Nothing;
    done(QDialog::Rejected);
}

// Without this override Esc would close the dialog with closeAction_ left at its last value;
// routing it through onCancel records Nothing.
void ResultsWindow::reject() {
    onCancel();
}

void ResultsWindow::onSectionTypes() {
    closeAction_ = CloseAction::SectionTypes;
    // Closed with ResultNo, distinct from both ResultYes and Rejected.
    done(ResultNo);
}

void ResultsWindow::onSave() {
    // appendReport is read at the click, not when the member was shown.
    const bool appends = member_.appendReport;
    const bool createsFiles = !appends;
    const common::WriteResult r = report_.save(member_.state, compression_, appends);
    if (!r.ok()) {
        // The rest of the save is skipped; the button stays enabled so that
        // the save can be repeated once the cause is removed.
        common::Modal::error(this, r.error);
        return;
    }
    // Stays disabled after a successful save until allowSave is called.
    saveButton_->setEnabled(false);
    // Only a save that creates new files enables Просмотр and Таблица, which startNewProject
    // disabled; an appending save leaves them as they are.
    if (createsFiles) {
        viewButton_->setEnabled(true);
        tableButton_->setEnabled(true);
    }
}

void ResultsWindow::onView() {
    // Opens the report file named in the member's state; onTable does the same with the table
    // file.
    TextViewer::open(this, member_.state.reportFileName.str());
}

void ResultsWindow::onTable() {
    TextViewer::open(this, member_.state.tableFileName);
}

} // namespace report
