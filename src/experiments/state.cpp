// The statistics of the experiments and the pieces of dialogue that the
// conjecture tests share.
#include "experiments/experiments.hpp"
#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

int64_t NBEXP = 0;
int64_t CUMULDEPTH = 0;
int64_t CUMULLENGTH = 0;
double AVERDEPTH = 0;
double AVERLENGTH = 0;
int32_t SAMPLESIZE = 0;

bool three_ore_exit(char CONJECTURE) {
  HRULE();
  if (!(ISLEFT3ORE && ISRIGHT3ORE)) return false;
  writeln(std::string("The 3-Ore condition holds, hence Conjecture ") + CONJECTURE +
          " must be true");
  HRULE();
  return true;
}

void reset_statistics() {
  NBEXP = 0;
  CUMULDEPTH = 0;
  CUMULLENGTH = 0;
}

void compute_averages() {
  // With nothing tested the averages of an earlier run must not be shown
  // as this run's.
  if (NBEXP < 1) {
    AVERDEPTH = 0;
    AVERLENGTH = 0;
    return;
  }
  AVERDEPTH = static_cast<double>(CUMULDEPTH) / static_cast<double>(NBEXP);
  AVERLENGTH = static_cast<double>(CUMULLENGTH) / static_cast<double>(NBEXP);
}

void write_averages_line(const std::string& LEAD) {
  write(LEAD);
  write("average length ");
  write_real(AVERLENGTH);
  write("; average depth ");
  write_real(AVERDEPTH);
  write("; total computation time ");
  write_real(ELAPSEDTIME(1));
  writeln(" secs.");
}

void reset_experiments_state() {
  reset_statistics();
  AVERDEPTH = 0;
  AVERLENGTH = 0;
  SAMPLESIZE = 0;
}

}  // namespace vorn
