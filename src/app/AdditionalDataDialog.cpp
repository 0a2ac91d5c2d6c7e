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

namespace names = AdditionalDataDialogNames;

namespace {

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
    spin->setEnabled(choice->isChecked());
    QObject::connect(choice, &QRadioButton::toggled, spin, &QWidget::setEnabled);
}

// An emptied limit-slenderness spin edit is set back to 120.
void restoreEmptiedTo120(QSpinBox* spin) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    if (!edit)
        return;
    QObject::connect(edit, &QLineEdit::textChanged, spin, [spin, edit](const QString& text) {
        if (!text.trimmed().isEmpty())
            return;
        spin->setValue(120);
        edit->setText(QStringLiteral("120"));
    });
}

} // namespace

AdditionalDataDialog::AdditionalDataDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral(" Дополнительные данные..."));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(names::kTabs);
    TabSheet1 = buildGammaNTab();
    TabSheet2 = buildGammaCTab();
    TabSheet3 = buildSteelTab();
    TabSheet4 = buildCompressionTab();
    TabSheet5 = buildTensionTab();
    for (QWidget* tab : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5}) {
        const int number = PageControl1->count() + 1;
        tab->setObjectName(names::kTabSheets[number - 1]);
        PageControl1->addTab(tab, QStringLiteral("Таблица %1").arg(number));
    }
    layout->addWidget(PageControl1);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(names::kOkButton);
    BitBtn1->setToolTip(QStringLiteral("Сохранить выбранные значения и выйти"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(names::kCancelButton);
    BitBtn2->setToolTip(QStringLiteral("Выйти без сохранения выбранных значений"));
    BitBtn3 = new QPushButton(QStringLiteral("&Далее..."), this);
    BitBtn3->setObjectName(names::kNextButton);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &AdditionalDataDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &AdditionalDataDialog::onNext);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &AdditionalDataDialog::showHelp);

    resize(880, 560);
    FormCreate();
}

QWidget* AdditionalDataDialog::buildGammaNTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    gammaNHeading_ = heading(tab, QStringLiteral("γn - коэффициент надежности по назначению"));
    layout->addWidget(gammaNHeading_);
    auto* panel = new QLabel(
        QStringLiteral("К Л А С С Ы   О Т В Е Т С Т В Е Н Н О С Т И    З Д А Н И Й "), tab);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAlignment(Qt::AlignCenter);
    layout->addWidget(panel);
    gammaNPanel_ = panel;

    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral(" Выберете коэффициент"), tab);
    group->setToolTip(QStringLiteral("Коэффициент надежности по назначению "));
    gammaNGroup_ = group;
    auto* g = new QVBoxLayout(group);
    RadioButton1 = radio(group, g, names::kGammaN1, QStringLiteral(" Класс I     =  1"));
    RadioButton2 = radio(group, g, names::kGammaN095, QStringLiteral(" Класс II    =   0.95"));
    RadioButton3 = radio(group, g, names::kGammaN09, QStringLiteral(" Класс III   =  0.9"));
    // The classes of ГОСТ 27751-2014, shown under SP 16.13330.2017 only.
    static const char* const classNames[] = {names::kGammaNKs3, names::kGammaNKs2,
                                             names::kGammaNKs1};
    for (std::size_t i = 0; i < kGammaNChoicesSp16.size(); ++i) {
        QRadioButton* b =
            radio(group, g, classNames[i], QString::fromUtf16(kGammaNChoicesSp16[i].caption));
        b->setHidden(true);
        gammaNSp16_ << b;
    }
    RadioButton4 = radio(group, g, names::kGammaNOther, QStringLiteral("Другое..."));
    RxSpinEdit3 = new QDoubleSpinBox(group);
    RxSpinEdit3->setObjectName(names::kGammaNTyped);
    RxSpinEdit3->setRange(0.5, 1.5);
    RxSpinEdit3->setSingleStep(0.01);
    RxSpinEdit3->setDecimals(2);
    RxSpinEdit3->setValue(0.8);
    g->addWidget(RxSpinEdit3);
    g->addStretch();
    RadioButton1->setChecked(true);
    linkSpinToChoice(RadioButton4, RxSpinEdit3);
    row->addWidget(group);

    auto* pages = new QTabWidget(tab);
    pages->addTab(memo(pages, responsibilityClassesOrderText()),
                  QStringLiteral("Приказ №91 Госстроя РБ от 30.10.1992"));
    pages->addTab(memo(pages, responsibilityClassesLoadsCodeText()),
                  QStringLiteral("СНиП 2.01.07 - 85 "));
    pages->addTab(memo(pages, gammaNMemoSp16()), QStringLiteral("ГОСТ 27751-2014"));
    pages->setTabVisible(2, false);
    gammaNPages_ = pages;
    row->addWidget(pages, 1);
    layout->addLayout(row, 1);
    return tab;
}

QWidget* AdditionalDataDialog::buildGammaCTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    gammaCHeading_ = heading(tab, QStringLiteral("Коэффициент условий работы по СНиП II-23-81*  "
                                                 "\" Стальные конструкции\""));
    layout->addWidget(gammaCHeading_);
    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral(" Выберете коэффициент "), tab);
    group->setToolTip(QStringLiteral("Коэффициент условий работы "));
    auto* g = new QVBoxLayout(group);
    RadioButton5 = radio(group, g, names::kGammaC105, QStringLiteral("     1.05"));
    RadioButton6 = radio(group, g, names::kGammaC1, QStringLiteral("     1"));
    RadioButton7 = radio(group, g, names::kGammaC095, QStringLiteral("      0.95"));
    RadioButton8 = radio(group, g, names::kGammaC09, QStringLiteral("      0.9"));
    RadioButton9 = radio(group, g, names::kGammaC08, QStringLiteral("      0.8"));
    g->addStretch();
    RadioButton6->setChecked(true);
    for (const auto& [b, value] : gammaCChoices())
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                shownGammaC_.reset();
        });
    row->addWidget(group);
    gammaCMemo_ = memo(tab, workingConditionsText());
    row->addWidget(gammaCMemo_, 1);
    layout->addLayout(row, 1);
    return tab;
}

QWidget* AdditionalDataDialog::buildSteelTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    steelHeading_ =
        heading(tab, QStringLiteral("Класс стали по СНиП II-23-81*  \"Стальные конструкции\""));
    layout->addWidget(steelHeading_);
    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Сталь"), tab);
    steelGroup_ = group;
    group->setToolTip(QStringLiteral("Класс стали по ГОСТ 27772-88"));
    auto* g = new QVBoxLayout(group);
    for (int i = 0; i < int(steelChoices().size()); ++i) {
        const SteelChoice& c = steelChoices()[i];
        steelButtons_[i] = radio(group, g, names::kSteelButtons[i], QString::fromUtf8(c.name));
    }
    RadioButton10 = steelButtons_[0];
    RadioButton11 = steelButtons_[1];
    RadioButton12 = steelButtons_[2];
    RadioButton13 = steelButtons_[3];
    RadioButton14 = steelButtons_[4];
    RadioButton15 = steelButtons_[5];
    RadioButton16 = steelButtons_[6];
    RadioButton17 = steelButtons_[7];
    Stal20 = steelButtons_[8];
    G2AF = steelButtons_[9];
    Stal20->setToolTip(QStringLiteral("ГОСТ 8731-87"));
    G2AF->setToolTip(QStringLiteral("ТУ 14-3-567-76"));
    // The grades of SP 16.13330.2017, shown under that code only.
    const QStringList sp16Names = sp16Grades();
    for (int i = 0; i < sp16Names.size(); ++i) {
        QRadioButton* b = radio(group, g, "", sp16Names[i]);
        b->setObjectName(names::sp16SteelButton(i + 1));
        b->setHidden(true);
        steelSp16_ << b;
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            selectGridRowOfSp16(i);
            RxRyNew->setEnabled(false);
        });
    }
    SteelNew = radio(group, g, names::kTypedRy, QStringLiteral("Ry = ..."));
    RxRyNew = new QSpinBox(group);
    RxRyNew->setObjectName(names::kTypedRyValue);
    RxRyNew->setRange(200, 400);
    RxRyNew->setValue(200);
    g->addWidget(RxRyNew);
    g->addStretch();
    RadioButton10->setChecked(true);
    linkSpinToChoice(SteelNew, RxRyNew);
    row->addWidget(group);

    StringGrid1 = new QTableWidget(tab);
    StringGrid1->setObjectName(names::kSteelGrid);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    row->addWidget(StringGrid1, 1);
    layout->addLayout(row, 1);

    for (int i = 0; i < int(steelChoices().size()); ++i) {
        const int gridRow = steelChoices()[i].gridRow;
        connect(steelButtons_[i], &QRadioButton::toggled, this, [this, gridRow](bool on) {
            if (!on || sp16())
                return;
            if (gridRow < gridRows())
                StringGrid1->selectRow(gridRow - 1);
            RxRyNew->setEnabled(false);
        });
    }
    connect(StringGrid1, &QTableWidget::cellClicked, this,
            &AdditionalDataDialog::onSteelGridClicked);
    return tab;
}

QWidget* AdditionalDataDialog::buildCompressionTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    compressionHeading_ = heading(tab, QStringLiteral("Предельные гибкости для сжатых стержней "
                                                      "(СНиП II-23-81*, Таблица 19*)"));
    layout->addWidget(compressionHeading_);
    auto* assumed = new QHBoxLayout;
    assumed->addWidget(new QLabel(QStringLiteral("Задаемся гибкостью стержня -"), tab));
    GibkostEdit = new QLineEdit(tab);
    GibkostEdit->setObjectName(names::kAssumedSlenderness);
    GibkostEdit->setInputMask(QStringLiteral("000; "));
    GibkostEdit->setMaxLength(3);
    GibkostEdit->setText(QStringLiteral(" 90"));
    GibkostEdit->setFixedWidth(
        GibkostEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    assumed->addWidget(GibkostEdit);
    // The up-down control bound to the field: 0 … 200, position 90.
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    UpDownUp = new QToolButton(tab);
    UpDownUp->setObjectName(names::kSlendernessUp);
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownUp->setAutoRepeat(true);
    UpDownDown = new QToolButton(tab);
    UpDownDown->setObjectName(names::kSlendernessDown);
    UpDownDown->setArrowType(Qt::DownArrow);
    UpDownDown->setAutoRepeat(true);
    for (QToolButton* b : {UpDownUp, UpDownDown})
        b->setFixedSize(18, 12);
    arrows->addWidget(UpDownUp);
    arrows->addWidget(UpDownDown);
    assumed->addLayout(arrows);
    assumed->addStretch();
    layout->addLayout(assumed);
    connect(UpDownUp, &QToolButton::clicked, this, [this] { stepUpDown(+1); });
    connect(UpDownDown, &QToolButton::clicked, this, [this] { stepUpDown(-1); });
    connect(GibkostEdit, &QLineEdit::textEdited, this, [this] {
        bool ok = false;
        const int typed = GibkostEdit->displayText().trimmed().toInt(&ok);
        if (ok)
            upDownPosition_ = std::clamp(typed, 0, 200);
    });

    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral(" Выберете..."), tab);
    group->setToolTip(QStringLiteral("Предельные гибкости для сжатых стержней"));
    auto* g = new QVBoxLayout(group);
    RadioButton18 = radio(group, g, names::kCompression180, QStringLiteral("180 - 60α"));
    RadioButton19 = radio(group, g, names::kCompression120, QStringLiteral("120"));
    RadioButton20 = radio(group, g, names::kCompression210, QStringLiteral("210 - 60α"));
    RadioButton21 = radio(group, g, names::kCompression220, QStringLiteral("220"));
    RadioButton28 = radio(group, g, names::kCompressionOther, QStringLiteral("Другое..."));
    RxSpinEdit1 = new QSpinBox(group);
    RxSpinEdit1->setObjectName(names::kCompressionTyped);
    RxSpinEdit1->setRange(120, 400);
    RxSpinEdit1->setValue(120);
    g->addWidget(RxSpinEdit1);
    g->addStretch();
    RadioButton18->setChecked(true);
    linkSpinToChoice(RadioButton28, RxSpinEdit1);
    restoreEmptiedTo120(RxSpinEdit1);
    row->addWidget(group);
    compressionMemo_ = memo(tab, compressionLimitsText());
    row->addWidget(compressionMemo_, 1);
    layout->addLayout(row, 1);
    return tab;
}

QWidget* AdditionalDataDialog::buildTensionTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    tensionHeading_ = heading(tab, QStringLiteral("Выбор предельных гибкостей для растянутых "
                                                  "стержней (СНиП II-23-81*, Таблица 20*)"));
    layout->addWidget(tensionHeading_);
    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral(" Выберете..."), tab);
    group->setToolTip(QStringLiteral("Предельные гибкости для растянутых стержней"));
    auto* g = new QVBoxLayout(group);
    RadioButton22 = radio(group, g, names::kTension150, QStringLiteral("150"));
    RadioButton23 = radio(group, g, names::kTension200, QStringLiteral("200"));
    RadioButton24 = radio(group, g, names::kTension250, QStringLiteral("250"));
    RadioButton25 = radio(group, g, names::kTension300, QStringLiteral("300"));
    RadioButton26 = radio(group, g, names::kTension350, QStringLiteral("350"));
    RadioButton27 = radio(group, g, names::kTension400, QStringLiteral("400"));
    RadioButton29 = radio(group, g, names::kTensionOther, QStringLiteral("Другое..."));
    RxSpinEdit2 = new QSpinBox(group);
    RxSpinEdit2->setObjectName(names::kTensionTyped);
    RxSpinEdit2->setRange(120, 400);
    RxSpinEdit2->setValue(120);
    g->addWidget(RxSpinEdit2);
    g->addStretch();
    RadioButton24->setChecked(true);
    linkSpinToChoice(RadioButton29, RxSpinEdit2);
    restoreEmptiedTo120(RxSpinEdit2);
    row->addWidget(group);
    tensionMemo_ = memo(tab, tensionLimitsText());
    row->addWidget(tensionMemo_, 1);
    layout->addLayout(row, 1);
    return tab;
}

void AdditionalDataDialog::FormCreate() {
    fillSnipGrid();
    StringGrid1->selectRow(0);
    RxSpinEdit3->setEnabled(false);
}

void AdditionalDataDialog::fillSnipGrid() {
    StringGrid1->clear();
    StringGrid1->setColumnCount(steelGridColumns);
    QStringList headings;
    for (int c = 0; c < steelGridColumns; ++c)
        headings << steelGridHeading(c);
    StringGrid1->setHorizontalHeaderLabels(headings);
    StringGrid1->setRowCount(steelGridDataRows);
    for (int r = 1; r <= steelGridDataRows; ++r)
        for (int c = 0; c < steelGridColumns; ++c) {
            auto* item = new QTableWidgetItem(steelGridCell(c, r));
            item->setTextAlignment(c == 1 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignCenter));
            StringGrid1->setItem(r - 1, c, item);
        }
    StringGrid1->resizeColumnsToContents();
}

std::array<AdditionalDataDialog::Choice, 3> AdditionalDataDialog::gammaNClasses() const {
    return {{{RadioButton1, 1.0}, {RadioButton2, 0.95}, {RadioButton3, 0.9}}};
}

std::array<AdditionalDataDialog::Choice, 5> AdditionalDataDialog::gammaCChoices() const {
    return {{{RadioButton5, 1.05},
             {RadioButton6, 1.0},
             {RadioButton7, 0.95},
             {RadioButton8, 0.9},
             {RadioButton9, 0.8}}};
}

std::array<AdditionalDataDialog::Choice, 6> AdditionalDataDialog::tensionLimitChoices() const {
    return {{{RadioButton22, 150},
             {RadioButton23, 200},
             {RadioButton24, 250},
             {RadioButton25, 300},
             {RadioButton26, 350},
             {RadioButton27, 400}}};
}

AdditionalData AdditionalDataDialog::values() const {
    AdditionalData v;
    // One button of the group is checked: under SP 16 a class of ГОСТ 27751-2014
    // or "Другое...", under the other codes class I … III or "Другое...".
    for (int i = 0; i < gammaNSp16_.size(); ++i)
        if (gammaNSp16_[i]->isChecked())
            v.gammaN = kGammaNChoicesSp16[std::size_t(i)].gammaN;
    for (const auto& [button, value] : gammaNClasses())
        if (button->isChecked())
            v.gammaN = value;
    if (RadioButton4->isChecked())
        v.gammaN = RxSpinEdit3->value();

    bool gammaCChecked = false;
    for (const auto& [button, value] : gammaCChoices())
        if (button->isChecked()) {
            v.gammaC = value;
            gammaCChecked = true;
        }
    if (!gammaCChecked && shownGammaC_)
        v.gammaC = *shownGammaC_;

    // Only the button counts, not the grid row: Ry of the grade's first
    // thickness range; the rolled thickness refines it later.
    for (int i = 0; i < int(steelChoices().size()); ++i)
        if (!sp16() && steelButtons_[i]->isChecked()) {
            v.steelName = QString::fromUtf8(steelChoices()[i].name);
            v.ry = steelChoices()[i].ry;
        }
    for (int i = 0; i < steelSp16_.size(); ++i)
        if (sp16() && steelSp16_[i]->isChecked()) {
            v.steelName = steelSp16_[i]->text();
            v.ry = *sp16FirstRowRy(v.steelName);
        }
    if (SteelNew->isChecked()) {
        v.steelName = QString();
        v.ry = RxRyNew->value();
    }

    v.assumedSlenderness = maskedText(GibkostEdit);
    if (RadioButton18->isChecked())
        v.compressionRule = Landa180Minus60a;
    else if (RadioButton19->isChecked())
        v.compressionRule = Landa120;
    else if (RadioButton20->isChecked())
        v.compressionRule = Landa210Minus60a;
    else if (RadioButton21->isChecked())
        v.compressionRule = Landa220;
    if (RadioButton28->isChecked()) {
        // Typed in: used as it is, never recomputed from α.
        v.compressionRule = LandaTypedIn;
        v.compressionLimit = RxSpinEdit1->value();
    }

    for (const auto& [button, value] : tensionLimitChoices())
        if (button->isChecked())
            v.tensionLimit = value;
    if (RadioButton29->isChecked())
        v.tensionLimit = RxSpinEdit2->value();
    return v;
}

void AdditionalDataDialog::showValues(const AdditionalData& v) {
    QRadioButton* gammaN = RadioButton4; // "Другое...": a typed value
    if (sp16()) {
        for (int i = 0; i < gammaNSp16_.size(); ++i)
            if (kGammaNChoicesSp16[std::size_t(i)].gammaN == v.gammaN)
                gammaN = gammaNSp16_[i];
    } else {
        for (const auto& [button, value] : gammaNClasses())
            if (value == v.gammaN)
                gammaN = button;
    }
    if (gammaN == RadioButton4)
        RxSpinEdit3->setValue(v.gammaN);
    gammaN->setChecked(true);

    QRadioButton* gammaC = nullptr;
    for (const auto& [button, value] : gammaCChoices())
        if (value == v.gammaC)
            gammaC = button;
    if (gammaC) {
        gammaC->setChecked(true);
    } else {
        // No button of the table: none checked, the member's value kept.
        for (const auto& [b, value] : gammaCChoices()) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        shownGammaC_ = v.gammaC;
    }

    if (v.steelName.isEmpty()) {
        RxRyNew->setValue(int(v.ry));
        SteelNew->setChecked(true);
    } else if (sp16()) {
        for (QRadioButton* b : steelSp16_)
            if (b->text() == v.steelName)
                b->setChecked(true);
    } else {
        for (int i = 0; i < int(steelChoices().size()); ++i)
            if (QString::fromUtf8(steelChoices()[std::size_t(i)].name) == v.steelName)
                steelButtons_[i]->setChecked(true);
    }

    GibkostEdit->setText(v.assumedSlenderness);
    for (const auto& [button, rule] : {std::pair{RadioButton18, int(Landa180Minus60a)},
                                       {RadioButton19, int(Landa120)},
                                       {RadioButton20, int(Landa210Minus60a)},
                                       {RadioButton21, int(Landa220)}})
        if (rule == v.compressionRule)
            button->setChecked(true);
    if (v.compressionRule == LandaTypedIn) {
        RxSpinEdit1->setValue(int(v.compressionLimit));
        RadioButton28->setChecked(true);
    }

    bool tensionShown = false;
    for (const auto& [button, value] : tensionLimitChoices())
        if (value == v.tensionLimit) {
            button->setChecked(true);
            tensionShown = true;
        }
    if (!tensionShown && v.tensionLimit > 0) {
        RxSpinEdit2->setValue(int(v.tensionLimit));
        RadioButton29->setChecked(true);
    }
}

void AdditionalDataDialog::openTab(int index) {
    PageControl1->setCurrentIndex(index);
}

void AdditionalDataDialog::setExtraSteelsEnabled(bool enabled) {
    Stal20->setEnabled(enabled);
    G2AF->setEnabled(enabled);
}

void AdditionalDataDialog::chooseFirstSteel() {
    if (sp16())
        steelSp16_[sp16Grades().indexOf(sp16Offered_.front())]->setChecked(true);
    else
        RadioButton10->setChecked(true);
}

int AdditionalDataDialog::gridRows() const {
    return shownRows_;
}

void AdditionalDataDialog::setGridRows(int rowsWithHeading) {
    // Rows beyond the count are dropped from view, not from the table: the
    // cells stay as filled at creation. Under SP 16 the grid holds that
    // code's grades; the count applies again when the code is switched back.
    shownRows_ = rowsWithHeading;
    if (sp16())
        return;
    for (int r = 0; r < steelGridDataRows; ++r)
        StringGrid1->setRowHidden(r, r + 1 >= rowsWithHeading);
}

int AdditionalDataDialog::gridRow() const {
    const int current = StringGrid1->currentRow();
    return current < 0 ? 0 : current + 1;
}

void AdditionalDataDialog::setTabShown(int index, bool shown) {
    PageControl1->setTabVisible(index, shown);
}

bool AdditionalDataDialog::tabShown(int index) const {
    return PageControl1->isTabVisible(index);
}

void AdditionalDataDialog::onSteelGridClicked() {
    const int row = gridRow();
    if (row < 1)
        return;
    if (sp16()) {
        const int grade = sp16GridGrade_[std::size_t(row - 1)];
        if (grade < 0)
            SteelNew->setChecked(true);
        else
            steelSp16_[grade]->setChecked(true);
        return;
    }
    const int choice = steelChoiceOfGridRow(row);
    if (choice < 0)
        SteelNew->setChecked(true);
    else
        steelButtons_[choice]->setChecked(true);
}

void AdditionalDataDialog::accept() {
    nextStep_ = false;
    QDialog::accept();
}

void AdditionalDataDialog::onNext() {
    nextStep_ = true;
    QDialog::accept();
}

void AdditionalDataDialog::stepUpDown(int delta) {
    upDownPosition_ = std::clamp(upDownPosition_ + delta, 0, 200);
    GibkostEdit->setText(QStringLiteral("%1").arg(upDownPosition_, 3));
}

void AdditionalDataDialog::showHelp() {
    const QWidget* tab = PageControl1->currentWidget();
    int context = names::kHelpContext;
    if (tab == TabSheet1 || tab == TabSheet2 || tab == TabSheet3)
        context = names::kHelpContextTables;
    else if (tab == TabSheet4 || tab == TabSheet5)
        context = names::kHelpContextLimits;
    HelpEngine::showTopic(this, context);
}

// ---- The design code --------------------------------------------------------------

bool AdditionalDataDialog::sp16() const {
    return code_ == calc::CodeSp16;
}

QString AdditionalDataDialog::checkedGrade() const {
    if (SteelNew->isChecked())
        return QString();
    return values().steelName;
}

void AdditionalDataDialog::setDesignCode(int code, bool stepByStep) {
    const bool toSp16 = code == calc::CodeSp16;
    if (toSp16 == sp16() && (!toSp16 || stepByStep == stepByStep_)) {
        code_ = code;
        return; // the same tables (codes 0 and 1 share them)
    }
    const QString grade = checkedGrade();
    const bool typedRy = SteelNew->isChecked();
    const bool typedGammaN = RadioButton4->isChecked();
    const bool codeChanges = toSp16 != sp16();
    code_ = code;
    stepByStep_ = stepByStep;

    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        b->setHidden(toSp16);
    for (QRadioButton* b : gammaNSp16_)
        b->setHidden(!toSp16);
    for (int i = 0; i < int(steelChoices().size()); ++i)
        steelButtons_[i]->setHidden(toSp16);
    sp16Offered_ = toSp16 ? steelGradesOfCode(code, stepByStep) : QStringList();
    for (QRadioButton* b : steelSp16_)
        b->setHidden(!sp16Offered_.contains(b->text()));
    showCodeTexts();

    if (codeChanges && !typedGammaN) {
        if (toSp16)
            gammaNSp16_[kGammaNDefaultChoiceSp16]->setChecked(true);
        else
            RadioButton1->setChecked(true);
    }

    if (toSp16) {
        fillSp16Grid();
    } else {
        fillSnipGrid();
        for (int r = 0; r < steelGridDataRows; ++r)
            StringGrid1->setRowHidden(r, r + 1 >= shownRows_);
    }

    // The grade carried over: the same when the code offers it, else the
    // first grade offered (a grade keeps no Ry the code does not give).
    if (typedRy) {
        SteelNew->setChecked(true);
        if (toSp16)
            StringGrid1->selectRow(StringGrid1->rowCount() - 1); // "Прочее"
        return;
    }
    const CodeSteel steel = steelUnderCode(code, stepByStep, grade, 0);
    if (toSp16) {
        steelSp16_[sp16Grades().indexOf(steel.name)]->setChecked(true);
        selectGridRowOfSp16(sp16Grades().indexOf(steel.name));
    } else {
        for (int i = 0; i < int(steelChoices().size()); ++i)
            if (QString::fromUtf8(steelChoices()[i].name) == steel.name) {
                steelButtons_[i]->setChecked(true);
                const int gridRow = steelChoices()[i].gridRow;
                if (gridRow < gridRows())
                    StringGrid1->selectRow(gridRow - 1);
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
    gammaNPages_->setCurrentIndex(on ? 2 : 0);

    gammaCHeading_->setText(on ? QStringLiteral("Коэффициент условий работы по СП 16.13330.2017 "
                                                "\"Стальные конструкции\"")
                               : QStringLiteral("Коэффициент условий работы по СНиП II-23-81*  "
                                                "\" Стальные конструкции\""));
    gammaCMemo_->setPlainText(on ? gammaCMemoSp16() : workingConditionsText());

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
    compressionMemo_->setPlainText(on ? compressionLimitsMemoSp16() : compressionLimitsText());
    tensionHeading_->setText(on ? QStringLiteral("Выбор предельных гибкостей для растянутых "
                                                 "стержней по СП 16.13330.2017 (таблица 33)")
                                : QStringLiteral("Выбор предельных гибкостей для растянутых "
                                                 "стержней (СНиП II-23-81*, Таблица 20*)"));
    tensionMemo_->setPlainText(on ? tensionLimitsMemoSp16() : tensionLimitsText());
}

void AdditionalDataDialog::fillSp16Grid() {
    const QStringList all = sp16Grades();
    const std::vector<Sp16GridRow> rows = sp16SteelGrid(sp16Offered_);
    StringGrid1->clear();
    StringGrid1->setColumnCount(steelGridColumns);
    QStringList headings;
    for (int c = 0; c < steelGridColumns; ++c)
        headings << steelGridHeading(c);
    StringGrid1->setHorizontalHeaderLabels(headings);
    StringGrid1->setRowCount(int(rows.size()));
    sp16GridGrade_.clear();
    for (int r = 0; r < int(rows.size()); ++r) {
        StringGrid1->setRowHidden(r, false);
        for (int c = 0; c < steelGridColumns; ++c) {
            auto* item = new QTableWidgetItem(rows[std::size_t(r)].cells[std::size_t(c)]);
            item->setTextAlignment(c == 1 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignCenter));
            StringGrid1->setItem(r, c, item);
        }
        const int grade = rows[std::size_t(r)].grade;
        sp16GridGrade_.push_back(grade < 0 ? -1 : int(all.indexOf(sp16Offered_[grade])));
    }
    StringGrid1->resizeColumnsToContents();
}

void AdditionalDataDialog::selectGridRowOfSp16(int index) {
    for (std::size_t r = 0; r < sp16GridGrade_.size(); ++r)
        if (sp16GridGrade_[r] == index) {
            StringGrid1->selectRow(int(r));
            return;
        }
}
