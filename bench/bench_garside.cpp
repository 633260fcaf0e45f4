// Installation of every catalogued presentation with its basic and simple
// elements (the closures), the weight search of a presentation without
// weight, and the closure as plainly written for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "basics/basics.hpp"
#include "garside/garside.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace {

constexpr const char* kAnswers[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                    "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                                    "18", "19", "41", "42", "43", "50", "60", "70"};

void prepare() {
  vorn::MAXNBREV = 1000;
  vorn::MAXLENGTHREV = 1000;
  vorn::closure_time_limit = 1e9;  // no question: nobody is there to answer
}

// INSTALLPRESENTATION(list, "PG") for the catalogue answer numbered by the
// argument: tables, checks, basic and simple elements.
void InstallCatalogued(benchmark::State& state) {
  prepare();
  const std::string answer = kAnswers[state.range(0)];
  std::string relations;
  vorn::recorded_choice(answer, relations);
  for (auto _ : state) {
    vorn::THEREL = relations;
    vorn::INSTALLPRESENTATION(relations, "PG");
    benchmark::DoNotOptimize(vorn::RIGHTSIMPLELIST.L);
  }
  state.SetLabel("answer " + answer + ", " + std::to_string(vorn::RIGHTSIMPLELIST.L) +
                 " right-simple elements");
}
BENCHMARK(InstallCatalogued)
    ->DenseRange(0, static_cast<int>(std::size(kAnswers)) - 1)
    ->Unit(benchmark::kMillisecond);

// The same installation for Coxeter codes outside the catalogue: F4, the
// 6-strand braids, and E6 and the 7-strand braids, whose simple elements
// pass the capacity of a list.
constexpr const char* kCoxeterCodes[] = {"A322423", "A3222322323", "A322223222323322",
                                         "A322223222322323"};

void InstallCoxeter(benchmark::State& state) {
  prepare();
  const std::string code = kCoxeterCodes[state.range(0)];
  const std::string relations = vorn::ARTINREL(code);
  for (auto _ : state) {
    vorn::THEREL = relations;
    vorn::INSTALLPRESENTATION(relations, "PG");
    benchmark::DoNotOptimize(vorn::RIGHTSIMPLELIST.L);
  }
  state.SetLabel(code + ", " + std::to_string(vorn::RIGHTSIMPLELIST.L) + " right-simple elements" +
                 (vorn::GARINSTALLED.empty() ? ", lists full" : ""));
}
BENCHMARK(InstallCoxeter)
    ->DenseRange(0, static_cast<int>(std::size(kCoxeterCodes)) - 1)
    ->Unit(benchmark::kMillisecond);

// The whole search through the candidate weights, for a presentation that
// has none.
void WeightSearchWithoutWeight(benchmark::State& state) {
  prepare();
  vorn::THEREL = "abab=baa";
  vorn::INSTALLPRESENTATION(vorn::THEREL, "-");
  for (auto _ : state) {
    vorn::CHECKNOETHERIANITY("-");
    benchmark::DoNotOptimize(vorn::STRONGLYNOETHERIAN);
  }
}
BENCHMARK(WeightSearchWithoutWeight)->Unit(benchmark::kMillisecond);

// The right-simple elements of the 5-strand braid monoid, by CLOSURE and by
// the plain rendering that compares each new word with every entry.
void SimpleElementsBraids(benchmark::State& state) {
  prepare();
  vorn::STRING_LIST basic;
  std::string relations;
  vorn::recorded_choice("5", relations);
  vorn::THEREL = relations;
  vorn::INSTALLPRESENTATION(relations, "P");
  basic = vorn::RIGHTPRIMLIST;
  const bool plain = state.range(0) == 1;
  for (auto _ : state) {
    vorn::STRING_LIST s;
    if (plain) {
      s = basic;
      vorn::APPEND("", s);
      for (int32_t p = 2; p <= s.L; ++p) {
        const std::string sp = s.V[static_cast<size_t>(p)];
        for (int32_t q = 1; q < p; ++q) {
          std::string u, v;
          vorn::RIGHTREVV(sp, s.V[static_cast<size_t>(q)], u, v);
          if (u == "$") continue;
          vorn::APPEND(u, s);
          vorn::APPEND(v, s);
        }
      }
    } else {
      s = vorn::CLOSURE(basic, "RM");
    }
    benchmark::DoNotOptimize(s.L);
    state.counters["elements"] = s.L;
  }
  state.SetLabel(plain ? "plain" : "CLOSURE");
}
BENCHMARK(SimpleElementsBraids)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
