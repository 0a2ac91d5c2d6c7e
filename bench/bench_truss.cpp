// Truss statics: the member forces of a 40-panel truss by the stiffness method
// (the target is 1 ms), the whole road from the outline to the members, and
// the truss solved and every member designed as the project window and
// kelvor-batch design it (the target is 50 ms).

#include "batch/MemberDesign.h"
#include "truss/TrussBuild.h"
#include "truss/TrussMembers.h"

#include <benchmark/benchmark.h>

namespace {

// A 60 m Pratt truss with parallel chords 5 m apart in 40 panels of 1.5 m:
// 82 nodes, 161 bars, 161 unknown displacements.
truss::OutlineParams forty() {
    truss::OutlineParams p;
    p.chords = truss::Chords::Parallel;
    p.web = truss::Web::Pratt;
    p.span = 60;
    p.height = 5;
    p.panels = 40;
    return p;
}

void BM_SolveTruss40(benchmark::State& state) {
    const truss::Outline outline = truss::makeOutline(forty()).outline;
    const std::vector<truss::Force2> loads = truss::nodeLoads(outline, {3.5, 6, {}}).forces;
    for (auto _ : state) {
        truss::Solution s = truss::solve(outline, loads);
        benchmark::DoNotOptimize(s.forces.data());
    }
}
BENCHMARK(BM_SolveTruss40)->Unit(benchmark::kMicrosecond);

void BM_TrussMembers40(benchmark::State& state) {
    for (auto _ : state) {
        const truss::Outline outline = truss::makeOutline(forty()).outline;
        const truss::Solution s =
            truss::solve(outline, truss::nodeLoads(outline, {3.5, 6, {}}).forces);
        truss::TrussMembers m =
            truss::trussMembers(outline, s, {3, 6, truss::WebGrouping::Mirrored});
        benchmark::DoNotOptimize(m.members.data());
    }
}
BENCHMARK(BM_TrussMembers40)->Unit(benchmark::kMicrosecond);

// The 60 m truss of 40 panels under SNiP II-23-81*, two equal angles in a T
// of C245 throughout, the web in mirrored pairs: built (its chords' and
// groups' sections found) and every one of its 161 members designed.
void BM_DesignTruss40(benchmark::State& state) {
    truss::TrussInput input = truss::defaultInput();
    input.outline = forty();
    input.options.upperBraces = 3;
    input.options.lowerBraces = 6;
    input.options.web = truss::WebGrouping::Mirrored;
    const batch::Passport passport;
    core::DesignState passportState;
    batch::applyPassport(passportState, passport);
    for (auto _ : state) {
        const truss::BuiltTruss built = truss::buildTruss(input, passport);
        if (!built.ok()) {
            state.SkipWithError("the truss was not built");
            break;
        }
        int passing = 0;
        for (const batch::Member& m : built.projectMembers)
            passing += batch::designMember(passportState, m).outcome.passes;
        benchmark::DoNotOptimize(passing);
    }
}
BENCHMARK(BM_DesignTruss40)->Unit(benchmark::kMillisecond);

} // namespace
