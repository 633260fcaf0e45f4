// Greedy normal forms of long positive words, heads against a test of every
// simple element, and divisor lists of a long word.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace {

// Installs an Artin-Tits presentation quietly with its simple elements and
// returns the left-simple ones. Braid monoids get escape limits out of the
// way; in A2tilde, where many reversings never end, the start-up limits
// decide when they give up, as in the program.
vorn::STRING_LIST install(const std::string& coxeter) {
  const bool braids = coxeter != std::string("A333");
  vorn::MAXNBREV = braids ? 10000000 : 1000;
  vorn::MAXLENGTHREV = braids ? 10000000 : 1000;
  const std::string code = vorn::ARTINREL(coxeter);
  vorn::INSTALLPRESENTATION(code, "PG");
  return vorn::LEFTSIMPLELIST;
}

std::string random_positive(std::mt19937& gen, const std::string& letters, size_t n) {
  std::string w;
  for (size_t i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
  return w;
}

const char* const kCoxeter[] = {"A323", "A322323", "A333"};
const char* const kLetters[] = {"abc", "abcd", "abc"};

// NF of a random positive word of state.range(1) letters; range(0)
// picks the monoid: 4-strand braids, 5-strand braids, A2tilde.
void NormalFormOfLongWord(benchmark::State& state) {
  const auto m = static_cast<size_t>(state.range(0));
  const vorn::STRING_LIST simple = install(kCoxeter[m]);
  std::mt19937 gen(21);
  const std::string u = random_positive(gen, kLetters[m], static_cast<size_t>(state.range(1)));
  std::string nf;
  for (auto _ : state) {
    nf = vorn::NF(u);
    benchmark::DoNotOptimize(nf);
  }
  state.counters["simple"] = simple.L;
  state.counters["factors"] = static_cast<double>(std::count(nf.begin(), nf.end(), '|') + 1);
}
BENCHMARK(NormalFormOfLongWord)
    ->Args({0, 100})
    ->Args({0, 400})
    ->Args({1, 100})
    ->Args({1, 400})
    ->Args({2, 100})
    ->Args({2, 400})
    ->Unit(benchmark::kMillisecond);

// The baseline: the same normal form with heads that test every simple
// element by reversing.
void NormalFormOfLongWordTestingEveryEntry(benchmark::State& state) {
  const auto m = static_cast<size_t>(state.range(0));
  const vorn::STRING_LIST simple = install(kCoxeter[m]);
  std::mt19937 gen(21);
  const std::string start = random_positive(gen, kLetters[m], static_cast<size_t>(state.range(1)));
  for (auto _ : state) {
    std::string nf, u = start;
    do {
      std::string h;
      for (int32_t i = 1; i <= simple.L; ++i) {
        const std::string& s = simple.V[static_cast<size_t>(i)];
        if (vorn::LEFTDIV(s, u)) h = vorn::RIGHTLCM(h, s);
      }
      u = vorn::RIGHTCOMP(h, u);
      nf = nf.empty() ? h : nf + "|" + h;
    } while (!u.empty());
    benchmark::DoNotOptimize(nf);
  }
}
BENCHMARK(NormalFormOfLongWordTestingEveryEntry)
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({2, 100})
    ->Unit(benchmark::kMillisecond);

// Left divisors of a long braid word (a power of a simple element has many).
void LeftDivisorsOfLongWord(benchmark::State& state) {
  install("A323");
  const std::string u = "abcabcabcabcabc";
  int32_t count = 0;
  for (auto _ : state) {
    const vorn::STRING_LIST l = vorn::ALLLEFTDIV(u);
    count = l.L;
    benchmark::DoNotOptimize(l);
  }
  state.counters["divisors"] = count;
}
BENCHMARK(LeftDivisorsOfLongWord)->Unit(benchmark::kMillisecond);

// What menu "D" computes (every left and right divisor) for a random word of
// range(1) letters at the start-up escape limits; range(0) picks the monoid as
// above, range(2) = 1 tests extensions from their divisor's quotient, 0 from
// scratch.
void DivisorsOfRandomWord(benchmark::State& state) {
  const auto m = static_cast<size_t>(state.range(0));
  install(kCoxeter[m]);
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  std::mt19937 gen(11);
  const std::string u = random_positive(gen, kLetters[m], static_cast<size_t>(state.range(1)));
  vorn::staged_divisors_enabled = state.range(2) == 1;
  int32_t count = 0;
  for (auto _ : state) {
    const vorn::STRING_LIST l = vorn::ALLLEFTDIV(u);
    const vorn::STRING_LIST r = vorn::ALLRIGHTDIV(u);
    count = l.L + r.L;
    benchmark::DoNotOptimize(l);
  }
  vorn::staged_divisors_enabled = true;
  state.counters["divisors"] = count;
}
BENCHMARK(DivisorsOfRandomWord)
    ->Args({0, 30, 0})
    ->Args({0, 30, 1})
    ->Args({0, 40, 0})
    ->Args({0, 40, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
