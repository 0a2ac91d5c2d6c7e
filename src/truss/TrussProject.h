#pragma once
// The members of a truss as members of a project: one member object per bar in
// the form of the project file's "members" (docs/batch.md), so that the batch
// and the project window design them as they design any member.
//
// What each member gets beyond its name, length, force and μ (TrussMembers.h):
//
// - kind: tension for a positive force, otherwise compression (a member
//   without force is taken in compression, the stricter limit).
// - limit slenderness, SNiP II-23-81* табл. 19* and 20* (SP 16.13330.2017
//   табл. 32 and 33): in compression 180 − 60α (rule 1) for the chords, the
//   support diagonals and the support verticals, 210 − 60α (rule 3) for the
//   other web members; in tension 400 (static loads) for every truss member.
// - γc, SNiP II-23-81* табл. 6*, п. 3 (SP 16.13330.2017 табл. 1, п. 4): 0.8
//   for a compressed web member other than a support one whose section is
//   two angles in a T (section types 1, 3, 4); the table asks it only at a
//   slenderness of 60 and more, which is not known before the section is —
//   0.8 is taken always, on the safe side. Otherwise 1.0.
// - the lattice force that sizes the gussets of angle pairs: the largest web
//   force of the truss, on every member.
// - the section type and catalogue variant of its role, and "lightest".
//
// The fields take the values the windows' fields can hold: forces and lengths
// to 0.01 (rounded), μ to 0.001 rounded up (never shorter than the code's
// effective length). A value beyond a field's limits is refused with a
// message that names the member.

#include "truss/TrussMembers.h"

#include <QJsonObject>
#include <QString>
#include <vector>

namespace truss {

// The section of a role: the section type (1 … 9) and the catalogue variant
// as the project file gives them.
struct RoleSection {
    int type = 1; // two equal angles in a T
    int variant = 0;
};

struct ProjectDefaults {
    QString steel = QStringLiteral("C245");
    double gammaN = 1.0;
    int assumedSlenderness = 90;
    RoleSection upperChord, lowerChord, web;
};

inline constexpr double kTensionLimit = 400;       // табл. 20* / табл. 33, static loads
inline constexpr double kReducedGammaC = 0.8;      // табл. 6*, п. 3 / табл. 1, п. 4
inline constexpr double kMaxFieldValue = 99999.99; // force, kN; length, mm
inline constexpr double kMaxMu = 9.999;

struct ProjectMembers {
    std::vector<QJsonObject> members; // in the order of TrussMembers::members
    QString error;                    // empty on success, else the first reason
    bool ok() const { return error.isEmpty(); }
};

// μ as the member's field holds it: rounded up to 0.001.
double fieldMu(double mu);

ProjectMembers projectMembers(const TrussMembers& truss, const ProjectDefaults& defaults = {});

} // namespace truss
