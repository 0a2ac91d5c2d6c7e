/*
 * Implements the gusset table dialog. The constructor builds a two-column, nine-row grid filled
 * from calc's gusset table and makes row 1 current. prepare() sets the force caption and refills
 * the grid, and selectedThickness() reads column 1 of the current row once the dialog has closed.
 * OK and a double-click on the grid both accept the dialog; the window flags leave no close box.
 */
#include "GussetDialog.h"

#include "calc/GussetPlate.h"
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

namespace selection {

namespace names = GussetDialogNames;

GussetDialog::GussetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Рекомендуемые толщины фасонок"));
    HelpKey::bind(this, names::kHelpContext);
    // Left only through OK: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    forceCaption_ = new QLabel(this);
    forceCaption_->setObjectName(names::kForceCaption);
    QFont bold = forceCaption_->font();
    bold.setBold(true);
    forceCaption_->setFont(bold);
    bandsGrid_ = new common::StringGrid(this);
    bandsGrid_->setObjectName(names::kBandsGrid);
    bandsGrid_->setColCount(2);
    // Nine rows hold the header row and the eight bands; fillBands() writes calc::kGussetTableRows
    // rows, so this count and that constant must agree.
    bandsGrid_->setRowCount(9);
    bandsGrid_->setColumnWidths({170, 170});
    bandsGrid_->horizontalHeader()->setStretchLastSection(true);
    fillBands();
    // Row 0 is the header row, so row 1, the first band, is what an immediate OK returns.
    bandsGrid_->setRow(1);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click anywhere in the grid accepts the dialog exactly like OK.
    connect(bandsGrid_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(forceCaption_);
    layout->addWidget(bandsGrid_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton_);
    row->addStretch();
    layout->addLayout(row);
    resize(380, 285);
}

void GussetDialog::fillBands() {
    for (int r = 0; r < calc::kGussetTableRows; ++r) {
        // setCell takes the column first and the row second.
        bandsGrid_->setCell(0, r, calc::gussetTableText(0, r));
        bandsGrid_->setCell(1, r, calc::gussetTableText(1, r));
    }
}

void GussetDialog::prepare(const QString& forceCaption) {
    forceCaption_->setText(forceCaption);
    // The grid is refilled on every prepare(), so each showing starts from calc's current texts.
    fillBands();
}

double GussetDialog::selectedThickness() const {
    double t = 0;
    // When the cell is not a number, tryTextToReal leaves t at its initial 0, and 0 is returned.
    common::tryTextToReal(bandsGrid_->cell(1, bandsGrid_->row()), t);
    return t;
}

} // namespace selection
