/*
 * Takes over the program's modal handler while it lives and logs every dialog name, question and
 * message in the order shown. Dialogs run the next queued action for their object name, else the
 * fixed one; questions take the next queued answer. Anything unscripted marks the test failed and
 * throws UnscriptedModal.
 */
#include "ScriptedModal.h"

#include <gtest/gtest.h>

// previous_ holds what setHandler returns, so the destructor can reinstall it; nested instances
// must end in reverse order.
ScriptedModal::ScriptedModal() : previous_(common::Modal::setHandler(this)) {}

ScriptedModal::~ScriptedModal() {
    common::Modal::setHandler(previous_);
}

void ScriptedModal::onDialog(const QString& objectName, DialogAction action) {
    queued_[objectName].push_back(std::move(action));
}

void ScriptedModal::always(const QString& objectName, DialogAction action) {
    always_[objectName] = std::move(action);
}

void ScriptedModal::answer(bool yes) {
    answers_.push_back(yes);
}

QStringList ScriptedModal::texts(Kind kind) const {
    QStringList result;
    for (const Shown& s : shown_)
        if (s.kind == kind)
            result << s.text;
    return result;
}

// The name is logged before any action runs, so a dialog that throws still appears in dialogs().
// An emptied queue falls through to always.
int ScriptedModal::exec(QDialog& dialog) {
    const QString name = dialog.objectName();
    shown_.push_back({Kind::Dialog, name});
    auto queued = queued_.find(name);
    if (queued != queued_.end() && !queued->second.empty()) {
        DialogAction action = std::move(queued->second.front());
        queued->second.pop_front();
        return action(dialog);
    }
    auto fallback = always_.find(name);
    if (fallback != always_.end())
        return fallback->second(dialog);
    ADD_FAILURE() << "unscripted dialog " << name.toStdString();
    dialog.reject();
    // Stop the workflow here: a step that re-shows its window until it gets
    // an answer would otherwise never return.
    throw UnscriptedModal("unscripted dialog " + name.toStdString());
}

// Logged before the answer check, so even an unscripted question shows in texts(Kind::Ask).
bool ScriptedModal::ask(QWidget*, const QString& text) {
    shown_.push_back({Kind::Ask, text});
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        throw UnscriptedModal("unscripted question: " + text.toStdString());
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedModal::inform(QWidget*, const QString& text) {
    shown_.push_back({Kind::Inform, text});
}

void ScriptedModal::error(QWidget*, const QString& text) {
    shown_.push_back({Kind::Error, text});
}
