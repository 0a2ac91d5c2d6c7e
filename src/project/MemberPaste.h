#pragma once
// Values pasted into the member table put into the project's members, each
// as if typed into its cell (ProjectModel::setData: the same checks, the same
// messages), all of one paste one undo step.
//
// The paste is all or nothing: it is first tried whole on a copy of the
// project, and a value its cell refuses stops it with the cell's message while
// the project stays as it was; a paste of mixed accepted and refused values
// would leave members half changed. Rows of the paste past the table's last
// row become new members at the end of the project (the members "Добавить"
// makes, then given the pasted values), as a spreadsheet grows; the truss's
// rows take no paste.

#include "project/TableClipboard.h"

#include <QList>
#include <QString>

namespace project {

class ProjectModel;

struct PasteResult {
    QString refusal; // why nothing was pasted; empty when the paste was made
    int rows = 0;    // rows of values pasted
    int added = 0;   // members added for them
    bool changed = false;
    QList<int> rowsPasted; // the project's rows that took the values, in order
};

// Puts `layout` into `model`: its rows of values into the project's `rows`
// (in order; further rows of values into new members at the end).
PasteResult pasteMembers(ProjectModel& model, const PasteLayout& layout, const QList<int>& rows);

} // namespace project
