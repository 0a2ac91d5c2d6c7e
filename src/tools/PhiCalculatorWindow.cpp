/*
 * Builds a dialog that computes the buckling coefficient φ or the coefficient φe from typed
 * values, without touching any design data. buildControls creates the controls and wires every
 * list change, the compute button and each field's focus loss to recompute. FormCreate then fixes
 * the design code and runs the first computation unless the creation check refuses. recompute
 * first applies enableForMode, then parses the mode's fields into the working members and calls Fi
 * or Fie, which show the value through showResult. A parse error or an undefined φ leaves the
 * previous result on screen, and Fi_ keeps the last accepted φ.
 */
#include "PhiCalculatorWindow.h"

#include "calc/Phi.h"
#include "calc/RodCalc.h"
#include "common/Modal.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "tools/HelpEngine.h"
#include "tools/PhiCalculatorWindowNames.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tools {

namespace names = PhiCalculatorWindowNames;

namespace {

enum Mode { ModeFi = 0, ModeFieSolid = 1, ModeFieLattice = 2 };
// The items of the code list, in the order of the design codes (designCode).
enum Code { CodeSNiP = 0, CodeSP = 1, CodeSP16 = 2 };

// The φ formula of SNiP II-23-81* for λ̄ > 4.5, 332/(λ̄²(51 − λ̄)), has its pole
// at λ̄ = 51 and exceeds 1 just below it.
constexpr double kSnipPole = 51.0;

// Makes a masked edit whose width fits the mask's characters before ';' plus three spare digits
// and 12 pixels of margin. For "000.00; " the ';' sits at index 6, so the width is that of nine
// zeros plus 12.
QLineEdit* maskedEdit(const QString& mask, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setInputMask(mask);
    edit->setText(text);
    edit->setAlignment(Qt::AlignLeft);
    const int chars = int(mask.indexOf(QLatin1Char(';')));
    edit->setFixedWidth(
        edit->fontMetrics().horizontalAdvance(QString(chars + 3, QLatin1Char('0'))) + 12);
    return edit;
}

} // namespace

PhiCalculatorWindow::PhiCalculatorWindow(QWidget* parent,
                                         const std::function<bool()>& creationCheck)
    : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Коэффициент Fi (Fie)"));
    buildControls();
    FormCreate(creationCheck);
}

void PhiCalculatorWindow::buildControls() {
    modeBox_ = new QComboBox(this);
    modeBox_->setObjectName(names::kMode);
    modeBox_->addItems({QStringLiteral("Коэффициент продольного изгиба Fi"),
                        QStringLiteral("Fie для сплошных стержней"),
                        QStringLiteral("Fie для сквозных стержней")});
    designCodeBox_ = new QComboBox(this);
    designCodeBox_->setObjectName(names::kDesignCode);
    designCodeBox_->addItems({QStringLiteral("СНиП II-23-81*"), QStringLiteral("СП 53-102-2004"),
                              QStringLiteral("СП 16.13330.2017")});

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    curveCaption_ = new QLabel(QStringLiteral("Тип \nсечения"), panel);
    curveCaption_->setObjectName(names::kCurveCaption);
    curveBox_ = new QComboBox(panel);
    curveBox_->setObjectName(names::kCurve);
    curveBox_->addItems({QStringLiteral("1 (Круг, ГСП)"),
                         QStringLiteral("2 (Квадрат, Двутавр, крест, сварная коробка)"),
                         QStringLiteral("3 (Тавр, Тавр из 2 уг, швеллер)")});
    // Each list grows to its longest item, so the long section-type names are not cut off.
    for (QComboBox* list : {modeBox_, designCodeBox_, curveBox_})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The masks keep the old edit fields' shape: optional digits, a literal
    // point, blanks where nothing is typed.
    slendernessCaption_ = new QLabel(QStringLiteral("λ = "), panel);
    slendernessCaption_->setObjectName(names::kSlendernessCaption);
    // The mask blank is a space, so displayText returns spaces in place of untyped positions.
    slendernessEdit_ = maskedEdit(QStringLiteral("000.00; "), QStringLiteral("60 ."), panel);
    slendernessEdit_->setObjectName(names::kSlenderness);
    ryCaption_ = new QLabel(QStringLiteral("Ry = "), panel);
    ryCaption_->setObjectName(names::kRyCaption);
    ryEdit_ = maskedEdit(QStringLiteral("000; "), QStringLiteral("240"), panel);
    ryEdit_->setObjectName(names::kRy);
    ryUnitLabel_ = new QLabel(QStringLiteral("МПа"), panel);
    ryUnitLabel_->setObjectName(names::kRyUnit);
    // The conditional slenderness λ̄ of tables 74 and 75.
    conditionalSlendernessCaption_ = new QLabel(QStringLiteral("λ̄"), panel);
    conditionalSlendernessCaption_->setObjectName(names::kConditionalSlendernessCaption);
    conditionalSlendernessSign_ = new QLabel(QStringLiteral(" = "), panel);
    conditionalSlendernessSign_->setObjectName(names::kConditionalSlendernessSign);
    conditionalSlendernessEdit_ =
        maskedEdit(QStringLiteral("00.000; "), QStringLiteral(" 2.5"), panel);
    conditionalSlendernessEdit_->setObjectName(names::kConditionalSlenderness);
    eccentricityCaption_ = new QLabel(QStringLiteral("mef = "), panel);
    eccentricityCaption_->setObjectName(names::kEccentricityCaption);
    eccentricityEdit_ = maskedEdit(QStringLiteral("000.000; "), QStringLiteral(" 10."), panel);
    eccentricityEdit_->setObjectName(names::kEccentricity);

    resultCaption_ = new QLabel(QStringLiteral("φ = "), panel);
    resultCaption_->setObjectName(names::kResultCaption);
    QFont labelFont = resultCaption_->font();
    labelFont.setBold(true);
    labelFont.setPixelSize(19);
    resultCaption_->setFont(labelFont);
    resultCaption_->setStyleSheet(QStringLiteral("color: red;"));
    resultLabel_ = new QLabel(panel);
    resultLabel_->setObjectName(names::kResult);
    QFont resultFont(QStringLiteral("Arial"));
    resultFont.setStyleHint(QFont::SansSerif);
    resultFont.setPixelSize(19);
    resultLabel_->setFont(resultFont);
    resultLabel_->setStyleSheet(QStringLiteral("color: red;"));
    resultLabel_->setMinimumWidth(
        resultLabel_->fontMetrics().horizontalAdvance(QStringLiteral("0.00000")));
    auto* shadow = new QGraphicsDropShadowEffect(resultLabel_);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(128, 128, 128));
    resultLabel_->setGraphicsEffect(shadow);

    computeButton_ = new QPushButton(QStringLiteral(" Расчет"), panel);
    computeButton_->setObjectName(names::kComputeButton);
    // With okButton_ not auto-default, Enter in any field triggers the compute button rather than
    // closing the dialog.
    computeButton_->setDefault(true); // Enter recomputes
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    okButton_->setAutoDefault(false);

    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(4);
    grid->addWidget(curveCaption_, 0, 0, 1, 2);
    grid->addWidget(curveBox_, 0, 2, 1, 5);
    grid->addWidget(slendernessCaption_, 1, 0, Qt::AlignRight);
    grid->addWidget(slendernessEdit_, 1, 1);
    auto* lambdaBar = new QHBoxLayout;
    lambdaBar->setSpacing(0);
    lambdaBar->addStretch();
    lambdaBar->addWidget(conditionalSlendernessCaption_);
    lambdaBar->addWidget(conditionalSlendernessSign_);
    grid->addLayout(lambdaBar, 1, 4);
    grid->addWidget(conditionalSlendernessEdit_, 1, 5);
    grid->addWidget(ryCaption_, 2, 0, Qt::AlignRight);
    grid->addWidget(ryEdit_, 2, 1);
    grid->addWidget(ryUnitLabel_, 2, 2);
    grid->addWidget(eccentricityCaption_, 2, 4, Qt::AlignRight);
    grid->addWidget(eccentricityEdit_, 2, 5);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(6, 1);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(resultCaption_);
    resultRow->addWidget(resultLabel_);
    resultRow->addStretch();
    resultRow->addWidget(computeButton_);
    grid->addLayout(resultRow, 3, 0, 1, 7);

    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeBox_);
    layout->addWidget(designCodeBox_);
    layout->addWidget(panel);
    layout->addLayout(okRow);
    // The dialog cannot be resized and is never smaller than 302 by 255 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(302, 255)));

    connect(modeBox_, &QComboBox::currentIndexChanged, this, &PhiCalculatorWindow::recompute);
    connect(designCodeBox_, &QComboBox::currentIndexChanged, this, &PhiCalculatorWindow::recompute);
    connect(curveBox_, &QComboBox::currentIndexChanged, this, &PhiCalculatorWindow::recompute);
    connect(computeButton_, &QPushButton::clicked, this, &PhiCalculatorWindow::recompute);
    connect(okButton_, &QPushButton::clicked, this, &PhiCalculatorWindow::onOk);
    // modeBox_ is left out here: its changes already recompute through currentIndexChanged.
    for (QWidget* w :
         std::initializer_list<QWidget*>{slendernessEdit_, ryEdit_, conditionalSlendernessEdit_,
                                         eccentricityEdit_, designCodeBox_, curveBox_})
        w->installEventFilter(this);

    // F1 opens this dialog's own help topic instead of the caller's.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { HelpEngine::showTopic(this, names::kHelpContext); });
}

// The design code is set with its signals blocked, so this selection alone does not start a
// computation before the creation check has run.
void PhiCalculatorWindow::FormCreate(const std::function<bool()>& creationCheck) {
    {
        const QSignalBlocker quiet(designCodeBox_);
        designCodeBox_->setCurrentIndex(CodeSNiP);
    }
    // A refused check sets the flag and returns before recompute, so no result is shown and the
    // mode's enabling rules are not yet applied.
    if (creationCheck && !creationCheck()) {
        creationRefused_ = true;
        return;
    }
    recompute();
}

bool PhiCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a field for another control recomputes. Losing the focus to a
    // message box, another window or a list's pop-up is not leaving it: a box
    // shown by the recomputation itself must not start another one.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            recompute();
    }
    // The event is passed on unchanged, so the field still receives its focus-out after the
    // recomputation.
    return QDialog::eventFilter(watched, event);
}

// Enables the φ inputs (λ, Ry, design code) in φ mode and the φe inputs (m_ef, λ̄) in both φe
// modes; each control belongs to exactly one side.
void PhiCalculatorWindow::enableForMode(int mode) {
    const bool fi = mode == ModeFi;
    if (!fi) {
        // φe is tabulated by SNiP II-23-81* only.
        const QSignalBlocker quiet(designCodeBox_);
        designCodeBox_->setCurrentIndex(CodeSNiP);
    }
    designCodeBox_->setEnabled(fi);
    // The buckling curve is an input of both SP codes.
    curveBox_->setEnabled(fi && designCodeBox_->currentIndex() != CodeSNiP);
    for (QWidget* w : std::initializer_list<QWidget*>{slendernessEdit_, ryCaption_, ryEdit_,
                                                      slendernessCaption_, ryUnitLabel_})
        w->setEnabled(fi);
    for (QWidget* w : std::initializer_list<QWidget*>{
             eccentricityEdit_, conditionalSlendernessEdit_, eccentricityCaption_,
             conditionalSlendernessCaption_, conditionalSlendernessSign_})
        w->setEnabled(!fi);
}

void PhiCalculatorWindow::recompute() {
    const int mode = modeBox_->currentIndex();
    // The enabling rules come first, so that a field the mode does not use can
    // never block the mode's own calculation.
    enableForMode(mode);
    // Values are stored in the members before the calculation, so a field that parsed successfully
    // keeps its new value even if a later field in the same branch throws.
    try {
        if (mode == ModeFi) {
            Ry_ = common::textToReal(ryEdit_->displayText());
            Landa_ = common::textToReal(calc::DelProbel(slendernessEdit_->displayText()));
            Fi();
        } else {
            Mef_ = common::textToReal(calc::DelProbel(eccentricityEdit_->displayText()));
            LanX_ = common::textToReal(calc::DelProbel(conditionalSlendernessEdit_->displayText()));
            // Mode index 1 selects the solid-bar table and index 2 the lattice-bar table.
            Fie(mode == ModeFieSolid ? calc::FieSolid : calc::FieLattice);
        }
    } catch (const common::ConversionError& e) {
        // The throw happens before showResult, so the label and Fi_ keep their earlier values.
        common::Modal::error(this, e.message()); // the previous result stays
    }
}

bool PhiCalculatorWindow::Fi() {
    const double lambdaBar = calc::conditionalSlenderness(Ry_, Landa_, calc::kSteelE);
    // The negated comparison also rejects a NaN λ̄, not only zero or negative values of λ or Ry.
    if (!(lambdaBar > 0)) {
        common::Modal::inform(this,
                              QStringLiteral("Коэффициент φ не определен: гибкость λ и расчетное "
                                             "сопротивление Ry должны быть больше нуля.\n"
                                             "Прежний результат сохранен."));
        return false;
    }
    // fi starts as the previous result, so any case that yields no new value falls back to it.
    double fi = Fi_;
    if (designCodeBox_->currentIndex() == CodeSNiP) {
        // At λ̄ ≥ 51, Fi_SNiP is never called; fi keeps the old value, and the check below rejects
        // the case anyway because it requires λ̄ < 51.
        if (lambdaBar < kSnipPole)
            fi = calc::Fi_SNiP(Ry_, Landa_, calc::kSteelE).value_or(fi);
        // Even a value from Fi_SNiP is rejected unless it lies in (0, 1]; an empty optional
        // becomes the previous φ and is checked the same way.
        if (!(lambdaBar < kSnipPole && fi > 0 && fi <= 1)) {
            common::Modal::inform(
                this, QStringLiteral("Коэффициент φ по СНиП II-23-81* не определен: при условной "
                                     "гибкости λ̄ = %1 формула норм для λ̄ > 4.5 дает значение "
                                     "вне пределов от 0 до 1 (при λ̄ = 51 она теряет смысл).\n"
                                     "Уменьшите гибкость λ или Ry. Прежний результат сохранен.")
                          .arg(num::fixed(lambdaBar, 0, 2)));
            return false;
        }
    } else if (designCodeBox_->currentIndex() == CodeSP16) {
        // List index 0 stands for buckling curve 1, hence the +1 for both SP functions.
        fi = calc::Fi_SP16(curveBox_->currentIndex() + 1, Ry_, Landa_, calc::kSteelE);
    } else {
        fi = calc::Fi_SP(curveBox_->currentIndex() + 1, Ry_, Landa_, calc::kSteelE);
    }
    // Fi_ is updated only on success, and it is the fallback for the next SNiP computation.
    Fi_ = fi;
    showResult(Fi_);
    return true;
}

void PhiCalculatorWindow::Fie(int kind) {
    // φe is displayed but not stored; Fi_ still holds the last φ.
    showResult(calc::Fie_Calc(kind, Mef_, LanX_));
}

void PhiCalculatorWindow::showResult(double value) {
    resultLabel_->setText(num::fixed(value, 6, 4));
}

void PhiCalculatorWindow::onOk() {
    accept();
}

} // namespace tools
