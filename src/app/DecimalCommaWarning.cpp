/*
 * Builds the "Внимание!" window and runs the decimal-separator check that shows it.
 * checkDecimalSeparator reads the regional separator first, and only a comma leads to the window.
 * Once the modal window closes, the check itself calls endProgram, so the window's OK button does
 * no more than close it.
 */
#include "DecimalCommaWarning.h"

#include "app/DecimalCommaWarningNames.h"
#include "app/Startup.h"
#include "common/Modal.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace names = DecimalCommaWarningNames;

DecimalCommaWarning::DecimalCommaWarning(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Внимание!"));

    auto* layout = new QVBoxLayout(this);
    // Each text gets its own label, stacked in call order, so the numbered steps appear in
    // sequence under the opening sentence.
    auto addLabel = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        layout->addWidget(label);
        return label;
    };
    addLabel(QStringLiteral("В операционной системе в качестве разделителя целой и дробной \n"
                            "части числа установлена запятая. Для  нормальной  работы  прог-\n"
                            "раммы проделайте пожалуйста следующие действия:"));
    addLabel(QStringLiteral("1. Откройте панель управления "));
    addLabel(QStringLiteral("2. В панели управления запустите  \"Язык и стандарты\""));
    addLabel(QStringLiteral("3. В закладке \"Числа\" в качестве разделителя целой и дробной\n"
                            "    частей числа установите точку и нажмите клавишу <Ok>.\n"
                            "     \n"
                            "4. Запустите программу заново."));

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(names::kOkButton);
    // As the default button, OK is also pressed by Enter, which accepts the window just as a click
    // does.
    okButton_->setDefault(true);
    layout->addWidget(buttons);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

bool checkDecimalSeparator(QWidget* parent, DecimalCommaWarning* warning) {
    // A point or any other separator returns true at once, and no window is built.
    if (regionalDecimalSeparator() != QLatin1Char(','))
        return true;
    // own is constructed on every pass through here, even when a warning is passed in. It is shown
    // only when warning is null, and it is destroyed on return.
    DecimalCommaWarning own(parent);
    DecimalCommaWarning* shown = warning ? warning : &own;
    // Whichever way the window is closed (its OK button included), the
    // program ends: with a decimal comma no typed number would convert.
    common::Modal::exec(*shown);
    endProgram();
    return false;
}

} // namespace app
