#include "batch/ProjectJson.h"

#include "batch/ProjectFields.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <rapidjson/reader.h>
#include <string>
#include <string_view>
#include <thread>

namespace batch {

namespace {

// RapidJSON's SAX reader: UTF-8 checked, numbers read exactly as strtod reads
// them, nesting kept on the heap (iterative) rather than on the call stack.
constexpr unsigned kJsonFlags = rapidjson::kParseIterativeFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag;

// The deepest nesting read; deeper is an error (a file of 256 MiB of "["
// would otherwise take gigabytes of bookkeeping).
constexpr int kMaxJsonDepth = 1024;

// Why a text is not valid JSON, as the messages say it.
const char* syntaxReason(rapidjson::ParseErrorCode code) {
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return QT_TRANSLATE_NOOP("batch", "the text is empty");
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return QT_TRANSLATE_NOOP("batch", "more text after the project's value");
    case rapidjson::kParseErrorValueInvalid:
        return QT_TRANSLATE_NOOP("batch", "not a value");
    case rapidjson::kParseErrorObjectMissName:
        return QT_TRANSLATE_NOOP("batch", "a key is missing");
    case rapidjson::kParseErrorObjectMissColon:
        return QT_TRANSLATE_NOOP("batch", "a colon is missing after a key");
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return QT_TRANSLATE_NOOP("batch", "a comma or '}' is missing after a field of an object");
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return QT_TRANSLATE_NOOP("batch", "a comma or ']' is missing after an element of a list");
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
        return QT_TRANSLATE_NOOP("batch", "a \\u escape without four hexadecimal digits");
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
        return QT_TRANSLATE_NOOP("batch", "a \\u escape of half a surrogate pair");
    case rapidjson::kParseErrorStringEscapeInvalid:
        return QT_TRANSLATE_NOOP("batch", "an invalid escape in a text");
    case rapidjson::kParseErrorStringMissQuotationMark:
        return QT_TRANSLATE_NOOP("batch", "a text without its closing quote");
    case rapidjson::kParseErrorStringInvalidEncoding:
        return QT_TRANSLATE_NOOP("batch", "not valid UTF-8");
    case rapidjson::kParseErrorNumberTooBig:
        return QT_TRANSLATE_NOOP("batch", "a number too large");
    case rapidjson::kParseErrorNumberMissFraction:
        return QT_TRANSLATE_NOOP("batch", "no digits after a decimal point");
    case rapidjson::kParseErrorNumberMissExponent:
        return QT_TRANSLATE_NOOP("batch", "no digits in an exponent");
    case rapidjson::kParseErrorTermination: // only the depth stops the handlers
        return QT_TRANSLATE_NOOP("batch", "nested more than 1024 levels deep");
    case rapidjson::kParseErrorNone:
    case rapidjson::kParseErrorUnspecificSyntaxError:
        break;
    }
    return QT_TRANSLATE_NOOP("batch", "a syntax error");
}

// "project: not valid JSON at line 3, column 18: a number too large": the
// line from 1, the column in characters from 1.
InputMessage syntaxMessage(const QByteArray& json, qsizetype offset, const char* reason) {
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    const char* const data = json.constData();
    const qsizetype lineStart = QByteArrayView(data, offset).lastIndexOf('\n') + 1;
    const qsizetype line = QByteArrayView(data, offset).count('\n') + 1;
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < offset; ++i)
        if ((uchar(data[i]) & 0xC0) != 0x80) // not a continuation byte of UTF-8
            ++column;
    InputMessage m;
    m.code = InputCode::NotValidJson;
    m.subject = Subject::Project;
    m.args = {QString::number(line), QString::number(column), QString::fromLatin1(reason)};
    return m;
}

// JSON values made from the reader's events. A key given twice keeps its
// last value (the messages name the key).
class ValueBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ValueBuilder> {
public:
    bool Null() { return add(QJsonValue(QJsonValue::Null)); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(double(i)); }
    bool Uint(unsigned u) { return add(double(u)); }
    bool Int64(int64_t i) { return add(double(i)); }
    bool Uint64(uint64_t u) { return add(double(u)); }
    bool Double(double d) { return add(d); }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        return add(QString::fromUtf8(s, qsizetype(n)));
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        stack_.back().key = QString::fromUtf8(s, qsizetype(n));
        return true;
    }
    bool StartObject() {
        stack_.push_back({true, {}, {}, {}});
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        QJsonObject o = std::move(stack_.back().object);
        stack_.pop_back();
        return add(o);
    }
    bool StartArray() {
        stack_.push_back({false, {}, {}, {}});
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        QJsonArray a = std::move(stack_.back().array);
        stack_.pop_back();
        return add(a);
    }

    const QJsonValue& value() const { return value_; }

private:
    struct Frame {
        bool isObject;
        QJsonObject object;
        QJsonArray array;
        QString key;
    };
    bool add(const QJsonValue& v) {
        if (stack_.empty())
            value_ = v;
        else if (stack_.back().isObject)
            stack_.back().object.insert(stack_.back().key, v);
        else
            stack_.back().array.append(v);
        return true;
    }
    std::vector<Frame> stack_;
    QJsonValue value_;
};

// The value that starts at `text` (a text that has been read whole without
// error: the reader stops after the value).
QJsonValue jsonValue(const char* text) {
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text);
    ValueBuilder builder;
    reader.Parse<kJsonFlags | rapidjson::kParseStopWhenDoneFlag>(stream, builder);
    return builder.value();
}

// A member's value from its text. An object or a list, read already and
// found valid, is made into a value by Qt's JSON reader, which builds it
// faster than the reader's events can; a single value by those events.
QJsonValue memberValue(const QByteArray& json, qsizetype start, qsizetype size) {
    if (size <= 0)
        return jsonValue(json.constData() + start);
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.constData() + start, size), &error);
    if (error.error != QJsonParseError::NoError) // not expected of a text read already
        return jsonValue(json.constData() + start);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

// One step of the way from the root to a value: an object's key or an
// array's index.
struct PathStep {
    QString key;
    int index = -1;
};

struct DuplicateKey {
    std::vector<PathStep> path; // of the object that holds the key twice
    QString key;
    qsizetype offset = 0; // in the text, of its second appearance
};

// The one reading of a project text as a whole: its syntax, the keys given
// twice, the root's values but the members, and where the text of each member
// of the members list lies. The members are made into values one at a time
// afterwards, each from its own text: no value of every member is ever held
// at once, and they can be read on several threads.
class ProjectScan : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ProjectScan> {
public:
    explicit ProjectScan(const rapidjson::StringStream& stream) : stream_(stream) {}

    bool Null() {
        return scalar([this] { return builder_.Null(); });
    }
    bool Bool(bool b) {
        return scalar([&] { return builder_.Bool(b); });
    }
    bool Int(int i) {
        return scalar([&] { return builder_.Int(i); });
    }
    bool Uint(unsigned u) {
        return scalar([&] { return builder_.Uint(u); });
    }
    bool Int64(int64_t i) {
        return scalar([&] { return builder_.Int64(i); });
    }
    bool Uint64(uint64_t u) {
        return scalar([&] { return builder_.Uint64(u); });
    }
    bool Double(double d) {
        return scalar([&] { return builder_.Double(d); });
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return scalar([&] { return builder_.String(s, n, copy); });
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        Frame& f = frames_.back();
        const std::string_view key(s, n);
        // An object has a handful of keys: a list searched from its start is
        // quicker than a hash set made for every object of a large project.
        if (std::find(f.keys.begin(), f.keys.end(), key) != f.keys.end()) {
            DuplicateKey d;
            for (std::size_t i = 1; i < frames_.size(); ++i)
                d.path.push_back(
                    {QString::fromStdString(frames_[i].stepKey), frames_[i].stepIndex});
            d.key = QString::fromUtf8(s, qsizetype(n));
            d.offset = offset();
            duplicates.push_back(std::move(d));
        } else {
            f.keys.emplace_back(key);
        }
        f.key.assign(s, n);
        if (frames_.size() == 1 && key == "members") {
            // The last value of a key counts, a list or not.
            membersList = false;
            members.clear();
        }
        return inMember() || builder_.Key(s, n, copy);
    }
    bool StartObject() { return open(true); }
    bool EndObject(rapidjson::SizeType n) { return close(n, true); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType n) { return close(n, false); }

    QJsonValue root;          // with an empty members list when it is one
    bool membersList = false; // "members" is a list, its members' texts are `members`
    // Where each member's text starts, and its length when it is an object or
    // a list (0 for a single value).
    std::vector<std::pair<qsizetype, qsizetype>> members;
    std::vector<DuplicateKey> duplicates;

private:
    struct Frame {
        std::string stepKey; // from the enclosing container to this one: its key
        int stepIndex = -1;  // or its index
        std::vector<std::string> keys;
        std::string key; // an object's last key
        int count = 0;   // an array's values so far
        bool isObject = false;
    };

    qsizetype offset() const { return qsizetype(stream_.Tell()); }
    // Directly within the members list, and within one of its members.
    bool inList() const { return listDepth_ > 0 && frames_.size() == listDepth_; }
    bool inMember() const { return listDepth_ > 0 && frames_.size() > listDepth_; }

    // The iterative reader calls the handler at the start of each token
    // (its first character): a member's text starts there.
    void memberBegins() { members.emplace_back(offset(), 0); }

    template <typename Forward> bool scalar(Forward forward) {
        if (!frames_.empty() && !frames_.back().isObject)
            ++frames_.back().count;
        if (inList()) {
            memberBegins();
            return true;
        }
        return inMember() || forward();
    }

    bool open(bool isObject) {
        if (frames_.size() >= std::size_t(kMaxJsonDepth))
            return false;
        // A frame let go before, its lists' memory kept: a large project
        // opens an object for every member and nested field.
        Frame f;
        if (!spare_.empty()) {
            f = std::move(spare_.back());
            spare_.pop_back();
            f.keys.clear();
            f.count = 0;
        }
        f.isObject = isObject;
        f.stepIndex = -1;
        f.stepKey.clear();
        if (!frames_.empty()) {
            Frame& parent = frames_.back();
            if (parent.isObject)
                f.stepKey = parent.key;
            else
                f.stepIndex = parent.count++;
        }
        if (inList())
            memberBegins();
        const bool forward = !inList() && !inMember();
        const bool isList =
            frames_.size() == 1 && frames_[0].isObject && !isObject && frames_[0].key == "members";
        frames_.push_back(std::move(f));
        if (isList) {
            listDepth_ = frames_.size();
            membersList = true;
            members.clear();
        }
        if (!forward)
            return true;
        return isObject ? builder_.StartObject() : builder_.StartArray();
    }

    bool close(rapidjson::SizeType n, bool isObject) {
        spare_.push_back(std::move(frames_.back()));
        frames_.pop_back();
        if (listDepth_ > 0 && frames_.size() + 1 == listDepth_) {
            listDepth_ = 0;
            builder_.EndArray(0); // the root keeps an empty list
        } else if (inList()) {
            // The iterative reader calls at the "}" or "]" itself.
            members.back().second = offset() + 1 - members.back().first;
            return true;
        } else if (inMember()) {
            return true;
        } else if (isObject) {
            builder_.EndObject(n);
        } else {
            builder_.EndArray(n);
        }
        if (frames_.empty())
            root = builder_.value();
        return true;
    }

    const rapidjson::StringStream& stream_;
    std::vector<Frame> frames_, spare_;
    ValueBuilder builder_;
    std::size_t listDepth_ = 0; // frames with the members list's, 0 outside it
};

// "member 3 ("В1"): section.type: given more than once (line 12)", the
// member or the passport named as in the other messages.
InputMessage duplicateMessage(const DuplicateKey& d, const QByteArray& json,
                              const ProjectScan& scan) {
    InputMessage m;
    std::size_t first = 0;
    if (d.path.size() >= 2 && d.path[0].key == QStringLiteral("members") && d.path[1].index >= 0) {
        // The member's own text names it (a key given twice is rare).
        const std::size_t index = std::size_t(d.path[1].index);
        const QJsonValue member = index < scan.members.size()
                                      ? jsonValue(json.constData() + scan.members[index].first)
                                      : QJsonValue();
        m = memberMessage(d.path[1].index + 1, member.toObject().value(QStringLiteral("name")));
        first = 2;
    } else if (!d.path.empty() && d.path[0].key == QStringLiteral("passport")) {
        m.subject = Subject::Passport;
        first = 1;
    }
    QString field;
    for (std::size_t s = first; s < d.path.size(); ++s)
        field += d.path[s].index >= 0 ? QStringLiteral("[%1].").arg(d.path[s].index)
                                      : d.path[s].key + QLatin1Char('.');
    field += d.key;
    // The root's own lists given twice read as their objects' messages do.
    if (d.path.empty() &&
        (d.key == QStringLiteral("passport") || d.key == QStringLiteral("members")))
        m.subject = d.key == QStringLiteral("passport") ? Subject::Passport : Subject::Members;
    else
        m.field = field;
    m.code = InputCode::GivenTwice;
    m.args = {QString::number(QByteArrayView(json.constData(), d.offset).count('\n') + 1)};
    return m;
}

// The members of the list, each read from its own text into its place in the
// project. They are read in consecutive slices, one per job, and the
// messages of each slice joined in order: members and messages are those of
// a reading from first to last.
void readMembers(const QByteArray& json, const ProjectScan& scan, int jobs, Loaded& loaded) {
    struct Slice {
        std::size_t begin = 0, end = 0;
        InputMessages errors;
    };
    const std::size_t count = scan.members.size();
    const int normIndex = loaded.project.passport.designCode;
    constexpr std::size_t kLeastPerJob = 2000; // a thread pays off from here
    const std::size_t sliceCount =
        std::clamp<std::size_t>(count / kLeastPerJob, 1, std::size_t(std::max(1, jobs)));
    std::vector<Slice> slices(sliceCount);
    for (std::size_t k = 0; k < sliceCount; ++k) {
        slices[k].begin = count * k / sliceCount;
        slices[k].end = count * (k + 1) / sliceCount;
    }
    std::vector<Member>& members = loaded.project.members;
    members.resize(count);
    std::vector<TextSpan>& texts = loaded.memberTexts;
    texts.resize(count);
    std::vector<char> read(count, 0); // members[i] holds member i + 1
    const auto readSlice = [&](Slice& slice) {
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const auto [start, size] = scan.members[i];
            const QJsonValue value = memberValue(json, start, size);
            if (auto m = readMember(int(i) + 1, value, normIndex, slice.errors)) {
                members[i] = std::move(*m);
                texts[i] = {start, size};
                read[i] = 1;
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < sliceCount; ++k)
        threads.emplace_back(readSlice, std::ref(slices[k]));
    readSlice(slices[0]);
    for (std::thread& t : threads)
        t.join();
    for (Slice& slice : slices)
        std::move(slice.errors.begin(), slice.errors.end(), std::back_inserter(loaded.errors));
    // The members with a fault leave their places.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (read[i]) {
            if (kept != i) {
                members[kept] = std::move(members[i]);
                texts[kept] = texts[i];
            }
            ++kept;
        }
    members.resize(kept);
    texts.resize(kept);
}

} // namespace

Loaded loadProjectJson(const QByteArray& json, bool membersGiven, int jobs) {
    Loaded loaded;
    // The reader ends at a NUL byte: what follows it would go unread.
    if (const qsizetype nul = json.indexOf('\0'); nul >= 0) {
        loaded.errors.push_back(
            syntaxMessage(json, nul, QT_TRANSLATE_NOOP("batch", "a NUL character")));
        return loaded;
    }
    rapidjson::Reader reader;
    rapidjson::StringStream stream(json.constData());
    ProjectScan scan(stream);
    if (!reader.Parse<kJsonFlags>(stream, scan)) {
        const qsizetype at = qsizetype(reader.GetErrorOffset());
        // A text cut short (a file written in part) says so, whatever the
        // reader expected next.
        const bool cut =
            at >= json.size() && reader.GetParseErrorCode() != rapidjson::kParseErrorDocumentEmpty;
        // RapidJSON names a raw control character in a text an escape or an
        // encoding that is not valid.
        const bool control =
            !cut && uchar(json[at]) < 0x20 &&
            (reader.GetParseErrorCode() == rapidjson::kParseErrorStringEscapeInvalid ||
             reader.GetParseErrorCode() == rapidjson::kParseErrorStringInvalidEncoding);
        loaded.errors.push_back(syntaxMessage(
            json, at,
            cut       ? QT_TRANSLATE_NOOP("batch", "the text ends before the project does")
            : control ? QT_TRANSLATE_NOOP("batch", "a line break or control character in a text")
                      : syntaxReason(reader.GetParseErrorCode())));
        return loaded;
    }
    if (!scan.root.isObject()) {
        InputMessage m;
        m.code = InputCode::ProjectNotAnObject;
        m.subject = Subject::Project;
        loaded.errors.push_back(std::move(m));
        return loaded;
    }
    for (const DuplicateKey& d : scan.duplicates)
        loaded.errors.push_back(duplicateMessage(d, json, scan));
    const QJsonObject root = scan.root.toObject();
    readRoot(root, loaded);
    loaded.passportJson = root.value(QStringLiteral("passport")).toObject();

    const QJsonValue members = root.value(QStringLiteral("members"));
    if (membersGiven) {
        if (!members.isUndefined())
            loaded.errors.push_back(membersMessage(InputCode::MembersInBothFiles));
        return loaded;
    }
    // A project with a truss may list no other member.
    const bool truss = loaded.project.truss.has_value();
    if (members.isUndefined()) {
        if (!truss)
            loaded.errors.push_back(membersMessage(InputCode::Missing));
        return loaded;
    }
    if (!scan.membersList || scan.members.empty()) {
        if (!truss)
            loaded.errors.push_back(membersMessage(InputCode::MembersEmpty));
        else if (!scan.membersList)
            loaded.errors.push_back(
                membersMessage(InputCode::NotAList, {QString::number(kMaxMembers)}));
        return loaded;
    }
    if (scan.members.size() > std::size_t(kMaxMembers)) {
        loaded.errors.push_back(tooManyMembers());
        return loaded;
    }
    readMembers(json, scan, jobs, loaded);
    return loaded;
}

} // namespace batch
