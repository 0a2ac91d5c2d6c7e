#include "GussetDialog.h"

#include "common/HelpKey.h"
#include "common/StringGrid.h"
#include "common/TextToReal.h"
#include "selection/GussetDialogNames.h"
#include "selection/SelectionLogic.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace names = GussetDialogNames;

GussetDialog::GussetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Рекомендуемые толщины фасонок"));
    HelpKey::bind(this, names::kHelpContext);
    // Left only through OK: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(names::kForceCaption);
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    FasGrid = new StringGrid(this);
    FasGrid->setObjectName(names::kBandsGrid);
    FasGrid->setColCount(2);
    FasGrid->setRowCount(9);
    FasGrid->setColumnWidths({170, 170});
    FasGrid->horizontalHeader()->setStretchLastSection(true);
    fillBands();
    FasGrid->setRow(1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(names::kOkButton);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FasGrid, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StaticText1);
    layout->addWidget(FasGrid, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addStretch();
    layout->addLayout(row);
    resize(380, 285);
}

void GussetDialog::fillBands() {
    for (int r = 0; r < 9; ++r) {
        FasGrid->setCell(0, r, QString::fromUtf8(kGussetTable[r].force));
        FasGrid->setCell(1, r, QString::fromUtf8(kGussetTable[r].thickness));
    }
}

void GussetDialog::prepare(const QString& forceCaption) {
    StaticText1->setText(forceCaption);
    fillBands();
}

double GussetDialog::selectedThickness() const {
    double t = 0;
    tryTextToReal(FasGrid->cell(1, FasGrid->row()), t);
    return t;
}
