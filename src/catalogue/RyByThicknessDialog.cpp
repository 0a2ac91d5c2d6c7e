/*
 * Builds the dialog that asks which thickness range of a steel applies. The constructor makes one
 * tab per graded steel from calc::steelThicknessRules, each with one radio button per thickness
 * range, and keeps the buttons in radios_ by tab and range. prepare sets the thickness line and
 * leaves only the steel's own tab visible. prepareRows sets the line, hides the grade tabs and
 * appends a temporary tab of caller-supplied rows. Both first drop any earlier rows tab, so at
 * most one exists at a time. After Продолжить, rangeChecked or checkedRow reports the choice.
 */
#include "RyByThicknessDialog.h"

#include "catalogue/RyByThicknessDialogNames.h"
#include "catalogue/SteelThickness.h"
#include "common/HelpKey.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalogue {

namespace names = RyByThicknessDialogNames;

RyByThicknessDialog::RyByThicknessDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Уточнение Ry  в зависимости от толщины стали"));
    HelpKey::bind(this, names::kHelpContext);
    // Left only through "Продолжить": no system menu, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    thicknessLine_ = new QLabel(this);
    thicknessLine_->setObjectName(names::kThicknessLine);
    gradeTabs_ = new QTabWidget(this);
    gradeTabs_->setObjectName(names::kGradeTabs);

    // Button numbers run on across tabs rather than restarting per grade: with 3 ranges on the
    // first tab and 2 on the second, the second tab's buttons are RadioButton4 and RadioButton5.
    int number = 1;
    const auto& rules = calc::steelThicknessRules();
    // Tab index equals rule index g. showGradeTab and rangeChecked both depend on this, and only
    // the first kSteelGradesWithTab rules get a tab.
    for (int g = 0; g < calc::kSteelGradesWithTab; ++g) {
        const calc::SteelThicknessRule& rule = rules[std::size_t(g)];
        auto* sheet = new QWidget;
        auto* box = new QGroupBox(QStringLiteral(" Выберете: "), sheet);
        auto* boxLayout = new QVBoxLayout(box);
        QVector<QRadioButton*> gradeRadios;
        for (int i = 0; i < int(rule.ranges.size()); ++i) {
            auto* button = new QRadioButton(rangeCaption(rule, i), box);
            button->setObjectName(names::rangeButton(number++));
            // The first range starts checked so each group has a selection. Radio buttons that
            // share the group box as parent are mutually exclusive in Qt.
            button->setChecked(i == 0);
            boxLayout->addWidget(button);
            gradeRadios << button;
        }
        boxLayout->addStretch();
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->addWidget(box);
        gradeTabs_->addTab(sheet, rule.tabCaption);
        // radios_[g] lines up with tab g, and radios_[g][i] with range i of rule g.
        radios_ << gradeRadios;
    }

    continueButton_ = new QPushButton(QStringLiteral("Продолжить"), this);
    continueButton_->setObjectName(names::kContinueButton);
    continueButton_->setCursor(Qt::PointingHandCursor);
    continueButton_->setDefault(true);
    // The one button accepts the dialog. The choice is read afterwards through rangeChecked or
    // checkedRow.
    connect(continueButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(thicknessLine_);
    layout->addWidget(gradeTabs_, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(continueButton_);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    resize(380, 230);
}

void RyByThicknessDialog::prepare(const QString& thicknessLine, const QString& steel) {
    // Removes a rows tab left by an earlier prepareRows, so only the grade tabs remain to be shown
    // or hidden.
    dropRowsTab();
    thicknessLine_->setText(thicknessLine);
    showGradeTab(steel);
}

void RyByThicknessDialog::prepareRows(const QString& thicknessLine, const QString& tabCaption,
                                      const QStringList& rangeCaptions) {
    dropRowsTab();
    thicknessLine_->setText(thicknessLine);
    showGradeTab(QString()); // no tab of table 51*
    // The rows tab is appended after all grade tabs, so the grade tabs keep indices 0 …
    // kSteelGradesWithTab − 1 that showGradeTab uses.
    rowsTab_ = new QWidget;
    auto* box = new QGroupBox(QStringLiteral(" Выберете: "), rowsTab_);
    auto* boxLayout = new QVBoxLayout(box);
    for (int i = 0; i < rangeCaptions.size(); ++i) {
        auto* button = new QRadioButton(rangeCaptions[i], box);
        // These buttons are numbered from 1 on each call, separately from the RadioButton
        // numbering of the grade tabs.
        button->setObjectName(names::sp16RowButton(i + 1));
        button->setChecked(i == 0);
        boxLayout->addWidget(button);
        rowRadios_ << button;
    }
    boxLayout->addStretch();
    auto* sheetLayout = new QVBoxLayout(rowsTab_);
    sheetLayout->addWidget(box);
    // addTab returns the new tab's index. Making it current puts the visible rows tab in front of
    // the hidden grade tabs.
    gradeTabs_->setCurrentIndex(gradeTabs_->addTab(rowsTab_, tabCaption));
}

// Returns the first checked button in order. It also returns -1 when rowRadios_ is empty, as after
// prepare has dropped the rows tab.
int RyByThicknessDialog::checkedRow() const {
    for (int i = 0; i < rowRadios_.size(); ++i)
        if (rowRadios_[i]->isChecked())
            return i;
    return -1;
}

// QTabWidget::removeTab does not delete the page, so the tab is deleted explicitly. Its radio
// buttons go with it, which is why rowRadios_ is cleared rather than left pointing at them.
void RyByThicknessDialog::dropRowsTab() {
    if (!rowsTab_)
        return;
    gradeTabs_->removeTab(gradeTabs_->indexOf(rowsTab_));
    delete rowsTab_;
    rowsTab_ = nullptr;
    rowRadios_.clear();
}

// The indices are not checked: grade must be below kSteelGradesWithTab and range below that rule's
// range count.
bool RyByThicknessDialog::rangeChecked(int grade, int range) const {
    return radios_[grade][range]->isChecked();
}

// Shows only the tab whose rule's steel equals `steel` and makes it current. A steel that matches
// no rule leaves every grade tab hidden.
void RyByThicknessDialog::showGradeTab(const QString& steel) {
    const auto& rules = calc::steelThicknessRules();
    for (int g = 0; g < calc::kSteelGradesWithTab; ++g) {
        const bool mine = rules[std::size_t(g)].steel == steel;
        gradeTabs_->setTabVisible(g, mine);
        if (mine)
            gradeTabs_->setCurrentIndex(g);
    }
}

} // namespace catalogue
