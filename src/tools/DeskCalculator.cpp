/*
 * Builds the calculator dialog on top of CalculatorEngine. A table of keys becomes a grid of
 * buttons, each calling one engine function, and after every button or handled key refresh copies
 * the engine's display and pending texts into the widgets. keyPressEvent maps Backspace, Delete,
 * F9 and Enter directly and passes other typed characters to the engine's key; anything the engine
 * refuses goes to QDialog, so Esc still closes. showDeskCalculator runs the dialog modally.
 */
#include "DeskCalculator.h"

#include "common/Modal.h"
#include "tools/DeskCalculatorNames.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools {

namespace names = DeskCalculatorNames;

namespace {

using Op = CalculatorEngine::Op;

// action is a plain function pointer; captureless lambdas and the templates below convert to it.
struct KeyDef {
    const char* caption; // UTF-8
    int row;
    int column;
    void (*action)(CalculatorEngine&);
};

// One instantiation per digit and per operation gives a separate function for each key, which fits
// the function pointer.
template <int D> void press(CalculatorEngine& e) {
    e.digit(D);
}
template <Op O> void operate(CalculatorEngine& e) {
    e.operation(O);
}

// The row and column fields place the keys in a grid of 5 rows by 4 columns.
const KeyDef kKeys[] = {
    {"←", 0, 0, [](CalculatorEngine& e) { e.backspace(); }},
    {"CE", 0, 1, [](CalculatorEngine& e) { e.clearEntry(); }},
    {"C", 0, 2, [](CalculatorEngine& e) { e.clear(); }},
    {"±", 0, 3, [](CalculatorEngine& e) { e.negate(); }},
    {"7", 1, 0, press<7>},
    {"8", 1, 1, press<8>},
    {"9", 1, 2, press<9>},
    {"÷", 1, 3, operate<Op::Divide>},
    {"4", 2, 0, press<4>},
    {"5", 2, 1, press<5>},
    {"6", 2, 2, press<6>},
    {"×", 2, 3, operate<Op::Multiply>},
    {"1", 3, 0, press<1>},
    {"2", 3, 1, press<2>},
    {"3", 3, 2, press<3>},
    {"−", 3, 3, operate<Op::Subtract>},
    {"0", 4, 0, press<0>},
    {".", 4, 1, [](CalculatorEngine& e) { e.point(); }},
    {"=", 4, 2, [](CalculatorEngine& e) { e.equals(); }},
    {"+", 4, 3, operate<Op::Add>},
};

} // namespace

DeskCalculator::DeskCalculator(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Калькулятор"));

    pending_ = new QLabel(this);
    pending_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pending_->setStyleSheet(QStringLiteral("color: gray;"));
    pending_->setMinimumHeight(pending_->fontMetrics().height());
    display_ = new QLineEdit(this);
    display_->setReadOnly(true);
    // Without focus, the display leaves all key presses to the dialog's keyPressEvent.
    display_->setFocusPolicy(Qt::NoFocus);
    display_->setAlignment(Qt::AlignRight);
    QFont big = display_->font();
    big.setPixelSize(22);
    display_->setFont(big);
    // The display is made wide enough for the longest message, the division-by-zero text, plus a
    // margin.
    display_->setMinimumWidth(
        display_->fontMetrics().horizontalAdvance(CalculatorEngine::divisionByZeroText()) + 16);

    auto* keys = new QGridLayout;
    keys->setSpacing(4);
    for (const KeyDef& k : kKeys)
        keys->addWidget(addButton(QString::fromUtf8(k.caption), k.action), k.row, k.column);

    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pending_);
    layout->addWidget(display_);
    layout->addLayout(keys);
    layout->addLayout(closeRow);
    // The size is fixed only after every widget has been added, so the hint covers the whole
    // layout.
    setFixedSize(sizeHint());
    // The first refresh shows "0" and an empty pending line.
    refresh();
}

QPushButton* DeskCalculator::addButton(const QString& caption, void (*action)(CalculatorEngine&)) {
    auto* b = new QPushButton(caption, this);
    b->setFocusPolicy(Qt::NoFocus); // the keyboard goes to the calculator
    b->setAutoDefault(false);
    b->setMinimumSize(44, 32);
    // The action is captured by value; the button is a child of the dialog, so the lambda never
    // outlives this.
    connect(b, &QPushButton::clicked, this, [this, action] {
        action(engine_);
        refresh();
    });
    return b;
}

QString DeskCalculator::displayText() const {
    return display_->text();
}

QString DeskCalculator::pendingText() const {
    return pending_->text();
}

void DeskCalculator::refresh() {
    display_->setText(engine_.display());
    pending_->setText(engine_.pending());
}

void DeskCalculator::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        engine_.backspace();
        break;
    case Qt::Key_Delete:
        engine_.clearEntry();
        break;
    case Qt::Key_F9:
        engine_.negate();
        break;
    // Enter is handled here, so it evaluates the expression instead of being passed to QDialog.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        engine_.equals();
        break;
    default: {
        const QString text = event->text();
        // Keys whose text is not exactly one character, such as bare modifiers with empty text, go
        // straight to QDialog.
        if (text.size() != 1 || !engine_.key(text.front())) {
            QDialog::keyPressEvent(event); // Esc closes
            return;
        }
    }
    }
    refresh();
}

void showDeskCalculator(QWidget* parent) {
    DeskCalculator calculator(parent);
    common::Modal::exec(calculator);
}

} // namespace tools
