#include "MemberInputDialog.h"

#include "app/EffectiveLengthSketch.h"
#include "app/MemberInputDialogNames.h"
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
    HandBut3 = new QRadioButton(QStringLiteral("Ручной расчет"), modePanel);
    HandBut3->setObjectName(names::kStepByStepMode);
    AutoBut4 = new QRadioButton(QStringLiteral("Автоматический расчет"), modePanel);
    AutoBut4->setObjectName(names::kAutomaticMode);
    HandBut3->setChecked(true);
    modeLayout->addWidget(HandBut3);
    modeLayout->addWidget(AutoBut4);
    modeLayout->addStretch();
    layout->addWidget(modePanel);

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("Название стержня - "), this), row, 0);
    Nazvan = new QLineEdit(this);
    Nazvan->setObjectName(names::kName);
    Nazvan->setMaxLength(50);
    fields->addWidget(Nazvan, row++, 1, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Продольная сила в Кн (по модулю)    - "), this),
                      row, 0);
    Strange = maskedEdit(this, names::kForce, QStringLiteral("00000.00; "), 8,
                         QStringLiteral("  500.0 "));
    fields->addWidget(Strange, row++, 1);
    fields->addWidget(new QLabel(QStringLiteral("Геометрическая длина стержня в мм - "), this), row,
                      0);
    Lenght = maskedEdit(this, names::kLength, QStringLiteral("00000.00; "), 8,
                        QStringLiteral(" 3000.0 "));
    fields->addWidget(Lenght, row++, 1);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);

    auto* middle = new QHBoxLayout;
    auto* muGroup = new QGroupBox(QStringLiteral(" Введите : "), this);
    auto* muLayout = new QGridLayout(muGroup);
    muLayout->addWidget(new QLabel(QStringLiteral("μ x - "), muGroup), 0, 0);
    Mx = maskedEdit(muGroup, names::kMuX, QStringLiteral("0.000; "), 5, QStringLiteral("1.0  "));
    muLayout->addWidget(Mx, 0, 1);
    muLayout->addWidget(new QLabel(QStringLiteral("μ y - "), muGroup), 1, 0);
    My = maskedEdit(muGroup, names::kMuY, QStringLiteral("0.000; "), 5, QStringLiteral("1.0  "));
    muLayout->addWidget(My, 1, 1);
    middle->addWidget(muGroup);

    auto* forceGroup = new QGroupBox(QStringLiteral(" Выберете: "), this);
    auto* forceLayout = new QVBoxLayout(forceGroup);
    RadioButton1 = new QRadioButton(QStringLiteral("Растяжение"), forceGroup);
    RadioButton1->setObjectName(names::kTension);
    RadioButton2 = new QRadioButton(QStringLiteral("Сжатие"), forceGroup);
    RadioButton2->setObjectName(names::kCompression);
    RadioButton1->setChecked(true);
    forceLayout->addWidget(RadioButton1);
    forceLayout->addWidget(RadioButton2);
    middle->addWidget(forceGroup);
    middle->addStretch();
    layout->addLayout(middle);

    const QString latticeHint = QStringLiteral("      В стержнях ферм из уголков \n"
                                               "толщина фасонки определяется \n"
                                               "по усилию в опорном расскосе");
    auto* lattice = new QHBoxLayout;
    CheckBox1 = new QCheckBox(
        QStringLiteral("Максимальное усилие в стержнях решетки, в кН (по модулю) - "), this);
    CheckBox1->setObjectName(names::kLatticeForceGiven);
    CheckBox1->setToolTip(latticeHint);
    StrangeRas = maskedEdit(this, names::kLatticeForce, QStringLiteral("00000.00; "), 8,
                            QStringLiteral("  500.0 "));
    StrangeRas->setToolTip(latticeHint);
    StrangeRas->setEnabled(false);
    lattice->addWidget(CheckBox1);
    lattice->addWidget(StrangeRas);
    lattice->addStretch();
    layout->addLayout(lattice);

    auto* note = new QGroupBox(QStringLiteral(" Примечание: "), this);
    auto* noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(new QLabel(
        QStringLiteral("Коэффициенты расчетной длины μ по условиям закрепления концов стержня:"),
        note));
    noteLayout->addWidget(new EffectiveLengthSketch(note));
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(names::kOkButton);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(names::kCancelButton);
    BitBtn3 = new QPushButton(QStringLiteral("Справка"), this);
    BitBtn3->setObjectName(names::kHelpButton);
    BitBtn4 = new QPushButton(QStringLiteral("Далее..."), this);
    BitBtn4->setObjectName(names::kNextButton);
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(CheckBox1, &QCheckBox::toggled, this, &MemberInputDialog::onLatticeForceToggled);
    connect(HandBut3, &QRadioButton::clicked, this, &MemberInputDialog::onStepByStepMode);
    connect(AutoBut4, &QRadioButton::clicked, this, &MemberInputDialog::onAutomaticMode);
    connect(BitBtn1, &QPushButton::clicked, this, &MemberInputDialog::onOk);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { HelpEngine::showTopic(this, names::kHelpContext); });
    connect(BitBtn4, &QPushButton::clicked, this, &MemberInputDialog::onNext);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { HelpEngine::showTopic(this, names::kHelpContext); });
}

QString maskedText(const QLineEdit* edit) {
    // QLineEdit::text() drops the blanks of a masked field; displayText()
    // keeps them, as the field shows its text.
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

MemberInput MemberInputDialog::member() const {
    MemberInput m;
    m.name = Nazvan->text();
    m.force = maskedText(Strange);
    m.length = maskedText(Lenght);
    m.muX = maskedText(Mx);
    m.muY = maskedText(My);
    m.tension = tensionChosen();
    return m;
}

void MemberInputDialog::showMember(const MemberInput& member, const LatticeForce& lattice) {
    Nazvan->setText(member.name);
    Strange->setText(member.force);
    Lenght->setText(member.length);
    Mx->setText(member.muX);
    My->setText(member.muY);
    (member.tension ? RadioButton1 : RadioButton2)->setChecked(true);
    CheckBox1->setChecked(lattice.given);
    if (lattice.given)
        StrangeRas->setText(lattice.text);
    StrangeRas->setEnabled(lattice.given);
}

bool MemberInputDialog::tensionChosen() const {
    return RadioButton1->isChecked();
}

LatticeForce MemberInputDialog::latticeForce() const {
    return {CheckBox1->isChecked(), maskedText(StrangeRas)};
}

void MemberInputDialog::showMode(bool automatic) {
    (automatic ? AutoBut4 : HandBut3)->setChecked(true);
}

void MemberInputDialog::onLatticeForceToggled() {
    StrangeRas->setEnabled(CheckBox1->isChecked());
}

void MemberInputDialog::accept() {
    nextStep_ = false;
    QDialog::accept();
}

void MemberInputDialog::onOk() {
    accept();
}

void MemberInputDialog::onNext() {
    nextStep_ = true;
    QDialog::accept();
}

void MemberInputDialog::onStepByStepMode() {
    emit stepByStepChosen();
}

void MemberInputDialog::onAutomaticMode() {
    emit automaticChosen();
}

void MemberInputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Nazvan->setFocus();
}
