// The recorded experiments: how many random unital multifractions the test
// of Conjecture B gets through per second (the figure its users watch), the
// partial test of Conjecture C on one multifraction, and the comparison of
// two multifractions. The whole dialogues "I" and "A" are timed as console
// scripts (bench/scripts/proportion_sample_4.in, conj_all_crosses_rays_1.in).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fractions/fractions.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace {

void install_a2tilde() {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::INSTALLPRESENTATION(vorn::ARTINREL("A333"), "-");
  vorn::HOMOGENEOUS = true;
}

// One draw of the test of Conjecture B per iteration, as menu "B" makes
// them for the request "l" (random lcm-expansions of crosses): draw,
// reduce tamely, check triviality. Run for a fixed time; items per second
// is the number of multifractions tested per second.
void ConjectureBRandom(benchmark::State& state) {
  install_a2tilde();
  vorn::set_random_seed(vorn::DEFAULT_SEED);
  vorn::REPEATFRAC = true;
  const std::string W = std::to_string(state.range(0)) + "#";
  int64_t tested = 0;
  int64_t failures = 0;
  for (auto _ : state) {
    const vorn::STRING_LIST A = vorn::THEFRAC(W);
    if (A.L < 0) continue;
    const vorn::STRING_LIST B = vorn::REDTAME(A);
    if (!vorn::TRIVIALFRAC(B)) ++failures;
    ++tested;
    benchmark::DoNotOptimize(B);
  }
  state.SetItemsProcessed(tested);
  state.counters["counterexamples"] = static_cast<double>(failures);
}
BENCHMARK(ConjectureBRandom)->Arg(16)->Arg(32)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// The tame reduction alone, on 64 multifractions drawn once as above: what
// is left of ConjectureBRandom when the drawing is taken away.
void ConjectureBTameOnly(benchmark::State& state) {
  install_a2tilde();
  vorn::set_random_seed(vorn::DEFAULT_SEED);
  vorn::REPEATFRAC = true;
  const std::string W = std::to_string(state.range(0)) + "#";
  std::vector<vorn::STRING_LIST> drawn;
  while (drawn.size() < 64) {
    vorn::STRING_LIST A = vorn::THEFRAC(W);
    if (A.L >= 0) drawn.push_back(std::move(A));
  }
  size_t next = 0;
  for (auto _ : state) {
    const vorn::STRING_LIST B = vorn::REDTAME(drawn[next]);
    next = (next + 1) % drawn.size();
    benchmark::DoNotOptimize(B);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ConjectureBTameOnly)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// The eight atomic strategies on one multifraction and the left strategies
// on each right-irreducible result, as one item of menu "C" computes them.
void ConjectureCOneMultifraction(benchmark::State& state) {
  install_a2tilde();
  const std::string AA = "cab/bb/bca/ab/cb";
  const char* strategies[] = {"ALba", "ALbz", "ALta", "ALtz", "ARba", "ARbz", "ARta", "ARtz"};
  for (auto _ : state) {
    vorn::STRING_LIST LIL;
    vorn::STRING_LIST LIR;
    for (int K = 0; K < 8; ++K) {
      std::string copy = AA;
      vorn::STRATREDUCE(copy, strategies[K]);
      vorn::APPENDFRAC(copy, K < 4 ? LIL : LIR);
    }
    for (int32_t Q = 1; Q <= LIR.L; ++Q) {
      for (int K = 0; K < 4; ++K) {
        std::string copy = LIR.V[static_cast<size_t>(Q)];
        vorn::STRATREDUCE(copy, strategies[K]);
        benchmark::DoNotOptimize(copy);
      }
    }
  }
}
BENCHMARK(ConjectureCOneMultifraction)->Unit(benchmark::kMicrosecond);

// The samples of menu "I": random multifractions of length 8·k (k = 1 to 5)
// reduced by iterated tame reduction and tested for irreducibility, in each
// of the six monoids it studies; a fixed number of draws per length, so that
// items per second is its throughput. Second argument 1: the maximal-reducer
// searches expand each element once; 0: they walk every spelling.
void ProportionSamples(benchmark::State& state) {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::SETRECORDEDPRES();
  const auto index = static_cast<size_t>(state.range(0));
  vorn::INSTALLPRESENTATION(vorn::RECORDEDPRES[index], "w");
  vorn::element_pruning_enabled = state.range(1) != 0;
  int64_t drawn = 0;
  int64_t bad = 0;
  for (auto _ : state) {
    vorn::set_random_seed(vorn::DEFAULT_SEED);
    for (int32_t k = 1; k <= 5; ++k)
      for (int n = 0; n < 4; ++n) {
        const vorn::STRING_LIST A = vorn::REDTAMEIT(vorn::RANDOMFRAC(8 * k));
        if (!vorn::REDUCED(A)) ++bad;
        ++drawn;
      }
  }
  vorn::element_pruning_enabled = true;
  state.SetItemsProcessed(drawn);
  state.SetLabel(vorn::RECORDEDNAME[index]);
  state.counters["not_irreducible"] = static_cast<double>(bad);
}
BENCHMARK(ProportionSamples)
    ->ArgsProduct({{1, 2, 3, 6, 8, 9}, {1, 0}})
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

// UNITALFRAC on the quotient of two random multifractions of growing length
// that represent the same element: the work of menu "T".
void UnitalQuotient(benchmark::State& state) {
  install_a2tilde();
  vorn::set_random_seed(vorn::DEFAULT_SEED);
  const auto length = static_cast<int32_t>(state.range(0));
  const vorn::STRING_LIST A = vorn::RANDOMFDFRAC(length, 5);
  const vorn::STRING_LIST Q = vorn::PRODFRAC(A, vorn::INVFRAC(A));
  bool unital = false;
  for (auto _ : state) {
    unital = vorn::UNITALFRAC(Q);
    benchmark::DoNotOptimize(unital);
  }
  state.counters["unital"] = unital ? 1 : 0;
}
BENCHMARK(UnitalQuotient)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
