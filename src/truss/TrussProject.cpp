/*
 * Turns the designed truss members into project-file member objects, one per bar in the same
 * order. A failed TrussMembers result passes its error through unchanged. The lattice force is
 * rounded and checked once and then written on every member. Each member's force, length and μ are
 * rounded to what the fields hold and checked against the field limits. The first member over a
 * limit ends the run with no members at all. Otherwise each member gets its kind, γc, limit
 * slenderness and its role's section.
 */
#include "truss/TrussProject.h"

#include "core/SectionType.h"
#include "truss/TrussValues.h"

#include <cmath>
#include <optional>

namespace truss {

namespace {

bool isWeb(Role role) {
    return role == Role::Diagonal || role == Role::Vertical;
}

// Two angles in a T (the section type's number as the project file gives it):
// equal angles, unequal angles by their short or long legs.
bool anglesInT(int typeNumber) {
    // An unknown type number gives an empty optional and so false; of the angle pairs, only the
    // cross arrangement is left out.
    const std::optional<core::SectionType> type = core::sectionTypeOfNumber(typeNumber);
    return type && core::isAnglePair(*type) && *type != core::SectionType::EqualAnglesCross;
}

double hundredths(double v) {
    // Rounds to 0.01 before any limit check, so 123.456 becomes 123.46 and 99999.994 passes as
    // 99999.99.
    return std::round(v * 100) / 100;
}

const RoleSection& sectionOf(const ProjectDefaults& d, Role role) {
    switch (role) {
    case Role::UpperChord:
        return d.upperChord;
    case Role::LowerChord:
        return d.lowerChord;
    default:
        return d.web;
    }
}

QString tooLarge(const TrussMember& m, const QString& what, double value, double most) {
    return QStringLiteral("Стержень %1: %2 %3 больше наибольшего значения поля (%4).")
        .arg(m.name, what, valueText(value), valueText(most));
}

} // namespace

double fieldMu(double mu) {
    // Up to the next thousandth, but a value that is one within rounding stays.
    return std::ceil(mu * 1000 - 1e-6) / 1000;
}

ProjectMembers projectMembers(const TrussMembers& truss, const ProjectDefaults& defaults) {
    ProjectMembers r;
    if (!truss.ok()) {
        r.error = truss.error;
        return r;
    }
    const double lattice = hundredths(truss.latticeForce);
    if (lattice > kMaxFieldValue) {
        r.error = QStringLiteral("Наибольшее усилие в решетке %1 кН больше наибольшего значения "
                                 "поля (%2 кН).")
                      .arg(valueText(lattice), valueText(kMaxFieldValue));
        return r;
    }
    r.members.reserve(truss.members.size());
    for (const TrussMember& m : truss.members) {
        // The sign is dropped here because the kind field records it.
        const double force = hundredths(std::abs(m.force));
        const double length = hundredths(m.length);
        const double muX = fieldMu(m.muX), muY = fieldMu(m.muY);
        if (force > kMaxFieldValue)
            r.error = tooLarge(m, QStringLiteral("усилие"), force, kMaxFieldValue);
        else if (length > kMaxFieldValue)
            r.error = tooLarge(m, QStringLiteral("длина"), length, kMaxFieldValue);
        else if (muX > kMaxMu || muY > kMaxMu)
            r.error = tooLarge(m, QStringLiteral("коэффициент μ"), std::max(muX, muY), kMaxMu);
        // Clearing makes the result hold every member or none.
        if (!r.ok()) {
            r.members.clear();
            return r;
        }
        const RoleSection& section = sectionOf(defaults, m.role);
        // Only non-support web members get rule 3 and can get the reduced γc.
        const bool otherWeb = isWeb(m.role) && !m.support;
        QJsonObject o;
        o.insert(QStringLiteral("name"), m.name);
        o.insert(QStringLiteral("force"), force);
        o.insert(QStringLiteral("length"), length);
        o.insert(QStringLiteral("mu_x"), muX);
        o.insert(QStringLiteral("mu_y"), muY);
        o.insert(QStringLiteral("kind"),
                 m.tension ? QStringLiteral("tension") : QStringLiteral("compression"));
        o.insert(QStringLiteral("gamma_n"), defaults.gammaN);
        const bool reduced = !m.tension && otherWeb && anglesInT(section.type);
        o.insert(QStringLiteral("gamma_c"), reduced ? kReducedGammaC : 1.0);
        o.insert(QStringLiteral("steel"), defaults.steel);
        if (m.tension) {
            o.insert(QStringLiteral("limit"),
                     QJsonObject{{QStringLiteral("value"), kTensionLimit}});
        } else {
            o.insert(QStringLiteral("limit"),
                     QJsonObject{{QStringLiteral("rule"), otherWeb ? 3 : 1}});
            o.insert(QStringLiteral("assumed_slenderness"), defaults.assumedSlenderness);
        }
        o.insert(QStringLiteral("lattice_force"), lattice);
        o.insert(QStringLiteral("section"),
                 QJsonObject{{QStringLiteral("type"), section.type},
                             {QStringLiteral("variant"), section.variant},
                             {QStringLiteral("designation"), QStringLiteral("lightest")}});
        r.members.push_back(o);
    }
    return r;
}

} // namespace truss
