/*
 * Implements the calculator's state machine. display_ holds the text being typed or the last
 * result, accumulator_ and pendingOp_ hold the left operand and the operation waiting for its
 * right operand, and lastOp_ with lastOperand_ let a repeated "=" run again. Digits, the point and
 * CE start a new number through startEntry; operation and equals read the display back as a double
 * and hand it to calculate, which shows the result or fails. A failure resets everything and
 * leaves only its message, and operations, "=", backspace and "±" are ignored until a digit, the
 * point, C or CE.
 */
#include "CalculatorEngine.h"

#include "common/NumberFormat.h"
#include "common/TextToReal.h"

#include <cmath>

namespace tools {

namespace {

// Only digits are counted, so a minus sign or the decimal point does not use up the limit.
constexpr int kMaxDigits = 15; // what a double holds exactly

int digitCount(const QString& text) {
    int n = 0;
    for (const QChar c : text)
        n += c.isDigit() ? 1 : 0;
    return n;
}

// Subtract shows the Unicode minus sign, not the ASCII hyphen; these symbols appear only in the
// pending text.
QString symbol(CalculatorEngine::Op op) {
    switch (op) {
    case CalculatorEngine::Op::Add:
        return QStringLiteral("+");
    case CalculatorEngine::Op::Subtract:
        return QStringLiteral("−");
    case CalculatorEngine::Op::Multiply:
        return QStringLiteral("×");
    case CalculatorEngine::Op::Divide:
        return QStringLiteral("÷");
    case CalculatorEngine::Op::None:
        break;
    }
    return QString();
}

} // namespace

QString CalculatorEngine::divisionByZeroText() {
    return QStringLiteral("Деление на ноль невозможно");
}

QString CalculatorEngine::overflowText() {
    return QStringLiteral("Переполнение");
}

double CalculatorEngine::displayValue() const {
    double value = 0;
    common::tryTextToReal(display_, value); // the display always holds a number here
    return value;
}

void CalculatorEngine::show(double value) {
    // The comparison is also true for -0.0, and assigning 0 turns it into +0.
    if (value == 0)
        value = 0; // no "-0"
    display_ = num::general(value, 32);
}

void CalculatorEngine::fail(const QString& text) {
    // Clearing first drops the pending operation and the accumulator, so only the message is left
    // on the display.
    clear();
    display_ = text;
    error_ = true;
}

bool CalculatorEngine::calculate(Op op, double left, double right, double& result) {
    switch (op) {
    case Op::Add:
        result = left + right;
        break;
    case Op::Subtract:
        result = left - right;
        break;
    case Op::Multiply:
        result = left * right;
        break;
    case Op::Divide:
        // The test comes before the division, so both x / 0 and 0 / 0 give the message instead of
        // an infinity or a NaN.
        if (right == 0) {
            fail(divisionByZeroText());
            return false;
        }
        result = left / right;
        break;
    case Op::None:
        result = right;
        break;
    }
    // An infinite or NaN result, for example 1e308 × 10, is reported as overflow instead of being
    // shown.
    if (!std::isfinite(result)) {
        fail(overflowText());
        return false;
    }
    show(result);
    return true;
}

void CalculatorEngine::startEntry() {
    if (error_)
        clear();
    // The first digit after an operation or a result replaces the shown number with "0"; while
    // typing goes on, the display is kept.
    if (!entering_) {
        display_ = QStringLiteral("0");
        entering_ = true;
    }
    operandGiven_ = true;
}

void CalculatorEngine::digit(int d) {
    if (d < 0 || d > 9)
        return;
    startEntry();
    // Typing stops at 15 digits, but "0" and "-0" are exempt because the next digit replaces their
    // zero; for example "-0" followed by 5 gives "-5". "-0" can appear when backspace turns "-0.5"
    // into "-0".
    if (digitCount(display_) >= kMaxDigits && display_ != QLatin1String("0") &&
        display_ != QLatin1String("-0"))
        return;
    if (display_ == QLatin1String("0"))
        display_ = QString::number(d);
    else if (display_ == QLatin1String("-0"))
        display_ = QLatin1Char('-') + QString::number(d);
    else
        display_ += QString::number(d);
}

void CalculatorEngine::point() {
    startEntry();
    // A second point is ignored; a point typed right after an operation gives "0.".
    if (!display_.contains(QLatin1Char('.')))
        display_ += QLatin1Char('.');
}

void CalculatorEngine::operation(Op op) {
    if (error_ || op == Op::None)
        return;
    // With no pending operation, the shown number becomes the left operand. For "2 + 3 ×": at ×
    // the pending operation is Add and an operand was given, so 2 + 3 = 5 is shown and 5 becomes
    // the accumulator.
    if (pendingOp_ == Op::None) {
        accumulator_ = displayValue();
    } else if (operandGiven_) {
        double result = 0;
        // On failure, fail has already reset the engine, so returning keeps that state.
        if (!calculate(pendingOp_, accumulator_, displayValue(), result))
            return;
        accumulator_ = result;
    }
    // With no new number an operation key only replaces the pending one.
    pendingOp_ = op;
    entering_ = false;
    operandGiven_ = false;
}

void CalculatorEngine::equals() {
    if (error_)
        return;
    double result = 0;
    if (pendingOp_ != Op::None) {
        // "5 + =" adds the shown 5 again, as pocket calculators do.
        lastOp_ = pendingOp_;
        lastOperand_ = displayValue();
        pendingOp_ = Op::None;
        calculate(lastOp_, accumulator_, lastOperand_, result);
    } else if (lastOp_ != Op::None) {
        // A repeated "=" takes the shown result as the left operand.
        calculate(lastOp_, displayValue(), lastOperand_, result);
    }
    entering_ = false;
    operandGiven_ = false;
}

void CalculatorEngine::clear() {
    *this = CalculatorEngine();
}

void CalculatorEngine::clearEntry() {
    if (error_) {
        clear();
        return;
    }
    display_ = QStringLiteral("0");
    // CE keeps the pending operation and the accumulator; marking an operand as given makes the 0
    // count as the right operand.
    entering_ = true;
    operandGiven_ = true;
}

void CalculatorEngine::backspace() {
    // Only a number being typed can be edited, not a computed result.
    if (error_ || !entering_)
        return;
    display_.chop(1);
    // Chopping "-5" leaves "-", which is shown as "0".
    if (display_.isEmpty() || display_ == QLatin1String("-"))
        display_ = QStringLiteral("0");
}

void CalculatorEngine::negate() {
    if (error_)
        return;
    if (entering_) {
        // While typing, the sign is toggled in the text and "0" gets no sign; otherwise the shown
        // result is negated, and the operandGiven_ flag below makes it the new right operand.
        if (display_.startsWith(QLatin1Char('-')))
            display_.remove(0, 1);
        else if (display_ != QLatin1String("0"))
            display_.prepend(QLatin1Char('-'));
    } else {
        show(-displayValue());
    }
    operandGiven_ = true;
}

bool CalculatorEngine::key(QChar c) {
    // isDigit is also true for digits of other scripts; the ASCII check keeps the subtraction in
    // the range 0..9.
    if (c.isDigit() && c.unicode() < 128) {
        digit(c.unicode() - '0');
        return true;
    }
    switch (c.unicode()) {
    case '.':
    // A comma is also taken as the decimal point.
    case ',':
        point();
        return true;
    case '+':
        operation(Op::Add);
        return true;
    case '-':
        operation(Op::Subtract);
        return true;
    case '*':
        operation(Op::Multiply);
        return true;
    case '/':
        operation(Op::Divide);
        return true;
    case '=':
    case '\r':
    case '\n':
        equals();
        return true;
    default:
        return false;
    }
}

QString CalculatorEngine::pending() const {
    // The pending text is empty while an error is shown.
    if (pendingOp_ == Op::None || error_)
        return QString();
    return num::general(accumulator_, 32) + QLatin1Char(' ') + symbol(pendingOp_);
}

} // namespace tools
