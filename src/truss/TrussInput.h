#pragma once
// The truss of a project as its project file keeps it: the outline, the loads,
// the braces, the web grouping and the sections and steel of its members, in
// the object "truss" beside the passport and the members (docs/batch.md). The
// members of the truss are not stored: they are made from this object each
// time the project is read, so that a project reopens as it was designed.
//
//   "truss": {"outline": "trapezoid", "web": "warren_verticals", "span": 24,
//             "height": 2.25, "panels": 8, "slope": 10, "roof_load": 3.5,
//             "spacing": 6, "node_forces": [{"node": 5, "fx": 0, "fy": -20}],
//             "upper_braces": 3, "lower_braces": 6, "web_groups": "individual",
//             "steel": "C245", "gamma_n": 1, "assumed_slenderness": 90,
//             "upper_chord": {"type": 1, "variant": 0},
//             "lower_chord": {"type": 1, "variant": 0},
//             "web_members": {"type": 1, "variant": 0}}
//
// Reading checks the form of each field (a number, a whole number, one of the
// names); whether the values make a sane truss is the outline's, the loads'
// and the members' business when the truss is built (TrussBuild.h).

#include "batch/Messages.h"
#include "truss/TrussProject.h"

#include <QJsonObject>
#include <QStringList>

namespace truss {

struct TrussInput {
    OutlineParams outline;
    Loading loading;
    MemberOptions options;
    ProjectDefaults defaults;
};

// The truss a new project window's "Ферма..." starts with: a 24 m trapezoidal
// truss in 8 panels with a triangular web and verticals, 2.25 m at the
// supports, roof slope 1:10, q = 3.5 kPa, trusses 6 m apart, the upper chord
// braced every 3 m, the lower every 6 m, two equal angles in a T of C245.
TrussInput defaultInput();

// The keys of the "truss" object, in the order the documentation lists them.
const QStringList& inputKeys();

// The names the file gives the outlines, the web patterns and the groupings.
QString chordsKey(Chords chords);
QString webKey(Web web);
QString groupingKey(WebGrouping grouping);

QJsonObject inputJson(const TrussInput& input);

struct InputRead {
    TrussInput input;
    batch::InputMessages errors; // each about a field "truss.…"
    bool ok() const { return errors.empty(); }
};

InputRead readInput(const QJsonValue& value);

bool operator==(const TrussInput& a, const TrussInput& b);

} // namespace truss
