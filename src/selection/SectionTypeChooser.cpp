/*
 * Builds the modal dialog that picks a member's section type. It has twelve type buttons in three
 * group boxes (angles, tees, closed profiles and pipes), a cancel button, and a pop-up menu on the
 * tee picture button that offers the three tee series. Each type button and each menu item is
 * bound to one Choice. Pressing it emits chosen with that Choice and only then accepts the dialog,
 * so a listener on chosen has done its work by the time exec returns Accepted. Cancel rejects
 * without emitting anything. configure is meant to be called before the dialog is shown, and it
 * switches the eight non-angle buttons on or off together.
 */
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

namespace selection {

namespace names = SectionTypeChooserNames;

namespace {

// Makes a picture button from the section sketch of `kind`, with icon and icon size both 72×72 so
// the sketch is not scaled again. The Latin-1 object name is what tests look the button up by. The
// hint goes to the tooltip exactly as given.
QToolButton* pictureButton(QWidget* parent, const char* name, catalogue::SketchKind kind,
                           const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(catalogue::sectionPixmap(kind, QSize(72, 72))));
    b->setIconSize(QSize(72, 72));
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(false);
    return b;
}

// Makes a text button whose tooltip repeats its text. It grows horizontally but keeps a fixed
// height, so the three series buttons stacked beside the tee picture fill their column evenly.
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
    // Clears only the context-help hint from the flags the dialog already has; every other window
    // flag is kept.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // One hint is shared by both equal-angle arrangements, since they draw on the same angle
    // standard.
    const QString equalHint = QStringLiteral("Равнополочные уголки по ГОСТ 8509 - 93");
    // Hints keep the line breaks of their texts.
    equalAnglesTButton_ = pictureButton(this, names::kEqualAnglesTButton,
                                        catalogue::SketchKind::EqualAnglesT, equalHint);
    equalAnglesCrossButton_ = pictureButton(this, names::kEqualAnglesCrossButton,
                                            catalogue::SketchKind::EqualAnglesCross, equalHint);
    unequalShortLegsButton_ = pictureButton(
        this, names::kUnequalShortLegsButton, catalogue::SketchKind::UnequalShortLegsOn,
        QStringLiteral("Неравнополочные уголки \n     по ГОСТ 8510-86"));
    unequalLongLegsButton_ =
        pictureButton(this, names::kUnequalLongLegsButton, catalogue::SketchKind::UnequalLongLegsOn,
                      QStringLiteral("Неравнополочные уголки\n    по ГОСТ 8510-86"));
    teesButton_ = pictureButton(this, names::kTeesButton, catalogue::SketchKind::Tee,
                                QStringLiteral("Тавры по ГОСТ 26020 - 83"));
    beamTeesButton_ = textButton(this, names::kBeamTeesButton, QStringLiteral("Балочные"));
    columnTeesButton_ = textButton(this, names::kColumnTeesButton, QStringLiteral("Колонные"));
    wideTeesButton_ = textButton(this, names::kWideTeesButton, QStringLiteral("Широкополочные"));
    // The upright and turned rectangular buttons share this hint; the square button gets its own
    // text.
    const QString rectHint =
        QStringLiteral("Профили гнутые замкнутые сварные прямоугольные \nпо ГОСТ 30245-2003");
    squareHollowButton_ = pictureButton(
        this, names::kSquareHollowButton, catalogue::SketchKind::SquareHollow,
        QStringLiteral("Профили гнутые замкнутые сварные квадратные \nпо ГОСТ 30245-2003"));
    rectUprightButton_ = pictureButton(this, names::kRectUprightButton,
                                       catalogue::SketchKind::RectHollowUpright, rectHint);
    rectTurnedButton_ = pictureButton(this, names::kRectTurnedButton,
                                      catalogue::SketchKind::RectHollowFlat, rectHint);
    pipesButton_ =
        pictureButton(this, names::kPipesButton, catalogue::SketchKind::Pipe,
                      QStringLiteral("Электросварные прямошовные \n    трубы по ГОСТ 10704-91"));
    cancelButton_ = textButton(this, names::kCancelButton, QStringLiteral("Отмена"));
    // textButton copies the text into the tooltip, so cancel's tooltip is cleared here to leave it
    // without one.
    cancelButton_->setToolTip(QString());

    // The menu is parented to the dialog, so it lives and dies with the window. Its three items
    // repeat the three series buttons.
    teesMenu_ = new QMenu(this);
    teesMenu_->setObjectName(names::kTeesMenu);
    beamTeesItem_ = teesMenu_->addAction(QStringLiteral("Тавры балочные по ГОСТ 26020 - 83"));
    columnTeesItem_ = teesMenu_->addAction(QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
    wideTeesItem_ = teesMenu_->addAction(QStringLiteral("Тавры широкополочные по ГОСТ 26020 - 83"));
    beamTeesItem_->setObjectName(names::kBeamTeesItem);
    columnTeesItem_->setObjectName(names::kColumnTeesItem);
    wideTeesItem_->setObjectName(names::kWideTeesItem);
    // With a custom context-menu policy, a right-click on the tee picture emits
    // customContextMenuRequested with the point in button coordinates, which is mapped to global
    // for the popup. A left click still emits clicked and chooses all tees.
    teesButton_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(teesButton_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { teesMenu_->popup(teesButton_->mapToGlobal(at)); });

    // Every group box is parented to the dialog, and its grid layout is installed on the box by
    // the QGridLayout constructor.
    auto group = [this](const QString& title) {
        auto* box = new QGroupBox(title, this);
        return box;
    };
    auto* angles = group(QStringLiteral("Уголки"));
    auto* anglesLayout = new QGridLayout(angles);
    anglesLayout->addWidget(equalAnglesTButton_, 0, 0);
    anglesLayout->addWidget(equalAnglesCrossButton_, 0, 1);
    anglesLayout->addWidget(unequalShortLegsButton_, 0, 2);
    anglesLayout->addWidget(unequalLongLegsButton_, 0, 3);
    auto* tees = group(QStringLiteral("Тавры"));
    auto* teesLayout = new QGridLayout(tees);
    // The tee picture spans three rows of one column, so the beam, column and wide series buttons
    // stack beside it, one per row.
    teesLayout->addWidget(teesButton_, 0, 0, 3, 1);
    teesLayout->addWidget(beamTeesButton_, 0, 1);
    teesLayout->addWidget(columnTeesButton_, 1, 1);
    teesLayout->addWidget(wideTeesButton_, 2, 1);
    auto* closed = group(QStringLiteral("Замкнутые профили и трубы"));
    auto* closedLayout = new QGridLayout(closed);
    closedLayout->addWidget(squareHollowButton_, 0, 0);
    closedLayout->addWidget(rectUprightButton_, 0, 1);
    closedLayout->addWidget(rectTurnedButton_, 0, 2);
    closedLayout->addWidget(pipesButton_, 0, 3);

    // The angles box spans both columns of row 0. Tees and closed profiles sit side by side in row
    // 1, and the cancel row spans row 2, pushed right by its stretch.
    auto* layout = new QGridLayout(this);
    layout->addWidget(angles, 0, 0, 1, 2);
    layout->addWidget(tees, 1, 0);
    layout->addWidget(closed, 1, 1);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cancelButton_->setMinimumWidth(100);
    cancelRow->addWidget(cancelButton_);
    layout->addLayout(cancelRow, 2, 0, 1, 2);

    // Every type button says its choice, then closes the window with OK; the
    // items of the tee pop-up do as the button of their series.
    const std::pair<QToolButton*, Choice> buttons[] = {
        {equalAnglesTButton_, Choice::EqualAnglesT},
        {equalAnglesCrossButton_, Choice::EqualAnglesCross},
        {unequalShortLegsButton_, Choice::UnequalShortLegs},
        {unequalLongLegsButton_, Choice::UnequalLongLegs},
        {teesButton_, Choice::TeesAll},
        {squareHollowButton_, Choice::SquareHollow},
        {rectUprightButton_, Choice::RectUpright},
        {rectTurnedButton_, Choice::RectTurned},
        {pipesButton_, Choice::Pipes},
        {beamTeesButton_, Choice::TeesBeam},
        {columnTeesButton_, Choice::TeesColumn},
        {wideTeesButton_, Choice::TeesWide},
    };
    // Each lambda captures its own Choice by value. The series buttons and the menu items both map
    // to TeesBeam, TeesColumn and TeesWide, so both routes produce the same choice.
    for (const auto& [button, choice] : buttons)
        connect(button, &QToolButton::clicked, this, [this, choice] { choose(choice); });
    // Cancel only rejects; chosen is never emitted, so the caller sees a rejected exec and leaves
    // the design state as it was.
    connect(cancelButton_, &QToolButton::clicked, this, &QDialog::reject);
    const std::pair<QAction*, Choice> items[] = {
        {beamTeesItem_, Choice::TeesBeam},
        {columnTeesItem_, Choice::TeesColumn},
        {wideTeesItem_, Choice::TeesWide},
    };
    for (const auto& [item, choice] : items)
        connect(item, &QAction::triggered, this, [this, choice] { choose(choice); });
}

// The signal goes out before accept(). A direct connection therefore updates the caller's state
// while exec is still running, and the caller can read that state as soon as exec returns
// Accepted.
void SectionTypeChooser::choose(Choice choice) {
    emit chosen(choice);
    accept();
}

// Only these eight buttons follow the mode. The four angle buttons and cancel stay enabled in both
// modes, and the tee menu's items are not touched here.
void SectionTypeChooser::configure(bool automatic) {
    for (QToolButton* b : {teesButton_, squareHollowButton_, rectUprightButton_, rectTurnedButton_,
                           pipesButton_, beamTeesButton_, columnTeesButton_, wideTeesButton_})
        b->setEnabled(automatic);
}

} // namespace selection
