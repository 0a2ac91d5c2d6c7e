/*
 * Holds the project's members as rows, each with its input as one line of JSON, the member read
 * from it and an optional design outcome, and shows them as a Qt table. Every change is first
 * checked by reading a small project through readProjectJson, then pushed as an undo command whose
 * redo and undo call the methods under "For the undo commands"; these change rows_, renumber, mark
 * the id-to-row map stale and call rowsChanged. rowsChanged designs rows at once, defers them
 * while design is held, or asks for a batch through designRequested, and the results come back by
 * id through setOutcomes. Truss rows are built from the truss input, kept first in rows_, cannot
 * be edited and are left out of toJson.
 */
#include "project/ProjectModel.h"

#include "batch/ProjectFields.h"
#include "catalogue/LocalCheckTexts.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"
#include "project/BatchMessages.h"
#include "project/MemberEdit.h"
#include "project/ProjectCommands.h"

#include <algorithm>
#include <cmath>
#include <QBrush>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUndoStack>
#include <utility>

namespace project {

namespace {

// The designation written to a new member's section: the lightest adequate catalogue row.
const QString kLightest = QStringLiteral("lightest");

// ---- The project file as text ----------------------------------------------

// Keys in the order the documentation lists them; others after, by name.
const QStringList& keyOrder(const QString& object) {
    // Any other object gets no documented order, so objectJson writes all its keys sorted by name.
    static const QStringList none;
    if (object == QStringLiteral("member"))
        return batch::memberKeys();
    if (object == QStringLiteral("passport"))
        return batch::passportKeys();
    if (object == QStringLiteral("section"))
        return batch::sectionKeys();
    if (object == QStringLiteral("limit"))
        return batch::limitKeys();
    if (object == QStringLiteral("truss"))
        return truss::inputKeys();
    return none;
}

// QJsonDocument writes only arrays and objects, so the value is wrapped in a one-element array and
// the brackets are cut off: "abc" gives ["abc"] and then "abc" with its quotes.
QByteArray scalarJson(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// An object on one line, its keys in the documented order.
QByteArray objectJson(const QJsonObject& object, const QString& kind) {
    // Documented keys the object has come first, in the documented order; any other key follows,
    // sorted by name. A missing documented key is simply skipped.
    QStringList keys;
    for (const QString& k : keyOrder(kind))
        if (object.contains(k))
            keys << k;
    QStringList rest = object.keys();
    rest.sort();
    for (const QString& k : rest)
        if (!keys.contains(k))
            keys << k;
    QByteArray out = "{";
    for (const QString& k : keys) {
        // out holds only "{" until the first key is written, so every later key gets a separator.
        if (out.size() > 1)
            out += ", ";
        const QJsonValue v = object.value(k);
        // A nested object is written with its own key as its kind, so a member's "section" and
        // "limit" follow sectionKeys and limitKeys.
        out += scalarJson(k) + ": " + (v.isObject() ? objectJson(v.toObject(), k) : scalarJson(v));
    }
    return out + "}";
}

// ---- Texts -------------------------------------------------------------------

bool rightAligned(int column) {
    // Names and codes are left-aligned; every other column, numeric inputs and results alike, is
    // right-aligned.
    switch (column) {
    case ColName:
    case ColKind:
    case ColSteel:
    case ColSectionType:
    case ColVariant:
    case ColTees:
    case ColDesignation:
    case ColTaken:
    case ColVerdict:
        return false;
    default:
        return true;
    }
}

// The order of the tests matters: a passing member first, then a written one that fails; an
// outcome that names a section but was not written gets its own text, and one without a section
// the last.
QString verdictText(const batch::MemberOutcome& o) {
    if (o.passes)
        return QStringLiteral("проходит");
    if (o.written)
        return QStringLiteral("не проходит");
    if (!o.section.isEmpty())
        return QStringLiteral("t вне стали");
    return QStringLiteral("нет сечения");
}

const QBrush& failingBrush() {
    static const QBrush brush(QColor(0xb0, 0x1c, 0x1c));
    return brush;
}

const QBrush& quietBrush() {
    static const QBrush brush(QColor(0x80, 0x80, 0x80));
    return brush;
}

const QBrush& resultBrush() {
    static const QBrush brush(QColor(0xf3, 0xf6, 0xfa));
    return brush;
}

// The whole row of a member whose section does not pass.
const QBrush& failingRowBrush() {
    static const QBrush brush(QColor(0xfd, 0xe4, 0xe4));
    return brush;
}

// The number a cell's text shows ("12.5", "-3"), else NaN; "Ry = 245",
// "180 − 60α", "—" and names are texts.
double shownNumber(const QString& text) {
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
    });
    bool ok = false;
    const double v = digitsOnly ? text.toDouble(&ok) : 0.0;
    return ok ? v : std::nan("");
}

} // namespace

// The text is stored in the documented key order, one line, as toJson later writes it.
MemberInput MemberInput::of(const QJsonObject& json, batch::Member member) {
    return {objectJson(json, QStringLiteral("member")), std::move(member)};
}

// The text is parsed again on each call, so callers that compare or edit a member work on a fresh
// object.
QJsonObject MemberInput::object() const {
    return QJsonDocument::fromJson(json).object();
}

// number only appears in the name; addMembers gives it the row's one-based number, so a member
// added at row index 3 is named with 4.
QJsonObject defaultMemberJson(int number) {
    // The member input dialog: 500 kN, 3000 mm, μ 1.0, tension; the
    // additional data: class I (γn 1), γc 1, steel C235, the tension limit 250,
    // the assumed slenderness 90; the first section type, the lightest row.
    QJsonObject m;
    m.insert(QStringLiteral("name"), QStringLiteral("Стержень %1").arg(number));
    m.insert(QStringLiteral("force"), 500);
    m.insert(QStringLiteral("length"), 3000);
    m.insert(QStringLiteral("mu_x"), 1);
    m.insert(QStringLiteral("mu_y"), 1);
    m.insert(QStringLiteral("kind"), QStringLiteral("tension"));
    m.insert(QStringLiteral("gamma_n"), 1);
    m.insert(QStringLiteral("gamma_c"), 1);
    m.insert(QStringLiteral("steel"), QStringLiteral("C235"));
    m.insert(QStringLiteral("assumed_slenderness"), 90);
    m.insert(QStringLiteral("limit"), QJsonObject{{QStringLiteral("value"), 250}});
    m.insert(QStringLiteral("section"),
             QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("designation"), kLightest}});
    return m;
}

// The other passport fields start as empty strings.
QJsonObject defaultPassportJson() {
    QJsonObject p;
    p.insert(QStringLiteral("norms"), QString::fromUtf8(batch::kNormsSnip));
    p.insert(QStringLiteral("file"), QStringLiteral("Noname"));
    p.insert(QStringLiteral("shifr"), QString());
    p.insert(QStringLiteral("author"), QString());
    p.insert(QStringLiteral("organisation"), QString());
    return p;
}

// The undo stack is a child of the model and goes with it; the constructor leaves the model
// holding a default project.
ProjectModel::ProjectModel(QObject* parent)
    : QAbstractTableModel(parent), undo_(new QUndoStack(this)) {
    newProject();
}

ProjectModel::~ProjectModel() = default;

// ---- The whole project -----------------------------------------------------

void ProjectModel::newProject() {
    // The default passport is expected always to load; this is checked only by the assertion in
    // debug builds.
    const bool loaded = newProject(defaultPassportJson());
    Q_ASSERT(loaded);
}

bool ProjectModel::newProject(const QJsonObject& passport) {
    QJsonObject root;
    root.insert(QStringLiteral("passport"), passport);
    root.insert(QStringLiteral("members"), QJsonArray{defaultMemberJson(1)});
    // Goes through load, as opening a file does, so the undo stack is cleared; the one default
    // member gives the new project something to show and design.
    return load(QJsonDocument(root).toJson(QJsonDocument::Compact)).isEmpty();
}

// Reads without touching the model. The first stage that fails (the file, the truss input, the
// truss build) returns its messages in Russian with no rows. Truss rows come first, then the
// file's members; none has an id or an outcome yet, and adopt gives the ids.
OpenedProject ProjectModel::read(QByteArray json) {
    OpenedProject opened;
    batch::Loaded loaded = readProjectJson(json);
    opened.errors = russianMessages(loaded.errors);
    if (!opened.errors.isEmpty())
        return opened;
    // A truss in the file is read and built here under the file's passport, so its code decides
    // the truss members' sections.
    if (loaded.project.truss) {
        const truss::InputRead read = truss::readInput(*loaded.project.truss);
        if (!read.ok()) {
            opened.errors = russianMessages(read.errors);
            return opened;
        }
        opened.truss = truss::buildTruss(read.input, loaded.project.passport);
        if (!opened.truss->ok()) {
            opened.errors = russianMessages(opened.truss->errors);
            opened.truss.reset();
            return opened;
        }
        opened.rows = trussMemberRows(*opened.truss);
    }
    // passportJson keeps the passport as written, for saving; passport is its parsed form.
    opened.passportJson = std::move(loaded.passportJson);
    opened.passport = loaded.project.passport;
    // Each member keeps its own text. The file's text goes before the rows are
    // made (when the caller gave it away): a large file, the members read and
    // their rows are never held all at once.
    std::vector<QByteArray> texts;
    // The spans point into json, so each member's text is copied out before json is freed.
    texts.reserve(loaded.memberTexts.size());
    for (const batch::TextSpan& text : loaded.memberTexts)
        texts.push_back(json.mid(text.start, text.size));
    json = QByteArray();
    std::vector<batch::Member>& members = loaded.project.members;
    opened.rows.reserve(opened.rows.size() + members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        MemberRow row;
        // texts[i] and members[i] belong to the same member; the outcome stays empty so the member
        // is designed once adopted.
        row.input = {std::move(texts[i]), std::move(members[i])};
        opened.rows.push_back(std::move(row));
    }
    return opened;
}

// Replaces the whole project in one model reset. The undo stack is cleared and marked clean
// because the opened project is the saved state; the signals then let the window refresh, and
// every row is handed to design.
void ProjectModel::adopt(OpenedProject opened) {
    beginResetModel();
    passportJson_ = std::move(opened.passportJson);
    passport_ = opened.passport;
    truss_ = std::move(opened.truss);
    rows_ = std::move(opened.rows);
    // Ids are never reused within the model's life, so commands and outcomes addressed by an id
    // cannot reach a row of the new project.
    for (MemberRow& r : rows_)
        r.id = newId();
    idsDirty_ = true;
    // Numbers follow rows from the first, truss rows included, so the first file member after a
    // truss of 4 rows gets number 5.
    renumber(0);
    endResetModel();
    undo_->clear();
    undo_->setClean();
    emit passportChanged();
    emit trussChanged();
    // Every row lacks an outcome here, so all of them go to design, or wait while design is held.
    rowsChanged(allIds());
}

// On failure the model is left as it was and the messages are returned; an empty list means the
// project was adopted.
QStringList ProjectModel::load(const QByteArray& json) {
    OpenedProject opened = read(json);
    if (!opened.errors.isEmpty())
        return opened.errors;
    adopt(std::move(opened));
    return {};
}

// Writes the passport, then the truss, then one member per line, each object on one line in the
// documented key order.
QByteArray ProjectModel::toJson() const {
    QByteArray out =
        "{\n  \"passport\": " + objectJson(passportJson_, QStringLiteral("passport")) + ",\n";
    // The truss's members are made from its object: not listed.
    if (truss_)
        out +=
            "  \"truss\": " + objectJson(truss::inputJson(truss_->input), QStringLiteral("truss")) +
            ",\n";
    out += "  \"members\": [\n";
    // Starts after the truss rows: their members come from the truss object written above.
    for (std::size_t i = std::size_t(trussRows()); i < rows_.size(); ++i) {
        out += "    " + objectJson(rows_[i].input.object(), QStringLiteral("member"));
        // Every member line but the last ends with a comma.
        out += i + 1 < rows_.size() ? ",\n" : "\n";
    }
    return out + "  ]\n}\n";
}

// All or nothing: a message from reading the CSV or from checking its members under the current
// passport refuses the whole import. The members are appended after the last row as one undo step.
QStringList ProjectModel::importCsv(const QByteArray& csv) {
    batch::InputMessages csvErrors;
    const std::vector<QJsonObject> members = batch::csvMembers(csv, csvErrors);
    QStringList errors = russianMessages(csvErrors);
    if (!errors.isEmpty())
        return errors;
    QJsonArray list;
    for (const QJsonObject& m : members)
        list.append(m);
    QJsonObject root;
    root.insert(QStringLiteral("passport"), passportJson_);
    root.insert(QStringLiteral("members"), list);
    // The CSV's members are read as a project under the current passport, so their steels and
    // codes are checked as in a file.
    const batch::Loaded loaded = readProjectJson(QJsonDocument(root).toJson());
    errors = russianMessages(loaded.errors);
    if (!errors.isEmpty())
        return errors;
    std::vector<MemberRow> rows;
    // members[i] and loaded.project.members[i] are the same member in the same order; the rows
    // have no outcome, so inserting them starts their design.
    for (std::size_t i = 0; i < members.size(); ++i) {
        MemberRow row;
        row.id = newId();
        row.input = MemberInput::of(members[i], loaded.project.members[i]);
        rows.push_back(std::move(row));
    }
    // Inserted at memberCount(), after every existing row, so truss rows stay first.
    undo_->push(new InsertMembersCommand(this, memberCount(), std::move(rows),
                                         QStringLiteral("Импорт стержней из CSV")));
    return {};
}

// Returns false for a field the passport does not document, without a message; returns true
// without an undo step when the text is unchanged.
bool ProjectModel::setPassportField(const QString& field, const QString& text) {
    if (!keyOrder(QStringLiteral("passport")).contains(field))
        return false;
    if (passportJson_.value(field).toString() == text)
        return true;
    QJsonObject json = passportJson_;
    json.insert(field, text);
    QJsonObject root;
    root.insert(QStringLiteral("passport"), json);
    // A project must be read whole, so the new passport goes with one member, the first row's or a
    // default one; only messages about the passport are kept below, so a fault in that member does
    // not refuse the edit.
    root.insert(QStringLiteral("members"),
                QJsonArray{rows_.empty() ? defaultMemberJson(1) : rows_.front().input.object()});
    const batch::Loaded loaded = readProjectJson(QJsonDocument(root).toJson());
    QStringList errors;
    for (const batch::InputMessage& e : loaded.errors)
        if (e.subject == batch::Subject::Passport)
            errors << russianMessage(e);
    if (!errors.isEmpty()) {
        refuse(errors.join(QLatin1Char('\n')));
        return false;
    }
    // Under another code the truss is built anew (its steel, its groups'
    // sections): a code it cannot be built under is refused.
    if (truss_ && loaded.project.passport.designCode != passport_.designCode) {
        // The rebuild here only tests the new code; replacePassport builds the truss again when
        // the step is done or redone.
        const truss::BuiltTruss built = truss::buildTruss(truss_->input, loaded.project.passport);
        if (!built.ok()) {
            refuse(russianMessages(built.errors).join(QLatin1Char('\n')));
            return false;
        }
    }
    // The step holds both the JSON and the parsed passport, so undo and redo need not read the
    // passport again.
    undo_->push(new EditPassportCommand(this, {passportJson_, passport_},
                                        {json, loaded.project.passport},
                                        QStringLiteral("Паспорт: %1").arg(russianField(field))));
    return true;
}

// The parsed members of all rows, truss rows first, with the current passport.
batch::Project ProjectModel::project() const {
    batch::Project p;
    p.passport = passport_;
    p.members.reserve(rows_.size());
    for (const MemberRow& r : rows_)
        p.members.push_back(r.input.member);
    return p;
}

// ---- The truss -----------------------------------------------------------------

bool ProjectModel::setTruss(const std::optional<truss::TrussInput>& input) {
    // Returns true with no undo step when the truss is unchanged. A new or changed truss is built
    // once to test it under the current passport; removing it is refused when the truss rows are
    // all the rows there are.
    std::optional<truss::TrussInput> before;
    if (truss_)
        before = truss_->input;
    if (before == input)
        return true;
    if (input) {
        const truss::BuiltTruss built = truss::buildTruss(*input, passport_);
        if (!built.ok()) {
            refuse(russianMessages(built.errors).join(QLatin1Char('\n')));
            return false;
        }
    } else if (memberCount() == trussRows()) {
        refuse(QStringLiteral("В проекте должен остаться хотя бы один стержень: добавьте стержень, "
                              "прежде чем убрать ферму."));
        return false;
    }
    // No input means removal, no previous truss means a new one; anything else is a change.
    const QString text = !input    ? QStringLiteral("Удаление фермы")
                         : !before ? QStringLiteral("Ферма")
                                   : QStringLiteral("Изменение фермы");
    undo_->push(new ReplaceTrussCommand(this, before, input, text));
    return true;
}

// built.memberJson[k] and built.projectMembers[k] describe the same member; the rows get no ids
// here, and the truss flag keeps them read-only.
std::vector<MemberRow> ProjectModel::trussMemberRows(const truss::BuiltTruss& built) {
    std::vector<MemberRow> rows(built.projectMembers.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        MemberRow& r = rows[k];
        r.truss = true;
        r.input = MemberInput::of(built.memberJson[k], built.projectMembers[k]);
    }
    return rows;
}

// The old truss rows are removed from the front and the new ones inserted there, each with its own
// Qt notification. Returns the new rows' ids, which the caller hands to design.
QList<quint64> ProjectModel::putTrussRows(std::optional<truss::BuiltTruss> built) {
    // The old count is taken before truss_ is replaced.
    if (const int old = trussRows(); old > 0) {
        beginRemoveRows({}, 0, old - 1);
        rows_.erase(rows_.begin(), rows_.begin() + old);
        truss_.reset();
        idsDirty_ = true;
        endRemoveRows();
    }
    // A missing truss, or one with no members, leaves only the file's members.
    truss_ = std::move(built);
    QList<quint64> ids;
    if (truss_ && !truss_->projectMembers.empty()) {
        std::vector<MemberRow> rows = trussMemberRows(*truss_);
        for (MemberRow& r : rows) {
            r.id = newId();
            ids << r.id;
        }
        // The new truss rows go to the front, before every file member.
        beginInsertRows({}, 0, int(rows.size()) - 1);
        rows_.insert(rows_.begin(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
        idsDirty_ = true;
        endInsertRows();
    }
    // Every number may shift: a truss going from 5 rows to 3 moves a file member from number 6 to
    // number 4.
    renumber(0);
    emit trussChanged();
    return ids;
}

// Called by the undo step for both directions; the input is built again under the passport in
// force at that moment.
void ProjectModel::replaceTruss(const std::optional<truss::TrussInput>& input) {
    std::optional<truss::BuiltTruss> built;
    if (input) {
        built = truss::buildTruss(*input, passport_);
        // A failed build leaves no truss rather than a broken one.
        if (!built->ok()) // it was built when the step was made
            built.reset();
    }
    rowsChanged(putTrussRows(std::move(built)));
}

// Returns true when none of the rows is a truss row; otherwise the refusal names the truss rows in
// one-based numbers, rows 1 to the truss's count, and returns false.
bool ProjectModel::outsideTruss(const QList<int>& rows, const QString& what) {
    const int truss = trussRows();
    if (std::none_of(rows.begin(), rows.end(), [truss](int r) { return r >= 0 && r < truss; }))
        return true;
    refuse(QStringLiteral("%1 нельзя: стержни фермы (строки 1–%2) задает ее очертание; измените "
                          "ферму на панели «Ферма».")
               .arg(what)
               .arg(truss));
    return false;
}

// ---- Members -----------------------------------------------------------------

int ProjectModel::rowOfId(quint64 id) const {
    // The id-to-row map is rebuilt lazily, only after a change has marked it stale, so a run of
    // lookups between changes costs one rebuild.
    if (idsDirty_) {
        rowOfId_.clear();
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rowOfId_.insert(rows_[i].id, int(i));
        idsDirty_ = false;
    }
    // -1 for an id no longer in the model, e.g. a removed row; callers skip it.
    return rowOfId_.value(id, -1);
}

// Ids in row order, truss rows first.
QList<quint64> ProjectModel::allIds() const {
    QList<quint64> ids;
    ids.reserve(qsizetype(rows_.size()));
    for (const MemberRow& r : rows_)
        ids << r.id;
    return ids;
}

// The member is read alone with the current passport; messages are numbered as its row, one-based.
// Returns nothing when any message came or the reader did not give exactly one member.
std::optional<MemberInput> ProjectModel::checkedMember(const QJsonObject& json, int row,
                                                       QStringList& errors) const {
    QJsonObject root;
    root.insert(QStringLiteral("passport"), passportJson_);
    root.insert(QStringLiteral("members"), QJsonArray{json});
    const batch::Loaded loaded = readProjectJson(QJsonDocument(root).toJson());
    errors << russianMessages(loaded.errors, row + 1);
    if (!errors.isEmpty() || loaded.project.members.size() != 1)
        return std::nullopt;
    MemberInput input = MemberInput::of(json, loaded.project.members.front());
    // The number follows the row the member goes to, not its place in the one-member project read
    // above.
    input.member.number = row + 1;
    return input;
}

// Adds one default member at row.
void ProjectModel::addMember(int row) {
    addMembers(row, 1);
}

void ProjectModel::addMembers(int row, int count) {
    // New rows go after the truss rows and no further than the end: with 4 truss rows, a request
    // for row 0 becomes row 4.
    row = std::clamp(row, trussRows(), memberCount());
    std::vector<MemberRow> rows;
    for (int k = 0; k < count; ++k) {
        QStringList errors;
        // Each default is named and numbered after its own row, so three members added at row
        // index 2 are named 3, 4 and 5.
        std::optional<MemberInput> input =
            checkedMember(defaultMemberJson(row + k + 1), row + k, errors);
        // If any default is refused, nothing is added and no message is shown.
        if (!input)
            return;
        MemberRow r;
        r.id = newId();
        r.input = *input;
        rows.push_back(std::move(r));
    }
    if (rows.empty())
        return;
    undo_->push(new InsertMembersCommand(this, row, std::move(rows),
                                         count == 1 ? QStringLiteral("Добавление стержня")
                                                    : QStringLiteral("Добавление стержней")));
}

// The rows are sorted, repeats dropped and rows out of range ignored; nothing happens when none is
// left or when any is a truss row.
void ProjectModel::duplicateMembers(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int r) { return r < 0 || r >= memberCount(); }),
               rows.end());
    if (rows.isEmpty() || !outsideTruss(rows, QStringLiteral("Дублировать")))
        return;
    std::vector<MemberRow> copies;
    for (int r : rows) {
        // Each copy keeps its outcome, since the same input designs the same way; insertMemberRows
        // designs only rows without one.
        MemberRow copy = rows_[std::size_t(r)]; // the same member has the same outcome
        copy.id = newId();
        copies.push_back(std::move(copy));
    }
    // The copies go after the last chosen row, in row order: choosing rows 2 and 5 puts their
    // copies at 6 and 7.
    undo_->push(new InsertMembersCommand(this, rows.last() + 1, std::move(copies),
                                         QStringLiteral("Копирование стержней")));
}

// Cleans the list as duplicateMembers does, so the undo step gets ascending indices without
// repeats, as it needs.
bool ProjectModel::removeMembers(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int r) { return r < 0 || r >= memberCount(); }),
               rows.end());
    if (rows.isEmpty() || !outsideTruss(rows, QStringLiteral("Удалить")))
        return false;
    // At least one member must stay; removing every row is refused.
    if (rows.size() >= memberCount()) {
        refuse(QStringLiteral("В проекте должен остаться хотя бы один стержень."));
        return false;
    }
    undo_->push(new RemoveMembersCommand(this, std::vector<int>(rows.begin(), rows.end()),
                                         QStringLiteral("Удаление стержней")));
    return true;
}

// Only in-range moves to another row are taken; both ends must lie outside the truss, so no file
// member moves in among the truss rows.
bool ProjectModel::moveMember(int from, int to) {
    if (from < 0 || from >= memberCount() || to < 0 || to >= memberCount() || from == to)
        return false;
    if (!outsideTruss({from, to}, QStringLiteral("Переместить")))
        return false;
    undo_->push(new MoveMemberCommand(this, from, to, QStringLiteral("Перемещение стержня")));
    return true;
}

// A locked model refuses without a message; a truss row is refused with one, since its section
// comes from the truss.
bool ProjectModel::takeSection(int row, const TakenSection& taken) {
    if (row < 0 || row >= memberCount() || locked_)
        return false;
    if (row < trussRows()) {
        refuse(QStringLiteral("Сечение стержня фермы подбирается при расчете фермы; тип сечения "
                              "его группы задается на панели «Ферма»."));
        return false;
    }
    // Indexed by the TeeSeries value, so its order must follow that enum.
    static const char* const tees[] = {"all", "beam", "column", "wide"};
    QJsonObject json = rows_[std::size_t(row)].input.object();
    QJsonObject section;
    section.insert(QStringLiteral("type"), core::sectionTypeNumber(taken.sectionType));
    // A variant of 0 and the tee series All are left out of the section object.
    if (taken.catalogueVariant != 0)
        section.insert(QStringLiteral("variant"), taken.catalogueVariant);
    if (taken.sectionType == core::SectionType::Tee && taken.tees != catalogue::TeeSeries::All)
        section.insert(QStringLiteral("tees"), QString::fromLatin1(tees[int(taken.tees)]));
    section.insert(QStringLiteral("designation"), taken.designation);
    // The whole section object is replaced, so earlier section keys not set above, such as a tee
    // series, are dropped.
    json.insert(QStringLiteral("section"), section);
    return pushMemberEdit(row, json, QStringLiteral("Сечение из окна результатов"));
}

// An unchanged object is accepted with no undo step; a changed one is read and checked first, and
// a refusal shows its messages and returns false.
bool ProjectModel::pushMemberEdit(int row, const QJsonObject& json, const QString& what) {
    const MemberRow& r = rows_[std::size_t(row)];
    // Compared as parsed objects, so a change in key order alone counts as no change.
    if (json == r.input.object())
        return true;
    QStringList errors;
    std::optional<MemberInput> after = checkedMember(json, row, errors);
    if (!after) {
        refuse(errors.join(QLatin1Char('\n')));
        return false;
    }
    // The step is addressed by the member's id and holds the input before and after; its title
    // names the change and the one-based row.
    undo_->push(new EditMemberCommand(this, r.id, r.input, *after,
                                      QStringLiteral("%1, стержень %2").arg(what).arg(row + 1)));
    return true;
}

// MemberEdit::apply turns the typed text into the member's new JSON; the outcome decides between
// pushing an edit, doing nothing, or refusing with a message.
bool ProjectModel::editMember(int row, int column, const QString& typed) {
    if (row < 0 || row >= memberCount())
        return false;
    const MemberRow& r = rows_[std::size_t(row)];
    const MemberEdit edit = MemberEdit::apply(r.input.object(), r.input.member, row, column, typed);
    switch (edit.outcome) {
    case MemberEdit::Outcome::Changed:
        return pushMemberEdit(row, edit.json, columnTitle(column));
    case MemberEdit::Outcome::Unchanged:
        return true;
    case MemberEdit::Outcome::Refused:
        // A refusal that carries a batch message is shown in Russian; otherwise MemberEdit's own
        // text is shown.
        refuse(edit.message ? russianMessage(*edit.message) : edit.text);
        return false;
    // A column the edit does not take: false, with no message.
    case MemberEdit::Outcome::NotTaken:
        break;
    }
    return false;
}

// The window shows the message; the model itself stays unchanged.
void ProjectModel::refuse(const QString& message) {
    emit editRefused(message);
}

// ---- Design ------------------------------------------------------------------

void ProjectModel::setDesigner(MemberDesigner designer) {
    // Until a designer is set, rowsChanged and designNow design nothing.
    designer_ = std::move(designer);
}

// Designs the given rows on the caller's thread, one designer call each, then stores all the
// outcomes at once; ids no longer in the model are skipped.
void ProjectModel::designNow(const QList<quint64>& ids) {
    if (!designer_ || ids.isEmpty())
        return;
    std::vector<std::pair<quint64, batch::MemberOutcome>> outcomes;
    outcomes.reserve(std::size_t(ids.size()));
    for (quint64 id : ids) {
        const int row = rowOfId(id);
        if (row >= 0)
            outcomes.emplace_back(id, designer_(passport_, rows_[std::size_t(row)].input.member));
    }
    setOutcomes(outcomes);
}

void ProjectModel::designAllNow() {
    designNow(allIds());
}

DesignJob ProjectModel::designJob() const {
    return designJob(allIds());
}

// A copy of the passport and of each member by id, so the work can go on away from the model and
// its results come back through setOutcomes even after rows have moved.
DesignJob ProjectModel::designJob(const QList<quint64>& ids) const {
    DesignJob job;
    job.passport = passport_;
    job.members.reserve(std::size_t(ids.size()));
    for (quint64 id : ids) {
        const int row = rowOfId(id);
        if (row >= 0)
            job.members.emplace_back(id, rows_[std::size_t(row)].input.member);
    }
    return job;
}

// Outcomes are matched by id, so one for a row removed meanwhile is dropped and one for a moved
// row lands on its new row.
void ProjectModel::setOutcomes(
    const std::vector<std::pair<quint64, batch::MemberOutcome>>& outcomes) {
    // first and last enclose the changed rows, so one dataChanged covers them all: outcomes for
    // rows 3 and 7 repaint rows 3 to 7.
    int first = memberCount(), last = -1;
    for (const auto& [id, outcome] : outcomes) {
        const int row = rowOfId(id);
        if (row < 0)
            continue;
        MemberRow& r = rows_[std::size_t(row)];
        r.outcome = outcome;
        // The outcome takes the number of the row it lands on, which may differ from the row it
        // was designed at.
        r.outcome->number = row + 1;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (last < 0)
        return;
    // Nothing is emitted when no outcome found its row.
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    emit outcomesChanged();
}

// Rows still waiting for an outcome.
int ProjectModel::undesigned() const {
    return int(
        std::count_if(rows_.begin(), rows_.end(), [](const MemberRow& r) { return !r.outcome; }));
}

// Locking changes which cells are editable, so the input cells are repainted; the results are
// unaffected.
void ProjectModel::setLocked(bool locked) {
    if (locked_ == locked)
        return;
    locked_ = locked;
    // The input columns only, ColName up to the column before ColTaken.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(memberCount() - 1, ColTaken - 1));
}

// Only designed rows for which batch::takeoffItem gives an item.
std::vector<batch::TakeoffItem> ProjectModel::takeoffItems() const {
    std::vector<batch::TakeoffItem> items;
    for (const MemberRow& r : rows_)
        if (r.outcome)
            if (std::optional<batch::TakeoffItem> item =
                    batch::takeoffItem(r.input.member, *r.outcome))
                items.push_back(std::move(*item));
    return items;
}

int ProjectModel::passing() const {
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [](const MemberRow& r) { return r.outcome && r.outcome->passes; }));
}

// Only outcomes written to the report count toward the mass.
double ProjectModel::steelMass() const {
    double total = 0;
    for (const MemberRow& r : rows_)
        if (r.outcome && r.outcome->written)
            total += r.outcome->mass;
    return total;
}

void ProjectModel::holdDesign() {
    // Holds nest: design resumes only when every hold is released.
    ++designHolds_;
}

void ProjectModel::releaseDesign() {
    // A release without a hold does nothing; with two holds and one release, design stays held.
    if (designHolds_ == 0 || --designHolds_ > 0)
        return;
    QList<quint64> ids;
    // heldIds_ is emptied here; only held rows still present and still without an outcome are
    // designed.
    for (quint64 id : std::exchange(heldIds_, {})) {
        const int row = rowOfId(id);
        if (row >= 0 && !rows_[std::size_t(row)].outcome)
            ids << id;
    }
    rowsChanged(ids);
}

// Every change to rows ends here: the totals are told to refresh, then the rows' ids go to design.
void ProjectModel::rowsChanged(const QList<quint64>& ids) {
    // Emitted even with no designer or no ids, because counts and totals shown may have changed.
    emit outcomesChanged();
    if (!designer_ || ids.isEmpty())
        return;
    // While held, ids are gathered once each and designed on the last release.
    if (designHolds_ > 0) {
        for (quint64 id : ids)
            if (!heldIds_.contains(id))
                heldIds_ << id;
        return;
    }
    // Fewer than kDesignAtOnce rows are designed right here; larger batches go to whoever handles
    // designRequested.
    if (ids.size() < kDesignAtOnce)
        designNow(ids);
    else
        emit designRequested(ids);
}

// ---- For the undo commands -----------------------------------------------

void ProjectModel::replaceInput(quint64 id, const MemberInput& input) {
    // An id no longer in the model is ignored.
    const int row = rowOfId(id);
    if (row < 0)
        return;
    MemberRow& r = rows_[std::size_t(row)];
    r.input = input;
    // The stored input keeps the number of the row it lands on now.
    r.input.member.number = row + 1;
    // The old outcome belongs to the old input, so the row is cleared and designed again.
    r.outcome.reset();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    rowsChanged({id});
}

// Rows are inserted as given; only those without an outcome go to design, so undone removals and
// copies come back with their results.
void ProjectModel::insertMemberRows(int row, std::vector<MemberRow> rows) {
    if (rows.empty())
        return;
    // The row is kept within the table; callers keep new members after the truss rows.
    row = std::clamp(row, 0, memberCount());
    QList<quint64> undesignedIds;
    for (MemberRow& r : rows) {
        if (!r.outcome)
            undesignedIds << r.id;
    }
    // Qt must hear of the insertion before rows_ changes and of its end after, with the first and
    // last new row.
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    rows_.insert(rows_.begin() + row, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    idsDirty_ = true;
    // Rows from the insertion point down change their number.
    renumber(row);
    endInsertRows();
    rowsChanged(undesignedIds);
}

// Returns the rows taken, outcomes included, so the undo step can put them back as they were.
std::vector<MemberRow> ProjectModel::takeMemberRows(int row, int count) {
    std::vector<MemberRow> taken;
    // A range reaching past the end, or an empty one, takes nothing and changes nothing.
    if (row < 0 || count <= 0 || row + count > memberCount())
        return taken;
    beginRemoveRows({}, row, row + count - 1);
    taken.assign(std::make_move_iterator(rows_.begin() + row),
                 std::make_move_iterator(rows_.begin() + row + count));
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    idsDirty_ = true;
    renumber(row);
    endRemoveRows();
    // The counts and totals change with the rows taken, though no row needs design.
    emit outcomesChanged();
    return taken;
}

// Moves one row; out-of-range or equal rows are ignored.
void ProjectModel::moveMemberRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= memberCount() || to >= memberCount())
        return;
    // Qt wants the row the moved row goes before, counted before the move: moving row 2 down to 5
    // gives 6, moving it up to 0 gives 0.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // Moving down rotates rows from..to left by one; moving up rotates to..from right by one. With
    // A B C D, 1 to 3 gives A C D B, and 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    else
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    idsDirty_ = true;
    renumber(std::min(from, to));
    endMoveRows();
    emit outcomesChanged();
}

void ProjectModel::replacePassport(const QJsonObject& json, const batch::Passport& passport) {
    // The code is compared before passport_ is replaced; a change of any other field keeps every
    // outcome.
    const bool codeChanged = passport.designCode != passport_.designCode;
    passportJson_ = json;
    passport_ = passport;
    emit passportChanged();
    // Only a change of code touches the rows.
    if (!codeChanged)
        return;
    // The truss's members and their groups' sections under the new code.
    if (truss_) {
        // The truss's members and its groups' sections follow the code, so it is built again; a
        // failed build leaves no truss rows.
        std::optional<truss::BuiltTruss> built = truss::buildTruss(truss_->input, passport_);
        if (!built->ok())
            built.reset();
        putTrussRows(std::move(built));
    }
    // φ follows the passport's code: every member is designed again.
    for (MemberRow& r : rows_) {
        // Outcomes are dropped before the rows are repainted and handed to design, so the table
        // never shows results of the old code.
        r.outcome.reset();
    }
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(memberCount() - 1, ColumnCount - 1));
    // Every row goes to design again, truss rows included.
    rowsChanged(allIds());
}

void ProjectModel::renumber(int from) {
    // Numbers follow rows from `from` down, each row's number being its index plus one; the
    // outcome's number is kept in step so the report shows the same number.
    for (std::size_t i = std::size_t(std::max(from, 0)); i < rows_.size(); ++i) {
        rows_[i].input.member.number = int(i) + 1;
        if (rows_[i].outcome)
            rows_[i].outcome->number = int(i) + 1;
    }
}

namespace {

// What a cell shows.
QString cellText(const MemberRow& r, int column) {
    // Inputs come from inputText; a result is empty until the row has an outcome.
    if (column < ColTaken)
        return inputText(r.input.member, column);
    // No outcome yet: every result cell is empty.
    if (!r.outcome)
        return {};
    const batch::MemberOutcome& o = *r.outcome;
    if (column == ColTaken)
        return o.section;
    if (column == ColVerdict)
        return verdictText(o);
    // The section and the verdict show even for an outcome not written to the report; every other
    // result needs a written one.
    if (!o.written)
        return {};
    switch (column) {
    case ColSteelMass:
        return num::fixed(o.mass, 0, 1);
    case ColRy:
        return num::intText(o.ry);
    case ColPhi:
        return o.fi ? num::fixed(*o.fi, 0, 3) : QStringLiteral("—");
    case ColSigma:
        return num::fixed(o.sigma, 0, 1);
    case ColRyGammaC:
        return num::fixed(o.ryGammaC, 0, 1);
    case ColUtilisation:
        // Computed from the two numbers shown: σ 200 with Ry·γc 230 gives 0.870.
        return num::fixed(o.sigma / o.ryGammaC, 0, 3);
    case ColLambdaMax:
        return num::fixed(o.lambdaMax, 0, 1);
    case ColLambdaU:
        return num::fixed(o.lambdaU, 0, 1);
    case ColLocal: {
        // The governing element's slenderness over its limit, or "—" when no element governs.
        const std::optional<calc::LocalElementCheck> local = o.local.governing();
        return local ? num::fixed(local->ratio(), 0, 3) : QStringLiteral("—");
    }
    case ColFillers:
        // The spacing and number of the filler plates, e.g. "800 × 3"; empty when the member has
        // none.
        if (const std::optional<calc::FillerPlates> f = o.local.fillers())
            return QString::number(f->maxSpacing) + QStringLiteral(" × ") +
                   QString::number(f->count);
        return {};
    default:
        return {};
    }
}

} // namespace

namespace {

// The local checks of a member written to the report, as a tooltip: the
// governing element of a compressed member with its clause and the verdict (in
// tension, the note on the net section), or the filler plates.
QString localToolTip(const batch::MemberOutcome& o, int column, int code) {
    // For the filler column: the plates' text with their clause, or nothing when the member has
    // none.
    if (column == ColFillers) {
        const std::optional<calc::FillerPlates> f = o.local.fillers();
        if (!f)
            return {};
        return QStringLiteral("Прокладки ") + catalogue::fillerPlatesText(*f) +
               QStringLiteral(" (") + catalogue::clauseText(*f->clause) + QStringLiteral(")");
    }
    // Without a governing element, the net-section note of the project's code is shown instead.
    const std::optional<calc::LocalElementCheck> g = o.local.governing();
    if (!g)
        return catalogue::netSectionNote(code);
    const QString verdict = g->passes() ? QStringLiteral("Местная устойчивость обеспечена")
                                        : QStringLiteral("Местная устойчивость ") +
                                              catalogue::localElementGenitive(g->element) +
                                              QStringLiteral(" не обеспечена");
    return catalogue::localElementName(g->element) + QStringLiteral(": ") +
           catalogue::localComparisonText(*g) + QStringLiteral(" (") +
           catalogue::clauseText(*g->clause) + QStringLiteral(")\n") + verdict;
}

} // namespace

// ---- QAbstractTableModel -------------------------------------------------

int ProjectModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a parent has no rows or columns under it.
    return parent.isValid() ? 0 : memberCount();
}

int ProjectModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Display and edit share the same text, so an editor opens with what the cell shows; the custom
// roles give the delegate its bars and the proxy its sort keys.
QVariant ProjectModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= memberCount())
        return {};
    const MemberRow& r = rows_[std::size_t(index.row())];
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(r, c);
    case Qt::TextAlignmentRole:
        // Alignment is by column only, the same for every row.
        return int(Qt::AlignVCenter) | int(rightAligned(c) ? Qt::AlignRight : Qt::AlignLeft);
    case Qt::ForegroundRole:
        // A failing verdict or a failing local check is drawn in red.
        if (c == ColVerdict && r.outcome && !r.outcome->passes)
            return failingBrush();
        if (c == ColLocal && r.outcome && !r.outcome->local.passes())
            return failingBrush();
        // Inputs that cannot be edited, because the row is a truss row or the input does not
        // apply, are greyed.
        if (isInputColumn(c) && (r.truss || editorKind(r.input.member, c) == EditorKind::None))
            return quietBrush();
        return {};
    case Qt::BackgroundRole:
        // A failing member tints its whole row, its inputs included; this tint wins over the
        // results' background.
        if (r.outcome && !r.outcome->passes)
            return failingRowBrush();
        // Inputs keep the view's background; results get their own tint.
        return isInputColumn(c) ? QVariant() : QVariant(resultBrush());
    case Qt::ToolTipRole:
        // The outcome's problem, in Russian, explains the verdict and the section taken.
        if ((c == ColVerdict || c == ColTaken) && r.outcome && !r.outcome->problem.isEmpty())
            return russianProblem(r.outcome->problem);
        // The local checks' tooltip needs an outcome written to the report; the code decides its
        // note.
        if ((c == ColLocal || c == ColFillers) && r.outcome && r.outcome->written)
            return localToolTip(*r.outcome, c, passport_.designCode);
        if (c == ColSectionType)
            return sectionTypeDescription(r.input.member.sectionType);
        // A truss row's inputs explain why they cannot be edited.
        if (r.truss && isInputColumn(c))
            return QStringLiteral("Стержень фермы: его задает очертание фермы (панель «Ферма»)");
        return {};
    case UtilisationRole:
        // Only for a written outcome with a positive Ry·γc; otherwise the delegate draws no bar.
        if (r.outcome && r.outcome->written && r.outcome->ryGammaC > 0)
            return r.outcome->sigma / r.outcome->ryGammaC;
        return {};
    case PassesRole:
        return r.outcome ? QVariant(r.outcome->passes) : QVariant();
    case SortRole: {
        const QString text = cellText(r, c);
        // Numbers sort as numbers, so "9" comes before "10.5"; other texts sort as text, and an
        // empty cell has no sort key.
        const double number = shownNumber(text);
        if (!std::isnan(number))
            return number;
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case LocalRatioRole:
        // The same ratio the local-stability cell shows, for its bar.
        if (r.outcome && r.outcome->written)
            if (const std::optional<calc::LocalElementCheck> g = r.outcome->local.governing())
                return g->ratio();
        return {};
    default:
        return {};
    }
}

// Rows are numbered from 1 in the vertical header; the column titles are made once and kept for
// every later call.
QVariant ProjectModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= memberCount())
            return {};
        return QString::number(section + 1);
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    static const std::array<QString, ColumnCount> titles = [] {
        std::array<QString, ColumnCount> t;
        for (int c = 0; c < ColumnCount; ++c)
            t[std::size_t(c)] = columnTitle(c);
        return t;
    }();
    if (role == Qt::DisplayRole)
        return titles[std::size_t(section)];
    if (role == Qt::ToolTipRole)
        return columnToolTip(section);
    return {};
}

Qt::ItemFlags ProjectModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A cell is editable only when the model is unlocked, the column is an input, the row is not a
    // truss row and its editor kind is not None; setData checks the same conditions.
    if (!locked_ && isInputColumn(index.column()) && index.row() < memberCount() &&
        !rows_[std::size_t(index.row())].truss &&
        editorKind(member(index.row()), index.column()) != EditorKind::None)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ProjectModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || locked_ || !isInputColumn(index.column()) ||
        index.row() >= memberCount())
        return false;
    // Checked again here because setData may be called without going through flags.
    if (rows_[std::size_t(index.row())].truss ||
        editorKind(member(index.row()), index.column()) == EditorKind::None)
        return false;
    // The typed text goes through editMember, which refuses with a message or pushes an undo step.
    return editMember(index.row(), index.column(), value.toString());
}

} // namespace project
