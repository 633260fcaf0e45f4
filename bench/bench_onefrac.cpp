// Menu "O" workloads: the reduction report of one multifraction (all reducts
// within the bound of 15 clock units, tame reduction, division) on
// multifractions of growing length in A2tilde and on the multifractions the
// catalogue suggests for its "M" monoids; and the random generators behind
// length requests. Counters: complete (1 when every reduct was listed
// by atoms within the bounds, even if the edges overflowed), reducts
// (vertices of the graph built).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace {

void install(const std::string& relations) {
  // A duration question must not wait for a keyboard: it reads the end of
  // input and gives up.
  static const bool quiet_input = std::freopen("/dev/null", "r", stdin) != nullptr;
  benchmark::DoNotOptimize(quiet_input);
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::MAXNBVERTICES = 5000;
  vorn::MAXNBEDGES = 5000;
  vorn::INSTALLPRESENTATION(relations, "-");
}

// What DISPLAYREDUCTION computes, without printing it.
void reduction_report(benchmark::State& state, const std::string& AA) {
  const vorn::STRING_LIST A = vorn::LIST(AA);
  bool complete = false;
  int32_t reducts = 0;
  for (auto _ : state) {
    vorn::MAXDURATION[3] = 15;
    vorn::FRAC_LIST LR, LI;
    vorn::EDGE_LIST LE;
    vorn::LISTALLIRREDREDUCTS(AA, 'L', LR, LI, LE);
    complete = vorn::ALLREDUCTSCONC == 'A' || vorn::ALLREDUCTSCONC == 'a';
    reducts = LR.L;
    benchmark::DoNotOptimize(vorn::REDTAME(A).L);
    benchmark::DoNotOptimize(vorn::DERDIV(A).L);
  }
  state.counters["complete"] = complete ? 1 : 0;
  state.counters["reducts"] = reducts;
}

// (ab)^k/(ba)^k/(ab)^k/(ba)^k, k = 1..5: 8 to 40 letters, from 10 reducts to
// more than the 5000 vertices a graph may hold.
void ReductionReportA2tilde(benchmark::State& state) {
  install(vorn::ARTINREL("A333"));
  std::string ab, ba;
  for (int64_t k = 0; k < state.range(0); ++k) {
    ab += "ab";
    ba += "ba";
  }
  reduction_report(state, ab + "/" + ba + "/" + ab + "/" + ba);
}
BENCHMARK(ReductionReportA2tilde)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Six entries: the enumeration by atoms passes its bound, the one by
// maximal reducers completes.
void ReductionReportA2tildeSixEntries(benchmark::State& state) {
  install(vorn::ARTINREL("A333"));
  reduction_report(state, "aba/bab/cac/aca/bcb/cbc");
}
BENCHMARK(ReductionReportA2tildeSixEntries)->Unit(benchmark::kMillisecond);

// The catalogue's "M" monoids with the multifractions it suggests.
void ReductionReportMMonoids(benchmark::State& state) {
  static const char* const kSuggested[][2] = {
      {"14", "ca/o/p/ki/h/g"}, {"15", "ah/b/a/fh/d/c"},     {"16", "ab/cd/af/gh"},
      {"17", "ac/bd/af/be"},   {"18", "ac/ed/fb/ca/de/bf"},
  };
  const auto& row = kSuggested[state.range(0)];
  std::string relations;
  if (!vorn::recorded_choice(row[0], relations)) {
    state.SkipWithError("no such catalogue entry");
    return;
  }
  install(relations);
  state.SetLabel(std::string("monoid ") + row[0] + ", " + row[1]);
  reduction_report(state, row[1]);
}
BENCHMARK(ReductionReportMMonoids)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Random unital multifractions of growing length, by lcm-expansion ('#') and
// by trivial pairs ('$'), in the 4-strand braid monoid and in A2tilde
// (monoid 1); staged 0 tests the divisors of the lcm-expansion from
// scratch, 1 from their divisor's quotient.
void RandomUnital(benchmark::State& state) {
  install(state.range(2) == 0 ? "aba=bab, bcb=cbc, ac=ca" : "aba=bab, aca=cac, bcb=cbc");
  const auto length = static_cast<int32_t>(state.range(0));
  const char option = state.range(1) == 0 ? '#' : '$';
  vorn::staged_divisors_enabled = state.range(3) == 1;
  vorn::set_random_seed(1);
  for (auto _ : state) {
    vorn::random_draws_exhausted = false;
    benchmark::DoNotOptimize(vorn::RANDOMUNITALFRAC(length, 4, option).L);
  }
  vorn::staged_divisors_enabled = true;
}
BENCHMARK(RandomUnital)
    ->ArgsProduct({{8, 16, 24}, {0, 1}, {0, 1}, {1}})
    ->ArgsProduct({{8, 16, 24}, {0}, {0, 1}, {0}})
    ->ArgNames({"length", "pairs", "monoid", "staged"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
