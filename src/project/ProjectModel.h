#pragma once
// The project of the project window: the passport and the members of a truss
// as the project file of kelvor-batch holds them, each member with its
// outcome, as a table model (one row per member, no item per cell). Every
// change is an undo step; a change is checked by the batch's own reading of
// the project file before it is made, and a refused change keeps the old
// value and says why in Russian (editRefused).

#include "batch/BatchRun.h"
#include "batch/SteelTakeoff.h"
#include "project/DesignSeam.h"
#include "project/MemberWindows.h"
#include "project/ProjectColumns.h"
#include "truss/TrussBuild.h"

#include <optional>
#include <QAbstractTableModel>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <vector>

class QUndoStack;

namespace project {

// A member as the project file holds it and as the batch reads it. The
// member's JSON is kept as text (as it was read, or as last changed): a
// hundred thousand members as objects would take ten times the memory.
struct MemberInput {
    QByteArray json;
    batch::Member member;

    static MemberInput of(const QJsonObject& json, batch::Member member);
    QJsonObject object() const;
};

// One row: the member and its outcome (none until designed). The texts the
// table shows are made when a view asks for them.
struct MemberRow {
    quint64 id = 0;
    bool truss = false; // a member of the project's truss: made from its outline, not edited
    MemberInput input;
    std::optional<batch::MemberOutcome> outcome;
};

// A project file read and made into rows, ready for a model to take.
struct OpenedProject {
    QStringList errors; // in Russian; when there are any, nothing else is set
    QJsonObject passportJson;
    batch::Passport passport;
    std::optional<truss::BuiltTruss> truss;
    std::vector<MemberRow> rows; // the truss's first; ids are given when taken
};

// The members to design: the passport and (row id, member) pairs.
struct DesignJob {
    batch::Passport passport;
    std::vector<std::pair<quint64, batch::Member>> members;
};

class ProjectModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // σ/(Ry·γc) of a member written to the report (double), else invalid.
        UtilisationRole = Qt::UserRole + 1,
        // Whether the member's section passes (bool), invalid before the design.
        PassesRole,
        // The governing element's slenderness / limit of a compressed member's
        // local stability (double), else invalid.
        LocalRatioRole,
        // What a column sorts by: the number a cell shows (double), else its
        // text; invalid for an empty cell.
        SortRole,
    };

    explicit ProjectModel(QObject* parent = nullptr);
    ~ProjectModel() override;

    // ---- The whole project ----
    // A new project: the default passport and one member with the dialogs'
    // defaults.
    void newProject();
    // The same with the passport `passport`; false (the project stays as it
    // was) when the batch refuses it.
    bool newProject(const QJsonObject& passport);
    // Replaces the project by a project file (kelvor-batch's format and
    // checks). Empty on success; else the problems in Russian, and the project
    // stays as it was. The undo history starts anew.
    QStringList load(const QByteArray& json);
    // The two halves of load: reading the file into rows, which touches no
    // model and may run on any thread (the window reads a large file on a
    // worker), and replacing the project by what was read.
    static OpenedProject read(QByteArray json);
    void adopt(OpenedProject opened);
    // The project file: UTF-8 JSON, the passport, then one member a line.
    QByteArray toJson() const;
    // Appends the members of a CSV file as kelvor-batch --members reads them,
    // in one undo step. Empty on success; else the problems in Russian and
    // nothing is added.
    QStringList importCsv(const QByteArray& csv);

    const batch::Passport& passport() const { return passport_; }
    const QJsonObject& passportJson() const { return passportJson_; }
    // Sets a passport field ("norms", "file", "shifr", "author",
    // "organisation"). False (editRefused) when the batch refuses it.
    bool setPassportField(const QString& field, const QString& text);

    // The project for the batch, members numbered by their rows.
    batch::Project project() const;

    // ---- The truss ----
    // The project's truss, built (its members are the first rows), or none.
    const truss::BuiltTruss* truss() const { return truss_ ? &*truss_ : nullptr; }
    // The rows of the truss's members: the first trussRows() rows.
    int trussRows() const { return truss_ ? int(truss_->projectMembers.size()) : 0; }
    // Gives the project a truss (or takes it away), in one undo step: its
    // members replace the rows of the old truss and are designed. False
    // (editRefused) when the truss cannot be built under the passport.
    bool setTruss(const std::optional<truss::TrussInput>& input);

    // ---- Members ----
    int memberCount() const { return int(rows_.size()); }
    const batch::Member& member(int row) const { return rows_[std::size_t(row)].input.member; }
    QJsonObject memberJson(int row) const { return rows_[std::size_t(row)].input.object(); }
    const std::optional<batch::MemberOutcome>& outcome(int row) const {
        return rows_[std::size_t(row)].outcome;
    }
    quint64 rowId(int row) const { return rows_[std::size_t(row)].id; }
    int rowOfId(quint64 id) const;

    // A member with the defaults of the member input and additional-data
    // dialogs, inserted at `row`.
    void addMember(int row);
    // `count` such members from `row` on, in one undo step.
    void addMembers(int row, int count);
    // Copies of the given rows, each after the last of them.
    void duplicateMembers(QList<int> rows);
    // False (editRefused) when no member would be left.
    bool removeMembers(QList<int> rows);
    // Moves a row to `to` (its index after the move).
    bool moveMember(int from, int to);
    // True when `rows` holds no row of the truss; else refuses (editRefused)
    // the command named `what` ("Удалить", "Вставить") with the reason.
    bool outsideTruss(const QList<int>& rows, const QString& what);
    // The section taken in the results window becomes the row's section.
    bool takeSection(int row, const TakenSection& taken);

    // ---- Design ----
    void setDesigner(MemberDesigner designer);
    // Rows changed by fewer members than this are designed at once, on the
    // caller's thread; larger changes ask for a run (designRequested).
    static constexpr int kDesignAtOnce = 16;
    // Designs the rows of these ids now, through the designer.
    void designNow(const QList<quint64>& ids);
    void designAllNow();
    // Every member, or those of `ids`, for a run on another thread.
    DesignJob designJob() const;
    DesignJob designJob(const QList<quint64>& ids) const;
    QList<quint64> allIds() const;
    // Outcomes of a run for the rows of their ids (a row may have gone).
    void setOutcomes(const std::vector<std::pair<quint64, batch::MemberOutcome>>& outcomes);
    // Rows without an outcome.
    int undesigned() const;
    // While a hold lasts the rows that change wait; when the last hold is
    // released they are designed together (at once when few, else by a run),
    // each once however many of its cells changed.
    void holdDesign();
    void releaseDesign();
    // While locked (a run goes) no cell can be edited.
    void setLocked(bool locked);
    bool locked() const { return locked_; }

    // The members the report would carry, for the steel takeoff.
    std::vector<batch::TakeoffItem> takeoffItems() const;
    // Members that pass, and the steel mass of the members the report would
    // carry, kg.
    int passing() const;
    double steelMass() const;

    QUndoStack* undoStack() const { return undo_; }

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An input cell takes the text its editor shows (a number as typed, a
    // choice's text, "подобрать").
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // ---- For the undo commands ----
    void replaceInput(quint64 id, const MemberInput& input);
    void insertMemberRows(int row, std::vector<MemberRow> rows);
    std::vector<MemberRow> takeMemberRows(int row, int count);
    void moveMemberRow(int from, int to);
    void replacePassport(const QJsonObject& json, const batch::Passport& passport);
    void replaceTruss(const std::optional<truss::TrussInput>& input);
    quint64 newId() { return nextId_++; }

signals:
    // A change was refused; the message says why.
    void editRefused(const QString& message);
    // Members to design on another thread (the passport's code changed, many
    // members came in).
    void designRequested(const QList<quint64>& ids);
    // An outcome or the set of members changed (totals, takeoff).
    void outcomesChanged();
    void passportChanged();
    // The truss was given, changed or taken away (its rows are new).
    void trussChanged();

private:
    // The member of `json` as the batch reads it, or the problems in Russian.
    std::optional<MemberInput> checkedMember(const QJsonObject& json, int row,
                                             QStringList& errors) const;
    bool editMember(int row, int column, const QString& text);
    bool pushMemberEdit(int row, const QJsonObject& json, const QString& what);
    void renumber(int from);
    void rowsChanged(const QList<quint64>& ids);
    void refuse(const QString& message);
    // The rows of a built truss (without ids).
    static std::vector<MemberRow> trussMemberRows(const truss::BuiltTruss& built);
    // Replaces the truss's rows by those of `built` (none: no truss).
    // Returns the ids of the new rows (not yet designed).
    QList<quint64> putTrussRows(std::optional<truss::BuiltTruss> built);

    batch::Passport passport_;
    QJsonObject passportJson_;
    std::vector<MemberRow> rows_;
    mutable QHash<quint64, int> rowOfId_;
    mutable bool idsDirty_ = true;
    quint64 nextId_ = 1;
    std::optional<truss::BuiltTruss> truss_;
    MemberDesigner designer_;
    int designHolds_ = 0;
    QList<quint64> heldIds_; // rows changed while the design was held
    QUndoStack* undo_;
    bool locked_ = false;
};

// The member a project starts with and "Добавить" inserts: the member input
// and additional-data dialogs' defaults.
QJsonObject defaultMemberJson(int number);
// The passport of a new project.
QJsonObject defaultPassportJson();

} // namespace project
