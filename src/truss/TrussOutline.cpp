#include "truss/TrussOutline.h"

#include "truss/TrussValues.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// The limits (TrussOutline.h) and why:
//
// - Span 6 … 60 m: below 6 m a roof is carried by beams; 60 m is beyond the
//   heaviest standard roof trusses (18 … 36 m in the common series) and where
//   a long-span roof becomes a structure of its own.
// - 2 … 40 panels, each 0.5 … 6 m long: the roof load is applied at the panel
//   points only, so a panel longer than the 6 m of the longest purlins and
//   roof slabs would leave the chord bending between nodes, which is not
//   computed here; below 0.5 m the gusset plates of neighbouring nodes overlap.
// - Height at the supports of parallel and trapezoidal chords L/20 … L/4: the
//   usual proportions are L/7 … L/12 (2.25 … 3.15 m for 24 m); below L/20 the
//   chord forces and the deflection grow beyond sense, above L/4 the truss is
//   not transportable and its web too long.
// - Ridge height of triangular trusses L/8 … L/2 (roof slopes 1:4 … 1:1): the
//   usual triangular trusses are L/4 … L/6.
// - Roof slope of trapezoidal trusses 1:5 … 1:20: the usual are 1:8 … 1:12;
//   flatter is a parallel-chord truss, steeper a triangular one.

namespace truss {

QString webName(Web web) {
    switch (web) {
    case Web::Warren:
        return QStringLiteral("треугольная решетка без стоек");
    case Web::WarrenVerticals:
        return QStringLiteral("треугольная решетка со стойками");
    case Web::Pratt:
        return QStringLiteral("раскосная решетка с нисходящими раскосами");
    case Web::Howe:
        return QStringLiteral("раскосная решетка с восходящими раскосами");
    case Web::Fink:
        return QStringLiteral("решетка Финка");
    }
    return {};
}

QString chordsName(Chords chords) {
    switch (chords) {
    case Chords::Parallel:
        return QStringLiteral("ферма с параллельными поясами");
    case Chords::Trapezoid:
        return QStringLiteral("трапецеидальная ферма");
    case Chords::Triangle:
        return QStringLiteral("треугольная ферма");
    }
    return {};
}

QString checkOutline(const OutlineParams& p) {
    const bool triangle = p.chords == Chords::Triangle;
    const bool webFits =
        triangle ? (p.web == Web::Fink || p.web == Web::Pratt) : p.web != Web::Fink;
    if (!webFits)
        return QStringLiteral("Для фигуры «%1» %2 не применяется.")
            .arg(chordsName(p.chords), webName(p.web));

    if (!within(p.span, kMinSpan, kMaxSpan))
        return QStringLiteral("Пролет фермы должен быть от %1 до %2 м; задано %3 м.")
            .arg(valueText(kMinSpan), valueText(kMaxSpan), valueText(p.span));

    if (p.panels < kMinPanels || p.panels > kMaxPanels)
        return QStringLiteral("Число панелей должно быть от %1 до %2; задано %3.")
            .arg(kMinPanels)
            .arg(kMaxPanels)
            .arg(p.panels);
    const bool odd = p.panels % 2 != 0;
    if (p.web == Web::Fink && p.panels < 4)
        return QStringLiteral("Для решетки Финка нужно не менее 4 панелей; задано %1.")
            .arg(p.panels);
    if (p.web == Web::Warren && p.chords == Chords::Trapezoid && !odd)
        return QStringLiteral("Трапецеидальной ферме с треугольной решеткой без стоек нужно "
                              "нечетное число панелей нижнего пояса (узел верхнего пояса в "
                              "коньке); задано %1.")
            .arg(p.panels);
    if (p.web != Web::Warren && odd)
        return QStringLiteral("Для фигуры «%1» (%2) нужно четное число панелей, чтобы ферма "
                              "была симметрична; задано %3.")
            .arg(chordsName(p.chords), webName(p.web))
            .arg(p.panels);

    const double panel = p.span / p.panels;
    if (!within(panel, kMinPanel, kMaxPanel))
        return QStringLiteral("Длина панели (пролет / число панелей) должна быть от %1 до %2 м; "
                              "получено %3 м.")
            .arg(valueText(kMinPanel), valueText(kMaxPanel), num::fixed(panel, 0, 3));

    if (triangle) {
        if (!within(p.height / p.span, kMinRidgeRatio, kMaxRidgeRatio))
            return QStringLiteral("Высота треугольной фермы в коньке должна быть от %1 до %2 м "
                                  "(от 1/8 до 1/2 пролета); задано %3 м.")
                .arg(num::fixed(p.span * kMinRidgeRatio, 0, 3),
                     num::fixed(p.span * kMaxRidgeRatio, 0, 3), valueText(p.height));
    } else {
        if (!within(p.height / p.span, kMinHeightRatio, kMaxHeightRatio))
            return QStringLiteral("Высота фермы на опоре должна быть от %1 до %2 м (от 1/20 "
                                  "до 1/4 пролета); задано %3 м.")
                .arg(num::fixed(p.span * kMinHeightRatio, 0, 3),
                     num::fixed(p.span * kMaxHeightRatio, 0, 3), valueText(p.height));
    }

    if (p.chords == Chords::Trapezoid && !within(p.slope, kMinSlope, kMaxSlope))
        return QStringLiteral("Уклон кровли должен быть от 1:%1 до 1:%2; задано 1:%3.")
            .arg(valueText(kMinSlope), valueText(kMaxSlope), valueText(p.slope));
    return {};
}

double upperChordHeight(const OutlineParams& p, double x) {
    const double fromSupport = std::min(x, p.span - x);
    switch (p.chords) {
    case Chords::Parallel:
        return p.height;
    case Chords::Trapezoid:
        return p.height + fromSupport / p.slope;
    case Chords::Triangle:
        return p.height * fromSupport / (p.span / 2);
    }
    return p.height;
}

namespace {

// Builds an outline by node keys: the nodes are placed as they come and
// renumbered left to right at the end.
class Builder {
public:
    explicit Builder(const OutlineParams& p) : p_(p) {}

    int lower(double x) { return add({x, 0}); }
    int upper(double x) { return add({x, upperChordHeight(p_, x)}); }
    void bar(int a, int b, Role role, bool support = false) {
        bars_.push_back({a, b, role, support});
    }
    void top(int node) { top_.push_back(node); }

    Outline finish(int left, int right) {
        // Left to right, bottom to top at one x. Coordinates of one vertical
        // line are computed by the same expression, so they compare equal.
        std::vector<int> order(nodes_.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            if (nodes_[a].x != nodes_[b].x)
                return nodes_[a].x < nodes_[b].x;
            return nodes_[a].y < nodes_[b].y;
        });
        std::vector<int> newIndex(nodes_.size());
        Outline o;
        o.span = p_.span;
        for (std::size_t k = 0; k < order.size(); ++k) {
            newIndex[order[k]] = static_cast<int>(k);
            o.nodes.push_back(nodes_[order[k]]);
        }
        auto mid = [&](const Bar& b) {
            return std::pair{o.nodes[b.i].x + o.nodes[b.j].x, o.nodes[b.i].y + o.nodes[b.j].y};
        };
        for (Bar b : bars_) {
            b.i = newIndex[b.i];
            b.j = newIndex[b.j];
            const Node &ni = o.nodes[b.i], &nj = o.nodes[b.j];
            if (nj.x < ni.x || (nj.x == ni.x && nj.y < ni.y))
                std::swap(b.i, b.j);
            o.bars.push_back(b);
        }
        std::stable_sort(o.bars.begin(), o.bars.end(), [&](const Bar& a, const Bar& b) {
            if (a.role != b.role)
                return a.role < b.role;
            return mid(a) < mid(b);
        });
        for (int t : top_)
            o.topNodes.push_back(newIndex[t]);
        std::sort(o.topNodes.begin(), o.topNodes.end());
        o.supports = {{newIndex[left], SupportKind::Pinned},
                      {newIndex[right], SupportKind::Roller}};
        return o;
    }

private:
    int add(Node n) {
        nodes_.push_back(n);
        return static_cast<int>(nodes_.size()) - 1;
    }

    const OutlineParams& p_;
    std::vector<Node> nodes_;
    std::vector<Bar> bars_;
    std::vector<int> top_;
};

// Parallel and trapezoidal chords.
Outline chordTruss(const OutlineParams& p) {
    Builder b(p);
    const int n = p.panels;
    auto x = [&](double k) { return p.span * k / n; };
    std::vector<int> lo(n + 1);
    for (int k = 0; k <= n; ++k)
        lo[k] = b.lower(x(k));
    for (int k = 0; k < n; ++k)
        b.bar(lo[k], lo[k + 1], Role::LowerChord);

    if (p.web == Web::Warren) {
        std::vector<int> up(n);
        for (int k = 0; k < n; ++k) {
            up[k] = b.upper(x(k + 0.5));
            b.top(up[k]);
        }
        for (int k = 0; k + 1 < n; ++k)
            b.bar(up[k], up[k + 1], Role::UpperChord);
        for (int k = 0; k < n; ++k) {
            b.bar(lo[k], up[k], Role::Diagonal, k == 0);
            b.bar(up[k], lo[k + 1], Role::Diagonal, k == n - 1);
        }
        return b.finish(lo[0], lo[n]);
    }

    std::vector<int> up(n + 1);
    for (int k = 0; k <= n; ++k) {
        up[k] = b.upper(x(k));
        b.top(up[k]);
    }
    for (int k = 0; k < n; ++k)
        b.bar(up[k], up[k + 1], Role::UpperChord);
    for (int k = 0; k <= n; ++k)
        b.bar(lo[k], up[k], Role::Vertical, k == 0 || k == n);
    for (int k = 0; k < n; ++k) {
        const bool leftHalf = 2 * k < n;
        bool falling = true; // from the upper node at k to the lower node at k + 1
        switch (p.web) {
        case Web::WarrenVerticals:
            falling = k % 2 == 0;
            break;
        case Web::Pratt:
            falling = leftHalf;
            break;
        case Web::Howe:
            falling = !leftHalf;
            break;
        default:
            break;
        }
        const bool support = k == 0 || k == n - 1;
        if (falling)
            b.bar(up[k], lo[k + 1], Role::Diagonal, support);
        else
            b.bar(lo[k], up[k + 1], Role::Diagonal, support);
    }
    return b.finish(lo[0], lo[n]);
}

Outline triangleTruss(const OutlineParams& p) {
    Builder b(p);
    const int n = p.panels;
    const int left = b.lower(0);
    const int right = b.lower(p.span);
    // The upper chord's nodes: the supports and n − 1 between them.
    std::vector<int> up(n + 1);
    up[0] = left;
    up[n] = right;
    for (int k = 1; k < n; ++k)
        up[k] = b.upper(p.span * k / n);
    for (int k = 0; k <= n; ++k)
        b.top(up[k]);
    for (int k = 0; k < n; ++k)
        b.bar(up[k], up[k + 1], Role::UpperChord);

    if (p.web == Web::Pratt) {
        std::vector<int> lo(n + 1);
        lo[0] = left;
        lo[n] = right;
        for (int k = 1; k < n; ++k)
            lo[k] = b.lower(p.span * k / n);
        for (int k = 0; k < n; ++k)
            b.bar(lo[k], lo[k + 1], Role::LowerChord);
        for (int k = 1; k < n; ++k)
            b.bar(lo[k], up[k], Role::Vertical);
        // The end panels are triangles; the others get a diagonal falling
        // towards midspan.
        for (int k = 1; k + 1 < n; ++k) {
            if (2 * k < n)
                b.bar(up[k], lo[k + 1], Role::Diagonal);
            else
                b.bar(lo[k], up[k + 1], Role::Diagonal);
        }
        return b.finish(left, right);
    }

    // Fink-like: the lower chord in n − 1 equal parts, the web zigzagging
    // upper node k → lower node k → upper node k + 1 in each half.
    const int parts = n - 1;
    std::vector<int> lo(parts + 1);
    lo[0] = left;
    lo[parts] = right;
    for (int k = 1; k < parts; ++k)
        lo[k] = b.lower(p.span * k / parts);
    for (int k = 0; k < parts; ++k)
        b.bar(lo[k], lo[k + 1], Role::LowerChord);
    const int half = n / 2;
    for (int k = 1; k < half; ++k) {
        b.bar(up[k], lo[k], Role::Diagonal);
        b.bar(lo[k], up[k + 1], Role::Diagonal);
        // The mirror: upper node n − k, lower node parts − k.
        b.bar(up[n - k], lo[parts - k], Role::Diagonal);
        b.bar(lo[parts - k], up[n - k - 1], Role::Diagonal);
    }
    return b.finish(left, right);
}

} // namespace

OutlineResult makeOutline(const OutlineParams& p) {
    OutlineResult r;
    r.error = checkOutline(p);
    if (!r.ok())
        return r;
    r.outline = p.chords == Chords::Triangle ? triangleTruss(p) : chordTruss(p);
    return r;
}

} // namespace truss
