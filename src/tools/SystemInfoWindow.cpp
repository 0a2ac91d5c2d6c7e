/*
 * Builds the two-tab dialog and fills it once in the constructor. FormCreate reads the system
 * facts and the mounted file systems into system_ and drive_. The pure text functions of
 * SystemInfo.h turn them into grid rows. Later, each choice in the drive list reads one volume
 * again and refills only the drive grid. The drive list's signal is connected only after
 * FormCreate, so the items added during filling do not trigger a second read.
 */
#include "SystemInfoWindow.h"

#include "tools/SystemInfoWindowNames.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools {

namespace names = SystemInfoWindowNames;

namespace {

// A grid with a fixed number of data rows under the horizontal header, which serves as the heading
// row; the vertical header is hidden, so rows have no numbers. The widths given here are only a
// start: fitFirstColumn later resizes column 0 to its contents.
QTableWidget* infoGrid(int dataRows, int width0, int width1, QWidget* parent) {
    auto* grid = new QTableWidget(dataRows, 2, parent);
    grid->setHorizontalHeaderLabels({QStringLiteral("Ресурс"), QStringLiteral("Значение")});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->setColumnWidth(0, width0);
    grid->setColumnWidth(1, width1);
    grid->horizontalHeader()->setStretchLastSection(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(11);
    grid->setFont(arial);
    return grid;
}

void fillRows(QTableWidget* grid, const QList<InfoRow>& rows) {
    // Copies only as many rows as both the list and the grid have: extra rows are dropped, and
    // grid rows without data keep no item, so cell() gives an empty string for them.
    for (int r = 0; r < rows.size() && r < grid->rowCount(); ++r) {
        for (int c = 0; c < 2; ++c) {
            const QString& text = c == 0 ? rows[r].resource : rows[r].value;
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(text); // long folder names stay readable
            grid->setItem(r, c, item);
        }
    }
}

// The first column wide enough for its longest name.
void fitFirstColumn(QTableWidget* grid) {
    grid->resizeColumnToContents(0);
    // Eight pixels are added to the contents width so the longest name does not touch the column
    // edge.
    grid->setColumnWidth(0, grid->columnWidth(0) + 8);
}

} // namespace

QString SystemInfoWindow::cell(const QTableWidget* grid, int column, int row) {
    // Row 0 reads the header, and row r reads data row r-1: cell(grid, 1, 1) is the value of the
    // first data row.
    if (row == 0) {
        const QTableWidgetItem* head = grid->horizontalHeaderItem(column);
        return head ? head->text() : QString();
    }
    const QTableWidgetItem* item = grid->item(row - 1, column);
    return item ? item->text() : QString();
}

SystemInfoWindow::SystemInfoWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Системная информация"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(names::kTabs);
    // The tab pages are created without a parent; addTab gives them the tab widget as parent.
    systemTab_ = new QWidget;
    systemTab_->setObjectName(names::kSystemTab);
    driveTab_ = new QWidget;
    driveTab_->setObjectName(names::kDriveTab);
    tabs_->addTab(systemTab_, QStringLiteral("Система"));
    tabs_->addTab(driveTab_, QStringLiteral("Диск"));

    // Nine data rows for the system facts; the drive grid below has five.
    systemGrid_ = infoGrid(9, 169, 177, systemTab_);
    systemGrid_->setObjectName(names::kSystemGrid);
    auto* systemPage = new QVBoxLayout(systemTab_);
    systemPage->addWidget(systemGrid_);

    drivesBox_ = new QComboBox(driveTab_);
    drivesBox_->setObjectName(names::kDrives);
    driveGrid_ = infoGrid(5, 183, 172, driveTab_);
    driveGrid_->setObjectName(names::kDriveGrid);
    // Interactive lets the user drag the drive grid's column border, while the last column still
    // takes the remaining width.
    driveGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    driveGrid_->horizontalHeader()->setStretchLastSection(true);
    auto* drivePage = new QVBoxLayout(driveTab_);
    drivePage->addWidget(drivesBox_);
    drivePage->addWidget(driveGrid_);

    creditLabel_ = new QLabel(QStringLiteral("Kelvor 7.1 — команда Kelvor"), this);
    creditLabel_->setObjectName(names::kCredit);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(11);
    creditLabel_->setFont(arial);
    creditLabel_->setStyleSheet(QStringLiteral("color: red;"));
    auto* shadow = new QGraphicsDropShadowEffect(creditLabel_);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(160, 160, 160));
    creditLabel_->setGraphicsEffect(shadow);
    // No mail address is published, so the contact line is a plain text.
    contactLabel_ = new QLabel(QStringLiteral("Команда разработчиков Kelvor"), this);
    contactLabel_->setObjectName(names::kContact);
    contactLabel_->setFont(arial);
    contactLabel_->setStyleSheet(QStringLiteral("color: blue;"));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    // As the default button, OK is pressed by Enter.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &SystemInfoWindow::onOk);

    auto* credits = new QVBoxLayout;
    credits->setSpacing(2);
    credits->addWidget(creditLabel_);
    credits->addWidget(contactLabel_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(credits);
    bottom->addStretch();
    bottom->addWidget(okButton_, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(bottom);

    // Must run before the connect below: otherwise adding the first drive item would emit
    // currentIndexChanged and read the volume a second time.
    FormCreate();

    connect(drivesBox_, &QComboBox::currentIndexChanged, this, &SystemInfoWindow::onDriveChosen);
    // Ten rows of 20 pixels and the heading must show without a scroll bar.
    systemGrid_->setMinimumHeight(systemGrid_->horizontalHeader()->sizeHint().height() + 9 * 20 +
                                  2 * systemGrid_->frameWidth() + 2);
    // The minimum size is whichever is larger, the layout's size hint or 369 by 243.
    setMinimumSize(sizeHint().expandedTo(QSize(369, 243)));
    resize(QSize(460, 330).expandedTo(minimumSize()));
}

void SystemInfoWindow::FormCreate() {
    tabs_->setCurrentWidget(systemTab_);
    // RecordRegistry must come first, because the rows are built from the system_ and drive_ it
    // sets.
    RecordRegistry();
    const QChar separator = regionalGroupSeparator();
    fillRows(systemGrid_, systemRows(system_, separator));
    fitFirstColumn(systemGrid_);
    fillDriveGrid();
    fitFirstColumn(driveGrid_);
}

void SystemInfoWindow::RecordRegistry() {
    system_ = recordSystemInformation();
    const QList<VolumeFacts> volumes = systemInfoSource().volumes();
    // Each item stores its mount point as item data, which onDriveChosen reads back.
    for (const VolumeFacts& v : volumes)
        drivesBox_->addItem(volumeItemText(v), v.rootPath);
    // The root file system takes the place of drive C.
    const QString root = volumes.isEmpty() ? QStringLiteral("/") : volumes.front().rootPath;
    CheckDriveType(root);
}

void SystemInfoWindow::CheckDriveType(const QString& rootPath) {
    // The source returns kind NoRootDir for a path that is not there, and the grid then shows that
    // kind.
    drive_ = systemInfoSource().volume(rootPath);
}

void SystemInfoWindow::fillDriveGrid() {
    fillRows(driveGrid_, driveRows(drive_, regionalGroupSeparator()));
}

void SystemInfoWindow::onDriveChosen(int index) {
    // Index -1 means the list has no current item, so there is nothing to read.
    if (index < 0)
        return;
    CheckDriveType(drivesBox_->itemData(index).toString());
    fillDriveGrid();
}

void SystemInfoWindow::onOk() {
    // Closes the dialog with the Accepted result.
    accept();
}

} // namespace tools
