/*
 * Converts the project file's "truss" object to and from a TrussInput. Three name tables tie enum
 * values to their file names: keyOf reads them when writing, and Reader::name when reading.
 * readInput walks the object with a Reader that appends one message per problem to the result and
 * keeps going. Every faulty field is therefore reported at once, valid fields are still taken, and
 * faulty ones keep the TrussInput's default values. inputJson writes the object back, and
 * operator== compares two inputs through that JSON.
 */
#include "truss/TrussInput.h"

#include <cmath>
#include <optional>
#include <QJsonArray>

namespace truss {

namespace {

using batch::InputCode;
using batch::InputMessage;

// The same strings are written by inputJson and accepted by readInput, so changing one changes the
// file format both ways.
constexpr std::pair<Chords, const char*> kChords[] = {{Chords::Parallel, "parallel"},
                                                      {Chords::Trapezoid, "trapezoid"},
                                                      {Chords::Triangle, "triangle"}};
constexpr std::pair<Web, const char*> kWebs[] = {{Web::Warren, "warren"},
                                                 {Web::WarrenVerticals, "warren_verticals"},
                                                 {Web::Pratt, "pratt"},
                                                 {Web::Howe, "howe"},
                                                 {Web::Fink, "fink"}};
constexpr std::pair<WebGrouping, const char*> kGroupings[] = {
    {WebGrouping::Individual, "individual"},
    {WebGrouping::Mirrored, "mirrored"},
    {WebGrouping::ByRole, "by_role"}};

// Linear search; a value not in the table yields an empty string.
template <typename E, std::size_t N>
QString keyOf(const std::pair<E, const char*> (&names)[N], E value) {
    for (const auto& [e, name] : names)
        if (e == value)
            return QString::fromLatin1(name);
    return {};
}

// Reads the fields of the "truss" object, each problem as a message about
// "truss.<key>".
class Reader {
public:
    // Holds references, so the object and the error list must outlive the Reader.
    Reader(const QJsonObject& o, batch::InputMessages& errors) : o_(o), errors_(errors) {}

    // Every path gets the "truss." prefix: a key "upper_chord.type" is reported as
    // "truss.upper_chord.type".
    void fail(const QString& key, InputCode code, QStringList args = {}) {
        InputMessage m;
        m.code = code;
        m.field = QStringLiteral("truss.") + key;
        m.args = std::move(args);
        errors_.push_back(std::move(m));
    }

    // A number; nothing (and a message) when it is missing and required or
    // not a number.
    std::optional<double> number(const QJsonObject& o, const QString& key, const QString& field,
                                 bool required) {
        // JSON null is not undefined, so "span": null is reported as not a number rather than
        // missing.
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(field, InputCode::Missing);
            return std::nullopt;
        }
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            fail(field, InputCode::NotANumber);
            return std::nullopt;
        }
        return v.toDouble();
    }
    // A top-level field whose key is also its reported path.
    std::optional<double> number(const QString& key, bool required = true) {
        return number(o_, key, key, required);
    }

    std::optional<int> whole(const QJsonObject& o, const QString& key, const QString& field, int lo,
                             int hi, bool required) {
        const std::optional<double> v = number(o, key, field, required);
        if (!v)
            return std::nullopt;
        // Bounds are inclusive. 8.5, or 0 where lo is 1, both give NotWhole with lo and hi as the
        // arguments; a value that is not a number was already reported by number().
        if (*v != std::floor(*v) || *v < lo || *v > hi) {
            fail(field, InputCode::NotWhole, {QString::number(lo), QString::number(hi)});
            return std::nullopt;
        }
        // The range check keeps the value within int, so the cast cannot overflow.
        return int(*v);
    }

    template <typename E, std::size_t N>
    std::optional<E> name(const QString& key, const std::pair<E, const char*> (&names)[N],
                          bool required) {
        const QJsonValue v = o_.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(key, InputCode::Missing);
            return std::nullopt;
        }
        // toString() of a non-string gives an empty text, so a number here falls through to
        // NotOneOf.
        for (const auto& [e, n] : names)
            if (v.toString() == QLatin1String(n))
                return e;
        // The message lists every accepted name in quotes, comma separated, e.g. "individual",
        // "mirrored", "by_role".
        QStringList list;
        for (const auto& [e, n] : names)
            list << QLatin1Char('"') + QLatin1String(n) + QLatin1Char('"');
        fail(key, InputCode::NotOneOf, {list.join(QStringLiteral(", "))});
        return std::nullopt;
    }

    // {"type": 1 … 9, "variant": …}; the variant is checked with the members.
    void section(const QString& key, RoleSection& out) {
        const QJsonValue v = o_.value(key);
        // An absent section leaves out unchanged.
        if (v.isUndefined())
            return;
        if (!v.isObject()) {
            fail(key, InputCode::NotAnObject);
            return;
        }
        const QJsonObject s = v.toObject();
        // Unknown subkeys are reported with their full path, such as upper_chord.size, and type
        // and variant are still read.
        for (const QString& k : s.keys())
            if (k != QStringLiteral("type") && k != QStringLiteral("variant"))
                fail(key + QLatin1Char('.') + k, InputCode::UnknownField);
        // type is required within 1 to 9 and variant is optional within 0 to 4. A bad one leaves
        // that part of out as it was.
        if (const auto t =
                whole(s, QStringLiteral("type"), key + QStringLiteral(".type"), 1, 9, true))
            out.type = *t;
        if (const auto n =
                whole(s, QStringLiteral("variant"), key + QStringLiteral(".variant"), 0, 4, false))
            out.variant = *n;
    }

    void nodeForces(std::vector<NodeForce>& out) {
        const QJsonValue v = o_.value(QStringLiteral("node_forces"));
        if (v.isUndefined())
            return;
        // A list longer than kMaxNodeForces is rejected whole, with that limit as the message
        // argument, and none of its entries is read.
        if (!v.isArray() || v.toArray().size() > kMaxNodeForces) {
            fail(QStringLiteral("node_forces"), InputCode::NotAList,
                 {QString::number(kMaxNodeForces)});
            return;
        }
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Paths count from 1: the first element is node_forces[1].
            const QString field = QStringLiteral("node_forces[%1]").arg(i + 1);
            if (!list[i].isObject()) {
                fail(field, InputCode::NotAnObject);
                // A non-object element adds no entry, so out can end up shorter than the list.
                continue;
            }
            const QJsonObject f = list[i].toObject();
            for (const QString& k : f.keys())
                if (k != QStringLiteral("node") && k != QStringLiteral("fx") &&
                    k != QStringLiteral("fy"))
                    fail(field + QLatin1Char('.') + k, InputCode::UnknownField);
            NodeForce force;
            const auto node =
                whole(f, QStringLiteral("node"), field + QStringLiteral(".node"), 1, 9999, true);
            const auto fx = number(f, QStringLiteral("fx"), field + QStringLiteral(".fx"), false);
            const auto fy = number(f, QStringLiteral("fy"), field + QStringLiteral(".fy"), false);
            if (node)
                force.node = *node;
            // A missing component defaults to 0.
            force.fx = fx.value_or(0);
            force.fy = fy.value_or(0);
            // The entry is appended even when its node failed to read; the message recorded above
            // makes the result not ok.
            out.push_back(force);
        }
    }

    // Checks against inputKeys(), so a key added there is accepted here with no other change.
    void unknownKeys() {
        for (const QString& k : o_.keys())
            if (!inputKeys().contains(k))
                fail(k, InputCode::UnknownField);
    }

private:
    const QJsonObject& o_;
    batch::InputMessages& errors_;
};

// The same two keys that section() accepts.
QJsonObject sectionJson(const RoleSection& s) {
    return {{QStringLiteral("type"), s.type}, {QStringLiteral("variant"), s.variant}};
}

} // namespace

// Only outline, loading and options are set here; defaults keeps whatever ProjectDefaults itself
// initialises.
TrussInput defaultInput() {
    TrussInput s;
    s.outline.chords = Chords::Trapezoid;
    s.outline.web = Web::WarrenVerticals;
    s.outline.span = 24;
    s.outline.height = 2.25;
    s.outline.panels = 8;
    s.outline.slope = 10;
    s.loading.q = 3.5;
    s.loading.spacing = 6;
    s.options.upperBraces = 3;
    s.options.lowerBraces = 6;
    s.options.web = WebGrouping::Individual;
    return s;
}

const QStringList& inputKeys() {
    // Built once on the first call and shared by every later call.
    static const QStringList keys = {QStringLiteral("outline"),
                                     QStringLiteral("web"),
                                     QStringLiteral("span"),
                                     QStringLiteral("height"),
                                     QStringLiteral("panels"),
                                     QStringLiteral("slope"),
                                     QStringLiteral("roof_load"),
                                     QStringLiteral("spacing"),
                                     QStringLiteral("node_forces"),
                                     QStringLiteral("upper_braces"),
                                     QStringLiteral("lower_braces"),
                                     QStringLiteral("web_groups"),
                                     QStringLiteral("steel"),
                                     QStringLiteral("gamma_n"),
                                     QStringLiteral("assumed_slenderness"),
                                     QStringLiteral("upper_chord"),
                                     QStringLiteral("lower_chord"),
                                     QStringLiteral("web_members")};
    return keys;
}

QString chordsKey(Chords chords) {
    return keyOf(kChords, chords);
}
QString webKey(Web web) {
    return keyOf(kWebs, web);
}
QString groupingKey(WebGrouping grouping) {
    return keyOf(kGroupings, grouping);
}

// Writes every key on every call except slope and node_forces. slope goes only with trapezoid
// chords and node_forces only when there are extra forces, matching readInput, which requires
// slope only for trapezoids and treats node_forces as optional.
QJsonObject inputJson(const TrussInput& input) {
    QJsonObject o;
    o.insert(QStringLiteral("outline"), chordsKey(input.outline.chords));
    o.insert(QStringLiteral("web"), webKey(input.outline.web));
    o.insert(QStringLiteral("span"), input.outline.span);
    o.insert(QStringLiteral("height"), input.outline.height);
    o.insert(QStringLiteral("panels"), input.outline.panels);
    if (input.outline.chords == Chords::Trapezoid)
        o.insert(QStringLiteral("slope"), input.outline.slope);
    o.insert(QStringLiteral("roof_load"), input.loading.q);
    o.insert(QStringLiteral("spacing"), input.loading.spacing);
    if (!input.loading.extra.empty()) {
        QJsonArray forces;
        for (const NodeForce& f : input.loading.extra)
            forces.append(QJsonObject{{QStringLiteral("node"), f.node},
                                      {QStringLiteral("fx"), f.fx},
                                      {QStringLiteral("fy"), f.fy}});
        o.insert(QStringLiteral("node_forces"), forces);
    }
    o.insert(QStringLiteral("upper_braces"), input.options.upperBraces);
    o.insert(QStringLiteral("lower_braces"), input.options.lowerBraces);
    o.insert(QStringLiteral("web_groups"), groupingKey(input.options.web));
    o.insert(QStringLiteral("steel"), input.defaults.steel);
    o.insert(QStringLiteral("gamma_n"), input.defaults.gammaN);
    o.insert(QStringLiteral("assumed_slenderness"), input.defaults.assumedSlenderness);
    o.insert(QStringLiteral("upper_chord"), sectionJson(input.defaults.upperChord));
    o.insert(QStringLiteral("lower_chord"), sectionJson(input.defaults.lowerChord));
    o.insert(QStringLiteral("web_members"), sectionJson(input.defaults.web));
    return o;
}

InputRead readInput(const QJsonValue& value) {
    InputRead r;
    // A non-object gives one message on "truss" and a default-constructed input.
    if (!value.isObject()) {
        InputMessage m;
        m.code = InputCode::NotAnObject;
        m.field = QStringLiteral("truss");
        r.errors.push_back(std::move(m));
        return r;
    }
    const QJsonObject o = value.toObject();
    Reader read(o, r.errors);
    // Unknown keys are reported before any field is read.
    read.unknownKeys();
    TrussInput& s = r.input;
    // A field that fails keeps its default value in s and adds its message; reading continues with
    // the next field.
    if (const auto c = read.name(QStringLiteral("outline"), kChords, true))
        s.outline.chords = *c;
    if (const auto w = read.name(QStringLiteral("web"), kWebs, true))
        s.outline.web = *w;
    if (const auto v = read.number(QStringLiteral("span")))
        s.outline.span = *v;
    if (const auto v = read.number(QStringLiteral("height")))
        s.outline.height = *v;
    if (const auto v = read.whole(o, QStringLiteral("panels"), QStringLiteral("panels"), kMinPanels,
                                  kMaxPanels, true))
        s.outline.panels = *v;
    // Uses the outline read just above: slope is required only for trapezoid chords. If outline
    // failed, the chords s already holds decide.
    const bool trapezoid = s.outline.chords == Chords::Trapezoid;
    if (const auto v = read.number(QStringLiteral("slope"), trapezoid))
        s.outline.slope = *v;
    if (const auto v = read.number(QStringLiteral("roof_load")))
        s.loading.q = *v;
    if (const auto v = read.number(QStringLiteral("spacing")))
        s.loading.spacing = *v;
    read.nodeForces(s.loading.extra);
    // The brace spacings are read as plain numbers, not whole ones; their range is checked when
    // the members are made.
    if (const auto v = read.number(QStringLiteral("upper_braces")))
        s.options.upperBraces = *v;
    if (const auto v = read.number(QStringLiteral("lower_braces")))
        s.options.lowerBraces = *v;
    if (const auto g = read.name(QStringLiteral("web_groups"), kGroupings, false))
        s.options.web = *g;
    // steel is read here directly: it must be present and a string, failing with Missing or
    // NotAText.
    const QJsonValue steel = o.value(QStringLiteral("steel"));
    if (steel.isUndefined())
        read.fail(QStringLiteral("steel"), InputCode::Missing);
    else if (!steel.isString())
        read.fail(QStringLiteral("steel"), InputCode::NotAText);
    else
        s.defaults.steel = steel.toString();
    // Their limits are the members' own: checked with the members.
    if (const auto v = read.number(QStringLiteral("gamma_n"), false))
        s.defaults.gammaN = *v;
    // Optional, and whole within 0 to 200 when given.
    if (const auto v = read.whole(o, QStringLiteral("assumed_slenderness"),
                                  QStringLiteral("assumed_slenderness"), 0, 200, false))
        s.defaults.assumedSlenderness = *v;
    // All three sections are optional; an absent one keeps its default.
    read.section(QStringLiteral("upper_chord"), s.defaults.upperChord);
    read.section(QStringLiteral("lower_chord"), s.defaults.lowerChord);
    read.section(QStringLiteral("web_members"), s.defaults.web);
    // r.ok() is false whenever any message was added, yet r.input still holds every field that did
    // read.
    return r;
}

// Compares the written JSON, so fields inputJson leaves out do not count: two parallel-chord
// inputs that differ only in slope are equal.
bool operator==(const TrussInput& a, const TrussInput& b) {
    return inputJson(a) == inputJson(b);
}

} // namespace truss
