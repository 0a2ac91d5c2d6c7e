#include "truss/TrussStatics.h"

#include "truss/TrussValues.h"

#include <algorithm>
#include <cmath>
#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace truss {

namespace {

// A spread of the Cholesky pivots below this is taken as a singular matrix. The sound outlines
// within their limits stay above 4e-6 with every EA equal (the least, a triangular 60 m truss of 40
// panels; its softest mode is the bending of the whole span); a mechanism falls to the rounding
// error, about 1e-16.
constexpr double kSingular = 1e-11;

QString mechanism() {
    return QStringLiteral("Ферма геометрически изменяема (механизм): ее матрица жесткости "
                          "вырождена, и усилия в стержнях не определены. Проверьте решетку "
                          "(в каждой панели нужен раскос) и опоры.");
}

} // namespace

std::vector<double> tributaryLengths(const Outline& outline) {
    const std::vector<int>& top = outline.topNodes;
    std::vector<double> lengths(top.size());
    for (std::size_t k = 0; k < top.size(); ++k) {
        const double x = outline.nodes[top[k]].x;
        const double left = k == 0 ? 0 : (outline.nodes[top[k - 1]].x + x) / 2;
        const double right =
            k + 1 == top.size() ? outline.span : (x + outline.nodes[top[k + 1]].x) / 2;
        lengths[k] = right - left;
    }
    return lengths;
}

LoadsResult nodeLoads(const Outline& outline, const Loading& loading) {
    LoadsResult r;
    if (!within(loading.q, 0, kMaxRoofLoad)) {
        r.error = QStringLiteral("Расчетная нагрузка на покрытие должна быть от 0 до %1 кПа; "
                                 "задано %2 кПа.")
                      .arg(valueText(kMaxRoofLoad), valueText(loading.q));
        return r;
    }
    if (!within(loading.spacing, kMinSpacing, kMaxSpacing)) {
        r.error =
            QStringLiteral("Шаг ферм должен быть от %1 до %2 м; задано %3 м.")
                .arg(valueText(kMinSpacing), valueText(kMaxSpacing), valueText(loading.spacing));
        return r;
    }
    if (loading.extra.size() > std::size_t(kMaxNodeForces)) {
        r.error = QStringLiteral("Узловых нагрузок может быть не больше %1; задано %2.")
                      .arg(kMaxNodeForces)
                      .arg(loading.extra.size());
        return r;
    }
    const int nodes = static_cast<int>(outline.nodes.size());
    for (std::size_t k = 0; k < loading.extra.size(); ++k) {
        const NodeForce& f = loading.extra[k];
        if (f.node < 1 || f.node > nodes) {
            r.error = QStringLiteral("Узловая нагрузка %1: узла %2 в ферме нет (узлы от 1 до %3).")
                          .arg(k + 1)
                          .arg(f.node)
                          .arg(nodes);
            return r;
        }
        if (!within(f.fx, -kMaxNodeForce, kMaxNodeForce) ||
            !within(f.fy, -kMaxNodeForce, kMaxNodeForce)) {
            r.error = QStringLiteral("Узловая нагрузка %1 (узел %2): Fx и Fy должны быть числами "
                                     "не больше %3 кН по модулю.")
                          .arg(k + 1)
                          .arg(f.node)
                          .arg(valueText(kMaxNodeForce));
            return r;
        }
    }

    r.forces.assign(outline.nodes.size(), {});
    const std::vector<double> lengths = tributaryLengths(outline);
    for (std::size_t k = 0; k < lengths.size(); ++k)
        r.forces[outline.topNodes[k]].y -= loading.q * loading.spacing * lengths[k];
    for (const NodeForce& f : loading.extra) {
        r.forces[f.node - 1].x += f.fx;
        r.forces[f.node - 1].y += f.fy;
    }
    return r;
}

Solution solve(const Outline& outline, const std::vector<Force2>& loads) {
    Solution s;
    const int nodes = static_cast<int>(outline.nodes.size());
    if (static_cast<int>(loads.size()) != nodes) {
        s.error = QStringLiteral("Нагрузки заданы не для всех узлов фермы.");
        return s;
    }
    for (int n = 0; n < nodes; ++n) {
        if (!std::isfinite(loads[n].x) || !std::isfinite(loads[n].y)) {
            s.error = QStringLiteral("Нагрузка в узле %1 не является числом.").arg(n + 1);
            return s;
        }
    }

    // Direction cosines and lengths; every node index checked.
    struct Geometry {
        double c, s, l;
    };
    std::vector<Geometry> geo;
    geo.reserve(outline.bars.size());
    for (std::size_t b = 0; b < outline.bars.size(); ++b) {
        const Bar& bar = outline.bars[b];
        if (bar.i < 0 || bar.i >= nodes || bar.j < 0 || bar.j >= nodes) {
            s.error = QStringLiteral("Стержень %1 ссылается на несуществующий узел.").arg(b + 1);
            return s;
        }
        const double dx = outline.nodes[bar.j].x - outline.nodes[bar.i].x;
        const double dy = outline.nodes[bar.j].y - outline.nodes[bar.i].y;
        const double l = std::hypot(dx, dy);
        if (!(l > 1e-6)) {
            s.error = QStringLiteral("Стержень %1 соединяет совпадающие узлы %2 и %3.")
                          .arg(b + 1)
                          .arg(bar.i + 1)
                          .arg(bar.j + 1);
            return s;
        }
        geo.push_back({dx / l, dy / l, l});
    }

    // Degrees of freedom: 2 per node; a pin holds both, a roller the vertical.
    std::vector<int> dof(2 * nodes, 0); // -1 restrained, otherwise the free index
    int restrained = 0;
    for (const Support& sup : outline.supports) {
        if (sup.node < 0 || sup.node >= nodes) {
            s.error = QStringLiteral("Опора ссылается на несуществующий узел.");
            return s;
        }
        if (sup.kind == SupportKind::Pinned && dof[2 * sup.node] != -1) {
            dof[2 * sup.node] = -1;
            ++restrained;
        }
        if (dof[2 * sup.node + 1] != -1) {
            dof[2 * sup.node + 1] = -1;
            ++restrained;
        }
    }
    int free = 0;
    for (int& d : dof)
        if (d != -1)
            d = free++;

    // EA = 1 kN for every bar: the forces of a determinate truss do not depend
    // on it, and the displacements (in m per kN of EA) are used only inside.
    // The stiffness matrix is sparse (four unknowns a bar) and banded (nodes
    // are numbered along the span): a sparse Cholesky factorises a 40-panel
    // truss in microseconds where a dense one takes most of a millisecond.
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(outline.bars.size() * 16);
    Eigen::VectorXd f(free);
    for (int n = 0; n < nodes; ++n) {
        if (dof[2 * n] >= 0)
            f[dof[2 * n]] = loads[n].x;
        if (dof[2 * n + 1] >= 0)
            f[dof[2 * n + 1]] = loads[n].y;
    }
    for (std::size_t b = 0; b < outline.bars.size(); ++b) {
        const Bar& bar = outline.bars[b];
        const Geometry& e = geo[b];
        const double v[4] = {-e.c, -e.s, e.c, e.s};
        const int idx[4] = {dof[2 * bar.i], dof[2 * bar.i + 1], dof[2 * bar.j], dof[2 * bar.j + 1]};
        for (int r = 0; r < 4; ++r) {
            if (idx[r] < 0)
                continue;
            for (int c = 0; c < 4; ++c)
                if (idx[c] >= 0)
                    entries.emplace_back(idx[r], idx[c], v[r] * v[c] / e.l);
        }
    }
    Eigen::SparseMatrix<double> k(free, free);
    k.setFromTriplets(entries.begin(), entries.end()); // duplicates summed

    Eigen::VectorXd u = Eigen::VectorXd::Zero(free);
    if (free > 0) {
        // The matrix of a stable truss is symmetric positive definite: its
        // Cholesky factorisation succeeds with pivots L_ii² no smaller than
        // its least eigenvalue. A mechanism's matrix is singular: the
        // factorisation fails or leaves a pivot at the rounding error, so the
        // spread of the pivots is checked (and every node's balance below).
        const Eigen::SimplicialLLT<Eigen::SparseMatrix<double>> llt(k);
        if (llt.info() != Eigen::Success) {
            s.error = mechanism();
            return s;
        }
        const Eigen::VectorXd pivots =
            Eigen::SparseMatrix<double>(llt.matrixL()).diagonal().cwiseAbs2();
        if (!(pivots.minCoeff() > kSingular * pivots.maxCoeff())) {
            s.error = mechanism();
            return s;
        }
        u = llt.solve(f);
        // One step of iterative refinement: the forces of a long, shallow
        // truss to nearly the last digit for the price of one more solve.
        u += llt.solve(f - k * u);
    }
    auto disp = [&](int d) { return dof[d] >= 0 ? u[dof[d]] : 0.0; };

    s.forces.resize(outline.bars.size());
    std::vector<Force2> sum(nodes); // the bars' forces on each node
    for (std::size_t b = 0; b < outline.bars.size(); ++b) {
        const Bar& bar = outline.bars[b];
        const Geometry& e = geo[b];
        const double elongation = e.c * (disp(2 * bar.j) - disp(2 * bar.i)) +
                                  e.s * (disp(2 * bar.j + 1) - disp(2 * bar.i + 1));
        const double n = elongation / e.l;
        s.forces[b] = n;
        // A bar in tension pulls each of its nodes towards the other.
        sum[bar.i].x += n * e.c;
        sum[bar.i].y += n * e.s;
        sum[bar.j].x -= n * e.c;
        sum[bar.j].y -= n * e.s;
    }
    for (const Support& sup : outline.supports) {
        Reaction r{sup.node, 0, 0};
        if (sup.kind == SupportKind::Pinned)
            r.x = -(sum[sup.node].x + loads[sup.node].x);
        r.y = -(sum[sup.node].y + loads[sup.node].y);
        s.reactions.push_back(r);
    }
    s.determinate = static_cast<int>(outline.bars.size()) + restrained == 2 * nodes;

    // A last guard against a solution the rounding has spoiled: every node in
    // balance to a millionth of the largest force.
    double scale = 1;
    for (const Force2& l : loads)
        scale = std::max({scale, std::abs(l.x), std::abs(l.y)});
    for (double n : s.forces)
        scale = std::max(scale, std::abs(n));
    if (!(largestImbalance(outline, loads, s) <= 1e-6 * scale)) {
        s.forces.clear();
        s.reactions.clear();
        s.error = mechanism();
    }
    return s;
}

double largestImbalance(const Outline& outline, const std::vector<Force2>& loads,
                        const Solution& solution) {
    std::vector<Force2> sum = loads;
    for (std::size_t b = 0; b < outline.bars.size() && b < solution.forces.size(); ++b) {
        const Bar& bar = outline.bars[b];
        const Node &a = outline.nodes[bar.i], &c = outline.nodes[bar.j];
        const double l = std::hypot(c.x - a.x, c.y - a.y);
        const double fx = solution.forces[b] * (c.x - a.x) / l;
        const double fy = solution.forces[b] * (c.y - a.y) / l;
        sum[bar.i].x += fx;
        sum[bar.i].y += fy;
        sum[bar.j].x -= fx;
        sum[bar.j].y -= fy;
    }
    for (const Reaction& r : solution.reactions) {
        sum[r.node].x += r.x;
        sum[r.node].y += r.y;
    }
    double worst = 0;
    for (const Force2& f : sum)
        worst = std::max({worst, std::abs(f.x), std::abs(f.y)});
    return worst;
}

} // namespace truss
