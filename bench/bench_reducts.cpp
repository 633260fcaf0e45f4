// The enumeration of all reducts, whose every new reduct is compared with
// the vertices already found, and iterated tame reduction.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "basics/basics.hpp"
#include "fractions/fractions.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace {

void install_a2tilde() {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  const std::string relations = vorn::ARTINREL("A333");
  vorn::INSTALLPRESENTATION(relations, "-");
  vorn::HOMOGENEOUS = true;
  vorn::MAXNBVERTICES = 5000;
  vorn::MAXNBEDGES = 5000;
  vorn::MAXDURATION[3] = 1e9;  // never ask whether to go on
}

// A multifraction of the given depth and length, letters and entry lengths
// drawn from a fixed seed.
vorn::STRING_LIST random_fraction(uint32_t seed, int depth, int length) {
  std::mt19937 gen(seed);
  vorn::STRING_LIST A;
  for (int i = 0; i < depth; ++i) vorn::list_append(A, "");
  for (int k = 0; k < length; ++k)
    A.V[1 + gen() % static_cast<unsigned>(depth)] += "abc"[gen() % 3];
  return A;
}

// All reducts by atoms of multifractions of depth 6 and growing length.
void AllReductsA2tilde(benchmark::State& state) {
  install_a2tilde();
  const std::string AA = vorn::FRAC(random_fraction(17, 6, static_cast<int>(state.range(0))));
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  for (auto _ : state) {
    vorn::LISTALLREDUCTS(AA, LR, LE, "LAD");
    benchmark::DoNotOptimize(LR);
  }
  state.counters["vertices"] = LR.L;
  state.counters["edges"] = LE.L;
}
BENCHMARK(AllReductsA2tilde)->Arg(8)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

// The same graphs with every new reduct compared with every vertex by
// EQUIVPFRAC, as the enumeration reads literally: the baseline.
void LiteralAllReductsA2tilde(benchmark::State& state) {
  install_a2tilde();
  const std::string AA = vorn::FRAC(random_fraction(17, 6, static_cast<int>(state.range(0))));
  int32_t vertices = 0;
  for (auto _ : state) {
    vorn::FRAC_LIST LR;
    vorn::EDGE_LIST LE;
    vorn::FRACTION start;
    start.NAME = AA;
    vorn::list_append(LR, start);
    for (int32_t first = 1; first <= LR.L; ++first) {
      vorn::FRAC_LIST LR1;
      vorn::RED_LIST LN1;
      vorn::LISTALL1REDUCTS(LR.V[first].NAME, "LAD", LR1, LN1);
      for (int32_t r = 1; r <= LR1.L; ++r) {
        int32_t P = 0;
        for (int32_t v = 1; v <= LR.L && P == 0; ++v)
          if (vorn::EQUIVPFRAC(LR.V[v].NAME, LR1.V[r].NAME)) P = v;
        if (P == 0) {
          vorn::FRACTION vertex;
          vertex.NAME = LR1.V[r].NAME;
          vorn::list_append(LR, vertex);
          P = LR.L;
        }
        if (LE.L < 5000) vorn::list_append(LE, vorn::EDGE{first, P, LN1.V[r]});
      }
    }
    vertices = LR.L;
    benchmark::DoNotOptimize(LR);
  }
  state.counters["vertices"] = vertices;
}
BENCHMARK(LiteralAllReductsA2tilde)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The graph of maximal reducts (what menu "O" falls back to when the atomic
// graph is too large) of random multifractions of depth 6 with entries of 8
// letters in the 4-strand braid monoid. Second argument 1: the searches for
// maximal reducers expand each element once; 0: they walk every spelling.
void MaximalReductsBraid4(benchmark::State& state) {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::INSTALLPRESENTATION(vorn::ARTINREL("A323"), "-");
  vorn::MAXNBVERTICES = 5000;
  vorn::MAXNBEDGES = 5000;
  vorn::MAXDURATION[3] = 1e9;
  std::mt19937 gen(static_cast<uint32_t>(state.range(0)));
  vorn::STRING_LIST A;
  for (int i = 0; i < 6; ++i) {
    std::string entry;
    for (int k = 0; k < 8; ++k) entry.push_back("abc"[gen() % 3]);
    vorn::list_append(A, entry);
  }
  const std::string AA = vorn::FRAC(A);
  vorn::element_pruning_enabled = state.range(1) != 0;
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  for (auto _ : state) {
    vorn::LISTALLREDUCTS(AA, LR, LE, "LM");
    benchmark::DoNotOptimize(LR);
  }
  vorn::element_pruning_enabled = true;
  state.SetLabel(AA);
  state.counters["vertices"] = LR.L;
}
BENCHMARK(MaximalReductsBraid4)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Iterated tame reduction of multifractions of length 40 and depth 6.
void RedTameItLength40(benchmark::State& state) {
  install_a2tilde();
  std::vector<vorn::STRING_LIST> samples;
  for (uint32_t seed = 1; seed <= 20; ++seed) samples.push_back(random_fraction(seed, 6, 40));
  for (auto _ : state) {
    for (const auto& A : samples) benchmark::DoNotOptimize(vorn::REDTAMEIT(A));
  }
  state.counters["multifractions"] = static_cast<double>(samples.size());
}
BENCHMARK(RedTameItLength40)->Unit(benchmark::kMillisecond);

}  // namespace
