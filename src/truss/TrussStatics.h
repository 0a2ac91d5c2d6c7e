#pragma once
// The loads on a truss and its member forces.
//
// Loads: one load case, the design combination the engineer gives. The roof
// load q (kPa, on the plan: the horizontal projection, as snow is given)
// times the truss spacing B (m) is applied downwards at the upper chord's
// panel points, each taking the plan length halfway to its neighbours; the end
// panel points take the length to the support as well (half a panel when they
// lie over the support). Extra forces can be given at any node.
//
// Statics: a pin-jointed plane truss on a pin and a roller, solved by the
// stiffness method. Every member has the same axial stiffness EA: the
// standard outlines are statically determinate, so their forces do not depend
// on the members' stiffnesses (an indeterminate truss would get the forces of
// equal EA; Solution::determinate tells which). The reduced stiffness matrix
// is factorised by Eigen's Cholesky LLᵀ; a matrix that is singular or nearly
// so (a mechanism, or a geometrically unstable truss) is refused with a
// message, never solved into wrong forces.
//
// Units: kN; forces on nodes with x to the right and y up (gravity loads are
// negative Fy); member forces tension positive.

#include "truss/TrussOutline.h"

#include <QString>
#include <vector>

namespace truss {

// A force on a node given by the engineer: the node's number as the user sees
// it (1-based), Fx to the right and Fy up, kN.
struct NodeForce {
    int node = 1;
    double fx = 0, fy = 0;
};

struct Loading {
    double q = 0;       // design roof load, kPa (kN/m²), downwards
    double spacing = 6; // truss spacing B, m
    std::vector<NodeForce> extra;
};

inline constexpr double kMaxRoofLoad = 50;   // kPa
inline constexpr double kMinSpacing = 0.5;   // m
inline constexpr double kMaxSpacing = 24;    // m
inline constexpr double kMaxNodeForce = 1e5; // kN, each component
inline constexpr int kMaxNodeForces = 200;   // extra forces of one truss

struct Force2 {
    double x = 0, y = 0; // kN
};

struct LoadsResult {
    std::vector<Force2> forces; // one per node
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The forces on every node from the roof load and the extra forces.
LoadsResult nodeLoads(const Outline& outline, const Loading& loading);

// The plan length each upper chord panel point carries (m), in the order of
// outline.topNodes.
std::vector<double> tributaryLengths(const Outline& outline);

struct Reaction {
    int node = 0;        // index
    double x = 0, y = 0; // kN, on the truss
};

struct Solution {
    std::vector<double> forces; // per bar, kN, tension positive
    std::vector<Reaction> reactions;
    bool determinate = false; // bars + restrained directions == 2 × nodes
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The member forces and reactions under the node forces (one per node).
Solution solve(const Outline& outline, const std::vector<Force2>& loads);

// The largest out-of-balance force over every node: member forces, loads and
// reactions summed per node and direction (kN).
double largestImbalance(const Outline& outline, const std::vector<Force2>& loads,
                        const Solution& solution);

} // namespace truss
