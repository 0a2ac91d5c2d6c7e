#include "SectionTypeChooser.h"

#include "catalogue/SectionSketch.h"
#include "common/HelpKey.h"
#include "selection/SectionTypeChooserNames.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace names = SectionTypeChooserNames;

namespace {

QToolButton* pictureButton(QWidget* parent, const char* name, SketchKind kind,
                           const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(sectionPixmap(kind, QSize(72, 72))));
    b->setIconSize(QSize(72, 72));
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(false);
    return b;
}

QToolButton* textButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

SectionTypeChooser::SectionTypeChooser(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Типы сечений стержней"));
    HelpKey::bind(this, names::kHelpContext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QString equalHint = QStringLiteral("Равнополочные уголки по ГОСТ 8509 - 93");
    // Hints keep the line breaks of their texts.
    BitBtn1 = pictureButton(this, names::kEqualAnglesTButton, SketchKind::EqualAnglesT, equalHint);
    BitBtn2 = pictureButton(this, names::kEqualAnglesCrossButton, SketchKind::EqualAnglesCross,
                            equalHint);
    BitBtn3 = pictureButton(this, names::kUnequalShortLegsButton, SketchKind::UnequalShortLegsOn,
                            QStringLiteral("Неравнополочные уголки \n     по ГОСТ 8510-86"));
    BitBtn4 = pictureButton(this, names::kUnequalLongLegsButton, SketchKind::UnequalLongLegsOn,
                            QStringLiteral("Неравнополочные уголки\n    по ГОСТ 8510-86"));
    BitBtn5 = pictureButton(this, names::kTeesButton, SketchKind::Tee,
                            QStringLiteral("Тавры по ГОСТ 26020 - 83"));
    BitBtn11 = textButton(this, names::kBeamTeesButton, QStringLiteral("Балочные"));
    BitBtn12 = textButton(this, names::kColumnTeesButton, QStringLiteral("Колонные"));
    BitBtn13 = textButton(this, names::kWideTeesButton, QStringLiteral("Широкополочные"));
    const QString rectHint =
        QStringLiteral("Профили гнутые замкнутые сварные прямоугольные \nпо ГОСТ 30245-2003");
    BitBtn6 = pictureButton(
        this, names::kSquareHollowButton, SketchKind::SquareHollow,
        QStringLiteral("Профили гнутые замкнутые сварные квадратные \nпо ГОСТ 30245-2003"));
    BitBtn7 =
        pictureButton(this, names::kRectUprightButton, SketchKind::RectHollowUpright, rectHint);
    BitBtn8 = pictureButton(this, names::kRectTurnedButton, SketchKind::RectHollowFlat, rectHint);
    BitBtn9 =
        pictureButton(this, names::kPipesButton, SketchKind::Pipe,
                      QStringLiteral("Электросварные прямошовные \n    трубы по ГОСТ 10704-91"));
    BitBtn10 = textButton(this, names::kCancelButton, QStringLiteral("Отмена"));
    BitBtn10->setToolTip(QString());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(names::kTeesMenu);
    N26020831 = PopupMenu1->addAction(QStringLiteral("Тавры балочные по ГОСТ 26020 - 83"));
    N26020832 = PopupMenu1->addAction(QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
    N26020833 = PopupMenu1->addAction(QStringLiteral("Тавры широкополочные по ГОСТ 26020 - 83"));
    N26020831->setObjectName(names::kBeamTeesItem);
    N26020832->setObjectName(names::kColumnTeesItem);
    N26020833->setObjectName(names::kWideTeesItem);
    BitBtn5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BitBtn5, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(BitBtn5->mapToGlobal(at)); });

    auto group = [this](const QString& title) {
        auto* box = new QGroupBox(title, this);
        return box;
    };
    auto* angles = group(QStringLiteral("Уголки"));
    auto* anglesLayout = new QGridLayout(angles);
    anglesLayout->addWidget(BitBtn1, 0, 0);
    anglesLayout->addWidget(BitBtn2, 0, 1);
    anglesLayout->addWidget(BitBtn3, 0, 2);
    anglesLayout->addWidget(BitBtn4, 0, 3);
    auto* tees = group(QStringLiteral("Тавры"));
    auto* teesLayout = new QGridLayout(tees);
    teesLayout->addWidget(BitBtn5, 0, 0, 3, 1);
    teesLayout->addWidget(BitBtn11, 0, 1);
    teesLayout->addWidget(BitBtn12, 1, 1);
    teesLayout->addWidget(BitBtn13, 2, 1);
    auto* closed = group(QStringLiteral("Замкнутые профили и трубы"));
    auto* closedLayout = new QGridLayout(closed);
    closedLayout->addWidget(BitBtn6, 0, 0);
    closedLayout->addWidget(BitBtn7, 0, 1);
    closedLayout->addWidget(BitBtn8, 0, 2);
    closedLayout->addWidget(BitBtn9, 0, 3);

    auto* layout = new QGridLayout(this);
    layout->addWidget(angles, 0, 0, 1, 2);
    layout->addWidget(tees, 1, 0);
    layout->addWidget(closed, 1, 1);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    BitBtn10->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    BitBtn10->setMinimumWidth(100);
    cancelRow->addWidget(BitBtn10);
    layout->addLayout(cancelRow, 2, 0, 1, 2);

    // Every type button closes the window with OK after its handler ran.
    const std::pair<QToolButton*, void (SectionTypeChooser::*)()> handlers[] = {
        {BitBtn1, &SectionTypeChooser::BitBtn1Click},
        {BitBtn2, &SectionTypeChooser::BitBtn2Click},
        {BitBtn3, &SectionTypeChooser::BitBtn3Click},
        {BitBtn4, &SectionTypeChooser::BitBtn4Click},
        {BitBtn5, &SectionTypeChooser::BitBtn5Click},
        {BitBtn6, &SectionTypeChooser::BitBtn6Click},
        {BitBtn7, &SectionTypeChooser::BitBtn7Click},
        {BitBtn8, &SectionTypeChooser::BitBtn8Click},
        {BitBtn9, &SectionTypeChooser::BitBtn9Click},
        {BitBtn11, &SectionTypeChooser::BitBtn11Click},
        {BitBtn12, &SectionTypeChooser::BitBtn12Click},
        {BitBtn13, &SectionTypeChooser::BitBtn13Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QToolButton::clicked, this, [this, handler] {
            (this->*handler)();
            accept();
        });
    connect(BitBtn10, &QToolButton::clicked, this, &QDialog::reject);
    connect(N26020831, &QAction::triggered, this, &SectionTypeChooser::N26020831Click);
    connect(N26020832, &QAction::triggered, this, &SectionTypeChooser::N26020832Click);
    connect(N26020833, &QAction::triggered, this, &SectionTypeChooser::N26020833Click);
}

void SectionTypeChooser::configure(bool automatic) {
    for (QToolButton* b :
         {BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn11, BitBtn12, BitBtn13})
        b->setEnabled(automatic);
}

void SectionTypeChooser::BitBtn1Click() {
    emit chosen(Choice::EqualAnglesT);
}

void SectionTypeChooser::BitBtn2Click() {
    emit chosen(Choice::EqualAnglesCross);
}

void SectionTypeChooser::BitBtn3Click() {
    emit chosen(Choice::UnequalShortLegs);
}

void SectionTypeChooser::BitBtn4Click() {
    emit chosen(Choice::UnequalLongLegs);
}

void SectionTypeChooser::BitBtn5Click() {
    emit chosen(Choice::TeesAll);
}

void SectionTypeChooser::BitBtn6Click() {
    emit chosen(Choice::SquareHollow);
}

void SectionTypeChooser::BitBtn7Click() {
    emit chosen(Choice::RectUpright);
}

void SectionTypeChooser::BitBtn8Click() {
    emit chosen(Choice::RectTurned);
}

void SectionTypeChooser::BitBtn9Click() {
    emit chosen(Choice::Pipes);
}

void SectionTypeChooser::BitBtn11Click() {
    emit chosen(Choice::TeesBeam);
}

void SectionTypeChooser::BitBtn12Click() {
    emit chosen(Choice::TeesColumn);
}

void SectionTypeChooser::BitBtn13Click() {
    emit chosen(Choice::TeesWide);
}

void SectionTypeChooser::N26020831Click() {
    BitBtn11Click();
    accept();
}

void SectionTypeChooser::N26020832Click() {
    BitBtn12Click();
    accept();
}

void SectionTypeChooser::N26020833Click() {
    BitBtn13Click();
    accept();
}
