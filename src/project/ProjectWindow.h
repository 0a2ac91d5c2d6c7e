#pragma once
// "Проект": the members of a truss in one table. Each row is a member of a
// kelvor-batch project file with its section, steel mass, φ, σ, utilisation,
// slenderness and verdict; a change of an input designs that member again at
// once, "Рассчитать все" designs every member on a worker thread (progress
// bar, "Прервать"). The steel takeoff of the project is shown below the
// table. Files: the project file (open, save through a temporary file,
// import of CSV members, recent files), the report and summary table as
// kelvor-batch writes them, the takeoff as CSV, print, its preview and PDF.
//
// The table (MemberTable) is sorted and filtered by a MemberProxyModel over
// the project's model: every command maps the table's rows to the project's
// before it acts. It exchanges cells with a spreadsheet through the clipboard
// (TableClipboard, MemberPaste).

#include "common/HelpContexts.h"
#include "project/DesignSeam.h"
#include "project/MemberTable.h"
#include "project/MemberWindows.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;

namespace project {

class DesignRunner;
class MemberProxyModel;
struct OpenedProject;
class ProjectModel;
class RecentFiles;
class TakeoffModel;
class TrussPanel;

class ProjectWindow : public QMainWindow {
    Q_OBJECT
public:
    // The help topic of the window (F1).
    static constexpr int kHelpContext = HelpContexts::kProject;

    explicit ProjectWindow(project::DesignEngine engine, QWidget* parent = nullptr);
    ~ProjectWindow() override;

    // The road to the results window of a member (double-click on a result
    // cell or the row's number); none: the command is not offered.
    void setMemberWindows(project::MemberWindows* windows);

    // ---- Commands with their file named (the menu asks for it) ----
    // Each shows its failure in an error box and returns false.
    bool openFile(const QString& fileName);
    bool saveFile(const QString& fileName);
    bool importMembers(const QString& csvFileName);
    // The report and the summary table of kelvor-batch into `folder`.
    bool writeReport(const QString& folder);
    bool exportTakeoff(const QString& csvFileName);
    bool exportPdf(const QString& pdfFileName);

    // Starts designing every member (or the rows asked for) on the worker.
    void designAll();
    // Waits for a run to end and takes its outcomes (closing, tests).
    void waitForDesign();
    bool designing() const;

    // True when the project may be closed: no unsaved change, or the engineer
    // saved it or let it go.
    bool mayClose();

    // A project file from this size on (about 4,000 members) is read on a
    // worker thread: the window goes on drawing and shows that it opens the
    // file, and takes no input until the file is read.
    static constexpr qsizetype kReadInBackground = qsizetype(1) << 20;
    // While such a file is read.
    bool opening() const { return opening_; }
    // A run of more members is designed in parts of this many, one after the
    // other under one progress bar: the members of a part are copied for the
    // worker, not the whole project's.
    static constexpr qsizetype kRunPart = 20000;

    // Opens the results window of a row (through setMemberWindows).
    void openMember(int row);

    // ---- The member table ----
    // The tab-separated text "Копировать" puts on the clipboard: the column
    // titles, then the selected cells' rows (those of the current cell when
    // nothing is selected) in the columns shown, as the table shows them.
    QString copiedText() const;
    // "Вставить" with `text` from the current cell (MemberPaste's rules);
    // false, with the reason in an error box, when nothing was pasted.
    bool pasteText(const QString& text);
    // "только не проходящие".
    void setFailingOnly(bool failingOnly);
    // The table's row of a project's row (-1 when filtered out), and back.
    int viewRow(int modelRow) const;
    int modelRow(int viewRow) const;

    // "Ферма...": shows the truss panel, giving the project the default truss
    // when it has none.
    void showTruss();
    TrussPanel& trussPanel() const { return *trussPanel_; }

    project::ProjectModel& model() const { return *model_; }
    project::TakeoffModel& takeoff() const { return *takeoff_; }
    project::MemberProxyModel& proxy() const { return *proxy_; }
    MemberTable* table() const { return table_; }
    QString fileName() const { return fileName_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void newProject();
    void openAsked();
    bool save();
    bool saveAsAsked();
    void importAsked();
    void reportAsked();
    void takeoffAsked();
    void printAsked();
    void previewAsked();
    void pdfAsked();
    void addMember();
    void duplicateMembers();
    void removeMembers();
    void moveUp();
    void moveDown();
    void cancelDesign();
    void copyCells();
    void pasteCells();

private:
    // The project of a file's text, read on a worker when the file is large.
    project::OpenedProject readProject(QByteArray bytes, const QString& fileName);
    // False (with the message) while members are not designed; else the
    // takeoff brought up to date for the print.
    bool readyToPrint();
    void buildActions();
    void buildMenus();
    void buildToolBar();
    QWidget* buildPassportPanel();
    // The table with the filter above it; its commands and menus.
    QWidget* buildTableBox();
    void buildTableActions();
    void connectTable();
    void refreshMoveActions();
    void setCurrentMember(int modelRow, int column);
    void startRun(const QList<quint64>& ids);
    void runFinished(bool cancelled);
    void setRunning(bool running);
    void refreshTakeoff();
    void fitColumns();
    void refreshPassport();
    void refreshTitle();
    void refreshRecentMenu();
    void commitPassport(const QString& field, const QString& text);
    QList<int> selectedRows() const;
    QString askFile(const char* objectName, const QString& caption, const QString& filter,
                    bool save, const QString& suffix);
    // A file to export to, offered in the project's folder under the project's
    // name (the passport's report file name while it is unsaved) with `suffix`.
    QString askExportFile(const char* objectName, const QString& caption, const QString& filter,
                          const QString& suffix);
    QString exportBaseName() const;
    void rememberFile(const QString& fileName);

    project::DesignEngine engine_;
    project::ProjectModel* model_;
    project::TakeoffModel* takeoff_;
    project::DesignRunner* runner_;
    project::MemberWindows* memberWindows_ = nullptr;
    QList<quint64> pending_; // rows asked for while a run goes
    // A large run's parts still to come, and the members of the run designed
    // in the parts before.
    QList<quint64> runRest_;
    int runBefore_ = 0, runTotal_ = 0;
    QString fileName_;
    bool takeoffQueued_ = false;

    project::MemberProxyModel* proxy_;
    MemberTable* table_;
    QCheckBox* failingOnly_;
    QMenu* tableMenu_;
    QTableView* takeoffTable_;
    QComboBox* norms_;
    QLineEdit* passportFile_;
    QLineEdit* shifr_;
    QLineEdit* author_;
    QLineEdit* organisation_;
    QLabel* summary_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QMenu* recentMenu_;
    QDockWidget* trussDock_;
    TrussPanel* trussPanel_;

    QAction* newAction_;
    QAction* openAction_;
    QAction* saveAction_;
    QAction* saveAsAction_;
    QAction* importAction_;
    QAction* reportAction_;
    QAction* takeoffAction_;
    QAction* printAction_;
    QAction* previewAction_;
    QAction* pdfAction_;
    QAction* closeAction_;
    QAction* undoAction_;
    QAction* redoAction_;
    QAction* addAction_;
    QAction* duplicateAction_;
    QAction* removeAction_;
    QAction* upAction_;
    QAction* downAction_;
    QAction* designAction_;
    QAction* cancelAction_;
    QAction* resultsAction_;
    QAction* copyAction_;
    QAction* pasteAction_;
    QAction* deleteKeyAction_; // Delete in the table: "Удалить"
    QAction* failingOnlyAction_;
    QAction* trussAction_;
    QAction* helpAction_;
    bool opening_ = false;
};

} // namespace project
