#pragma once
// The standard outlines of a roof truss: from span, height, panel count and
// roof slope to the nodes, the members and the supports of a pin-jointed plane
// truss.
//
// Units and axes: metres; x runs along the span from the left support, y up;
// the lower chord lies on y = 0. Nodes are numbered left to right (by x, then
// bottom to top at the same x); the numbers a user sees are these indices + 1.
//
// The outlines:
//
// - Parallel chords: the upper chord at the height h over the whole span.
// - Trapezoidal: the height h at the supports, the upper chord rising to the
//   ridge at midspan with the roof slope 1:n (ridge height h + L / 2n); the web
//   as for parallel chords.
// - Triangular: both chords meet at the supports, the upper chord rises to the
//   ridge at midspan at the height h.
//
// The web patterns (n panels of the lower chord, panel d = L / n):
//
// - Warren without verticals: diagonals zigzag from the lower chord nodes
//   k·d to upper chord nodes at (k + ½)·d; the upper chord starts half a panel
//   from each support. A trapezoidal outline needs an odd n, so that an upper
//   node is the ridge.
// - Warren with verticals: upper and lower nodes at k·d, a vertical at each,
//   the diagonals alternating, the end panels' diagonals falling from the upper
//   chord's end towards the middle (n even, for symmetry).
// - Pratt: verticals at every panel point, the diagonals falling from the upper
//   chord towards midspan (in tension under gravity loads); n even.
// - Howe: as Pratt with the diagonals rising towards midspan (in compression);
//   n even.
// - Fink-like (triangular only): the upper chord in n equal panels, the lower
//   chord in n − 1 equal parts, the web zigzagging between them in each half
//   without verticals (n = 4 is the classic Fink "W" with the lower chord in
//   thirds); n even, at least 4.
// - Pratt-like (triangular only): verticals at the interior panel points, the
//   diagonals falling from the upper chord towards midspan; n even.
//
// Supports: a pin at the left end and a roller (vertical reaction only) at the
// right end of the lower chord.

#include <QString>
#include <vector>

namespace truss {

enum class Chords { Parallel, Trapezoid, Triangle };
enum class Web { Warren, WarrenVerticals, Pratt, Howe, Fink };

struct OutlineParams {
    Chords chords = Chords::Parallel;
    Web web = Web::Pratt;
    double span = 24;  // L, m
    double height = 3; // m: at the supports (parallel, trapezoidal) or at the ridge (triangular)
    int panels = 8;    // n, panels of the lower chord (upper chord for Fink-like)
    double slope = 10; // trapezoidal only: the roof slope 1:slope
};

// The limits of a sane roof truss (the reasons are given in TrussOutline.cpp).
inline constexpr double kMinSpan = 6, kMaxSpan = 60; // m
inline constexpr int kMinPanels = 2, kMaxPanels = 40;
inline constexpr double kMinPanel = 0.5, kMaxPanel = 6;                        // m, L / n
inline constexpr double kMinHeightRatio = 1.0 / 20, kMaxHeightRatio = 1.0 / 4; // h / L, chords
inline constexpr double kMinRidgeRatio = 1.0 / 8, kMaxRidgeRatio = 1.0 / 2;    // h / L, triangular
inline constexpr double kMinSlope = 5, kMaxSlope = 20;                         // 1:5 … 1:20

enum class Role { UpperChord, LowerChord, Diagonal, Vertical };

struct Node {
    double x = 0, y = 0; // m
};

struct Bar {
    int i = 0, j = 0; // node indices, i to the left of j (or below it)
    Role role = Role::Diagonal;
    // A support diagonal or a support vertical: the vertical over a support,
    // and the end diagonal of each half (meeting a support node, or falling
    // from the top of the support vertical). Their effective length and limit
    // slenderness are the chords' (μx = 1, 180 − 60α), not the other web
    // members'.
    bool support = false;
};

enum class SupportKind { Pinned, Roller };

struct Support {
    int node = 0;
    SupportKind kind = SupportKind::Pinned;
};

struct Outline {
    double span = 0; // m
    std::vector<Node> nodes;
    // Upper chord, lower chord, diagonals, verticals; each left to right.
    std::vector<Bar> bars;
    std::vector<int> topNodes; // the upper chord's panel points, left to right
    std::vector<Support> supports;
};

// The Russian name of a web pattern and of a chord outline, for messages.
QString webName(Web web);
QString chordsName(Chords chords);

// Empty when the parameters make a sane truss; otherwise the first reason, in
// Russian, naming the value given and the limits.
QString checkOutline(const OutlineParams& p);

struct OutlineResult {
    Outline outline;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

OutlineResult makeOutline(const OutlineParams& p);

// The height of the upper chord's line at x (m).
double upperChordHeight(const OutlineParams& p, double x);

} // namespace truss
