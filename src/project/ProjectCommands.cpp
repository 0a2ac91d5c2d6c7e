/*
 * Undo steps that each hold what they need to apply a change and to reverse it, both through the
 * model's replaceInput, insertMemberRows, takeMemberRows, moveMemberRow, replacePassport and
 * replaceTruss, which renumber rows, emit the table's signals and start design. A member edit is
 * addressed by its id, not its row, so it finds its member even when other steps have moved rows
 * meanwhile. The insert and remove steps hold the rows themselves, outcomes included, while those
 * rows are out of the model, so putting them back needs no new design.
 */
#include "project/ProjectCommands.h"

namespace project {

EditMemberCommand::EditMemberCommand(ProjectModel* model, quint64 id, MemberInput before,
                                     MemberInput after, const QString& text)
    : QUndoCommand(text), model_(model), id_(id), before_(std::move(before)),
      after_(std::move(after)) {}

void EditMemberCommand::redo() {
    // Pushing the command onto the stack calls redo at once, so the model changes here and not in
    // the code that builds the command.
    model_->replaceInput(id_, after_);
}

void EditMemberCommand::undo() {
    model_->replaceInput(id_, before_);
}

InsertMembersCommand::InsertMembersCommand(ProjectModel* model, int row,
                                           std::vector<MemberRow> rows, const QString& text)
    : QUndoCommand(text), model_(model), row_(row), rows_(std::move(rows)),
      count_(int(rows_.size())) {}

void InsertMembersCommand::redo() {
    // The rows go into the model and rows_ is left empty; undo takes them back out, outcomes and
    // all. count_ keeps their number because rows_ is empty after each redo.
    model_->insertMemberRows(row_, std::move(rows_));
    rows_.clear();
}

void InsertMembersCommand::undo() {
    rows_ = model_->takeMemberRows(row_, count_);
}

RemoveMembersCommand::RemoveMembersCommand(ProjectModel* model, std::vector<int> rows,
                                           const QString& text)
    : QUndoCommand(text), model_(model), indices_(std::move(rows)) {}

void RemoveMembersCommand::redo() {
    removed_.assign(indices_.size(), MemberRow());
    // Taken from the last index back, so the smaller indices still name the same rows: with {2,
    // 5}, row 5 goes first, then row 2, and removed_[i] matches indices_[i].
    for (std::size_t i = indices_.size(); i-- > 0;)
        removed_[i] = std::move(model_->takeMemberRows(indices_[i], 1).front());
}

void RemoveMembersCommand::undo() {
    // Put back in ascending order, so each row lands where it stood: with {2, 5}, inserting at 2
    // first shifts the later rows back, and the second insert then lands at 5.
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        std::vector<MemberRow> one;
        one.push_back(std::move(removed_[i]));
        model_->insertMemberRows(indices_[i], std::move(one));
    }
    removed_.clear();
}

MoveMemberCommand::MoveMemberCommand(ProjectModel* model, int from, int to, const QString& text)
    : QUndoCommand(text), model_(model), from_(from), to_(to) {}

void MoveMemberCommand::redo() {
    model_->moveMemberRow(from_, to_);
}

void MoveMemberCommand::undo() {
    // moveMemberRow moves a single row, so the move from to_ back to from_ restores the previous
    // order.
    model_->moveMemberRow(to_, from_);
}

EditPassportCommand::EditPassportCommand(ProjectModel* model,
                                         std::pair<QJsonObject, batch::Passport> before,
                                         std::pair<QJsonObject, batch::Passport> after,
                                         const QString& text)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}

void EditPassportCommand::redo() {
    model_->replacePassport(after_.first, after_.second);
}

void EditPassportCommand::undo() {
    model_->replacePassport(before_.first, before_.second);
}

ReplaceTrussCommand::ReplaceTrussCommand(ProjectModel* model,
                                         std::optional<truss::TrussInput> before,
                                         std::optional<truss::TrussInput> after,
                                         const QString& text)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}

void ReplaceTrussCommand::redo() {
    model_->replaceTruss(after_);
}

void ReplaceTrussCommand::undo() {
    model_->replaceTruss(before_);
}

} // namespace project
