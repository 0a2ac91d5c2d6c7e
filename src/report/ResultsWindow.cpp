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

namespace names = ResultsWindowNames;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* greek(QWidget* parent, const char* name, const QString& letter) {
    QLabel* l = label(parent, name, letter);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

void colour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// A row of labels that read as one line.
QHBoxLayout* line(std::initializer_list<QWidget*> parts) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (QWidget* w : parts)
        row->addWidget(w);
    row->addStretch();
    return row;
}

} // namespace

ResultsWindow::ResultsWindow(const MemberWorkflow& member, QWidget* parent)
    : QDialog(parent), member_(member) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Результаты подбора сечения стержня:"));
    HelpKey::bind(this, names::kHelpContext);
    // Left only through its buttons: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(names::kMemberPanel);
    Label1 = label(panel1, names::kMemberName);
    Label2 = label(panel1, names::kForceKind);
    Label3 = label(panel1, names::kForce);
    Label4 = label(panel1, names::kLength);
    auto* group1 = new QGroupBox(QStringLiteral(" Расчетные длины:  "), panel1);
    group1->setObjectName(names::kLengthsGroup);
    Label7 = greek(group1, names::kMuXSign, QStringLiteral("μ"));
    Label8 = greek(group1, names::kMuYSign, QStringLiteral("μ"));
    Label5 = label(group1, names::kMuX);
    Label6 = label(group1, names::kMuY);
    Label9 = label(group1, names::kLx);
    Label10 = label(group1, names::kLy);
    auto* g1 = new QGridLayout(group1);
    g1->addLayout(line({Label7, Label5}), 0, 0);
    g1->addLayout(line({Label9}), 0, 1);
    g1->addLayout(line({Label8, Label6}), 1, 0);
    g1->addLayout(line({Label10}), 1, 1);
    Label11 = label(panel1, names::kSteel);
    auto* label12 = label(panel1, names::kGammaNCaption,
                          QStringLiteral("Коэффициент надежности по назначению "));
    auto* label13 =
        label(panel1, names::kGammaCCaption, QStringLiteral("Коэффициент условий работы "));
    Label14 = greek(panel1, names::kGammaNSign, QStringLiteral("γ"));
    Label15 = greek(panel1, names::kGammaCSign, QStringLiteral("γ"));
    Label16 = label(panel1, names::kGammaN);
    Label17 = label(panel1, names::kGammaC);
    Label32 = greek(panel1, names::kPhiSign, QStringLiteral("φ"));
    Label33 = label(panel1, names::kPhi);
    Label18 = label(panel1, names::kSection);
    Label18->setWordWrap(true);
    auto* group2 = new QGroupBox(QStringLiteral(" Геометрические характеристики сечения "), panel1);
    group2->setObjectName(names::kGeometryGroup);
    Label19 = label(group2, names::kArea);
    auto* label21 = label(group2, names::kAreaUnit, QStringLiteral(" см"));
    auto* label22 = label(group2, names::kAreaUnitPower, QStringLiteral("2"));
    QFont small = label22->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    label22->setFont(small);
    label22->setAlignment(Qt::AlignTop);
    Label20 = label(group2, names::kRadii);
    auto* g2 = new QVBoxLayout(group2);
    g2->addLayout(line({Label19, label21, label22}));
    g2->addWidget(Label20);

    // Sketches of the nine section types on one spot.
    auto* sketches = new QStackedLayout;
    sketches->setStackingMode(QStackedLayout::StackAll);
    Image[0] = nullptr;
    for (int t = 1; t <= 9; ++t) {
        Image[t] = new SectionSketch(sketchForSechType(t), panel1);
        Image[t]->setObjectName(names::sketch(t));
        Image[t]->setFixedSize(100, 100);
        Image[t]->hide();
        sketches->addWidget(Image[t]);
    }

    auto* top = new QGridLayout;
    auto* texts = new QVBoxLayout;
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        texts->addWidget(l);
    top->addLayout(texts, 0, 0);
    top->addLayout(sketches, 0, 1, Qt::AlignRight | Qt::AlignTop);
    auto* p1 = new QVBoxLayout(panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->addLayout(top);
    p1->addWidget(group1);
    p1->addWidget(Label11);
    p1->addLayout(line({label12, Label14, Label16}));
    p1->addLayout(line({label13, Label15, Label17}));
    p1->addWidget(Label18);
    p1->addWidget(group2);

    auto* panel3 = new QGroupBox(this);
    panel3->setObjectName(names::kChecksPanel);
    Label25 = label(panel3, names::kCheckKind);
    QFont bold = Label25->font();
    bold.setBold(true);
    Label25->setFont(bold);
    Label23 = greek(panel3, names::kSigmaSign, QStringLiteral("σ "));
    Label24 = label(panel3, names::kStress);
    Label34 = greek(panel3, names::kGammaCProductSign, QStringLiteral(" · γ"));
    Label35 = label(panel3, names::kRyGammaC);
    Label26 = label(panel3, names::kUnderStress);
    Label27 = label(panel3, names::kOverStress);
    colour(Label26, QColor(0, 128, 128));
    colour(Label27, Qt::red);
    auto* verdictSpot = new QStackedLayout; // Label26 and Label27 at the same place
    verdictSpot->setStackingMode(QStackedLayout::StackAll);
    verdictSpot->addWidget(Label26);
    verdictSpot->addWidget(Label27);
    Label29 = greek(panel3, names::kLambdaSign, QStringLiteral("λ"));
    Label28 = label(panel3, names::kLambdaMax);
    Label30 = greek(panel3, names::kLambdaLimitSign, QStringLiteral("  λ"));
    Label31 = label(panel3, names::kLambdaLimit);
    StaticText1 = label(panel3, names::kNotAllowed, QStringLiteral("    - это недопустимо!    "));
    colour(StaticText1, Qt::red);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->hide();
    auto* p3 = new QVBoxLayout(panel3);
    p3->addWidget(Label25);
    p3->addLayout(line({Label32, Label33}));
    p3->addLayout(line({Label23, Label24, Label34, Label35}));
    p3->addLayout(verdictSpot);
    p3->addLayout(line({Label29, Label28, Label30, Label31, StaticText1}));

    // The local checks of the section, below the checks.
    LocalGroup = new QGroupBox(this);
    LocalGroup->setObjectName(names::kLocalGroup);
    LocalCheckLabel = label(LocalGroup, names::kLocalCheck);
    LocalCheckLabel->setWordWrap(true);
    LocalVerdictLabel = label(LocalGroup, names::kLocalVerdict);
    FillerPlatesLabel = label(LocalGroup, names::kFillerPlates);
    FillerPlatesLabel->setWordWrap(true);
    auto* local = new QVBoxLayout(LocalGroup);
    local->addWidget(LocalCheckLabel);
    local->addWidget(LocalVerdictLabel);
    local->addWidget(FillerPlatesLabel);

    BitBtn3 = new QPushButton(QStringLiteral("&Сначала"), this);
    BitBtn3->setObjectName(names::kStartOverButton);
    BitBtn3->setToolTip(QStringLiteral("Начать новый расчет"));
    BitBtn1 = new QPushButton(QStringLiteral("Продолжить"), this);
    BitBtn1->setObjectName(names::kContinueButton);
    BitBtn1->setToolTip(QStringLiteral("Продолжить расчет"));
    BitBtn1->setDefault(true); // Enter
    BitBtn4 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn4->setObjectName(names::kCancelButton);
    auto* group3 = new QGroupBox(QStringLiteral(" Перерасчет "), this);
    group3->setObjectName(names::kRecalculationGroup);
    QPalette red = group3->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    group3->setPalette(red);
    BitBtn2 = new QToolButton(group3);
    BitBtn2->setObjectName(names::kSectionTypesButton);
    BitBtn2->setToolTip(QStringLiteral("Переход к окну выбора типов сечений"));
    BitBtn2->setIcon(QIcon(sectionPixmap(SketchKind::EqualAnglesT, QSize(40, 40))));
    BitBtn2->setIconSize(QSize(40, 40));
    auto* g3 = new QHBoxLayout(group3);
    g3->addWidget(BitBtn2, 0, Qt::AlignCenter);
    auto* group4 = new QGroupBox(QStringLiteral(" Отчет : "), this);
    group4->setObjectName(names::kReportGroup);
    SaveButton = new QPushButton(QStringLiteral("Сохранить..."), group4);
    SaveButton->setObjectName(names::kSaveButton);
    SaveButton->setToolTip(QStringLiteral("Записать результаты текущего расчета"));
    SpeedButton1 = new QPushButton(QStringLiteral("Просмотр"), group4);
    SpeedButton1->setObjectName(names::kViewButton);
    SpeedButton1->setToolTip(
        QStringLiteral("Просмотр, редактирование и печать результатов текущего расчета"));
    BitTab = new QPushButton(QStringLiteral("Таблица"), group4);
    BitTab->setObjectName(names::kTableButton);
    BitTab->setToolTip(QStringLiteral("Просмотр и редактирование \n    отчета в виде таблицы"));
    auto* g4 = new QVBoxLayout(group4);
    for (QPushButton* b : {SaveButton, SpeedButton1, BitTab}) {
        b->setAutoDefault(false);
        g4->addWidget(b);
    }
    for (QPushButton* b : {BitBtn3, BitBtn4})
        b->setAutoDefault(false);

    auto* panel4 = new QVBoxLayout;
    panel4->addWidget(BitBtn3);
    panel4->addWidget(BitBtn1);
    panel4->addWidget(BitBtn4);
    panel4->addWidget(group3);
    panel4->addWidget(group4);
    panel4->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(panel1);
    left->addWidget(panel3);
    left->addWidget(LocalGroup);
    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 1);
    root->addLayout(panel4);

    connect(BitBtn3, &QPushButton::clicked, this, &ResultsWindow::onStartOver);
    connect(BitBtn1, &QPushButton::clicked, this, &ResultsWindow::onContinue);
    connect(BitBtn4, &QPushButton::clicked, this, &ResultsWindow::onCancel);
    connect(BitBtn2, &QToolButton::clicked, this, &ResultsWindow::onSectionTypes);
    connect(SaveButton, &QPushButton::clicked, this, &ResultsWindow::onSave);
    connect(SpeedButton1, &QPushButton::clicked, this, &ResultsWindow::onView);
    connect(BitTab, &QPushButton::clicked, this, &ResultsWindow::onTable);
    resize(640, 560);
}

void ResultsWindow::showMember(bool compression, const std::optional<ResultTexts>& texts,
                               QStringList reportLines) {
    compression_ = compression;
    report_.setLines(std::move(reportLines));
    // The second line as the report writes it ("Стержень сжат" / "растянут").
    const QString& forceKindLine = report_.lines()[4];
    if (texts) {
        const ResultTexts& t = *texts;
        for (int type = 1; type <= 9; ++type)
            Image[type]->setVisible(type == t.sechType);
        clearResults();
        Label1->setText(t.label1);
        Label2->setText(t.label2);
        Label3->setText(t.label3);
        Label4->setText(t.label4);
        Label5->setText(t.label5);
        Label6->setText(t.label6);
        Label9->setText(t.label9);
        Label10->setText(t.label10);
        Label11->setText(t.label11);
        Label16->setText(t.label16);
        Label17->setText(t.label17);
        Label18->setText(t.label18);
        Label19->setText(t.label19);
        Label20->setText(t.label20);
        Label25->setText(t.label25);
        Label32->setVisible(t.compression);
        Label33->setText(t.label33);
        Label24->setText(t.label24);
        Label35->setText(t.label35);
        Label27->setText(t.label27);
        Label26->setText(t.label26);
        Label28->setText(t.label28);
        StaticText1->setVisible(t.overSlenderness);
        Label31->setText(t.label31);
        LocalGroup->setTitle(t.localTitle);
        LocalCheckLabel->setText(t.localCheck);
        LocalVerdictLabel->setText(t.localVerdict);
        LocalVerdictLabel->setVisible(!t.localVerdict.isEmpty());
        colour(LocalVerdictLabel, t.localFails ? QColor(Qt::red) : QColor(0, 128, 128));
        FillerPlatesLabel->setText(t.fillerPlates);
        FillerPlatesLabel->setVisible(!t.fillerPlates.isEmpty());
    }
    Label2->setText(forceKindLine);
}

void ResultsWindow::allowSave() {
    SaveButton->setEnabled(true);
}

void ResultsWindow::startNewProject() {
    SpeedButton1->setEnabled(false);
    BitTab->setEnabled(false);
}

void ResultsWindow::clearResults() {
    for (QLabel* l : {Label1,
                      Label2,
                      Label3,
                      Label4,
                      Label5,
                      Label6,
                      Label9,
                      Label10,
                      Label11,
                      Label16,
                      Label17,
                      Label18,
                      Label19,
                      Label20,
                      Label24,
                      Label25,
                      Label26,
                      Label27,
                      Label28,
                      Label31,
                      Label33,
                      LocalCheckLabel,
                      LocalVerdictLabel,
                      FillerPlatesLabel})
        l->clear();
}

void ResultsWindow::onStartOver() {
    if (!Modal::ask(this, QStringLiteral("Вы уверены, что хотите начать расчет сначала? "
                                         "Результаты расчета при этом будут записаны в новый "
                                         "файл.")))
        return;
    closeAction_ = CloseAction::NewProject;
    done(QDialog::Rejected);
}

void ResultsWindow::onContinue() {
    closeAction_ = CloseAction::NextMember;
    done(ResultYes);
}

void ResultsWindow::onCancel() {
    closeAction_ = CloseAction::Nothing;
    done(QDialog::Rejected);
}

void ResultsWindow::reject() {
    onCancel();
}

void ResultsWindow::onSectionTypes() {
    closeAction_ = CloseAction::SectionTypes;
    done(ResultNo);
}

void ResultsWindow::onSave() {
    const bool appends = member_.appendReport;
    const bool createsFiles = !appends;
    const WriteResult r = report_.save(member_.state, compression_, appends);
    if (!r.ok()) {
        // The rest of the save is skipped; the button stays enabled so that
        // the save can be repeated once the cause is removed.
        Modal::error(this, r.error);
        return;
    }
    SaveButton->setEnabled(false);
    if (createsFiles) {
        SpeedButton1->setEnabled(true);
        BitTab->setEnabled(true);
    }
}

void ResultsWindow::onView() {
    TextViewer::open(this, member_.state.reportFileName.str());
}

void ResultsWindow::onTable() {
    TextViewer::open(this, member_.state.tableFileName);
}
