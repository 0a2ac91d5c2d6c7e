#pragma once
// The selection's logic: the gusset step's force and texts, the required area
// and its texts, and the question after a row has been taken. The routines
// that read and write the design state (crossRadiusColumn, computeRequiredArea,
// checkTakenSection) are thin adapters over the pure forms in calc/ and
// catalogue/. The radius columns (catalogue/RadiusColumns.h), the cross radius
// and the gusset table (calc/) are included here for the windows that find
// them through this header.

#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "calc/SectionCheck.h"
#include "catalogue/RadiusColumns.h"

#include <array>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {
struct DesignState;
}

namespace selection {

// ---- Crossed equal angles ------------------------------------------------

using calc::crossRadius;

// The cross radii of the abridged equal-angle grid for the gusset of `force`
// (crossRadiusTexts); stores that gusset's thickness in s.gussetThickness.
QStringList crossRadiusColumn(core::DesignState& s, double force);

// ---- Gusset plate ----------------------------------------------------------

// The force that sizes the gusset: the lattice force when it is given (its
// text as typed; blanks removed), else the member's force. nullopt when the
// lattice text does not convert.
std::optional<double> gussetForce(bool latticeGiven, const QString& latticeText, double forceKn);

// " Максимальное усилие в стержнях решетки 300 кН" / " Максимальное усилие в стержне 250.00 кН".
QString gussetCaption(bool latticeGiven, const QString& latticeText, double forceKn);

// ---- Required area --------------------------------------------------------

// Atr by tension (Atr_Rast) or compression (Atr_Sgat, which also sets Fi and
// lambdaBar), from the design state `s`; stores Atr.
double computeRequiredArea(core::DesignState& s, bool tension);

// "Aтр. уголка = 3.45 см^2" and the like: the number (Atr or Atr/2) in
// general form cut to 7 characters.
QString requiredAreaText(const QString& prefix, double area);

// ---- Check after selection ------------------------------------------------

// The question asked when a taken section fails its check, empty when it
// passes: σ over Ry·γc (strength in tension, stability in compression), else
// in compression λmax over λu.
QString takenSectionQuestion(const calc::StressCheck& check, double ryGammaC, bool tension);

// calc::stressCheck on the design state `s`: stores Sigma, Delta and, in
// compression, lambdaX, lambdaY, lambdaMax, Fi, alpha, lambdaLimit; returns the
// question.
QString checkTakenSection(core::DesignState& s, bool tension);

} // namespace selection
