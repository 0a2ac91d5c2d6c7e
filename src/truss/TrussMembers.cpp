#include "truss/TrussMembers.h"

#include "truss/TrussValues.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace truss {

namespace {

bool isWeb(Role role) {
    return role == Role::Diagonal || role == Role::Vertical;
}

// μx by SNiP II-23-81* табл. 11 / SP 16.13330.2017 табл. 24, row 1 (in the plane).
double muInPlane(Role role, bool support) {
    return isWeb(role) && !support ? 0.8 : 1.0;
}

// The node mirrored about midspan, or -1.
int mirrorNode(const Outline& o, int node) {
    const double tol = 1e-9 * o.span;
    const Node& n = o.nodes[node];
    for (std::size_t k = 0; k < o.nodes.size(); ++k)
        if (std::abs(o.nodes[k].x - (o.span - n.x)) <= tol && std::abs(o.nodes[k].y - n.y) <= tol)
            return static_cast<int>(k);
    return -1;
}

QString webGroupName(Role role, bool support) {
    if (role == Role::Diagonal)
        return support ? QStringLiteral("Опорные раскосы") : QStringLiteral("Раскосы");
    return support ? QStringLiteral("Опорные стойки") : QStringLiteral("Стойки");
}

} // namespace

QString rolePrefix(Role role) {
    switch (role) {
    case Role::UpperChord:
        return QStringLiteral("ВП");
    case Role::LowerChord:
        return QStringLiteral("НП");
    case Role::Diagonal:
        return QStringLiteral("Р");
    case Role::Vertical:
        return QStringLiteral("С");
    }
    return {};
}

TrussMembers trussMembers(const Outline& outline, const Solution& solution,
                          const MemberOptions& options) {
    TrussMembers r;
    if (!solution.ok() || solution.forces.size() != outline.bars.size()) {
        r.error = solution.ok() ? QStringLiteral("Усилия в стержнях фермы не определены.")
                                : solution.error;
        return r;
    }
    const auto braces = [&](double l1, const QString& chord) {
        if (within(l1, kMinBraces, outline.span))
            return QString();
        return QStringLiteral("Расстояние между связями %1 из плоскости фермы должно быть от %2 "
                              "до %3 м (пролет); задано %4 м.")
            .arg(chord, valueText(kMinBraces), valueText(outline.span), valueText(l1));
    };
    r.error = braces(options.upperBraces, QStringLiteral("верхнего пояса"));
    if (r.error.isEmpty())
        r.error = braces(options.lowerBraces, QStringLiteral("нижнего пояса"));
    if (!r.ok())
        return r;

    // Forces within a billionth of the largest are rounding noise of a member
    // without force.
    double largest = 0;
    for (double n : solution.forces)
        largest = std::max(largest, std::abs(n));
    const double noise = 1e-9 * largest;

    std::map<Role, int> counters;
    for (std::size_t b = 0; b < outline.bars.size(); ++b) {
        const Bar& bar = outline.bars[b];
        const Node &a = outline.nodes[bar.i], &c = outline.nodes[bar.j];
        const double lengthM = std::hypot(c.x - a.x, c.y - a.y);
        TrussMember m;
        m.bar = static_cast<int>(b);
        m.role = bar.role;
        m.support = bar.support;
        m.name = rolePrefix(bar.role) + QString::number(++counters[bar.role]);
        m.length = lengthM * 1000;
        m.force = std::abs(solution.forces[b]) <= noise ? 0.0 : solution.forces[b];
        m.tension = m.force > 0;
        m.muX = muInPlane(bar.role, bar.support);
        // The braces hold a chord at its nodes, so l1 is never shorter than
        // the member itself: "every 3 m" on a sloping 3.015 m panel is μy = 1.
        if (bar.role == Role::UpperChord)
            m.muY = std::max(1.0, options.upperBraces / lengthM);
        else if (bar.role == Role::LowerChord)
            m.muY = std::max(1.0, options.lowerBraces / lengthM);
        else
            m.muY = 1.0;
        if (isWeb(bar.role))
            r.latticeForce = std::max(r.latticeForce, std::abs(m.force));
        r.members.push_back(m);
    }

    // Groups: each chord one, then the web by the option. The key of a member's
    // group: chords by role, web by the option.
    std::vector<int> mirrorBar(outline.bars.size(), -1);
    if (options.web == WebGrouping::Mirrored) {
        std::vector<int> mirror(outline.nodes.size());
        for (std::size_t n = 0; n < outline.nodes.size(); ++n)
            mirror[n] = mirrorNode(outline, static_cast<int>(n));
        for (std::size_t b = 0; b < outline.bars.size(); ++b) {
            const Bar& bar = outline.bars[b];
            if (mirror[bar.i] < 0 || mirror[bar.j] < 0)
                continue;
            for (std::size_t o = 0; o < outline.bars.size(); ++o) {
                const Bar& other = outline.bars[o];
                if (other.role == bar.role &&
                    ((other.i == mirror[bar.i] && other.j == mirror[bar.j]) ||
                     (other.i == mirror[bar.j] && other.j == mirror[bar.i]))) {
                    mirrorBar[b] = static_cast<int>(o);
                    break;
                }
            }
        }
    }
    std::map<std::pair<int, int>, int> groupOf; // (kind, key) → group
    for (std::size_t k = 0; k < r.members.size(); ++k) {
        TrussMember& m = r.members[k];
        std::pair<int, int> key;
        QString name;
        if (!isWeb(m.role)) {
            key = {0, static_cast<int>(m.role)};
            name = m.role == Role::UpperChord ? QStringLiteral("Верхний пояс")
                                              : QStringLiteral("Нижний пояс");
        } else if (options.web == WebGrouping::ByRole) {
            key = {1, static_cast<int>(m.role) * 2 + (m.support ? 1 : 0)};
            name = webGroupName(m.role, m.support);
        } else if (options.web == WebGrouping::Mirrored && mirrorBar[k] >= 0) {
            const int first = std::min(static_cast<int>(k), mirrorBar[k]);
            key = {2, first};
            name = first == static_cast<int>(k) || mirrorBar[k] == static_cast<int>(k)
                       ? m.name
                       : r.members[first].name + QStringLiteral(", ") + m.name;
        } else {
            key = {2, static_cast<int>(k)};
            name = m.name;
        }
        auto [it, added] = groupOf.try_emplace(key, static_cast<int>(r.groups.size()));
        if (added) {
            MemberGroup g;
            g.name = name;
            g.role = m.role;
            r.groups.push_back(g);
        } else if (key.first == 2) {
            r.groups[it->second].name = name; // "Р1, Р8": the pair's names
        }
        m.group = it->second;
        MemberGroup& g = r.groups[it->second];
        g.members.push_back(static_cast<int>(k));
        if (m.force < 0)
            g.maxCompression = std::max(g.maxCompression, -m.force);
        else
            g.maxTension = std::max(g.maxTension, m.force);
        // Forces within a billionth are equal (the rounding of a symmetric
        // truss): the leftmost member stays the governing one.
        if (g.members.size() == 1 ||
            std::abs(m.force) > std::abs(r.members[g.governing].force) * (1 + 1e-9) + noise)
            g.governing = static_cast<int>(k);
    }
    // The members come upper chord, lower chord, diagonals, verticals, so the
    // groups, made at their first member, come in that order too.
    return r;
}

} // namespace truss
