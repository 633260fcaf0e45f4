// Reduction graphs: ranks and reachability on graphs of the size the
// enumeration of reducts allows (5000 vertices, 5000 edges).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphs/graphs.hpp"

namespace {

// A reduction-like graph: vertices in discovery order, every vertex but the
// first reached from an earlier one, the remaining edges between random
// earlier and later vertices; all left steps.
void layered_graph(int32_t n, vorn::FRAC_LIST& LR, vorn::EDGE_LIST& LE) {
  std::mt19937 gen(7);
  LR = vorn::FRAC_LIST{};
  LE = vorn::EDGE_LIST{};
  for (int32_t v = 1; v <= n; ++v) {
    vorn::FRACTION f;
    f.NAME = "a/b";
    vorn::list_append(LR, f);
  }
  auto edge = [&](int32_t s, int32_t t) {
    vorn::EDGE e;
    e.S = s;
    e.T = t;
    e.N.SIGN = 'L';
    vorn::list_append(LE, e);
  };
  for (int32_t v = 2; v <= n; ++v) edge(static_cast<int32_t>(gen() % (v - 1)) + 1, v);
  while (LE.L < n) {
    const auto a = static_cast<int32_t>(gen() % n) + 1;
    const auto b = static_cast<int32_t>(gen() % n) + 1;
    if (a != b) edge(std::min(a, b), std::max(a, b));
  }
}

void AccessInfo(benchmark::State& state) {
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  layered_graph(static_cast<int32_t>(state.range(0)), LR, LE);
  for (auto _ : state) {
    vorn::ADDACCESSINFO(LR, LE, "");
    benchmark::DoNotOptimize(vorn::ACCESSIBLE.BITS.data());
  }
}
BENCHMARK(AccessInfo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The relation filled as the plain algorithm reads: a fixed 5000 × 5000
// table cleared on every use, then passes over all edges and all vertices
// until nothing changes.
void NaiveAccessInfo(benchmark::State& state) {
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  const auto n = static_cast<int32_t>(state.range(0));
  layered_graph(n, LR, LE);
  constexpr size_t kSide = 5001;
  std::vector<char> table(kSide * kSide);
  for (auto _ : state) {
    for (size_t p = 0; p < kSide; ++p)
      for (size_t q = 0; q < kSide; ++q) table[p * kSide + q] = p == q;
    bool changed = true;
    while (changed) {
      changed = false;
      for (int32_t e = 1; e <= LE.L; ++e) {
        const auto s = static_cast<size_t>(LE.V[e].S);
        const auto t = static_cast<size_t>(LE.V[e].T);
        for (size_t p = 1; p <= static_cast<size_t>(n); ++p) {
          if (table[p * kSide + s] && !table[p * kSide + t]) {
            table[p * kSide + t] = 1;
            changed = true;
          }
        }
      }
    }
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(NaiveAccessInfo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void RankInfo(benchmark::State& state) {
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  layered_graph(static_cast<int32_t>(state.range(0)), LR, LE);
  for (auto _ : state) {
    vorn::ADDRANKINFO(LR, LE, "LDTU");
    benchmark::DoNotOptimize(LR.V[1].RANK);
  }
}
BENCHMARK(RankInfo)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Ranks as the plain algorithm reads: passes over the edges until no rank
// changes.
void NaiveRankInfo(benchmark::State& state) {
  vorn::FRAC_LIST LR;
  vorn::EDGE_LIST LE;
  layered_graph(static_cast<int32_t>(state.range(0)), LR, LE);
  for (auto _ : state) {
    for (int32_t v = 1; v <= LR.L; ++v) LR.V[v].RANK = 0;
    bool changed = true;
    while (changed) {
      changed = false;
      for (int32_t e = 1; e <= LE.L; ++e) {
        auto& source = LR.V[LE.V[e].S].RANK;
        const auto target = LR.V[LE.V[e].T].RANK;
        if (source <= target) {
          source = target + 1;
          changed = true;
        }
      }
    }
    benchmark::DoNotOptimize(LR.V[1].RANK);
  }
}
BENCHMARK(NaiveRankInfo)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
