// ns per call of the φ and φe routines.
#include "calc/RodCalc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Fi_SNiP(benchmark::State& state) {
    double lambda = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::Fi_SNiP(240, lambda, 206000));
        // The slenderness steps by 1.7 from 10 and wraps once it exceeds 200, so the calls span 10
        // … 200.4 (the 113th value) rather than one repeated argument.
        lambda = lambda > 200 ? 10 : lambda + 1.7;
    }
}
BENCHMARK(BM_Fi_SNiP);

void BM_Fi_SP(benchmark::State& state) {
    double lambda = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::Fi_SP(2, 240, lambda, 206000));
        lambda = lambda > 200 ? 10 : lambda + 1.7;
    }
}
BENCHMARK(BM_Fi_SP);

void BM_Fie_Calc(benchmark::State& state) {
    double m = 0.05;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::Fie_Calc(0, m, 3.3));
        // The same sweep for m: from 0.05 by 0.37, the last value passed is 21.14, then back to
        // 0.05.
        m = m > 21 ? 0.05 : m + 0.37;
    }
}
BENCHMARK(BM_Fie_Calc);

} // namespace
