// Reversing, the hot path of every computation, and the list appends that
// call equivalence for every entry.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "basics/basics.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace {

// Installs the relation list quietly with escape limits out of the way.
void install(const std::string& code, bool homogeneous) {
  vorn::MAXNBREV = 10000000;
  vorn::MAXLENGTHREV = 10000000;
  vorn::THEREL = code;
  vorn::INSTALLPRESENTATION(code, "-");
  vorn::HOMOGENEOUS = homogeneous;
  vorn::ARTINALLEXP3 = false;
}

std::string random_positive(std::mt19937& gen, const std::string& letters, size_t n) {
  std::string w;
  for (size_t i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
  return w;
}

// U⁻¹·V for random positive words of length n in the 4-strand braid monoid:
// the right lcm of two braids.
void RightReverseBraidFraction(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(5);
  const auto n = static_cast<size_t>(state.range(0));
  const std::string u = random_positive(gen, "abc", n);
  const std::string v = random_positive(gen, "abc", n);
  std::string uu, vv;
  for (auto _ : state) {
    vorn::RIGHTREVV(u, v, uu, vv);
    benchmark::DoNotOptimize(uu);
  }
  state.counters["steps"] = vorn::NBREV;
}
BENCHMARK(RightReverseBraidFraction)->Arg(20)->Arg(100)->Arg(400);

// Left reversing of V·U⁻¹ in the same monoid.
void LeftReverseBraidFraction(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(6);
  const auto n = static_cast<size_t>(state.range(0));
  const std::string u = random_positive(gen, "abc", n);
  const std::string v = random_positive(gen, "abc", n);
  std::string uu, vv;
  for (auto _ : state) {
    vorn::LEFTREVV(u, v, uu, vv);
    benchmark::DoNotOptimize(uu);
  }
  state.counters["steps"] = vorn::NBREV;
}
BENCHMARK(LeftReverseBraidFraction)->Arg(20)->Arg(100)->Arg(400);

// A long word whose reversible part sits far from its start: the cost of a
// step must not depend on the letters before it.
void ReverseDeepInLongWord(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(7);
  const auto n = static_cast<size_t>(state.range(0));
  const std::string prefix = random_positive(gen, "abc", n);
  const std::string w =
      prefix + vorn::INVSTR(random_positive(gen, "abc", 40)) + random_positive(gen, "abc", 40);
  std::string u, v;
  for (auto _ : state) {
    vorn::RIGHTREV(w, u, v);
    benchmark::DoNotOptimize(u);
  }
  state.counters["steps"] = vorn::NBREV;
}
BENCHMARK(ReverseDeepInLongWord)->Arg(1000)->Arg(20000);

// The same reversing done as the plain algorithm reads: each step rescans
// from the first letter and rebuilds the word. The baseline the engine is
// measured against (no refusal rule, no escape: neither fires here).
void NaiveReverseDeepInLongWord(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(7);
  const auto n = static_cast<size_t>(state.range(0));
  const std::string prefix = random_positive(gen, "abc", n);
  const std::string start =
      prefix + vorn::INVSTR(random_positive(gen, "abc", 40)) + random_positive(gen, "abc", 40);
  for (auto _ : state) {
    std::string w = start;
    for (;;) {
      size_t p = 0;
      while (p + 1 < w.size() && !(vorn::ISNEGLETTER(w[p]) && vorn::ISPOSLETTER(w[p + 1]))) ++p;
      if (p + 1 >= w.size()) break;
      const char s = vorn::INVCHAR(w[p]);
      const char t = w[p + 1];
      w = w.substr(0, p) + vorn::COMP[s][t] + vorn::INVSTR(vorn::COMP[t][s]) + w.substr(p + 2);
    }
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(NaiveReverseDeepInLongWord)->Arg(1000)->Arg(20000);

// Equivalence of two long equivalent words (two reversings).
void EquivLongWords(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(8);
  const std::string u = random_positive(gen, "abc", static_cast<size_t>(state.range(0)));
  const std::string v = vorn::RIGHTLCM(u, "b");
  const std::string w = vorn::RIGHTLCM("b", u);
  for (auto _ : state) benchmark::DoNotOptimize(vorn::EQUIV(v, w));
}
BENCHMARK(EquivLongWords)->Arg(50)->Arg(300);

// APPEND of many short positive words, most of them equivalent to an entry
// already there: one EQUIV per compared entry. Without the length filter of
// homogeneous presentations every entry is compared.
void AppendUpToEquivalence(benchmark::State& state) {
  const bool filter = state.range(0) != 0;
  install(vorn::ARTINREL("A323"), filter);
  std::mt19937 gen(9);
  std::vector<std::string> words;
  for (int i = 0; i < 600; ++i)
    words.push_back(random_positive(gen, "abc", 1 + static_cast<size_t>(gen() % 5)));
  int32_t count = 0;
  for (auto _ : state) {
    vorn::STRING_LIST l;
    for (const auto& w : words) vorn::APPEND(w, l);
    count = l.L;
    benchmark::DoNotOptimize(l);
  }
  state.counters["entries"] = count;
}
BENCHMARK(AppendUpToEquivalence)->Arg(0)->Arg(1);

// Greedy gcd of two random braids.
void LeftGcdBraids(benchmark::State& state) {
  install(vorn::ARTINREL("A323"), true);
  std::mt19937 gen(10);
  const std::string common = random_positive(gen, "abc", 20);
  const std::string u = common + random_positive(gen, "abc", 20);
  const std::string v = common + random_positive(gen, "abc", 20);
  for (auto _ : state) benchmark::DoNotOptimize(vorn::LEFTGCD(u, v));
}
BENCHMARK(LeftGcdBraids);

}  // namespace

namespace {

// One quiet installation: the transformations of presentations run many.
void InstallBraidPresentation(benchmark::State& state) {
  const std::string code = vorn::ARTINREL("A322323");
  for (auto _ : state) {
    vorn::INSTALLPRESENTATION(code, "-");
    benchmark::DoNotOptimize(vorn::THEREL);
  }
}
BENCHMARK(InstallBraidPresentation);

}  // namespace
