#pragma once
// The undo steps of the project window: each change of the project is one
// command on the model's undo stack.

#include "project/ProjectModel.h"

#include <QUndoCommand>
#include <utility>
#include <vector>

namespace project {

class EditMemberCommand : public QUndoCommand {
public:
    EditMemberCommand(ProjectModel* model, quint64 id, MemberInput before, MemberInput after,
                      const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    quint64 id_;
    MemberInput before_, after_;
};

// Rows inserted (new members, copies, imported ones) at one place.
class InsertMembersCommand : public QUndoCommand {
public:
    InsertMembersCommand(ProjectModel* model, int row, std::vector<MemberRow> rows,
                         const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    int row_;
    std::vector<MemberRow> rows_; // while undone (with their outcomes)
    int count_;
};

class RemoveMembersCommand : public QUndoCommand {
public:
    // `rows` ascending, without repeats.
    RemoveMembersCommand(ProjectModel* model, std::vector<int> rows, const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    std::vector<int> indices_;
    std::vector<MemberRow> removed_; // in the order of indices_
};

class MoveMemberCommand : public QUndoCommand {
public:
    MoveMemberCommand(ProjectModel* model, int from, int to, const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    int from_, to_;
};

class EditPassportCommand : public QUndoCommand {
public:
    EditPassportCommand(ProjectModel* model, std::pair<QJsonObject, batch::Passport> before,
                        std::pair<QJsonObject, batch::Passport> after, const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    std::pair<QJsonObject, batch::Passport> before_, after_;
};

// The truss given, changed or taken away: its rows are made anew each time.
class ReplaceTrussCommand : public QUndoCommand {
public:
    ReplaceTrussCommand(ProjectModel* model, std::optional<truss::TrussInput> before,
                        std::optional<truss::TrussInput> after, const QString& text);
    void redo() override;
    void undo() override;

private:
    ProjectModel* model_;
    std::optional<truss::TrussInput> before_, after_;
};

} // namespace project
