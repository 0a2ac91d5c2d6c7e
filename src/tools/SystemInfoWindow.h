#pragma once
// SystemInfoWindow, "Системная информация" (object name TInForm): facts about
// the computer (tab "Система") and about a chosen mounted file system (tab
// "Диск"). The facts are gathered when the window is created and for each
// choice in the drive list.

#include "tools/SystemInfo.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace tools {

class SystemInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit SystemInfoWindow(QWidget* parent = nullptr);

    // A cell as the grids address it: row 0 is the heading row.
    static QString cell(const QTableWidget* grid, int column, int row);

public slots:
    void onDriveChosen(int index);
    void onOk();

private:
    QTabWidget* tabs_ = nullptr;
    QWidget* systemTab_ = nullptr;       // "Система"
    QWidget* driveTab_ = nullptr;        // "Диск"
    QTableWidget* systemGrid_ = nullptr; // 9 rows under the fixed heading row
    QComboBox* drivesBox_ = nullptr;     // the mounted file systems
    QTableWidget* driveGrid_ = nullptr;  // 5 rows under the fixed heading row
    QLabel* creditLabel_ = nullptr;      // credit line
    QLabel* contactLabel_ = nullptr;     // contact line
    QPushButton* okButton_ = nullptr;    // OK

    void FormCreate();
    void RecordRegistry();
    void CheckDriveType(const QString& rootPath);
    void fillDriveGrid();

    SystemFacts system_;
    VolumeFacts drive_;
};

} // namespace tools
