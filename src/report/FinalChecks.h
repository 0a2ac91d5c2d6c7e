#pragma once
// The final checks run each time the results of a member are shown: the
// slenderness of the chosen section, and in compression the limit slenderness
// by the rule chosen in the additional data (in tension λu keeps the value
// chosen there). φ, σ and Δ stay those of the last evaluation.
// calc::slendernessCheck on the design state `s`; stores lambdaX, lambdaY,
// lambdaMax and, in compression, alpha and lambdaLimit.

namespace core {
struct DesignState;
}

namespace report {

void finalSlendernessCheck(core::DesignState& s, bool tension);

} // namespace report
