// Normal forms of long 5-strand braid words side by side with an
// established braid library's left normal form of the same words (built
// only when that library is installed).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

#ifdef VORN_HAVE_LIBBRAIDING
#include <braiding.h>

#include <list>
#endif

namespace {

std::string braid_word(size_t n) {
  std::mt19937 gen(31);
  std::string w;
  for (size_t i = 0; i < n; ++i) w.push_back(static_cast<char>('a' + gen() % 4));
  return w;
}

// NF of a random positive 5-strand braid word of range(0) letters, with
// escape limits that let every reversing complete.
void BraidNormalForm(benchmark::State& state) {
  vorn::MAXNBREV = 10000000;
  vorn::MAXLENGTHREV = 10000000;
  vorn::INSTALLPRESENTATION(vorn::ARTINREL("A322323"), "PG");
  const std::string u = braid_word(static_cast<size_t>(state.range(0)));
  std::string nf;
  for (auto _ : state) {
    nf = vorn::NF(u);
    benchmark::DoNotOptimize(nf);
  }
}
BENCHMARK(BraidNormalForm)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

#ifdef VORN_HAVE_LIBBRAIDING
// The library's left normal form of the same words.
void BraidNormalFormLibbraiding(benchmark::State& state) {
  const std::string u = braid_word(static_cast<size_t>(state.range(0)));
  std::list<CBraid::sint16> letters;
  for (const char c : u) letters.push_back(static_cast<CBraid::sint16>(c - 'a' + 1));
  for (auto _ : state) {
    CBraid::ArtinBraid b = Braiding::WordToBraid(letters, 5);
    b.MakeLCF();
    benchmark::DoNotOptimize(b.CLength);
  }
}
BENCHMARK(BraidNormalFormLibbraiding)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
