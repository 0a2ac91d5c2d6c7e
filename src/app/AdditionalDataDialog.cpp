/*
 * Builds the five-tab dialog where the user picks γn, γc, the steel grade or a typed Ry, and the
 * compression and tension slenderness limits; values() reads the picks back and showValues() sets
 * them. buildTab turns each declarative TabTable into a tab and appends every radio button, paired
 * with the value it stands for, to a member vector. The later lookups scan those vectors by index.
 * code_ and stepByStep_ decide which runs are visible: the SNiP runs or the SP 16 runs.
 * setDesignCode swaps the runs, rewrites the texts through showCodeTexts, refills the steel grid
 * and carries the checked grade across. The grade buttons and the grid rows are cross-linked, so
 * checking either one selects the other.
 */
#include "AdditionalDataDialog.h"

#include "app/AdditionalDataDialogNames.h"
#include "app/MemberInputDialog.h"
#include "app/ReferenceTexts.h"
#include "app/SteelOfCode.h"
#include "calc/GammaNSp16.h"
#include "calc/MemosSp16.h"
#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "calc/SteelTable.h"
#include "core/DesignState.h"
#include "tools/HelpEngine.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace names = AdditionalDataDialogNames;

namespace {

// Creates a radio button owned by parent, gives it an object name from a Latin-1 string and
// appends it to layout, so buttons appear in the order they are created.
QRadioButton* radio(QWidget* parent, QLayout* layout, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

// A read-only reference memo on a light background, with both scroll bars.
QPlainTextEdit* memo(QWidget* parent, const QString& text) {
    auto* m = new QPlainTextEdit(parent);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The TypeWriter style hint makes Qt fall back to a fixed-width font when no family named
    // "Monospace" exists. Together with NoWrap, this keeps the columns of the reference texts
    // lined up.
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    m->setFont(font);
    QPalette pal = m->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE8));
    pal.setColor(QPalette::Text, Qt::black);
    m->setPalette(pal);
    m->setPlainText(text);
    return m;
}

// A bold, word-wrapped label, so a long heading naming a code and its table wraps instead of
// widening the tab.
QLabel* heading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// The "Другое..." choice of a group: its spin edit is enabled only while it is chosen.
void linkSpinToChoice(QRadioButton* choice, QWidget* spin) {
    // The initial state is set here because toggled fires only on later changes.
    spin->setEnabled(choice->isChecked());
    QObject::connect(choice, &QRadioButton::toggled, spin, &QWidget::setEnabled);
}

// An emptied limit-slenderness spin edit is set back to 120.
void restoreEmptiedTo120(QSpinBox* spin) {
    // Reaches the spin box's inner line edit, because QSpinBox itself reports no change while its
    // text is cleared; if no edit is found, nothing is connected.
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    if (!edit)
        return;
    // When the text is cleared, the value and the text are both forced to 120. The setText
    // re-emits textChanged with "120", which is non-empty and returns at once, so this does not
    // recurse.
    QObject::connect(edit, &QLineEdit::textChanged, spin, [spin, edit](const QString& text) {
        if (!text.trimmed().isEmpty())
            return;
        spin->setValue(120);
        edit->setText(QStringLiteral("120"));
    });
}

// A radio button of a tab: its object name, its caption and the value it
// stands for; hidden ones belong to another code's tables.
struct ChoiceRow {
    QString name;
    QString caption;
    double value = 0; // a grade of SP 16 looks its Ry up when read
    QString toolTip = {};
};

// A run of buttons that go together, in the order shown, and the list that
// keeps them.
struct ChoiceRun {
    std::vector<ChoiceRow> rows;
    // The member vector that buildTab appends (button, value) pairs to, in row order; every run
    // needs one, because it is dereferenced without a check. Since each vector receives one run, a
    // pair's index equals its row's index.
    std::vector<std::pair<QRadioButton*, double>>* into = nullptr;
    bool hidden = false; // shown under another code only
};

// The typed-in choice of a group ("Другое...", "Ry = ...") and its spin edit.
struct TypedRow {
    // Latin-1 object names of the choice button and of its spin edit.
    const char* choiceName;
    QString caption;
    const char* spinName;
    double minimum;
    double maximum;
    double value;
    // Selects QDoubleSpinBox when true and QSpinBox otherwise; for the integer box, minimum,
    // maximum and value are truncated to int.
    bool fractional = false; // two decimals, steps of 0.01
    // Attaches restoreEmptiedTo120, so clearing the integer spin edit snaps it back to 120.
    bool emptiedBackTo120 = false;
};

// The steels "20" and "16Г2АФ" in steelChoices() order, for the automatic mode only.
constexpr std::size_t kSteel20Choice = 8;
// These indexes also address steelButtons_, because that vector is filled from the first run of
// the steel tab in steelChoices() order; they drive the tool tips and setExtraSteelsEnabled.
constexpr std::size_t kSteel16G2AFChoice = 9;

// One tab: a bold heading, optionally something under it, then the group of
// buttons on the left and whatever explains them on the right.
struct TabTable {
    QString heading;
    QString groupTitle;
    QString groupToolTip;
    std::vector<ChoiceRun> runs;
    std::optional<TypedRow> typed = {};
    // Both are indexes into the vector kept by the run checkedRun, so the default of 0 and 0
    // checks the first button of the first run.
    std::size_t checkedRun = 0; // the button checked at first: its run and row
    std::size_t checkedRow = 0;
    // Called between the heading and the button row so a tab can insert extra widgets there;
    // beside has no such check and must always be set.
    std::function<void(QWidget* tab, QVBoxLayout* layout)> underHeading = {};
    std::function<QWidget*(QWidget* tab)> beside = {};
};

// The widgets a built tab hands back so buildTabs can keep them as members; typedChoice and
// typedSpin stay null when the table has no typed row.
struct BuiltTab {
    QWidget* tab = nullptr;
    QLabel* heading = nullptr;
    QGroupBox* group = nullptr;
    QRadioButton* typedChoice = nullptr;
    QAbstractSpinBox* typedSpin = nullptr;
};

BuiltTab buildTab(const TabTable& t) {
    BuiltTab built;
    // Created without a parent; it becomes owned by tabs_ once the constructor adds it as a page.
    built.tab = new QWidget;
    auto* layout = new QVBoxLayout(built.tab);
    built.heading = heading(built.tab, t.heading);
    layout->addWidget(built.heading);
    if (t.underHeading)
        t.underHeading(built.tab, layout);

    auto* row = new QHBoxLayout;
    built.group = new QGroupBox(t.groupTitle, built.tab);
    built.group->setToolTip(t.groupToolTip);
    auto* g = new QVBoxLayout(built.group);
    for (const ChoiceRun& run : t.runs)
        for (const ChoiceRow& r : run.rows) {
            // Created with an empty name, then renamed, because row names are QStrings rather than
            // Latin-1 literals.
            QRadioButton* b = radio(built.group, g, "", r.caption);
            b->setObjectName(r.name);
            if (!r.toolTip.isEmpty())
                b->setToolTip(r.toolTip);
            // Hidden buttons still join the group's auto-exclusive set, so checking one of them
            // unchecks a visible button and the reverse.
            if (run.hidden)
                b->setHidden(true);
            run.into->emplace_back(b, r.value);
        }
    if (t.typed) {
        const TypedRow& typed = *t.typed;
        built.typedChoice = radio(built.group, g, typed.choiceName, typed.caption);
        if (typed.fractional) {
            auto* spin = new QDoubleSpinBox(built.group);
            spin->setObjectName(QString::fromLatin1(typed.spinName));
            spin->setRange(typed.minimum, typed.maximum);
            spin->setSingleStep(0.01);
            spin->setDecimals(2);
            spin->setValue(typed.value);
            built.typedSpin = spin;
        } else {
            auto* spin = new QSpinBox(built.group);
            spin->setObjectName(QString::fromLatin1(typed.spinName));
            // An integer range such as 120 … 400 or 200 … 400 comes from the table's doubles by
            // truncation.
            spin->setRange(int(typed.minimum), int(typed.maximum));
            spin->setValue(int(typed.value));
            if (typed.emptiedBackTo120)
                restoreEmptiedTo120(spin);
            built.typedSpin = spin;
        }
        g->addWidget(built.typedSpin);
    }
    g->addStretch();
    (*t.runs[t.checkedRun].into)[t.checkedRow].first->setChecked(true);
    if (built.typedChoice)
        linkSpinToChoice(built.typedChoice, built.typedSpin);
    row->addWidget(built.group);
    // The explaining widget gets stretch 1 and takes the extra width; the button group keeps its
    // natural size.
    row->addWidget(t.beside(built.tab), 1);
    layout->addLayout(row, 1);
    return built;
}

} // namespace

AdditionalDataDialog::AdditionalDataDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral(" Дополнительные данные..."));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(names::kTabs);
    // Must run before the loop, because buildTabs sets the five tab pointers the loop reads.
    buildTabs();
    for (QWidget* tab : {gammaNTab_, gammaCTab_, steelTab_, compressionTab_, tensionTab_}) {
        // Numbers follow the order of the list, so each tab takes kTabSheets[0 … 4] and the
        // captions "Таблица 1" to "Таблица 5" in turn. These positions are the indexes that
        // openTab, setTabShown and tabShown use.
        const int number = tabs_->count() + 1;
        tab->setObjectName(names::kTabSheets[number - 1]);
        tabs_->addTab(tab, QStringLiteral("Таблица %1").arg(number));
    }
    layout->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    okButton_->setToolTip(QStringLiteral("Сохранить выбранные значения и выйти"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(names::kCancelButton);
    cancelButton_->setToolTip(QStringLiteral("Выйти без сохранения выбранных значений"));
    nextButton_ = new QPushButton(QStringLiteral("&Далее..."), this);
    nextButton_->setObjectName(names::kNextButton);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(nextButton_);
    layout->addLayout(buttons);

    // OK goes to this class's accept override, which clears nextStep_; "Далее..." also accepts the
    // dialog but sets nextStep_, so the caller can tell the two apart.
    connect(okButton_, &QPushButton::clicked, this, &AdditionalDataDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(nextButton_, &QPushButton::clicked, this, &AdditionalDataDialog::onNext);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &AdditionalDataDialog::showHelp);

    resize(880, 560);
    // Runs last, because it fills steelGrid_, which buildTabs creates.
    showInitialState();
}

// The five tabs, each a table of its rows.
void AdditionalDataDialog::buildTabs() {
    const QString other = QStringLiteral("Другое...");

    std::vector<ChoiceRow> sp16Classes;
    // Object names of the SP 16 γn buttons, paired by index with calc::kGammaNChoicesSp16.
    static const char* const classNames[] = {names::kGammaNKs3, names::kGammaNKs2,
                                             names::kGammaNKs1};
    for (std::size_t i = 0; i < calc::kGammaNChoicesSp16.size(); ++i)
        sp16Classes.push_back({QString::fromLatin1(classNames[i]),
                               QString::fromUtf16(calc::kGammaNChoicesSp16[i].caption),
                               calc::kGammaNChoicesSp16[i].gammaN});
    // The SNiP classes I … III form the visible run and are checked by default (class I); the SP
    // 16 classes are built hidden until setDesignCode shows them. The typed γn ranges from 0.5 to
    // 1.5 with a starting value of 0.8.
    BuiltTab gammaN = buildTab({
        .heading = QStringLiteral("γn - коэффициент надежности по назначению"),
        .groupTitle = QStringLiteral(" Выберете коэффициент"),
        .groupToolTip = QStringLiteral("Коэффициент надежности по назначению "),
        .runs = {{{{names::kGammaN1, QStringLiteral(" Класс I     =  1"), 1.0},
                   {names::kGammaN095, QStringLiteral(" Класс II    =   0.95"), 0.95},
                   {names::kGammaN09, QStringLiteral(" Класс III   =  0.9"), 0.9}},
                  &gammaNClasses_},
                 {sp16Classes, &gammaNSp16_, true}},
        .typed = TypedRow{names::kGammaNOther, other, names::kGammaNTyped, 0.5, 1.5, 0.8, true},
        .underHeading =
            [this](QWidget* tab, QVBoxLayout* layout) {
                gammaNPanel_ = new QLabel(QStringLiteral("К Л А С С Ы   О Т В Е Т С Т В Е Н Н О "
                                                         "С Т И    З Д А Н И Й "),
                                          tab);
                gammaNPanel_->setFrameShape(QFrame::StyledPanel);
                gammaNPanel_->setAlignment(Qt::AlignCenter);
                layout->addWidget(gammaNPanel_);
            },
        .beside = [this](QWidget* tab) { return buildGammaNPages(tab); },
    });
    gammaNTab_ = gammaN.tab;
    gammaNHeading_ = gammaN.heading;
    gammaNGroup_ = gammaN.group;
    gammaNOther_ = gammaN.typedChoice;
    // The static_cast is sound because the γn typed row is fractional, so buildTab made a
    // QDoubleSpinBox.
    gammaNTyped_ = static_cast<QDoubleSpinBox*>(gammaN.typedSpin);

    // No typed row on this tab; checkedRow 1 makes 1.0 the starting γc.
    BuiltTab gammaC = buildTab({
        .heading = QStringLiteral("Коэффициент условий работы по СНиП II-23-81*  "
                                  "\" Стальные конструкции\""),
        .groupTitle = QStringLiteral(" Выберете коэффициент "),
        .groupToolTip = QStringLiteral("Коэффициент условий работы "),
        .runs = {{{{names::kGammaC105, QStringLiteral("     1.05"), 1.05},
                   {names::kGammaC1, QStringLiteral("     1"), 1.0},
                   {names::kGammaC095, QStringLiteral("      0.95"), 0.95},
                   {names::kGammaC09, QStringLiteral("      0.9"), 0.9},
                   {names::kGammaC08, QStringLiteral("      0.8"), 0.8}},
                  &gammaCChoices_}},
        .checkedRow = 1,
        .beside = [this](QWidget* tab) { return gammaCMemo_ = memo(tab, workingConditionsText()); },
    });
    gammaCTab_ = gammaC.tab;
    gammaCHeading_ = gammaC.heading;
    // When any γc button becomes checked, the unmatched value kept by showValues is dropped, so
    // values() cannot return it later.
    for (const auto& [b, value] : gammaCChoices_)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                shownGammaC_.reset();
        });

    // The steels of the table (C235 … C375, "20" and "16Г2АФ" with the
    // standards they come from), then the grades of SP 16.13330.2017.
    std::vector<ChoiceRow> steels;
    // Each SNiP steel's value is its Ry from steelChoices(), and its object name comes from
    // kSteelButtons at the same index.
    for (std::size_t i = 0; i < calc::steelChoices().size(); ++i)
        steels.push_back({QString::fromLatin1(names::kSteelButtons[i]),
                          QString::fromUtf8(calc::steelChoices()[i].name),
                          double(calc::steelChoices()[i].ry)});
    steels[kSteel20Choice].toolTip = QStringLiteral("ГОСТ 8731-87");
    steels[kSteel16G2AFChoice].toolTip = QStringLiteral("ТУ 14-3-567-76");
    std::vector<ChoiceRow> sp16Steels;
    // SP 16 buttons are named with 1-based numbers and keep value 0; values() looks up their Ry by
    // caption through sp16FirstRowRy.
    const QStringList sp16Names = calc::sp16Grades();
    for (int i = 0; i < sp16Names.size(); ++i)
        sp16Steels.push_back({names::sp16SteelButton(i + 1), sp16Names[i]});
    // The SNiP steels are visible and the first of them is checked; the SP 16 grades start hidden.
    // The typed Ry is an integer from 200 to 400.
    BuiltTab steel = buildTab({
        .heading = QStringLiteral("Класс стали по СНиП II-23-81*  \"Стальные конструкции\""),
        .groupTitle = QStringLiteral("Сталь"),
        .groupToolTip = QStringLiteral("Класс стали по ГОСТ 27772-88"),
        .runs = {{steels, &steelButtons_}, {sp16Steels, &steelSp16_, true}},
        .typed = TypedRow{names::kTypedRy, QStringLiteral("Ry = ..."), names::kTypedRyValue, 200,
                          400, 200},
        .beside = [this](QWidget* tab) { return buildSteelGrid(tab); },
    });
    steelTab_ = steel.tab;
    steelHeading_ = steel.heading;
    steelGroup_ = steel.group;
    typedRyChoice_ = steel.typedChoice;
    // The cast is sound because the Ry typed row is not fractional, so buildTab made a QSpinBox.
    typedRy_ = static_cast<QSpinBox*>(steel.typedSpin);
    // Must follow the buttons, typedRy_ and steelGrid_ (built in the beside callback) all
    // existing, since the handlers use them.
    connectSteelChoices();

    // Each button's value is a core::Landa… rule stored as a double; values() casts it back to
    // int. The typed limit ranges from 120 to 400 and snaps back to 120 when emptied.
    BuiltTab compression = buildTab({
        .heading = QStringLiteral("Предельные гибкости для сжатых стержней "
                                  "(СНиП II-23-81*, Таблица 19*)"),
        .groupTitle = QStringLiteral(" Выберете..."),
        .groupToolTip = QStringLiteral("Предельные гибкости для сжатых стержней"),
        .runs = {{{{names::kCompression180, QStringLiteral("180 - 60α"), core::Landa180Minus60a},
                   {names::kCompression120, QStringLiteral("120"), core::Landa120},
                   {names::kCompression210, QStringLiteral("210 - 60α"), core::Landa210Minus60a},
                   {names::kCompression220, QStringLiteral("220"), core::Landa220}},
                  &compressionChoices_}},
        .typed = TypedRow{names::kCompressionOther, other, names::kCompressionTyped, 120, 400, 120,
                          false, true},
        .underHeading = [this](QWidget* tab,
                               QVBoxLayout* layout) { addAssumedSlenderness(tab, layout); },
        .beside =
            [this](QWidget* tab) { return compressionMemo_ = memo(tab, compressionLimitsText()); },
    });
    compressionTab_ = compression.tab;
    compressionHeading_ = compression.heading;
    compressionOther_ = compression.typedChoice;
    compressionTyped_ = static_cast<QSpinBox*>(compression.typedSpin);

    // Here the values are the limits themselves. checkedRow 2 makes 250 the starting limit.
    BuiltTab tension = buildTab({
        .heading = QStringLiteral("Выбор предельных гибкостей для растянутых "
                                  "стержней (СНиП II-23-81*, Таблица 20*)"),
        .groupTitle = QStringLiteral(" Выберете..."),
        .groupToolTip = QStringLiteral("Предельные гибкости для растянутых стержней"),
        .runs = {{{{names::kTension150, QStringLiteral("150"), 150},
                   {names::kTension200, QStringLiteral("200"), 200},
                   {names::kTension250, QStringLiteral("250"), 250},
                   {names::kTension300, QStringLiteral("300"), 300},
                   {names::kTension350, QStringLiteral("350"), 350},
                   {names::kTension400, QStringLiteral("400"), 400}},
                  &tensionChoices_}},
        .typed =
            TypedRow{names::kTensionOther, other, names::kTensionTyped, 120, 400, 120, false, true},
        .checkedRow = 2,
        .beside = [this](QWidget* tab) { return tensionMemo_ = memo(tab, tensionLimitsText()); },
    });
    tensionTab_ = tension.tab;
    tensionHeading_ = tension.heading;
    tensionOther_ = tension.typedChoice;
    tensionTyped_ = static_cast<QSpinBox*>(tension.typedSpin);
}

QTabWidget* AdditionalDataDialog::buildGammaNPages(QWidget* tab) {
    auto* pages = new QTabWidget(tab);
    // Three reference pages; only the one for the code in force is shown, and showCodeTexts
    // switches pages 0 and 1 against page 2.
    pages->addTab(memo(pages, responsibilityClassesOrderText()),
                  QStringLiteral("Приказ №91 Госстроя РБ от 30.10.1992"));
    pages->addTab(memo(pages, responsibilityClassesLoadsCodeText()),
                  QStringLiteral("СНиП 2.01.07 - 85 "));
    pages->addTab(memo(pages, calc::gammaNMemoSp16()), QStringLiteral("ГОСТ 27751-2014"));
    // Page 2 belongs to SP 16 and starts hidden.
    pages->setTabVisible(2, false);
    gammaNPages_ = pages;
    return pages;
}

// The rows of the steel table beside the buttons; a row clicked checks its grade.
QTableWidget* AdditionalDataDialog::buildSteelGrid(QWidget* tab) {
    steelGrid_ = new QTableWidget(tab);
    steelGrid_->setObjectName(names::kSteelGrid);
    // The grid is read-only and selects whole single rows, so currentRow() in gridRow() names
    // exactly one data row.
    steelGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    steelGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    steelGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    steelGrid_->verticalHeader()->hide();
    steelGrid_->verticalHeader()->setDefaultSectionSize(steelGrid_->fontMetrics().height() + 6);
    connect(steelGrid_, &QTableWidget::cellClicked, this,
            &AdditionalDataDialog::onSteelGridClicked);
    return steelGrid_;
}

// A grade checked selects its row of the grid and leaves the typed Ry.
void AdditionalDataDialog::connectSteelChoices() {
    // The index i into steelSp16_ is also the index into calc::sp16Grades(), since both follow the
    // same order; that is the key sp16GridGrade_ stores.
    for (int i = 0; i < int(steelSp16_.size()); ++i)
        connect(steelSp16_[std::size_t(i)].first, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            selectGridRowOfSp16(i);
            typedRy_->setEnabled(false);
        });
    for (std::size_t i = 0; i < calc::steelChoices().size(); ++i) {
        // gridRow is 1-based and counted with the heading row, hence selectRow(gridRow - 1). It is
        // ignored under SP 16, where the grid holds another table. Example: after setGridRows(5),
        // a gridRow of 4 selects row index 3, while a gridRow of 5, which is hidden, selects
        // nothing.
        const int gridRow = calc::steelChoices()[i].gridRow;
        connect(steelButtons_[i].first, &QRadioButton::toggled, this, [this, gridRow](bool on) {
            if (!on || sp16())
                return;
            if (gridRow < gridRows())
                steelGrid_->selectRow(gridRow - 1);
            typedRy_->setEnabled(false);
        });
    }
}

// The assumed slenderness with its up-down control (0 … 200, position 90).
void AdditionalDataDialog::addAssumedSlenderness(QWidget* tab, QVBoxLayout* layout) {
    auto* assumed = new QHBoxLayout;
    assumed->addWidget(new QLabel(QStringLiteral("Задаемся гибкостью стержня -"), tab));
    assumedSlenderness_ = new QLineEdit(tab);
    assumedSlenderness_->setObjectName(names::kAssumedSlenderness);
    // Up to three optional digits, with blanks shown as spaces; " 90" is 90 right-aligned in that
    // width.
    assumedSlenderness_->setInputMask(QStringLiteral("000; "));
    assumedSlenderness_->setMaxLength(3);
    assumedSlenderness_->setText(QStringLiteral(" 90"));
    assumedSlenderness_->setFixedWidth(
        assumedSlenderness_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    assumed->addWidget(assumedSlenderness_);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    slendernessUp_ = new QToolButton(tab);
    slendernessUp_->setObjectName(names::kSlendernessUp);
    slendernessUp_->setArrowType(Qt::UpArrow);
    // Auto-repeat keeps stepping while an arrow is held down.
    slendernessUp_->setAutoRepeat(true);
    slendernessDown_ = new QToolButton(tab);
    slendernessDown_->setObjectName(names::kSlendernessDown);
    slendernessDown_->setArrowType(Qt::DownArrow);
    slendernessDown_->setAutoRepeat(true);
    for (QToolButton* b : {slendernessUp_, slendernessDown_})
        b->setFixedSize(18, 12);
    arrows->addWidget(slendernessUp_);
    arrows->addWidget(slendernessDown_);
    assumed->addLayout(arrows);
    assumed->addStretch();
    layout->addLayout(assumed);
    connect(slendernessUp_, &QToolButton::clicked, this, [this] { stepUpDown(+1); });
    connect(slendernessDown_, &QToolButton::clicked, this, [this] { stepUpDown(-1); });
    // textEdited fires only on user typing, not on setText, so this syncs the arrows' position
    // without reacting to stepUpDown. Example: typing 350 leaves "350" in the field but sets the
    // position to 200, so one click down shows 199. Text that is not a number leaves the position
    // unchanged.
    connect(assumedSlenderness_, &QLineEdit::textEdited, this, [this] {
        bool ok = false;
        const int typed = assumedSlenderness_->displayText().trimmed().toInt(&ok);
        if (ok)
            upDownPosition_ = std::clamp(typed, 0, 200);
    });
}

void AdditionalDataDialog::showInitialState() {
    // The grid starts with the SNiP table and its first row selected, alongside the first steel
    // button that buildTab checked.
    fillSnipGrid();
    steelGrid_->selectRow(0);
    gammaNTyped_->setEnabled(false);
}

void AdditionalDataDialog::fillSnipGrid() {
    // clear() drops the items and the header labels but not hidden-row flags, so callers reapply
    // the shown row count afterwards.
    steelGrid_->clear();
    steelGrid_->setColumnCount(calc::steelGridColumns);
    QStringList headings;
    for (int c = 0; c < calc::steelGridColumns; ++c)
        headings << calc::steelGridHeading(c);
    steelGrid_->setHorizontalHeaderLabels(headings);
    steelGrid_->setRowCount(calc::steelGridDataRows);
    // steelGridCell takes 1-based data rows, which land in table rows r - 1.
    for (int r = 1; r <= calc::steelGridDataRows; ++r)
        for (int c = 0; c < calc::steelGridColumns; ++c) {
            auto* item = new QTableWidgetItem(calc::steelGridCell(c, r));
            // Column 1 holds text and is left-aligned; the other columns are centred.
            item->setTextAlignment(c == 1 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignCenter));
            steelGrid_->setItem(r - 1, c, item);
        }
    steelGrid_->resizeColumnsToContents();
}

AdditionalData AdditionalDataDialog::values() const {
    AdditionalData v;
    // One button of the group is checked: under SP 16 a class of ГОСТ 27751-2014
    // or "Другое...", under the other codes class I … III or "Другое...".
    for (const auto* classes : {&gammaNSp16_, &gammaNClasses_})
        for (const auto& [button, value] : *classes)
            if (button->isChecked())
                v.gammaN = value;
    // A typed γn overrides whatever class value the loops found.
    if (gammaNOther_->isChecked())
        v.gammaN = gammaNTyped_->value();

    bool gammaCChecked = false;
    for (const auto& [button, value] : gammaCChoices_)
        if (button->isChecked()) {
            v.gammaC = value;
            gammaCChecked = true;
        }
    // When showValues left no γc button checked, the value it kept is returned. If neither exists,
    // v.gammaC keeps AdditionalData's default.
    if (!gammaCChecked && shownGammaC_)
        v.gammaC = *shownGammaC_;

    // Only the button counts, not the grid row: Ry of the grade's first
    // thickness range; the rolled thickness refines it later.
    for (std::size_t i = 0; i < calc::steelChoices().size(); ++i)
        if (!sp16() && steelButtons_[i].first->isChecked()) {
            v.steelName = QString::fromUtf8(calc::steelChoices()[i].name);
            v.ry = calc::steelChoices()[i].ry;
        }
    for (const auto& [button, unused] : steelSp16_)
        if (sp16() && button->isChecked()) {
            v.steelName = button->text();
            v.ry = *calc::sp16FirstRowRy(v.steelName);
        }
    // An empty steelName marks a typed Ry; showValues relies on the same rule to check "Ry = ...".
    if (typedRyChoice_->isChecked()) {
        v.steelName = QString();
        v.ry = typedRy_->value();
    }

    v.assumedSlenderness = maskedText(assumedSlenderness_);
    for (const auto& [button, rule] : compressionChoices_)
        if (button->isChecked())
            v.compressionRule = int(rule);
    if (compressionOther_->isChecked()) {
        // Typed in: used as it is, never recomputed from α.
        v.compressionRule = core::LandaTypedIn;
        // Set only for a typed rule; for the table rules, compressionLimit is left as
        // AdditionalData sets it.
        v.compressionLimit = compressionTyped_->value();
    }

    for (const auto& [button, value] : tensionChoices_)
        if (button->isChecked())
            v.tensionLimit = value;
    if (tensionOther_->isChecked())
        v.tensionLimit = tensionTyped_->value();
    return v;
}

void AdditionalDataDialog::showValues(const AdditionalData& v) {
    // Matching is exact double equality against the run of the code in force. Example: under SNiP,
    // 0.95 checks class II, while 0.97 matches nothing and is shown as "Другое..." with the spin
    // edit set to 0.97, within its range of 0.5 … 1.5.
    QRadioButton* gammaN = gammaNOther_; // "Другое...": a typed value
    if (sp16()) {
        for (const auto& [button, value] : gammaNSp16_)
            if (value == v.gammaN)
                gammaN = button;
    } else {
        for (const auto& [button, value] : gammaNClasses_)
            if (value == v.gammaN)
                gammaN = button;
    }
    if (gammaN == gammaNOther_)
        gammaNTyped_->setValue(v.gammaN);
    gammaN->setChecked(true);

    QRadioButton* gammaC = nullptr;
    for (const auto& [button, value] : gammaCChoices_)
        if (value == v.gammaC)
            gammaC = button;
    if (gammaC) {
        gammaC->setChecked(true);
    } else {
        // No button of the table: none checked, the member's value kept.
        for (const auto& [b, value] : gammaCChoices_) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        shownGammaC_ = v.gammaC;
    }

    if (v.steelName.isEmpty()) {
        typedRy_->setValue(int(v.ry));
        typedRyChoice_->setChecked(true);
    } else if (sp16()) {
        // SP 16 grades are matched by button caption, SNiP steels by name; with no match, the
        // current steel choice stays.
        for (const auto& [button, unused] : steelSp16_)
            if (button->text() == v.steelName)
                button->setChecked(true);
    } else {
        for (int i = 0; i < int(calc::steelChoices().size()); ++i)
            if (QString::fromUtf8(calc::steelChoices()[std::size_t(i)].name) == v.steelName)
                steelButtons_[std::size_t(i)].first->setChecked(true);
    }

    assumedSlenderness_->setText(v.assumedSlenderness);
    for (const auto& [button, rule] : compressionChoices_)
        if (int(rule) == v.compressionRule)
            button->setChecked(true);
    // Checked after the rule loop, since no button carries LandaTypedIn.
    if (v.compressionRule == core::LandaTypedIn) {
        compressionTyped_->setValue(int(v.compressionLimit));
        compressionOther_->setChecked(true);
    }

    bool tensionShown = false;
    for (const auto& [button, value] : tensionChoices_)
        if (value == v.tensionLimit) {
            button->setChecked(true);
            tensionShown = true;
        }
    // A limit of zero or below with no matching button leaves the current tension choice
    // unchanged.
    if (!tensionShown && v.tensionLimit > 0) {
        tensionTyped_->setValue(int(v.tensionLimit));
        tensionOther_->setChecked(true);
    }
}

void AdditionalDataDialog::openTab(int index) {
    tabs_->setCurrentIndex(index);
}

void AdditionalDataDialog::setExtraSteelsEnabled(bool enabled) {
    // Indexes follow steelChoices() order, matching kSteel20Choice and kSteel16G2AFChoice.
    steelButtons_[kSteel20Choice].first->setEnabled(enabled);
    steelButtons_[kSteel16G2AFChoice].first->setEnabled(enabled);
}

void AdditionalDataDialog::chooseFirstSteel() {
    // Under SP 16 this checks the first offered grade, found by its position in the full list of
    // grades, and relies on sp16Offered_ holding at least one grade.
    if (sp16())
        steelSp16_[std::size_t(calc::sp16Grades().indexOf(sp16Offered_.front()))].first->setChecked(
            true);
    else
        steelButtons_.front().first->setChecked(true);
}

int AdditionalDataDialog::gridRows() const {
    return shownRows_;
}

void AdditionalDataDialog::setGridRows(int rowsWithHeading) {
    // Rows beyond the count are dropped from view, not from the table: the
    // cells stay as filled at creation. Under SP 16 the grid holds that
    // code's grades; the count applies again when the code is switched back.
    shownRows_ = rowsWithHeading;
    // Under SP 16 the count is only stored; setDesignCode applies it when switching back to SNiP.
    if (sp16())
        return;
    for (int r = 0; r < calc::steelGridDataRows; ++r)
        steelGrid_->setRowHidden(r, r + 1 >= rowsWithHeading);
}

int AdditionalDataDialog::gridRow() const {
    const int current = steelGrid_->currentRow();
    // 1-based like the calc grid rows: table row 0 gives 1, and no current row gives 0.
    return current < 0 ? 0 : current + 1;
}

void AdditionalDataDialog::setTabShown(int index, bool shown) {
    // Index is the tab's position in the constructor's list, 0 … 4.
    tabs_->setTabVisible(index, shown);
}

bool AdditionalDataDialog::tabShown(int index) const {
    return tabs_->isTabVisible(index);
}

void AdditionalDataDialog::onSteelGridClicked() {
    const int row = gridRow();
    if (row < 1)
        return;
    if (sp16()) {
        // Maps the row to an index into sp16Grades(); a negative value marks a row without a
        // grade, such as "Прочее", which chooses the typed Ry. Checking a grade fires
        // connectSteelChoices, which reselects the row through sp16GridGrade_.
        const int grade = sp16GridGrade_[std::size_t(row - 1)];
        if (grade < 0)
            typedRyChoice_->setChecked(true);
        else
            steelSp16_[std::size_t(grade)].first->setChecked(true);
        return;
    }
    // A negative result means the row has no button, so the typed Ry is chosen instead.
    const int choice = calc::steelChoiceOfGridRow(row);
    if (choice < 0)
        typedRyChoice_->setChecked(true);
    else
        steelButtons_[std::size_t(choice)].first->setChecked(true);
}

void AdditionalDataDialog::accept() {
    // Cleared here because OK and "Далее..." both close through QDialog::accept and differ only in
    // this flag.
    nextStep_ = false;
    QDialog::accept();
}

void AdditionalDataDialog::onNext() {
    nextStep_ = true;
    QDialog::accept();
}

void AdditionalDataDialog::stepUpDown(int delta) {
    upDownPosition_ = std::clamp(upDownPosition_ + delta, 0, 200);
    assumedSlenderness_->setText(QStringLiteral("%1").arg(upDownPosition_, 3));
}

void AdditionalDataDialog::showHelp() {
    const QWidget* tab = tabs_->currentWidget();
    int context = names::kHelpContext;
    // The three coefficient and steel tabs share one help topic and the two slenderness tabs share
    // another; anything else falls back to the general topic.
    if (tab == gammaNTab_ || tab == gammaCTab_ || tab == steelTab_)
        context = names::kHelpContextTables;
    else if (tab == compressionTab_ || tab == tensionTab_)
        context = names::kHelpContextLimits;
    tools::HelpEngine::showTopic(this, context);
}

// ---- The design code --------------------------------------------------------------

bool AdditionalDataDialog::sp16() const {
    return code_ == calc::CodeSp16;
}

// Empty for a typed Ry; otherwise the name values() would return under the code in force. It is
// read in setDesignCode before code_ changes.
QString AdditionalDataDialog::checkedGrade() const {
    if (typedRyChoice_->isChecked())
        return QString();
    return values().steelName;
}

void AdditionalDataDialog::setDesignCode(int code, bool stepByStep) {
    const bool toSp16 = code == calc::CodeSp16;
    // Codes other than SP 16 share the same tables; SP 16 also needs the same stepByStep to count
    // as unchanged. code_ is still updated so later sp16() calls see the new code.
    if (toSp16 == sp16() && (!toSp16 || stepByStep == stepByStep_)) {
        code_ = code;
        return; // the same tables (codes 0 and 1 share them)
    }
    // These three reads depend on sp16() and the checked buttons, so they must happen before code_
    // and the visibility change.
    const QString grade = checkedGrade();
    const bool typedRy = typedRyChoice_->isChecked();
    const bool typedGammaN = gammaNOther_->isChecked();
    const bool codeChanges = toSp16 != sp16();
    code_ = code;
    stepByStep_ = stepByStep;

    for (const auto& [button, value] : gammaNClasses_)
        button->setHidden(toSp16);
    for (const auto& [button, value] : gammaNSp16_)
        button->setHidden(!toSp16);
    for (const auto& [button, ry] : steelButtons_)
        button->setHidden(toSp16);
    // Only grades the code offers in this mode are shown; under SNiP the list is empty, which
    // hides every SP 16 button.
    sp16Offered_ = toSp16 ? steelGradesOfCode(code, stepByStep) : QStringList();
    for (const auto& [button, unused] : steelSp16_)
        button->setHidden(!sp16Offered_.contains(button->text()));
    showCodeTexts();

    // γn falls back to the new code's default class only when the code family changes and the user
    // had not typed a value; a typed γn stays valid under both codes.
    if (codeChanges && !typedGammaN) {
        if (toSp16)
            gammaNSp16_[calc::kGammaNDefaultChoiceSp16].first->setChecked(true);
        else
            gammaNClasses_.front().first->setChecked(true);
    }

    if (toSp16) {
        fillSp16Grid();
    } else {
        fillSnipGrid();
        for (int r = 0; r < calc::steelGridDataRows; ++r)
            steelGrid_->setRowHidden(r, r + 1 >= shownRows_);
    }

    // The grade carried over: the same when the code offers it, else the
    // first grade offered (a grade keeps no Ry the code does not give).
    if (typedRy) {
        typedRyChoice_->setChecked(true);
        if (toSp16)
            steelGrid_->selectRow(steelGrid_->rowCount() - 1); // "Прочее"
        return;
    }
    // Maps the carried grade to one the new code offers; steelUnderCode decides the substitute.
    const CodeSteel steel = steelUnderCode(code, stepByStep, grade, 0);
    if (toSp16) {
        steelSp16_[std::size_t(calc::sp16Grades().indexOf(steel.name))].first->setChecked(true);
        selectGridRowOfSp16(calc::sp16Grades().indexOf(steel.name));
    } else {
        for (int i = 0; i < int(calc::steelChoices().size()); ++i)
            if (QString::fromUtf8(calc::steelChoices()[i].name) == steel.name) {
                steelButtons_[std::size_t(i)].first->setChecked(true);
                const int gridRow = calc::steelChoices()[i].gridRow;
                // As in connectSteelChoices, a row beyond the shown count is not selected.
                if (gridRow < gridRows())
                    steelGrid_->selectRow(gridRow - 1);
            }
    }
}

void AdditionalDataDialog::showCodeTexts() {
    const bool on = sp16();
    gammaNHeading_->setText(
        on ? QStringLiteral("γn - коэффициент надежности по ответственности по ГОСТ 27751-2014")
           : QStringLiteral("γn - коэффициент надежности по назначению"));
    gammaNPanel_->setText(
        on ? QStringLiteral("К Л А С С Ы   С О О Р У Ж Е Н И Й ")
           : QStringLiteral("К Л А С С Ы   О Т В Е Т С Т В Е Н Н О С Т И    З Д А Н И Й "));
    gammaNGroup_->setToolTip(on ? QStringLiteral("Коэффициент надежности по ответственности")
                                : QStringLiteral("Коэффициент надежности по назначению "));
    // The classes' longer captions keep the whole width they need.
    gammaNGroup_->setMinimumWidth(on ? gammaNGroup_->sizeHint().width() : 0);
    gammaNPages_->setTabVisible(0, !on);
    gammaNPages_->setTabVisible(1, !on);
    gammaNPages_->setTabVisible(2, on);
    // Moves the current page off a page that has just been hidden.
    gammaNPages_->setCurrentIndex(on ? 2 : 0);

    gammaCHeading_->setText(on ? QStringLiteral("Коэффициент условий работы по СП 16.13330.2017 "
                                                "\"Стальные конструкции\"")
                               : QStringLiteral("Коэффициент условий работы по СНиП II-23-81*  "
                                                "\" Стальные конструкции\""));
    gammaCMemo_->setPlainText(on ? calc::gammaCMemoSp16() : workingConditionsText());

    steelHeading_->setText(on ? QStringLiteral("Сталь по СП 16.13330.2017 \"Стальные конструкции\" "
                                               "(таблицы В.5 и В.3)")
                              : QStringLiteral("Класс стали по СНиП II-23-81*  "
                                               "\"Стальные конструкции\""));
    steelGroup_->setToolTip(on ? QStringLiteral("Сталь по ГОСТ 27772-2015")
                               : QStringLiteral("Класс стали по ГОСТ 27772-88"));

    compressionHeading_->setText(on ? QStringLiteral("Предельные гибкости для сжатых стержней "
                                                     "по СП 16.13330.2017 (таблица 32)")
                                    : QStringLiteral("Предельные гибкости для сжатых стержней "
                                                     "(СНиП II-23-81*, Таблица 19*)"));
    compressionMemo_->setPlainText(on ? calc::compressionLimitsMemoSp16()
                                      : compressionLimitsText());
    tensionHeading_->setText(on ? QStringLiteral("Выбор предельных гибкостей для растянутых "
                                                 "стержней по СП 16.13330.2017 (таблица 33)")
                                : QStringLiteral("Выбор предельных гибкостей для растянутых "
                                                 "стержней (СНиП II-23-81*, Таблица 20*)"));
    tensionMemo_->setPlainText(on ? calc::tensionLimitsMemoSp16() : tensionLimitsText());
}

void AdditionalDataDialog::fillSp16Grid() {
    const QStringList all = calc::sp16Grades();
    // Each row's grade indexes sp16Offered_, or is negative for a row without a grade.
    const std::vector<Sp16GridRow> rows = sp16SteelGrid(sp16Offered_);
    steelGrid_->clear();
    steelGrid_->setColumnCount(calc::steelGridColumns);
    QStringList headings;
    for (int c = 0; c < calc::steelGridColumns; ++c)
        headings << calc::steelGridHeading(c);
    steelGrid_->setHorizontalHeaderLabels(headings);
    steelGrid_->setRowCount(int(rows.size()));
    sp16GridGrade_.clear();
    for (int r = 0; r < int(rows.size()); ++r) {
        // Rows hidden under SNiP keep their flags when indexes are reused, so each row is shown
        // again.
        steelGrid_->setRowHidden(r, false);
        for (int c = 0; c < calc::steelGridColumns; ++c) {
            auto* item = new QTableWidgetItem(rows[std::size_t(r)].cells[std::size_t(c)]);
            item->setTextAlignment(c == 1 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignCenter));
            steelGrid_->setItem(r, c, item);
        }
        const int grade = rows[std::size_t(r)].grade;
        // Converts the offered-list index into an index into all grades, the key shared with
        // steelSp16_. Example: if the offered list holds the grades at positions 2 and 4 of
        // sp16Grades(), a row with grade 1 stores 4.
        sp16GridGrade_.push_back(grade < 0 ? -1 : int(all.indexOf(sp16Offered_[grade])));
    }
    steelGrid_->resizeColumnsToContents();
}

void AdditionalDataDialog::selectGridRowOfSp16(int index) {
    // Selects the first row holding that grade and returns; if no row matches, the selection stays
    // as it was.
    for (std::size_t r = 0; r < sp16GridGrade_.size(); ++r)
        if (sp16GridGrade_[r] == index) {
            steelGrid_->selectRow(int(r));
            return;
        }
}

} // namespace app
