/*
 * Turns a run's written members into a steel takeoff. takeoffItems pairs each project member with
 * its outcome and keeps the written ones, and takeoffItem gives each one a family, designation,
 * grade, length and mass. steelTakeoff merges items with equal family, designation and grade into
 * groups, sorts them and sums subtotals, and takeoffCsv prints one line per group. Groups keep
 * only the family text, so familyOf, familyOrder and takeoffFamily must all give the same names
 * for the order to hold.
 */
#include "batch/SteelTakeoff.h"

#include "batch/BatchRun.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace batch {

namespace {

// A family's sort place (0 to 6) and its name as a UTF-8 literal.
struct Family {
    int order;
    const char* name;
};

Family familyOf(core::SectionType sectionType, int sortVariant) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
        return {0, "Уголки равнополочные ГОСТ 8509-93"};
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return {1, "Уголки неравнополочные ГОСТ 8510-86"};
    case core::SectionType::Tee:
        return {2, "Тавры ГОСТ 26020-83"};
    case core::SectionType::SquareHollow:
        return {5, "Профили гнутые замкнутые квадратные ГОСТ 30245-2003"};
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return {6, "Профили гнутые замкнутые прямоугольные ГОСТ 30245-2003"};
    // Every section type not listed above falls here. Only for these does sortVariant matter:
    // SortPipesSeamless gives seamless pipes (order 4), and any other value gives electric-welded
    // pipes (order 3).
    default:
        return sortVariant == core::SortPipesSeamless
                   ? Family{4, "Трубы бесшовные горячедеформированные ГОСТ 8732-78"}
                   : Family{3, "Трубы электросварные прямошовные ГОСТ 10704-91"};
    }
}

// Recovers the order from the text alone by trying section numbers 1 to 9 with the default and
// seamless variants, because a group keeps no section type.
int familyOrder(const QString& family) {
    for (int number = 1; number <= 9; ++number)
        for (int variant : {int(core::SortDefault), int(core::SortPipesSeamless)}) {
            const Family f = familyOf(*core::sectionTypeOfNumber(number), variant);
            if (family == QString::fromUtf8(f.name))
                return f.order;
        }
    return 100; // a family of no section type: after all others, by name
}

// Designations compared by their numbers where both have one at the same
// place ("90 x 9" before "100 x 7", "20ШТ1" before "20ШТ2"), else by text.
bool designationLess(const QString& a, const QString& b) {
    // The two indices can drift apart when equal numbers are written with different lengths. For
    // example, "8.5 x 6" and "8.50 x 6" both read 8.5, so each walk resumes past its own number's
    // end.
    int i = 0, j = 0;
    auto isNumberChar = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && isNumberChar(a[ei]))
                ++ei;
            while (ej < b.size() && isNumberChar(b[ej]))
                ++ej;
            const double x = a.mid(i, ei - i).toDouble();
            const double y = b.mid(j, ej - j).toDouble();
            if (x != y)
                return x < y;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // When everything compared is equal, the string with less left over comes first, so "90 x 9"
    // sorts before "90 x 9А". Equal strings give false, as a strict order needs.
    return a.size() - i < b.size() - j;
}

// Quotes a field that holds a comma, a quote, CR or LF, and doubles each quote inside, so a"b
// becomes "a""b". Any other field passes through as its UTF-8 bytes.
QByteArray csvField(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

} // namespace

// The map is built on the first call from section numbers 1 to 9 with variants 0 to 4. A name the
// lookup misses is made afresh, so the text returned is the same either way.
QString takeoffFamily(core::SectionType sectionType, int sortVariant) {
    // Each family's text is made once and shared by the items of its members.
    static const std::map<const char*, QString> texts = [] {
        std::map<const char*, QString> made;
        for (int number = 1; number <= 9; ++number)
            for (int variant = 0; variant <= 4; ++variant) {
                const char* name = familyOf(*core::sectionTypeOfNumber(number), variant).name;
                made.emplace(name, QString::fromUtf8(name));
            }
        return made;
    }();
    const char* name = familyOf(sectionType, sortVariant).name;
    const auto text = texts.find(name);
    return text != texts.end() ? text->second : QString::fromUtf8(name);
}

Takeoff steelTakeoff(const std::vector<TakeoffItem>& items) {
    Takeoff t;
    // The group of each family, designation and grade (a project of many
    // members has many groups: found by key, not by a walk through them).
    std::map<std::tuple<QString, QString, QString>, std::size_t> groupOf;
    // Groups are created in the order their keys first appear. The map holds each key's index into
    // t.groups, so a later item with a known key adds to that group.
    for (const TakeoffItem& item : items) {
        const auto [at, added] =
            groupOf.try_emplace({item.family, item.designation, item.steel}, t.groups.size());
        if (added)
            t.groups.push_back({item.family, item.designation, item.steel, 0, 0, 0});
        TakeoffGroup& g = t.groups[at->second];
        ++g.members;
        g.lengthM += item.lengthM;
        g.massKg += item.massKg;
        ++t.members;
        t.totalKg += item.massKg;
    }
    // The sort is stable and orders by family order, then by family text (which differs only among
    // order-100 families), then by designationLess, then by grade text.
    std::stable_sort(t.groups.begin(), t.groups.end(),
                     [](const TakeoffGroup& a, const TakeoffGroup& b) {
                         const int fa = familyOrder(a.family), fb = familyOrder(b.family);
                         if (fa != fb)
                             return fa < fb;
                         if (a.family != b.family)
                             return a.family < b.family;
                         if (a.designation != b.designation)
                             return designationLess(a.designation, b.designation);
                         return a.steel < b.steel;
                     });
    std::map<QString, TakeoffSubtotal> steels;
    for (const TakeoffGroup& g : t.groups) {
        // Relies on the sort just done: a family's groups are adjacent, so a new subtotal starts
        // only when the family text changes.
        if (t.byFamily.empty() || t.byFamily.back().key != g.family)
            t.byFamily.push_back({g.family, 0, 0});
        t.byFamily.back().members += g.members;
        t.byFamily.back().massKg += g.massKg;
        // Grades go through a std::map so bySteel comes out in QString order. The empty grade of a
        // typed-in Ry therefore sorts first.
        TakeoffSubtotal& s = steels[g.steel];
        s.key = g.steel;
        s.members += g.members;
        s.massKg += g.massKg;
    }
    for (const auto& [steel, subtotal] : steels)
        t.bySteel.push_back(subtotal);
    return t;
}

std::vector<TakeoffItem> takeoffItems(const Project& project, const RunResult& result) {
    std::vector<TakeoffItem> items;
    // Members and outcomes are matched by index, and any extra entries on the longer list are
    // ignored.
    const std::size_t n = std::min(project.members.size(), result.members.size());
    for (std::size_t i = 0; i < n; ++i)
        if (std::optional<TakeoffItem> item = takeoffItem(project.members[i], result.members[i]))
            items.push_back(std::move(*item));
    return items;
}

std::optional<TakeoffItem> takeoffItem(const Member& m, const MemberOutcome& out) {
    if (!out.written)
        return std::nullopt;
    // m.length / 1000 gives metres, e.g. 3250 becomes 3.25.
    return TakeoffItem{takeoffFamily(m.sectionType, m.catalogueVariant), out.section, m.steelName,
                       m.length / 1000, out.mass};
}

QByteArray takeoffCsv(const Takeoff& takeoff) {
    QByteArray csv = "family,designation,steel,members,length_m,mass_kg\n";
    for (const TakeoffGroup& g : takeoff.groups) {
        csv += csvField(g.family) + ',' + csvField(g.designation) + ',' + csvField(g.steel) + ',' +
               QByteArray::number(g.members) + ',' + num::fixed(g.lengthM, 0, 3).toUtf8() + ',' +
               num::fixed(g.massKg, 0, 1).toUtf8() + '\n';
    }
    return csv;
}

} // namespace batch
