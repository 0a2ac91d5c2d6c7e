#pragma once
// Buckling coefficient φ of a centrally compressed member after SP 16.13330.2017.

namespace calc {

// φ by formulas (8), (9) for buckling curve type 1 (a), 2 (b) or 3 (c), with the coefficients
// α, β of table 7 (a 0.03, 0.06; b 0.04, 0.09; c 0.04, 0.14 — those of SP 53-102-2004):
//   δ = 9.87·(1 − α + β·λ̄) + λ̄²,  φ = 0.5·(δ − √(δ² − 39.48·λ̄²)) / λ̄².
// For types a and b φ = 1 when λ̄ < 0.6; type c takes the formula at every λ̄. φ is never more
// than 7.6/λ̄² (taken at every λ̄, as the printed table does from λ̄ = 3.8 on) and never more
// than 1.
// lambdaBar is the conditional slenderness λ̄ = λ·√(Ry/E). At λ̄ ≤ 0, where the formula is not
// defined, the result is 1, the value every curve tends to as λ̄ falls to 0 (type c: 1/(1 − α)
// = 1.04, capped at 1). A curve type other than 1 and 2 is taken as 3 — no caller passes one.
double phiSp16(double lambdaBar, int curveType);

} // namespace calc
