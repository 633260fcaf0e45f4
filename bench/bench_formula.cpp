// Formula solving: the exhaustive search of menus "M" and "G" in the default
// monoid, and a literal rendering of it (every index tuple built from its
// index and tested in full) as the baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "basics/basics.hpp"
#include "global/global.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace {

// Sends standard output to /dev/null while it lives: the searches announce
// their solutions, the benchmark reports must stay readable.
class QuietOutput {
 public:
  QuietOutput() {
    std::fflush(stdout);
    saved_ = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~QuietOutput() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
  }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  int saved_ = -1;
};

// The default monoid, installed as at start-up but without report.
void install_default() {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::INSTALLPRESENTATION(vorn::ARTINREL("A333"), "PG");
}

// Parses CODE and runs the searches of the dialogue up to length LMAX.
int32_t solve(const std::string& code, int32_t lmax, char option) {
  vorn::STRING_LIST e;
  vorn::PARSEFORMULA(code, e);
  int32_t found = 0;
  const int32_t first = vorn::EQUALLENGTHOPTION ? 1 : lmax;
  for (int32_t length = first; length <= lmax; ++length) {
    vorn::SOLVE(e, length, option);
    found += vorn::NBSOL;
  }
  return found;
}

// Homomorphisms from the Artin monoid A3: triples of words of equal length,
// lengths 1 to 4, about 82^3 index triples at length 4.
void SolveList31UpToLength4(benchmark::State& state) {
  install_default();
  int32_t found = 0;
  {
    QuietOutput quiet;
    for (auto _ : state) found = solve("31", 4, 'M');
  }
  state.counters["solutions"] = found;
}
BENCHMARK(SolveList31UpToLength4)->Unit(benchmark::kMillisecond);

// Commuting pairs in the group: freely reduced signed words up to length 3.
void SolveList20InGroupUpToLength3(benchmark::State& state) {
  install_default();
  int32_t found = 0;
  {
    QuietOutput quiet;
    for (auto _ : state) found = solve("20", 3, 'G');
  }
  state.counters["solutions"] = found;
}
BENCHMARK(SolveList20InGroupUpToLength3)->Unit(benchmark::kMillisecond);

// ---- Baseline: each word computed from its index, every index tuple tested
// in full by CHECKSOL.

void literal_from(int32_t d, int32_t nn, int32_t length, const vorn::STRING_LIST& e,
                  vorn::STRING_LIST& u, vorn::STRING_LIST (&lists)[4]) {
  const std::string& domain = vorn::THEGEN;
  for (int32_t k = 0; k <= nn; ++k) {
    u.V[static_cast<size_t>(d)] = vorn::EQUALLENGTHOPTION ? vorn::THEELREFSTRING(k, length, domain)
                                                          : vorn::THEREFSTRING(k, domain);
    if (d < vorn::NBVAR)
      literal_from(d + 1, nn, length, e, u, lists);
    else
      vorn::CHECKSOL(u, e, vorn::NBVAR, lists[0], lists[1], lists[2], lists[3], 'M');
  }
}

void LiteralList31UpToLength4(benchmark::State& state) {
  install_default();
  vorn::STRING_LIST e;
  int32_t found = 0;
  {
    QuietOutput quiet;
    vorn::PARSEFORMULA("31", e);
    for (auto _ : state) {
      found = 0;
      for (int32_t length = 1; length <= 4; ++length) {
        vorn::STRING_LIST u, lists[4];
        vorn::list_resize(u, vorn::NBVAR);
        vorn::NBSOL = 0;
        literal_from(1, vorn::NBELREFSTRING(length, vorn::THEGEN), length, e, u, lists);
        found += vorn::NBSOL;
      }
    }
  }
  state.counters["solutions"] = found;
}
BENCHMARK(LiteralList31UpToLength4)->Unit(benchmark::kMillisecond);

}  // namespace
