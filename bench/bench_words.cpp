// Word and list operations that every unit leans on.
#include <benchmark/benchmark.h>

#include <random>

#include "basics/basics.hpp"

namespace {

// A word of N letters drawn from a, b, c, d and their inverses A, B, C, D; a fixed seed makes
// every run time the same words.
std::string random_signed_word(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  const std::string letters = "abcdABCD";
  std::string w;
  for (size_t i = 0; i < n; ++i) w.push_back(letters[gen() % letters.size()]);
  return w;
}

void FreeReduceLongWord(benchmark::State& state) {
  const std::string base = random_signed_word(static_cast<size_t>(state.range(0)), 1);
  for (auto _ : state) {
    // The word followed by its formal inverse reduces freely to the empty word; it is rebuilt
    // every iteration because FREEREDUCE works in place.
    std::string w = base + vorn::INVSTR(base);
    vorn::FREEREDUCE(w);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(FreeReduceLongWord)->Arg(1000)->Arg(100000);

void ShortlexSortWords(benchmark::State& state) {
  std::vector<std::string> words;
  for (int i = 0; i < 2000; ++i)
    words.push_back(random_signed_word(static_cast<size_t>(i % 40), static_cast<unsigned>(i)));
  for (auto _ : state) {
    // Sorting a fresh copy keeps the input unsorted for every iteration.
    auto copy = words;
    std::sort(copy.begin(), copy.end(), vorn::SHORTLEXSMALLER);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(ShortlexSortWords);

void StringListRoundTrip(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += random_signed_word(6, static_cast<unsigned>(i)) + "/";
  for (auto _ : state) {
    const vorn::STRING_LIST a = vorn::STRTOLIST(text, '/');
    benchmark::DoNotOptimize(vorn::LISTTOSTR(a, '/'));
  }
}
BENCHMARK(StringListRoundTrip);

void EraseBlanks(benchmark::State& state) {
  std::string base;
  for (int i = 0; i < 20000; ++i) base += "ab c ";
  for (auto _ : state) {
    // ERASEALLCHAR works in place, so each iteration removes the 40000 blanks from a fresh copy.
    std::string w = base;
    vorn::ERASEALLCHAR(" ", w);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(EraseBlanks);

}  // namespace
