#pragma once
// From a solved truss to the members an engineer designs: a name by role, the
// geometric length, the force and its kind, the effective-length factors μx
// (in the truss's plane) and μy (out of it), the lattice force for the gussets,
// and the groups that share one section.
//
// Effective lengths of truss members, SNiP II-23-81* п. 6.1, табл. 11 (the
// same rows in SP 16.13330.2017 п. 10.1.1, табл. 24), for members other than
// crossed ones and single angles:
//
//   member                               in the plane   out of the plane
//   chords                               l              l1
//   support diagonals, support verticals l              l1
//   other web members                    0.8 l          l1
//
// l is the member's geometric length between the centres of its nodes; l1 the
// distance between the points fixed against displacement out of the plane: for
// the chords the spacing of the braces (purlins, roof slabs, ties) the engineer
// gives, for the web members their own length. So μx = 1 (chords, support
// diagonals and verticals) or 0.8 (other web), μy = l1 / l for the chords and 1
// for the web. The braces are taken to hold a chord at its nodes, so a chord's
// l1 is never shorter than the member (μy at least 1). The codes' reduction of a chord's l1 for a
// compression varying between the braces is not taken: l1 in full is on the safe side.
//
// Units: lengths mm, forces kN, brace spacings m.

#include "truss/TrussStatics.h"

#include <QString>
#include <vector>

namespace truss {

enum class WebGrouping {
    Individual, // each web member its own section
    Mirrored,   // a web member and its mirror image about midspan share one
    ByRole,     // support diagonals, other diagonals, support verticals, other verticals
};

struct MemberOptions {
    double upperBraces = 3; // l1 of the upper chord, m
    double lowerBraces = 6; // l1 of the lower chord, m
    WebGrouping web = WebGrouping::Individual;
};

inline constexpr double kMinBraces = 0.5; // m; the most is the span

struct TrussMember {
    int bar = 0;  // index into Outline::bars
    QString name; // ВП1…, НП1…, Р1…, С1… left to right
    Role role = Role::Diagonal;
    bool support = false; // support diagonal or support vertical
    double length = 0;    // mm
    double force = 0;     // kN, tension positive; 0 for a member without force
    // Tension when the force is positive; a member without force is taken in
    // compression, whose limit slenderness is the stricter one.
    bool tension = false;
    double muX = 1, muY = 1;
    int group = 0; // index into TrussMembers::groups
};

// Members designed as one section: for the largest force of the group (each
// member is then checked for its own force and length).
struct MemberGroup {
    QString name;
    Role role = Role::Diagonal;
    std::vector<int> members;                  // indices into TrussMembers::members, left to right
    int governing = 0;                         // the member with the largest force magnitude
    double maxCompression = 0, maxTension = 0; // kN, magnitudes
};

struct TrussMembers {
    std::vector<TrussMember> members; // in the order of Outline::bars
    std::vector<MemberGroup> groups;  // upper chord, lower chord, then the web
    double latticeForce = 0;          // kN: the largest web force magnitude
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The name prefix of a role: ВП, НП, Р, С.
QString rolePrefix(Role role);

TrussMembers trussMembers(const Outline& outline, const Solution& solution,
                          const MemberOptions& options);

} // namespace truss
