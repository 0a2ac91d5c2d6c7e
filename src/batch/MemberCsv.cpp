#include "batch/MemberCsv.h"

#include "batch/ProjectFields.h"
#include "common/TextToReal.h"

#include <QJsonObject>
#include <QStringDecoder>

namespace batch {

namespace {

// The cells of one record (a row's text, its quoted line breaks included, its
// own line break not): quotes as in RFC 4180. Empty when the record is blank.
QStringList splitCsvRecord(const QString& text, QChar separator) {
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            row << cell;
            cell.clear();
            any = true;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any || !cell.isEmpty())
        row << cell;
    return row;
}

// The records of CSV bytes one after another, without copying the file: a
// record ends at a line break (CR LF, LF or a lone CR) outside quotes. The
// quotes, the separators and the line breaks are the same bytes in UTF-8 and
// in Windows-1251 and never part of another character, so the records are
// found in the bytes and only each record is decoded.
class CsvRecords {
public:
    CsvRecords(const QByteArray& bytes, qsizetype start) : bytes_(bytes), at_(start) {}

    // The next record's bytes; false at the end.
    bool next(QByteArrayView& record) {
        const qsizetype n = bytes_.size();
        const char* const data = bytes_.constData();
        if (at_ >= n)
            return false;
        bool quoted = false;
        qsizetype i = at_;
        for (; i < n; ++i) {
            const char c = data[i];
            if (c == '"') {
                if (quoted && i + 1 < n && data[i + 1] == '"')
                    ++i;
                else
                    quoted = !quoted;
            } else if (!quoted && (c == '\n' || c == '\r')) {
                break;
            }
        }
        record = QByteArrayView(data + at_, i - at_);
        if (i < n && data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        at_ = i + 1;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_;
};

// The line (from 1) where a quote opens that is never closed, 0 when every
// quote is closed. Such a quote would take the rest of the file into one cell.
int openQuoteLine(const QByteArray& bytes) {
    bool quoted = false;
    int line = 1, opened = 0;
    const qsizetype n = bytes.size();
    const char* const data = bytes.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c == '\n' || (c == '\r' && (i + 1 == n || data[i + 1] != '\n')))
            ++line;
        if (c == '"') {
            if (quoted && i + 1 < n && data[i + 1] == '"') {
                ++i;
            } else {
                quoted = !quoted;
                if (quoted)
                    opened = line;
            }
        }
    }
    return quoted ? opened : 0;
}

// A number written with one decimal comma and no point ("1,5", "-0,75"): its
// value, as if the comma were a point.
bool decimalCommaNumber(const QString& cell, double& value) {
    if (cell.count(QLatin1Char(',')) != 1 || cell.contains(QLatin1Char('.')))
        return false;
    QString pointed = cell;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    return common::tryTextToReal(pointed, value);
}

const QStringList kNumericCsvFields = {
    QStringLiteral("force"),          QStringLiteral("length"),
    QStringLiteral("mu_x"),           QStringLiteral("mu_y"),
    QStringLiteral("gamma_n"),        QStringLiteral("gamma_c"),
    QStringLiteral("steel.ry"),       QStringLiteral("assumed_slenderness"),
    QStringLiteral("limit.rule"),     QStringLiteral("limit.value"),
    QStringLiteral("lattice_force"),  QStringLiteral("section.type"),
    QStringLiteral("section.variant")};

} // namespace

void forEachCsvMember(const QByteArray& csv, InputMessages& errors,
                      const std::function<void(int, const QJsonObject&)>& take) {
    // UTF-8 unless the bytes are not valid UTF-8: then a spreadsheet saved
    // in the Russian code page. A byte-order mark is skipped.
    const bool utf8 = QByteArrayView(csv).isValidUtf8();
    qsizetype start = 0;
    const QByteArrayView bom("\xEF\xBB\xBF");
    if (utf8)
        while (start < 2 * bom.size() && QByteArrayView(csv).sliced(start).startsWith(bom))
            start += bom.size();
    QStringDecoder windows1251("windows-1251", QStringConverter::Flag::Stateless);
    const auto decode = [&](QByteArrayView bytes) {
        return utf8 || !windows1251.isValid() ? QString::fromUtf8(bytes)
                                              : QString(windows1251.decode(bytes));
    };

    const qsizetype firstEnd = csv.indexOf('\n', start);
    const QByteArrayView firstLine =
        QByteArrayView(csv).sliced(start, (firstEnd < 0 ? csv.size() : firstEnd) - start);
    const QChar separator =
        firstLine.contains(';') && !firstLine.contains(',') ? QLatin1Char(';') : QLatin1Char(',');
    if (const int line = openQuoteLine(csv); line > 0) {
        InputMessage m = membersMessage(InputCode::QuoteNotClosed);
        m.line = line;
        errors.push_back(std::move(m));
        return;
    }
    CsvRecords records(csv, start);
    QByteArrayView record;
    QStringList heads;
    bool haveHeads = false;
    while (!haveHeads && records.next(record)) {
        heads = splitCsvRecord(decode(record), separator);
        haveHeads = !heads.isEmpty();
    }
    if (!haveHeads) {
        errors.push_back(membersMessage(InputCode::CsvNoHeader));
        return;
    }
    for (QString& h : heads)
        h = h.trimmed();
    // Two columns of one field: which one counts would be a guess.
    bool twice = false;
    for (int c = 0; c < heads.size(); ++c) {
        const int first = heads[c].isEmpty() ? c : int(heads.indexOf(heads[c]));
        if (first < c) {
            InputMessage m = membersMessage(InputCode::ColumnGivenTwice,
                                            {QString::number(first + 1), QString::number(c + 1)});
            m.field = heads[c];
            errors.push_back(std::move(m));
            twice = true;
        }
    }
    if (twice)
        return;
    const QStringList groups = {QStringLiteral("section"), QStringLiteral("limit"),
                                QStringLiteral("steel")};
    const int nameColumn = int(heads.indexOf(QStringLiteral("name")));
    int number = 0;
    while (records.next(record)) {
        const QStringList cells = splitCsvRecord(decode(record), separator);
        if (cells.isEmpty())
            continue; // a blank line
        if (++number > kMaxMembers) {
            errors.push_back(tooManyMembers());
            return;
        }
        QJsonObject member, nested[3];
        if (cells.size() > heads.size()) {
            InputMessage m = memberMessage(number, nameColumn >= 0 && nameColumn < cells.size()
                                                       ? QJsonValue(cells[nameColumn].trimmed())
                                                       : QJsonValue());
            m.code = InputCode::CsvMoreCells;
            errors.push_back(std::move(m));
        }
        for (int c = 0; c < heads.size() && c < cells.size(); ++c) {
            const QString cell = cells[c].trimmed();
            if (cell.isEmpty())
                continue;
            QJsonValue value = cell;
            double parsed = 0;
            if (kNumericCsvFields.contains(heads[c])) {
                if (common::tryTextToReal(cell, parsed)) {
                    value = parsed;
                } else if (decimalCommaNumber(cell, parsed)) {
                    // A spreadsheet that separates its cells by ';' writes
                    // the decimal comma of its regional settings; with ','
                    // between the cells a comma in a number is a mistake.
                    value = parsed;
                    if (separator != QLatin1Char(';')) {
                        InputMessage m =
                            memberMessage(number, nameColumn >= 0 && nameColumn < cells.size()
                                                      ? QJsonValue(cells[nameColumn].trimmed())
                                                      : QJsonValue());
                        m.code = InputCode::DecimalComma;
                        m.field = heads[c];
                        errors.push_back(std::move(m));
                    }
                }
            }
            const int dot = int(heads[c].indexOf(QLatin1Char('.')));
            const int group = dot > 0 ? int(groups.indexOf(heads[c].left(dot))) : -1;
            if (group >= 0)
                nested[group].insert(heads[c].mid(dot + 1), value);
            else
                member.insert(heads[c], value);
        }
        for (int g = 0; g < 3; ++g)
            if (!nested[g].isEmpty()) {
                if (member.contains(groups[g])) {
                    InputMessage m = memberMessage(number, member.value(QStringLiteral("name")));
                    m.code = InputCode::CsvCellAndGroup;
                    m.field = groups[g];
                    m.args = {groups[g]};
                    errors.push_back(std::move(m));
                } else
                    member.insert(groups[g], nested[g]);
            }
        take(number, member);
    }
    if (number == 0)
        errors.push_back(membersMessage(InputCode::CsvNoMember));
}

std::vector<QJsonObject> csvMembers(const QByteArray& csv, InputMessages& errors) {
    std::vector<QJsonObject> members;
    forEachCsvMember(csv, errors,
                     [&members](int, const QJsonObject& member) { members.push_back(member); });
    return members;
}

void loadMembersCsv(const QByteArray& csv, Project& project, InputMessages& errors) {
    // Each row is checked as it is read and only the member kept. The rows'
    // own problems come first and the members' after them, as when every row
    // was read before any member was checked.
    InputMessages memberErrors;
    forEachCsvMember(csv, errors, [&](int number, const QJsonObject& member) {
        if (auto m = readMember(number, member, project.passport.designCode, memberErrors))
            project.members.push_back(std::move(*m));
    });
    std::move(memberErrors.begin(), memberErrors.end(), std::back_inserter(errors));
}

} // namespace batch
