#pragma once
// Members shared by the report tests: a compressed upper chord and a tension
// diagonal of one project, with the passport of that project.

#include "core/DesignState.h"

#include <QString>

namespace reporttest {

// Passport of the project; FileName "Noname.txt", table "Noname_Tab.txt".
inline void setPassport(core::DesignState& s) {
    s.codeName = QStringLiteral("СНиП II-23-81*");
    s.author = QStringLiteral("И. Петров");
    s.projectCode = QStringLiteral("17-04-КМ");
    s.organisation = QStringLiteral("УО \"ЗлНСК\"");
    s.reportFileName = QStringLiteral("Noname.txt");
    s.tableFileName = QStringLiteral("Noname_Tab.txt");
}

// A chord of two equal angles in compression: N = 250 kN, l = 2850 mm,
// μx = μy = 1, A = 23.1 cm², φ = 0.5936, σ = 182.32 MPa, Ry = 240 MPa,
// γc = 0.95, Δ = 20.0353 %, λx = 92.53, λy = 64.77, λu = 150.
inline void setChord(core::DesignState& s) {
    s.memberName = QStringLiteral("Верхний пояс В1");
    s.forceKn = 250;
    s.lengthMm = 2850;
    s.muX = 1;
    s.muY = 1;
    s.effectiveLengthX = 2850;
    s.effectiveLengthY = 2850;
    s.steelName = QStringLiteral("C245");
    s.ry = 240;
    s.gammaN = 1.0;
    s.gammaC = 0.95;
    s.sectionType = core::SectionType::EqualAnglesT;
    s.catalogueVariant = core::SortDefault;
    s.sectionName = QStringLiteral("80x7");
    s.area = 23.1;
    s.ix = 3.08;
    s.iy = 4.40;
    s.mass = 62.7;
    s.phi = 0.5936;
    s.sigma = 182.32;
    s.deviation = 20.0353;
    s.lambdaX = 92.53;
    s.lambdaY = 64.77;
    s.lambdaMax = 92.53;
    s.lambdaLimit = 150;
}

// The same geometry as a tension diagonal: σ = 108.23 MPa, λu = 400.
inline void setDiagonal(core::DesignState& s) {
    setChord(s);
    s.memberName = QStringLiteral("Раскос Р2");
    s.sigma = 108.23;
    s.deviation = 52.5307;
    s.lambdaLimit = 400;
}

} // namespace reporttest
