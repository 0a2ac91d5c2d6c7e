/*
 * The dialog where the engineer types a member: its name, force, length, the two μ factors,
 * tension or compression, an optional lattice force and the calculation mode. The constructor
 * builds and wires the widgets. member() and latticeForce() read the fields back as text, and
 * showMember() and showMode() fill them in. OK and Далее both accept the dialog and differ only in
 * nextStep_, which records which of the two closed it. The mode radio buttons change nothing here;
 * they only emit signals for the dialog's owner.
 */
#include "MemberInputDialog.h"

#include "app/EffectiveLengthSketch.h"
#include "app/MemberInputDialogNames.h"
#include "app/TypedTextGuard.h"
#include "core/DesignState.h"
#include "tools/HelpEngine.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace app {

namespace names = MemberInputDialogNames;

namespace {

// A masked field. The masks "!99999.99" and "!9.999" have optional digits and
// a literal point, with the blank as placeholder ("0" is Qt's optional digit).
QLineEdit* maskedEdit(QWidget* parent, const char* name, const QString& mask, int maxLength,
                      const QString& text) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(mask);
    edit->setMaxLength(maxLength);
    edit->setText(text);
    edit->setFont(QFont(QStringLiteral("Monospace")));
    // The font is monospace, so every digit is as wide as '0'. For maxLength 8 the field is ten
    // digit widths plus 12 pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (maxLength + 2) +
                        12);
    return edit;
}

} // namespace

MemberInputDialog::MemberInputDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Ввод исходных данных"));
    auto* layout = new QVBoxLayout(this);

    // The mode, at the top.
    auto* modePanel = new QFrame(this);
    modePanel->setFrameShape(QFrame::StyledPanel);
    auto* modeLayout = new QHBoxLayout(modePanel);
    stepByStepModeButton_ = new QRadioButton(QStringLiteral("Ручной расчет"), modePanel);
    stepByStepModeButton_->setObjectName(names::kStepByStepMode);
    automaticModeButton_ = new QRadioButton(QStringLiteral("Автоматический расчет"), modePanel);
    automaticModeButton_->setObjectName(names::kAutomaticMode);
    // Step by step is checked when the dialog is built; showMode() moves the check later.
    stepByStepModeButton_->setChecked(true);
    modeLayout->addWidget(stepByStepModeButton_);
    modeLayout->addWidget(automaticModeButton_);
    modeLayout->addStretch();
    layout->addWidget(modePanel);

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("Название стержня - "), this), row, 0);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(names::kName);
    nameEdit_->setMaxLength(50);
    fields->addWidget(nameEdit_, row++, 1, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Продольная сила в Кн (по модулю)    - "), this),
                      row, 0);
    // Eight positions: five optional digits, the point and two optional digits. The blank after
    // ';' fills the empty ones, so the default "  500.0 " takes up all eight.
    forceEdit_ = maskedEdit(this, names::kForce, QStringLiteral("00000.00; "), 8,
                            QStringLiteral("  500.0 "));
    fields->addWidget(forceEdit_, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Геометрическая длина стержня в мм - "), this), row,
                      0);
    lengthEdit_ = maskedEdit(this, names::kLength, QStringLiteral("00000.00; "), 8,
                             QStringLiteral(" 3000.0 "));
    fields->addWidget(lengthEdit_, row++, 1);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);

    auto* middle = new QHBoxLayout;
    auto* muGroup = new QGroupBox(QStringLiteral(" Введите : "), this);
    auto* muLayout = new QGridLayout(muGroup);
    muLayout->addWidget(new QLabel(QStringLiteral("μ x - "), muGroup), 0, 0);
    // Five positions: one digit, the point and three digits, so "1.0  " ends in two blanks.
    muXEdit_ =
        maskedEdit(muGroup, names::kMuX, QStringLiteral("0.000; "), 5, QStringLiteral("1.0  "));
    muLayout->addWidget(muXEdit_, 0, 1);
    muLayout->addWidget(new QLabel(QStringLiteral("μ y - "), muGroup), 1, 0);
    muYEdit_ =
        maskedEdit(muGroup, names::kMuY, QStringLiteral("0.000; "), 5, QStringLiteral("1.0  "));
    muLayout->addWidget(muYEdit_, 1, 1);
    middle->addWidget(muGroup);

    auto* forceGroup = new QGroupBox(QStringLiteral(" Выберете: "), this);
    auto* forceLayout = new QVBoxLayout(forceGroup);
    tensionButton_ = new QRadioButton(QStringLiteral("Растяжение"), forceGroup);
    tensionButton_->setObjectName(names::kTension);
    compressionButton_ = new QRadioButton(QStringLiteral("Сжатие"), forceGroup);
    compressionButton_->setObjectName(names::kCompression);
    // A new dialog reads as tension until compression is chosen or showMember() says otherwise.
    tensionButton_->setChecked(true);
    forceLayout->addWidget(tensionButton_);
    forceLayout->addWidget(compressionButton_);
    middle->addWidget(forceGroup);
    middle->addStretch();
    layout->addLayout(middle);

    const QString latticeHint = QStringLiteral("      В стержнях ферм из уголков \n"
                                               "толщина фасонки определяется \n"
                                               "по усилию в опорном расскосе");
    auto* lattice = new QHBoxLayout;
    latticeForceGiven_ = new QCheckBox(
        QStringLiteral("Максимальное усилие в стержнях решетки, в кН (по модулю) - "), this);
    latticeForceGiven_->setObjectName(names::kLatticeForceGiven);
    latticeForceGiven_->setToolTip(latticeHint);
    latticeForceEdit_ = maskedEdit(this, names::kLatticeForce, QStringLiteral("00000.00; "), 8,
                                   QStringLiteral("  500.0 "));
    latticeForceEdit_->setToolTip(latticeHint);
    // The lattice field stays disabled until the check box is ticked; onLatticeForceToggled keeps
    // the two in step.
    latticeForceEdit_->setEnabled(false);
    lattice->addWidget(latticeForceGiven_);
    lattice->addWidget(latticeForceEdit_);
    lattice->addStretch();
    layout->addLayout(lattice);

    // What a field cannot hold is refused with a message, never cut short.
    const std::pair<QLineEdit*, QString> guarded[] = {
        {nameEdit_, QStringLiteral("Название стержня")},
        {forceEdit_, QStringLiteral("Продольная сила")},
        {lengthEdit_, QStringLiteral("Геометрическая длина стержня")},
        {muXEdit_, QStringLiteral("μ x")},
        {muYEdit_, QStringLiteral("μ y")},
        {latticeForceEdit_, QStringLiteral("Максимальное усилие в стержнях решетки")},
    };
    for (const auto& [edit, name] : guarded)
        new TypedTextGuard(edit, name);

    auto* note = new QGroupBox(QStringLiteral(" Примечание: "), this);
    auto* noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(new QLabel(
        QStringLiteral("Коэффициенты расчетной длины μ по условиям закрепления концов стержня:"),
        note));
    noteLayout->addWidget(new EffectiveLengthSketch(note));
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    // As the default button, OK also takes the Enter key in a field, so Enter closes the dialog
    // with nextStep_ false, never as Далее does.
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(names::kCancelButton);
    helpButton_ = new QPushButton(QStringLiteral("Справка"), this);
    helpButton_->setObjectName(names::kHelpButton);
    nextButton_ = new QPushButton(QStringLiteral("Далее..."), this);
    nextButton_->setObjectName(names::kNextButton);
    buttons->addStretch();
    for (QPushButton* b : {okButton_, cancelButton_, helpButton_, nextButton_})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(latticeForceGiven_, &QCheckBox::toggled, this,
            &MemberInputDialog::onLatticeForceToggled);
    connect(stepByStepModeButton_, &QRadioButton::clicked, this,
            &MemberInputDialog::onStepByStepMode);
    connect(automaticModeButton_, &QRadioButton::clicked, this,
            &MemberInputDialog::onAutomaticMode);
    connect(okButton_, &QPushButton::clicked, this, &MemberInputDialog::onOk);
    // Cancel leaves nextStep_ as it was; it only means something after an accepted exec.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // The Help button and F1 open the same topic.
    connect(helpButton_, &QPushButton::clicked, this,
            [this] { tools::HelpEngine::showTopic(this, names::kHelpContext); });
    connect(nextButton_, &QPushButton::clicked, this, &MemberInputDialog::onNext);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { tools::HelpEngine::showTopic(this, names::kHelpContext); });
}

// The name field has no mask, so it falls back to text(). A masked field returns its blanks and
// placeholders as well, for example "  500.0 " for the default force.
QString maskedText(const QLineEdit* edit) {
    // QLineEdit::text() drops the blanks of a masked field; displayText()
    // keeps them, as the field shows its text.
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

MemberInput MemberInputDialog::member() const {
    MemberInput m;
    // The name is the only unmasked field read here. The lattice force is not part of MemberInput;
    // latticeForce() reads it separately.
    m.name = nameEdit_->text();
    m.force = maskedText(forceEdit_);
    m.length = maskedText(lengthEdit_);
    m.muX = maskedText(muXEdit_);
    m.muY = maskedText(muYEdit_);
    m.tension = tensionChosen();
    return m;
}

// Fills the fields from stored values. The texts must fit their masks, as the caller's fixed
// decimals make them.
void MemberInputDialog::showMember(const MemberInput& member, const common::LatticeForce& lattice) {
    nameEdit_->setText(member.name);
    forceEdit_->setText(member.force);
    lengthEdit_->setText(member.length);
    muXEdit_->setText(member.muX);
    muYEdit_->setText(member.muY);
    (member.tension ? tensionButton_ : compressionButton_)->setChecked(true);
    latticeForceGiven_->setChecked(lattice.given);
    // When no lattice force is given, the field keeps whatever text it had before and is only
    // disabled.
    if (lattice.given)
        latticeForceEdit_->setText(lattice.text);
    // Set here as well as through the toggled signal, because setChecked() emits toggled only when
    // the check state changes. Without this line the field could stay enabled or disabled out of
    // step with the box.
    latticeForceEdit_->setEnabled(lattice.given);
}

bool MemberInputDialog::tensionChosen() const {
    return tensionButton_->isChecked();
}

// Returns the field text even when the box is unticked; the flag tells the caller whether the text
// counts.
common::LatticeForce MemberInputDialog::latticeForce() const {
    return {latticeForceGiven_->isChecked(), maskedText(latticeForceEdit_)};
}

// setChecked() does not emit clicked, so showing the mode never fires stepByStepChosen or
// automaticChosen back at the owner.
void MemberInputDialog::showMode(bool automatic) {
    (automatic ? automaticModeButton_ : stepByStepModeButton_)->setChecked(true);
}

void MemberInputDialog::onLatticeForceToggled() {
    latticeForceEdit_->setEnabled(latticeForceGiven_->isChecked());
}

// Every accept other than Далее, that is OK, Enter or a direct call, clears nextStep_, so a stale
// true from an earlier Далее cannot carry over.
void MemberInputDialog::accept() {
    nextStep_ = false;
    QDialog::accept();
}

void MemberInputDialog::onOk() {
    accept();
}

void MemberInputDialog::onNext() {
    // Calls the base accept() and not this class's accept(), which would clear the flag just set.
    nextStep_ = true;
    QDialog::accept();
}

// Connected to clicked, not toggled, so only a click by the user emits the signal.
void MemberInputDialog::onStepByStepMode() {
    emit stepByStepChosen();
}

void MemberInputDialog::onAutomaticMode() {
    emit automaticChosen();
}

void MemberInputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time the dialog is shown, focus goes to the name field, even when other fields were
    // edited last.
    nameEdit_->setFocus();
}

} // namespace app
