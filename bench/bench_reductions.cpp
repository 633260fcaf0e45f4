// Multifractions and one-step reduction: compaction of long multifractions,
// single steps and the search for maximal reducers, which the enumeration of
// reducts runs at every level of every vertex.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "fractions/fractions.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace {

void install(const std::string& code) {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::THEREL = code;
  vorn::INSTALLPRESENTATION(code, "-");
}

std::string random_positive(std::mt19937& gen, const std::string& letters, size_t n) {
  std::string w;
  for (size_t i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
  return w;
}

// A multifraction of 5000 entries, two thirds of them empty.
vorn::STRING_LIST sparse_fraction() {
  std::mt19937 gen(3);
  vorn::STRING_LIST A;
  for (int32_t i = 1; i <= vorn::MAXLIST; ++i)
    vorn::list_append(A, gen() % 3 == 0 ? random_positive(gen, "abc", 2) : "");
  return A;
}

void CompactLongFraction(benchmark::State& state) {
  const vorn::STRING_LIST A = sparse_fraction();
  for (auto _ : state) {
    vorn::STRING_LIST B = A;
    vorn::COMPACTFRAC(B);
    benchmark::DoNotOptimize(B.L);
  }
}
BENCHMARK(CompactLongFraction)->Unit(benchmark::kMicrosecond);

// Compaction as the plain algorithm reads: each merge moves every entry
// above it down by two places.
void NaiveCompactLongFraction(benchmark::State& state) {
  const vorn::STRING_LIST A = sparse_fraction();
  for (auto _ : state) {
    vorn::STRING_LIST B = A;
    if (B.V[B.L].empty()) B.L -= 1;
    for (int32_t i = B.L - 1; i >= 2; --i) {
      if (!B.V[i].empty() || i + 1 > B.L) continue;
      B.V[i - 1] = (i & 1) ? B.V[i + 1] + B.V[i - 1] : B.V[i - 1] + B.V[i + 1];
      for (int32_t k = i + 2; k <= B.L; ++k) B.V[k - 2] = B.V[k];
      B.L -= 2;
    }
    benchmark::DoNotOptimize(B.L);
  }
}
BENCHMARK(NaiveCompactLongFraction)->Unit(benchmark::kMicrosecond);

// One left step at every level of a multifraction of depth 9 in the
// 4-strand braid monoid, entries of n letters.
void LeftStepsEveryLevel(benchmark::State& state) {
  install(vorn::ARTINREL("A323"));
  std::mt19937 gen(11);
  const auto n = static_cast<size_t>(state.range(0));
  vorn::STRING_LIST A;
  for (int i = 0; i < 9; ++i) vorn::list_append(A, random_positive(gen, "abc", n));
  for (auto _ : state) {
    for (int32_t level = 1; level < A.L; ++level) {
      const std::string x(1,
                          vorn::NEGLEVEL(level) ? A.V[level + 1].front() : A.V[level + 1].back());
      benchmark::DoNotOptimize(vorn::LEFTREDONE(A, level, x).L);
    }
  }
}
BENCHMARK(LeftStepsEveryLevel)->Arg(10)->Arg(40);

// All maximal reducers at one level, A2tilde (lcms do not always exist) and
// the 4-strand braid monoid (they do, so the search runs down to the whole
// entry).
void MaximalReducers(benchmark::State& state, const std::string& code) {
  install(code);
  std::mt19937 gen(13);
  const auto n = static_cast<size_t>(state.range(0));
  const std::string letters = vorn::THEGEN;
  vorn::STRING_LIST A;
  vorn::list_append(A, "");
  vorn::list_append(A, random_positive(gen, letters, 3));
  vorn::list_append(A, random_positive(gen, letters, n));
  for (auto _ : state) benchmark::DoNotOptimize(vorn::LISTOFALLMAXREDUCERS(A, 'L', 2).L);
}
BENCHMARK_CAPTURE(MaximalReducers, a2tilde, std::string("aba=bab, bcb=cbc, aca=cac"))
    ->Arg(4)
    ->Arg(8);
BENCHMARK_CAPTURE(MaximalReducers, braid4, std::string("aba=bab, bcb=cbc, ac=ca"))->Arg(4)->Arg(8);

// A presentation whose divisors have unboundedly many words (a·c = c,
// b·c = c): the search stops at its count of tests.
void MaximalReducersUnbounded(benchmark::State& state) {
  install("ac=c, bc=c");
  vorn::MAXNBREV = static_cast<int32_t>(state.range(0));
  const vorn::STRING_LIST A = vorn::LIST("//c");
  for (auto _ : state) benchmark::DoNotOptimize(vorn::LISTOFALLMAXREDUCERS(A, 'L', 2).L);
}
BENCHMARK(MaximalReducersUnbounded)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
